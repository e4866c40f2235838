"""What every front-end's behaviour driver gives, and the table of cases
that RunCases.py plays through one (the table's syntax: the top of
Cases.txt). Nothing here knows a front-end.

A driver is one window of one front-end, driven as a user drives it: keys
and clicks in, what the window shows out.

    driver.start()                      a fresh window, as the program starts
    driver.type("100")                  characters typed into the focus
    driver.press("Ctrl+Enter")          one key chord
    driver.click("Memo1", "right")      a click on a control
    driver.click("Memo2", count=2)      a double-click
    driver.state()                      what the window shows (STATE_KEYS)
    driver.stop()                       ends that window
    driver.close()                      ends what the driver kept between
                                        windows (a browser, a host process)

Each front-end's driver is a module tests/<folder>/BehaviourDriver.py (qt:
tests/qt, win32: tests/win32, page: tests/web) whose make_driver(args)
makes one from the arguments RunCases.py was given after its own options.
RunCases.py calls start() and stop() around each case, close() once at
the end.
"""
import abc
import json
import re
from dataclasses import dataclass, field

# The names a driver knows.
DRIVERS = ("qt", "win32", "page")
# The key chords a case may press: modifiers joined by "+" before one key.
MODIFIERS = ("Shift", "Ctrl", "Alt")
KEYS = ("Enter", "Tab", "Left", "Right", "Up", "Down", "Esc", "Space", "F1", "F10", "Menu")
# What a case may click: the layout's controls, the window's background,
# the open menu's one item.
CONTROLS = ("Memo1", "Memo2", "Button1", "Button2", "Label2", "Label3", "Label4", "Label5",
            "Label6", "Label7", "Image1", "Image2", "Form1", "Aide1")
BUTTONS = ("left", "right")
# state()'s keys.
STATE_KEYS = ("Memo1", "Memo2", "Label5", "Label6", "focus", "box", "menu", "help", "announced")


class Driver(abc.ABC):
    """One front-end's window behind the interface the cases use.

    state() gives, once the window has handled everything sent before:
      "Memo1", "Memo2": {"text": str, "selection": [start, end]}
          line breaks as "\\n" whatever the platform keeps; offsets in code
          points of that text, start <= end
      "Label5", "Label6": the result labels' captions
      "focus": the layout id of the window's control that has the focus,
          None while a box or a menu has it
      "box": None, or {"kind": "error" | "plain", "text": str} for an open
          message box
      "menu": None; "Aide" while the window's own context menu is open;
          "edit" while an entry field's own editing menu is (in a browser:
          the contextmenu event was left unrefused, the browser's own menu)
      "help": how many times the help file was asked to open since start()
      "announced": the last result announcement to screen readers since
          start(), or None
    """

    @abc.abstractmethod
    def start(self):
        """A fresh window as the program starts it: the focus in Memo1, both
        rows empty, results "?", the separators "." and ",", a help file
        present but never really opened (counted instead)."""

    @abc.abstractmethod
    def press(self, chord):
        """One chord: "Enter", "Ctrl+Enter", "Shift+Tab", "Ctrl+Shift+F10",
        "Menu" (the context-menu key), "a"."""

    @abc.abstractmethod
    def type(self, text):
        """`text` typed character by character into what has the focus."""

    @abc.abstractmethod
    def click(self, control, button="left", count=1):
        """`control` (CONTROLS) clicked with `button`; count 2 is a
        double-click."""

    @abc.abstractmethod
    def state(self):
        """The window as it shows now (the class's comment)."""

    @abc.abstractmethod
    def stop(self):
        """Ends the window start() made; stops what it started, by pid."""

    def close(self):
        """Ends what the driver keeps from one window to the next; after the
        last stop()."""


def split_chord(chord):
    """The chord's modifiers, in MODIFIERS' order, and its key:
    "Ctrl+Shift+F10" -> (["Shift", "Ctrl"], "F10"); "+" and "a" are keys of
    their own. ValueError for a chord the table may not use."""
    *held, key = chord.split("+") if len(chord) > 1 else [chord]
    unknown = [name for name in held if name not in MODIFIERS]
    if unknown or len(set(held)) != len(held):
        raise ValueError(f"bad modifiers in chord {chord!r}")
    if key not in KEYS and len(key) != 1:
        raise ValueError(f"unknown key {key!r} in chord {chord!r}")
    return [name for name in MODIFIERS if name in held], key


# ---- the table ----

@dataclass
class Step:
    line: int           # in the table's file
    action: str         # "type", "press", "click", "expect"
    args: list          # type: [text]; press: [chord]; click: [control, button, count];
                        # expect: [path, value]


@dataclass
class Case:
    title: str
    line: int
    steps: list = field(default_factory=list)
    skips: dict = field(default_factory=dict)   # driver -> why


class TableError(Exception):
    """A line of the table that does not parse; the message names it."""


def parse_value(text):
    """An expected value: JSON (a "string", a number, [a, b], null,
    {"kind": ...}), `none` for null, or a bare word as a string."""
    if text == "none":
        return None
    try:
        return json.loads(text)
    except json.JSONDecodeError:
        if re.fullmatch(r"[^\s\"\[\]{}]+", text):
            return text
        raise


def parse_text(text):
    """A typed text: a JSON string, or the rest of the line as it stands."""
    return json.loads(text) if text.startswith('"') else text


def check_path(path):
    """An expectation's path: a state key, then keys within its value."""
    head, *_ = path.split(".")
    if head not in STATE_KEYS:
        raise ValueError(f"unknown state {head!r}; one of {', '.join(STATE_KEYS)}")


def parse_click(words):
    """`click CONTROL [right] [double]`."""
    if not words or words[0] not in CONTROLS:
        raise ValueError(f"click what? one of {', '.join(CONTROLS)}")
    button, count = "left", 1
    for word in words[1:]:
        if word in BUTTONS:
            button = word
        elif word == "double":
            count = 2
        else:
            raise ValueError(f"unknown click word {word!r}")
    return [words[0], button, count]


def parse_step(action, rest):
    if action == "type":
        return [parse_text(rest)]
    if action == "press":
        chords = rest.split()
        for chord in chords:
            split_chord(chord)
        return chords
    if action == "click":
        return parse_click(rest.split())
    if action == "expect":
        path, _, value = rest.partition(" ")
        check_path(path)
        return [path, parse_value(value.strip())]
    raise ValueError(f"unknown step {action!r}")


def parse_table(text, name="Cases.txt"):
    """The cases of a table's text, in order. Raises TableError."""
    cases = []
    for number, raw in enumerate(text.splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        where = f"{name}:{number}"
        if line.startswith("case "):
            cases.append(Case(line[len("case "):].strip(), number))
            continue
        if not cases:
            raise TableError(f"{where}: a step before the first case")
        case = cases[-1]
        action, _, rest = line.partition(" ")
        rest = rest.strip()
        try:
            if action == "skip":
                driver, colon, why = rest.partition(":")
                if driver.strip() not in DRIVERS or not colon or not why.strip():
                    raise ValueError(f"skip wants DRIVER: WHY, DRIVER one of {', '.join(DRIVERS)}")
                case.skips[driver.strip()] = why.strip()
            elif action == "press":
                # Several chords on one line are several steps.
                for chord in parse_step(action, rest):
                    case.steps.append(Step(number, action, [chord]))
            else:
                case.steps.append(Step(number, action, parse_step(action, rest)))
        except (ValueError, json.JSONDecodeError) as error:
            raise TableError(f"{where}: {error}: {raw.strip()}") from None
    titles = [case.title for case in cases]
    twice = {title for title in titles if titles.count(title) > 1}
    if twice:
        raise TableError(f"{name}: cases named twice: {', '.join(sorted(twice))}")
    return cases


def look_up(state, path):
    """The value at `path` ("Memo1.selection", "box.kind") in a state; a
    key that is not there gives the marker MISSING."""
    value = state
    for key in path.split("."):
        if not isinstance(value, dict) or key not in value:
            return MISSING
        value = value[key]
    return value


class _Missing:
    def __repr__(self):
        return "(missing)"


MISSING = _Missing()
