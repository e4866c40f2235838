"""The Windows window's driver for the behaviour table (tests/behaviour/):
the real program, Valcorin.exe, under Wine on the X server that
scripts/with-x-server.sh started (Xvfb with openbox), in the prefix that
WINEPREFIX names, the one the other Win32 window tests share.

    with-x-server.sh RunCases.py --driver win32 Valcorin.exe WindowProbe.exe HelpStub.exe

Input is a user's: xdotool's key presses, typing and clicks on the
program's X window, the controls found where the probe says they are.
Output is what WindowProbe's `state` reads of the running window through
the Win32 API and oleacc, in one Wine process a state.

Each case gets a fresh program, started in a folder holding Valcorin.txt
under an English locale ("." and ","). For as long as the driver runs, the
prefix's ".txt" files open with HelpStub.exe, which writes each file it is
asked to open into a log: the help requests are that log's lines. The
prefix's server is kept up from one program to the next, so that a program
starts without waiting for a new one, and stopped at the end with every
program of the prefix (the tests run alone in it: all there is theirs).
"""
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "behaviour"))
import Driver  # noqa: E402 (tests/behaviour)

ROOT = HERE.parent.parent
WINDOW_TITLE = "^Valcorin \\(Dastrelon\\)$"
# The table's keys as X names them; a character key is its own name.
KEY_NAMES = {"Enter": "Return", "Esc": "Escape", "Space": "space", "Menu": "Menu"}
CHARACTER_KEYS = {" ": "space", ",": "comma", ".": "period", "-": "minus", "+": "plus"}
MODIFIER_NAMES = {"Shift": "shift", "Ctrl": "ctrl", "Alt": "alt"}
WINE_LOADERS = (b"wine", b"wine64", b"wine-preloader", b"wine64-preloader")
MOUSE_BUTTONS = {"left": "1", "right": "3"}
# Where a click on the window's background lands, from the client area's
# top-left corner: left of the euros field, above the francs row.
BACKGROUND_POINT = (5, 60)
# Seconds between the readings of a state: the window answers a key or a
# click well within it, a menu and a box included, on a loaded machine.
SETTLE = 0.2
# Seconds the prefix's server waits for the next program.
SERVER_LINGERS = 60
# What the user's environment gives Wine: the locale of "." and ",", and
# none of Wine's own messages, Mono or Gecko installers or menu entries.
WINE_ENVIRONMENT = {
    "LANG": "en_US.UTF-8",
    "LC_ALL": "en_US.UTF-8",
    "WINEDEBUG": "-all",
    "WINEDLLOVERRIDES": "mscoree,mshtml=;winemenubuilder.exe=d",
}


def windows_path(path):
    """`path` on Wine's drive Z:, the machine's root."""
    return "Z:" + str(path).replace("/", "\\")


def wine_tool(name):
    """wine64 or wineserver: in PATH, or where Debian installs them."""
    return shutil.which(name) or f"/usr/lib/wine/{name}"


class Win32Driver(Driver.Driver):
    def __init__(self, program, probe, stub):
        self.program = str(Path(program).resolve())
        self.probe = str(Path(probe).resolve())
        self.stub = str(Path(stub).resolve())
        self.prefix = os.environ["WINEPREFIX"]
        self.environment = {**os.environ, **WINE_ENVIRONMENT}
        self.wine = wine_tool("wine64")
        self.wineserver = wine_tool("wineserver")
        self.work = Path(tempfile.mkdtemp(prefix="valcorin-behaviour-"))
        (self.work / "run").mkdir()
        (self.work / "run" / "Valcorin.txt").write_text("help\n")
        self.help_log = self.work / "opened"
        self.process = None
        self.server = None
        self.saved_association = None
        self.window = None
        self.client = (0, 0)
        try:
            self.start_server()
            self.register_viewer()
        except BaseException:
            self.close()
            raise

    # ---- the prefix, kept up between programs ----

    def start_server(self):
        """Makes the prefix if it is not there (as every Win32 test does),
        waits for its server to end, then starts one that stays."""
        subprocess.run(["bash", str(ROOT / "scripts" / "run-under-wine.sh"), self.probe, "focus"],
                       env=self.environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       check=False)
        subprocess.run([self.wineserver, "-w"], env=self.environment, check=False)
        # It stays while no program runs, between two cases; should the
        # driver end without stopping it, it ends by itself a little later.
        self.server = subprocess.Popen([self.wineserver, "-f", f"-p{SERVER_LINGERS}"],
                                       env=self.environment, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
        # The server listens once its socket is there, in the folder it
        # works in.
        socket = Path(f"/proc/{self.server.pid}/cwd/socket")
        self.wait_until(30, lambda: socket.exists() or self.server.poll() is not None,
                        "Wine's server did not start")
        if self.server.poll() is not None:
            raise RuntimeError(f"Wine's server ended with {self.server.returncode}")

    def run_wine(self, *args):
        """A Windows program run to its end: its exit code and output. The
        output goes through a file, not a pipe: the services Wine starts
        with the first program inherit it and keep it open."""
        with tempfile.TemporaryFile(dir=self.work) as output:
            ended = subprocess.run([self.wine, *args], env=self.environment, stdout=output,
                                   stderr=subprocess.DEVNULL, timeout=60, check=False)
            output.seek(0)
            return ended.returncode, output.read().decode("utf-8").replace("\r", "")

    def reg(self, *args):
        return self.run_wine("reg", *args)[1]

    def register_viewer(self):
        """Text files open with the stub from now on; the prefix's own
        association is put back by close()."""
        shown = self.reg("query", "HKCR\\.txt", "/ve")
        self.saved_association = ""
        for line in shown.splitlines():
            if "REG_SZ" in line:
                self.saved_association = line.split("REG_SZ", 1)[1].strip()
        command = f'"{windows_path(self.stub)}" "%1"'
        self.reg("add", "HKCR\\ValcorinHelpStub\\shell\\open\\command", "/ve", "/d", command, "/f")
        self.reg("add", "HKCR\\.txt", "/ve", "/d", "ValcorinHelpStub", "/f")

    def restore_viewer(self):
        if self.saved_association is None:
            return
        if self.saved_association:
            self.reg("add", "HKCR\\.txt", "/ve", "/d", self.saved_association, "/f")
        else:
            self.reg("delete", "HKCR\\.txt", "/f")
        self.reg("delete", "HKCR\\ValcorinHelpStub", "/f")
        self.saved_association = None

    # ---- one program a case ----

    def start(self):
        self.stop()
        self.help_log.unlink(missing_ok=True)
        self.process = subprocess.Popen(
            [self.wine, self.program], cwd=self.work / "run",
            env={**self.environment, "VALCORIN_HELP_LOG": windows_path(self.help_log)},
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        found = subprocess.run(
            ["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(self.process.pid),
             "--name", WINDOW_TITLE], capture_output=True, text=True, timeout=60, check=False)
        if not found.stdout.split():
            raise RuntimeError("no window titled \"Valcorin (Dastrelon)\" appeared")
        self.window = found.stdout.split()[0]
        info = subprocess.run(["xwininfo", "-id", self.window], capture_output=True, text=True,
                              check=True).stdout
        corner = {}
        for line in info.splitlines():
            name, _, value = line.strip().partition(":")
            corner[name] = value.strip()
        self.client = (int(corner["Absolute upper-left X"]),
                       int(corner["Absolute upper-left Y"]))
        self.wait_until(20, lambda: self.active_is_program() and
                        self.read_state()["focus"] == "Memo1",
                        "the window did not become active with the focus in Memo1")

    def stop(self):
        if self.process is None:
            return
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.process = None
        self.window = None

    def close(self):
        self.stop()
        if self.server is not None:
            self.restore_viewer()
            # Every program of the prefix ends, and its server with them.
            subprocess.run([self.wineserver, "-k"], env=self.environment, check=False)
            try:
                self.server.wait(30)
            except subprocess.TimeoutExpired:
                self.server.kill()
                self.server.wait()
            self.server = None
        shutil.rmtree(self.work, ignore_errors=True)

    # ---- input ----

    def active_is_program(self):
        shown = subprocess.run(["xdotool", "getactivewindow", "getwindowpid"],
                               capture_output=True, text=True, check=False)
        return shown.stdout.strip() == str(self.process.pid)

    def to_foreground(self):
        """Keys go to the program's window: where the help viewer the shell
        started kept the foreground, the window is activated again."""
        if not self.active_is_program():
            subprocess.run(["xdotool", "windowactivate", "--sync", self.window],
                           capture_output=True, check=False)
            self.wait_until(10, self.active_is_program, "the window did not come back")

    def press(self, chord):
        modifiers, key = Driver.split_chord(chord)
        if len(key) == 1:
            if not key.isalnum() and key not in CHARACTER_KEYS:
                raise ValueError(f"no X name for the key {key!r}")
            name = CHARACTER_KEYS.get(key, key)
        else:
            name = KEY_NAMES.get(key, key)
        held = [MODIFIER_NAMES[modifier] for modifier in modifiers]
        self.to_foreground()
        subprocess.run(["xdotool", "key", "+".join(held + [name])], check=True)

    def type(self, text):
        self.to_foreground()
        subprocess.run(["xdotool", "type", "--delay", "30", "--", text], check=True)

    def point_of(self, control):
        """The screen point a click on `control` aims at: its middle."""
        x, y = self.client
        if control == "Form1":
            return x + BACKGROUND_POINT[0], y + BACKGROUND_POINT[1]
        if control == "Aide1":
            # The open menu's one item fills it, wherever it opened.
            left, top, width, height = map(int, self.run_probe("menu").split())
            return left + width // 2, top + height // 2
        left, top, width, height = map(int, self.run_probe("bounds", control).split())
        return x + left + width // 2, y + top + height // 2

    def click(self, control, button="left", count=1):
        x, y = self.point_of(control)
        subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
        if control == "Aide1":
            # The menu takes the mouse once its tracking loop runs, a moment
            # after it shows.
            time.sleep(0.3)
        subprocess.run(["xdotool", "click", "--repeat", str(count), "--delay", "80",
                        MOUSE_BUTTONS[button]], check=True)

    # ---- output ----

    def run_probe(self, *args):
        status, shown = self.run_wine(self.probe, *args)
        if status != 0:
            raise RuntimeError(f"WindowProbe {' '.join(args)} failed with {status}")
        return shown

    def read_state(self):
        return json.loads(self.run_probe("state", windows_path(self.help_log)))

    def viewer_running(self):
        """Whether a help viewer the shell started is still at work: a Wine
        process of HelpStub.exe in this prefix (the program itself, or
        Wine's loader just starting it)."""
        prefix = b"WINEPREFIX=" + os.fsencode(self.prefix)
        for entry in Path("/proc").iterdir():
            if not entry.name.isdigit():
                continue
            try:
                words = (entry / "cmdline").read_bytes().split(b"\0")[:3]
                names = [word.replace(b"\\", b"/").rsplit(b"/", 1)[-1].strip(b'"').lower()
                         for word in words]
                viewer = names[0] == b"helpstub.exe" or (
                    names[0] in WINE_LOADERS and b"helpstub.exe" in names[1:])
                if viewer and prefix in (entry / "environ").read_bytes().split(b"\0"):
                    return True
            except OSError:
                continue
        return False

    def state(self):
        """Once two readings a moment apart agree and no help viewer is at
        work: X hands the keys and clicks over, and the window and the shell
        answer them, each in its own time."""
        time.sleep(SETTLE)
        deadline = time.monotonic() + 10
        last = self.read_state()
        while time.monotonic() < deadline:
            time.sleep(SETTLE)
            shown = self.read_state()
            if shown == last and not self.viewer_running():
                return shown
            last = shown
        return last

    @staticmethod
    def wait_until(seconds, condition, failure):
        deadline = time.monotonic() + seconds
        while not condition():
            if time.monotonic() > deadline:
                raise RuntimeError(failure)
            time.sleep(0.1)


def make_driver(args):
    if len(args) != 3:
        raise SystemExit("the Win32 driver takes Valcorin.exe, WindowProbe.exe and HelpStub.exe")
    return Win32Driver(*args)
