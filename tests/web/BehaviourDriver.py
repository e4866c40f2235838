"""The page's driver for the behaviour table (tests/behaviour/): the built
site served on 127.0.0.1, opened afresh in headless Chromium for each case,
driven through Browsers.py.

    RunCases.py --driver page SITE_DIR

What the page shows is read from the page itself: the fields' values and
selections, the result labels, the focused control, the open dialog.box and
the open #PopupMenu1. What it asks of the browser is watched by a script
that runs ahead of the page's own: help asked for (window.open, counted
instead of opened), a contextmenu event the page left unrefused (the
browser's own menu, which headless Chromium does not draw; it counts as
open until the next key or click, and takes Esc), and each text the live
region is given.
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(HERE.parent / "behaviour"))
import Driver  # noqa: E402 (tests/behaviour)
from ServedSite import ServedSite  # noqa: E402 (found beside this file)

# The table's key names as the browser names them.
KEY_NAMES = {"Esc": "Escape", "Left": "ArrowLeft", "Right": "ArrowRight", "Up": "ArrowUp",
             "Down": "ArrowDown", "Menu": "ContextMenu"}
MODIFIER_NAMES = {"Shift": "Shift", "Ctrl": "Control", "Alt": "Alt"}
ENTRY_FIELDS = ("Memo1", "Memo2")
TAB_STOPS = ("Memo1", "Memo2", "Button1", "Button2")
# Where a click on the window's background lands, from the client area's
# top-left corner: left of the euros field, above the francs row.
BACKGROUND_POINT = (5, 60)

WATCH = r"""
window.behaviourWatch = { help: 0, unrefusedMenu: null, announced: null };
window.open = function () { window.behaviourWatch.help += 1; return null; };
// After the page's own listeners, which are the document's.
window.addEventListener("contextmenu", (event) => {
  if (!event.defaultPrevented) window.behaviourWatch.unrefusedMenu = event.target.id || "";
});
document.addEventListener("DOMContentLoaded", () => {
  const region = document.getElementById("Announcement");
  new MutationObserver(() => {
    if (region.textContent !== "") window.behaviourWatch.announced = region.textContent;
  }).observe(region, { childList: true, characterData: true, subtree: true });
});
"""

# Once every timer the page set for what came before has run (the live
# region is written 50 ms after a result) and a frame is drawn.
SETTLE = """
return new Promise((done) => setTimeout(() => requestAnimationFrame(() => done(true)), 150));
"""

READ_STATE = """
const watch = window.behaviourWatch;
const byId = (id) => document.getElementById(id);
const codePoints = (text) => Array.from(text).length;
const entry = (id) => {
  const field = byId(id);
  return { text: field.value,
           selection: [codePoints(field.value.slice(0, field.selectionStart)),
                       codePoints(field.value.slice(0, field.selectionEnd))] };
};
const box = document.querySelector("dialog.box[open]");
const kinds = { PlainBox: "plain", ErrorBox: "error" };
const active = document.activeElement;
return {
  Memo1: entry("Memo1"), Memo2: entry("Memo2"),
  Label5: byId("Label5").textContent, Label6: byId("Label6").textContent,
  focus: active && arguments[0].includes(active.id) ? active.id : null,
  box: box ? { kind: kinds[box.id] || box.id,
               text: box.querySelector(".box-text").textContent } : null,
  menuShown: !byId("PopupMenu1").hidden,
  unrefusedMenu: watch.unrefusedMenu,
  help: watch.help,
  announced: watch.announced,
};
"""


class PageDriver(Driver.Driver):
    def __init__(self, site_dir):
        self.site = ServedSite(site_dir, "chromium", "en-US,en")
        self.browser = self.site.browser

    def start(self):
        self.browser.open(self.site.address, before=WATCH)
        self.browser.wait_for("return document.documentElement.dataset.ready === 'true'")
        self.browser.errors()  # what an earlier page left
        self.browser.run(SETTLE)

    def browser_menu_open(self):
        return self.browser.run("return window.behaviourWatch.unrefusedMenu !== null")

    def close_browser_menu(self):
        """The browser's own menu, if open, closes; gives whether it was."""
        if not self.browser_menu_open():
            return False
        self.browser.run("window.behaviourWatch.unrefusedMenu = null")
        return True

    def press(self, chord):
        modifiers, key = Driver.split_chord(chord)
        # Esc closes the browser's own menu and goes no further.
        if self.close_browser_menu() and chord == "Esc":
            return
        self.browser.press(KEY_NAMES.get(key, key), [MODIFIER_NAMES[name] for name in modifiers])

    def type(self, text):
        self.close_browser_menu()
        self.browser.type(text)

    def click(self, control, button="left", count=1):
        self.close_browser_menu()
        element = self.browser.element("#" + control)
        actions = self.browser.actions()
        if control == "Form1":
            # Selenium's offsets are from the element's middle.
            x, y = BACKGROUND_POINT
            size = element.size
            actions.move_to_element_with_offset(element, x - size["width"] // 2,
                                                y - size["height"] // 2)
        else:
            actions.move_to_element(element)
        if button == "right":
            actions.context_click()
        elif count == 2:
            actions.double_click()
        else:
            actions.click()
        actions.perform()

    def state(self):
        self.browser.run(SETTLE)
        shown = self.browser.run(READ_STATE, list(TAB_STOPS))
        state = {key: shown[key] for key in Driver.STATE_KEYS if key in shown}
        menu = None
        if shown["menuShown"]:
            menu = "Aide"
        elif shown["unrefusedMenu"] is not None:
            # The browser's own menu: an entry field's editing menu, or,
            # anywhere else, a menu the page should have refused.
            target = shown["unrefusedMenu"]
            menu = "edit" if target in ENTRY_FIELDS else f"the browser's own on {target or '?'}"
        state["menu"] = menu
        if menu is not None:
            state["focus"] = None
        return state

    def stop(self):
        errors = self.browser.errors()
        if errors:
            raise RuntimeError("the page raised: " + "; ".join(errors))

    def close(self):
        self.site.close()


def make_driver(args):
    if len(args) != 1:
        raise SystemExit("the page's driver takes the built site's folder")
    return PageDriver(args[0])
