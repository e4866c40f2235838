"""One small interface over the browsers the page is tested in, so that the
same cases run in Chromium, WebKit and Firefox.

    browser = Browsers.start("chromium", languages="en-US,en", folder=tmp)
    browser.open("http://127.0.0.1:8000/")
    browser.run("return document.title")                  -> "Valcorin (Dastrelon)"
    browser.press("Enter", modifiers=("Shift",))
    browser.quit()

A browser is one window with one tab at first, on a fresh profile in
`folder`, its viewport 800 x 600 CSS pixels at a device pixel ratio of 1.

    open(url, before=None)   loads `url` and waits for its load event;
                             `before` is a script run in that load only,
                             ahead of the page's own scripts
    reload()                 loads the current page again
    run(script, *args)       runs `script` as a function body in the page
                             (`arguments[i]` are the args, `return` gives the
                             value: numbers, strings, booleans, lists, null)
    wait_for(script, *args)  runs `script` until it returns a true value;
                             TimeoutError after WAIT_SECONDS
    press(key, modifiers=()) one key pressed and released on the focused
                             element, the modifiers held around it; keys are
                             KEYS' names ("Enter", "Tab", "Escape", "Space",
                             "ArrowLeft", "ArrowUp", "F1", "F10",
                             "ContextMenu") or one character, modifiers
                             "Shift", "Control" or "Alt"
    type(text)               `text` typed key by key into the focused element
    click(selector)          the mouse's primary button on the middle of the
    double_click(selector)   first element that the CSS `selector` matches;
    right_click(selector)    right_click opens the context menu
    tap(selector, count)     `count` touch taps on it, as a finger would;
                             Unsupported where the engine has no touch input
    set_viewport(w, h)       the viewport's size in CSS pixels
    tab_count()              the open tabs (F1 opens the help in a new one)
    switch_tab(index)        commands go to that tab (0 is the first)
    close_tab()              closes the current tab; commands go to the first
    url()                    the current tab's address
    accessible_name(sel)     the element's accessible name as the browser
                             computes it for assistive technologies
    requested()              every URL the browser's pages asked for since
                             the start, in order (the cases read it for
                             requests leaving the site)
    errors()                 the uncaught exceptions and unhandled
                             rejections in the pages since the last call,
                             one text each; emptied by the call
    quit()                   ends the browser and everything started for it

Every process is started here and stopped by its own id.
"""
import json
import os
import subprocess
import time
from pathlib import Path

WAIT_SECONDS = 10
ENGINES = ("chromium", "webkit", "firefox")
KEYS = ("Enter", "Tab", "Escape", "Space", "ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown",
        "F1", "F10", "ContextMenu")
MODIFIERS = ("Shift", "Control", "Alt")
VIEWPORT = (800, 600)


class Unsupported(Exception):
    """What this engine cannot do through its driver; the message says why."""


def start(engine, languages, folder):
    """A browser of `engine` (one of ENGINES) whose pages prefer
    `languages` ("de-DE,de"), its profile and logs in `folder`."""
    if engine == "chromium":
        return Chromium(languages, folder)
    if engine == "webkit":
        return WebKit(languages, folder)
    if engine == "firefox":
        return Firefox(languages, folder)
    raise ValueError(f"unknown engine {engine!r}; one of {', '.join(ENGINES)}")


def stop(process):
    """Ends a process started here, by its id: politely, then for good."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    for pipe in (process.stdin, process.stdout):
        if pipe is not None:
            pipe.close()


class Browser:
    """The interface; each engine's class below gives every method."""
    engine = ""

    def wait_for(self, script, *args, timeout=WAIT_SECONDS):
        deadline = time.monotonic() + timeout
        while True:
            value = self.run(script, *args)
            if value:
                return value
            if time.monotonic() > deadline:
                raise TimeoutError(f"{self.engine}: still false after {timeout} s: {script}")
            time.sleep(0.05)

    def tap(self, selector, count=1):
        raise Unsupported(f"{self.engine}: no touch input through its driver")

    def accessible_name(self, selector):
        raise Unsupported(f"{self.engine}: no accessible names through its driver")


class SeleniumBrowser(Browser):
    """What every W3C WebDriver gives, through Selenium: Chromium and WebKit."""

    def __init__(self, driver):
        from selenium.webdriver.common.keys import Keys
        self.driver = driver
        self.keys = {"Enter": Keys.ENTER, "Tab": Keys.TAB, "Escape": Keys.ESCAPE,
                     "Space": Keys.SPACE, "ArrowLeft": Keys.ARROW_LEFT,
                     "ArrowRight": Keys.ARROW_RIGHT, "ArrowUp": Keys.ARROW_UP,
                     "ArrowDown": Keys.ARROW_DOWN, "F1": Keys.F1, "F10": Keys.F10,
                     "Shift": Keys.SHIFT, "Control": Keys.CONTROL, "Alt": Keys.ALT}
        self.first_tab = driver.current_window_handle

    def actions(self):
        from selenium.webdriver.common.action_chains import ActionChains
        return ActionChains(self.driver)

    def element(self, selector):
        from selenium.webdriver.common.by import By
        return self.driver.find_element(By.CSS_SELECTOR, selector)

    def open(self, url, before=None):
        if before is None:
            self.driver.get(url)
            return
        self.add_before(before)
        try:
            self.driver.get(url)
        finally:
            self.remove_before()

    def reload(self):
        self.driver.refresh()

    def run(self, script, *args):
        return self.driver.execute_script(script, *args)

    def press(self, key, modifiers=()):
        actions = self.actions()
        for modifier in modifiers:
            actions.key_down(self.keys[modifier])
        actions.send_keys(self.keys.get(key, key))
        for modifier in reversed(modifiers):
            actions.key_up(self.keys[modifier])
        actions.perform()

    def type(self, text):
        self.actions().send_keys(text).perform()

    def click(self, selector):
        self.element(selector).click()

    def double_click(self, selector):
        self.actions().double_click(self.element(selector)).perform()

    def right_click(self, selector):
        self.actions().context_click(self.element(selector)).perform()

    def set_viewport(self, width, height):
        # The window's size is what WebDriver sets; its frame is the
        # difference between the window and the viewport.
        inner = self.run("return [window.innerWidth, window.innerHeight]")
        outer = self.driver.get_window_size()
        self.driver.set_window_size(width + outer["width"] - inner[0],
                                    height + outer["height"] - inner[1])

    def tab_count(self):
        return len(self.driver.window_handles)

    def switch_tab(self, index):
        handles = self.driver.window_handles
        others = [handle for handle in handles if handle != self.first_tab]
        self.driver.switch_to.window(([self.first_tab] + others)[index])

    def close_tab(self):
        self.driver.close()
        self.driver.switch_to.window(self.first_tab)

    def url(self):
        return self.driver.current_url

    def accessible_name(self, selector):
        return self.element(selector).accessible_name


# The keys Chromium gets through DevTools: their codes and key codes, and
# the modifiers' bits.
DEVTOOLS_KEYS = {"F10": ("F10", 121), "ContextMenu": ("ContextMenu", 93),
                 "Shift": ("ShiftLeft", 16), "Control": ("ControlLeft", 17), "Alt": ("AltLeft", 18)}
DEVTOOLS_MODIFIERS = {"Alt": 1, "Control": 2, "Shift": 8}


class Chromium(SeleniumBrowser):
    """Headless Chromium through chromedriver. The scripts ahead of a page
    and the requests come from its DevTools protocol, the errors from its
    console log."""
    engine = "chromium"

    def __init__(self, languages, folder):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic",
                     "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync",
                     "--force-device-scale-factor=1", f"--user-data-dir={folder}/profile"):
            options.add_argument(flag)
        options.add_experimental_option("prefs", {"intl.accept_languages": languages})
        options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
        super().__init__(webdriver.Chrome(service=Service("/usr/bin/chromedriver"),
                                          options=options))
        self.set_viewport(*VIEWPORT)
        self.before_id = None
        self.requests = []

    def add_before(self, script):
        self.before_id = self.driver.execute_cdp_cmd(
            "Page.addScriptToEvaluateOnNewDocument", {"source": script})["identifier"]

    def remove_before(self):
        self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                    {"identifier": self.before_id})

    def press(self, key, modifiers=()):
        if key not in DEVTOOLS_KEYS:
            super().press(key, modifiers)
            return
        # WebDriver has no name for the context-menu key, and Shift+F10
        # sent through chromedriver makes no context-menu request: these
        # come through DevTools, each modifier held around the key as a
        # keyboard holds it.
        held = 0
        for modifier in modifiers:
            held |= DEVTOOLS_MODIFIERS[modifier]
            self.devtools_key("rawKeyDown", modifier, held)
        self.devtools_key("rawKeyDown", key, held)
        self.devtools_key("keyUp", key, held)
        for modifier in reversed(modifiers):
            held &= ~DEVTOOLS_MODIFIERS[modifier]
            self.devtools_key("keyUp", modifier, held)

    def devtools_key(self, kind, key, modifiers):
        code, key_code = DEVTOOLS_KEYS[key]
        self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
            "type": kind, "key": key, "code": code, "windowsVirtualKeyCode": key_code,
            "modifiers": modifiers})

    def tap(self, selector, count=1):
        point = self.run("const r = document.querySelector(arguments[0]).getBoundingClientRect();"
                         "return {x: r.left + r.width / 2, y: r.top + r.height / 2}", selector)
        for _ in range(count):
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                        {"type": "touchStart", "touchPoints": [point]})
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                        {"type": "touchEnd", "touchPoints": []})

    def requested(self):
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                self.requests.append(message["params"]["request"]["url"])
        return list(self.requests)

    def errors(self):
        # Uncaught exceptions come from the "javascript" source; failed
        # loads ("network") and console.error ("console-api") do not.
        return [entry["message"] for entry in self.driver.get_log("browser")
                if entry["source"] == "javascript"]

    def quit(self):
        self.driver.quit()


def start_xvfb(folder):
    """An X server of our own for a browser that needs one; gives the
    process and its display."""
    read, write = os.pipe()
    xvfb = subprocess.Popen(["/usr/bin/Xvfb", "-displayfd", str(write), "-screen", "0",
                             "1280x1024x24", "-nolisten", "tcp"], pass_fds=(write,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as displays:
        display = displays.readline().strip()
    if not display:
        stop(xvfb)
        raise RuntimeError("Xvfb did not start")
    return xvfb, ":" + display


class WebKit(SeleniumBrowser):
    """WebKitGTK through WebKitWebDriver, in the small browser of
    WebKitTestBrowser.py on an X server of its own: that browser writes the
    console to a file and adds the scripts ahead of a page. The requests are
    the pages' own resource timing, gathered before each navigation."""
    engine = "webkit"
    browser = Path(__file__).resolve().parent / "WebKitTestBrowser.py"

    def __init__(self, languages, folder):
        from selenium import webdriver
        from selenium.webdriver.webkitgtk.options import Options
        from selenium.webdriver.webkitgtk.service import Service
        self.folder = Path(folder)
        self.xvfb, display = start_xvfb(folder)
        self.service = None
        try:
            env = dict(os.environ, DISPLAY=display, GDK_BACKEND="x11")
            self.service = Service("/usr/bin/WebKitWebDriver", env=env,
                                   log_path=str(self.folder / "driver.log"))
            self.service.start()
            options = Options()
            options.binary_location = str(self.browser)
            options.add_argument("--automation")
            options.add_argument(f"--profile={folder}")
            options.add_argument(f"--languages={languages}")
            options.set_capability("browserName", "ValcorinWebKitTestBrowser")
            super().__init__(webdriver.Remote(command_executor=self.service.service_url,
                                              options=options))
        except BaseException:
            self.stop_service()
            raise
        self.set_viewport(*VIEWPORT)
        self.console_read = 0
        self.requests = []

    def add_before(self, script):
        (self.folder / "before.js").write_text(script, encoding="utf-8")

    def tap(self, selector, count=1):
        raise Unsupported("webkit: WebKitWebDriver on GTK plays touch actions as a mouse "
                          "(pointerType \"mouse\", no touch events)")

    def remove_before(self):
        (self.folder / "before.js").unlink()

    def gather_requests(self):
        try:
            self.requests += self.run(
                "return performance.getEntriesByType('navigation')"
                ".concat(performance.getEntriesByType('resource')).map((entry) => entry.name)")
        except Exception:  # a page that is gone has nothing more to give
            pass

    def open(self, url, before=None):
        self.gather_requests()
        super().open(url, before)

    def reload(self):
        self.gather_requests()
        super().reload()

    def requested(self):
        self.gather_requests()
        return list(dict.fromkeys(self.requests))

    def errors(self):
        with open(self.folder / "console.log", encoding="utf-8", errors="replace") as console:
            console.seek(self.console_read)
            lines = console.read()
            self.console_read = console.tell()
        # "[URL:line:column: ]CONSOLE JS ERROR text" for what the page did
        # not catch; console.error() writes "CONSOLE ERROR".
        return [line for line in lines.splitlines()
                if line.startswith("CONSOLE JS ERROR ") or ": CONSOLE JS ERROR " in line]

    def stop_service(self):
        if self.service is not None:
            self.service.stop()
        stop(self.xvfb)

    def quit(self):
        try:
            self.driver.quit()
        finally:
            self.stop_service()


class Firefox(Browser):
    """Firefox ESR, headless, through its own WebDriver BiDi agent: the
    commands go to FirefoxBridge.js, a Node process with puppeteer-core
    (installed by scripts/install-deps.sh beside it), one JSON line each
    way."""
    engine = "firefox"
    bridge = Path(__file__).resolve().parent / "FirefoxBridge.js"

    def __init__(self, languages, folder):
        if not (self.bridge.parent / "node_modules" / "puppeteer-core").is_dir():
            raise RuntimeError(f"puppeteer-core is missing in {self.bridge.parent}: "
                               "run scripts/install-deps.sh")
        self.node = subprocess.Popen(["/usr/bin/node", str(self.bridge)], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, text=True,
                                     cwd=self.bridge.parent)
        try:
            self.call("start", f"{folder}/profile", languages)
        except BaseException:
            self.end_node()
            raise

    def call(self, command, *args):
        self.node.stdin.write(json.dumps({"command": command, "args": args}) + "\n")
        self.node.stdin.flush()
        line = self.node.stdout.readline()
        if not line:
            raise RuntimeError(f"firefox: the bridge ended during {command}")
        answer = json.loads(line)
        if "error" in answer:
            raise RuntimeError(f"firefox: {answer['error']}")
        return answer["value"]

    def open(self, url, before=None):
        self.call("open", url, before)

    def reload(self):
        self.call("reload")

    def run(self, script, *args):
        return self.call("run", script, *args)

    def press(self, key, modifiers=()):
        self.call("press", key, list(modifiers))

    def type(self, text):
        self.call("type", text)

    def click(self, selector):
        self.call("click", selector)

    def double_click(self, selector):
        self.call("double_click", selector)

    def right_click(self, selector):
        self.call("right_click", selector)

    def tap(self, selector, count=1):
        self.call("tap", selector, count)

    def set_viewport(self, width, height):
        self.call("set_viewport", width, height)

    def tab_count(self):
        return self.call("tab_count")

    def switch_tab(self, index):
        self.call("switch_tab", index)

    def close_tab(self):
        self.call("close_tab")

    def url(self):
        return self.call("url")

    def accessible_name(self, selector):
        return self.call("accessible_name", selector)

    def requested(self):
        return self.call("requested")

    def errors(self):
        return self.call("errors")

    def end_node(self):
        self.node.stdin.close()
        try:
            self.node.wait(timeout=15)
        except subprocess.TimeoutExpired:
            stop(self.node)
        self.node.stdout.close()

    def quit(self):
        try:
            self.call("quit")
        finally:
            self.end_node()
