#!/usr/bin/env python3
"""The web page in headless Chromium, driven through chromedriver: where
every control stands, both rows' conversions and rewritten entries, both
boxes, the keys, the double-click, the spoken results, the help, a reload
with the server gone (the service worker), and no request to another origin.

    PageTest.py SITE_DIR
"""
import json
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

SERVER = Path(__file__).resolve().parents[2] / "scripts" / "web-server.py"
WAIT_SECONDS = 10
# The live region is written a moment after each result.
ANNOUNCE_WAIT_SECONDS = 2


def start_server(site):
    """The site on 127.0.0.1 on a free port; gives the process and the address."""
    server = subprocess.Popen(["/usr/bin/python3", str(SERVER), site], stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, text=True)
    return server, server.stdout.readline().strip()


def stop(process):
    process.terminate()
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def start_browser(profile, languages):
    """Headless Chromium on a fresh profile, preferring `languages`, every
    request of its pages logged."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic",
                 "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--force-device-scale-factor=1",
                 "--window-size=800,600", f"--user-data-dir={profile}"):
        options.add_argument(flag)
    options.add_experimental_option("prefs", {"intl.accept_languages": languages})
    options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


class PageTest(unittest.TestCase):
    languages = "en-US,en"

    @classmethod
    def setUpClass(cls):
        cls.server, cls.address = start_server(sys.argv[1])
        cls.profile = tempfile.mkdtemp(prefix="valcorin-chromium-")
        cls.driver = start_browser(cls.profile, cls.languages)
        cls.requested = []
        cls.open_page()

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        if cls.server.poll() is None:
            stop(cls.server)
        shutil.rmtree(cls.profile, ignore_errors=True)

    @classmethod
    def open_page(cls):
        cls.driver.get(cls.address)
        WebDriverWait(cls.driver, WAIT_SECONDS).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready === 'true'"))

    @classmethod
    def reopen_with(cls, script):
        """The page opened again with `script` run ahead of its own, as in
        a browser made so."""
        added = cls.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                           {"source": script})
        try:
            cls.open_page()
        finally:
            cls.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                       {"identifier": added["identifier"]})

    @classmethod
    def record_requests(cls):
        for entry in cls.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                cls.requested.append(message["params"]["request"]["url"])

    # ---- helpers ----

    def el(self, control):
        return self.driver.find_element(By.ID, control)

    def focused_id(self):
        return self.driver.execute_script("return document.activeElement.id")

    def set_entry(self, memo, text):
        self.driver.execute_script(
            "const e = document.getElementById(arguments[0]); e.value = arguments[1]; e.focus();"
            "e.setSelectionRange(e.value.length, e.value.length);", memo, text)

    def enter(self, memo, text, modifier=None):
        self.set_entry(memo, text)
        actions = ActionChains(self.driver)
        if modifier:
            actions.key_down(modifier)
        actions.send_keys(Keys.ENTER)
        if modifier:
            actions.key_up(modifier)
        actions.perform()

    def open_box(self):
        return self.driver.execute_script(
            "const b = document.querySelector('dialog.box[open]'); return b ? b.id : null")

    def box_text(self, box):
        return self.driver.execute_script(
            "return document.querySelector('#' + arguments[0] + ' .box-text').textContent", box)

    def spoken(self):
        WebDriverWait(self.driver, ANNOUNCE_WAIT_SECONDS).until(
            lambda d: d.find_element(By.ID, "Announcement").text != "")
        return self.el("Announcement").get_attribute("textContent")

    def clear_spoken(self):
        self.driver.execute_script("document.getElementById('Announcement').textContent = ''")

    def rect(self, control):
        return self.driver.execute_script(
            "const r = document.getElementById(arguments[0]).getBoundingClientRect();"
            "const f = document.getElementById('Form1').getBoundingClientRect();"
            "return [r.left - f.left, r.top - f.top, r.width, r.height];", control)

    # ---- the cases ----

    def test_a_layout_points(self):
        self.assertEqual(self.driver.title, "Valcorin (Dastrelon)")
        # The window opens with the euros field focused: the browser gives
        # the focus as it first draws the page.
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda d: self.focused_id() == "Memo1")
        # clang-format-like table: control, left, top, width, height
        fixed = [
            ("Memo1", 14, 16, 118, 28), ("Memo2", 14, 83, 118, 28),
            ("Button1", 311, 18, 91, 25), ("Button2", 311, 86, 91, 25),
            ("Image1", 136, 19, 16, 22), ("Image2", 282, 86, 16, 22),
        ]
        for control, left, top, width, height in fixed:
            with self.subTest(control=control):
                self.assertEqual([round(v) for v in self.rect(control)], [left, top, width, height])
        # Labels size themselves to their text: their left edge (right edge
        # for the results, at 278) and top bind.
        for control, left, top in [("Label2", 157, 20), ("Label3", 157, 87), ("Label4", 139, 86),
                                   ("Label7", 286, 19)]:
            with self.subTest(control=control):
                r = self.rect(control)
                self.assertEqual((round(r[0]), round(r[1])), (left, top))
        for control, top in [("Label5", 19), ("Label6", 86)]:
            with self.subTest(control=control):
                r = self.rect(control)
                self.assertEqual((round(r[0] + r[2]), round(r[1])), (278, top))
        # The colours and the picture's light background.
        self.assertEqual(self.el("Form1").value_of_css_property("background-color"),
                         "rgba(0, 255, 255, 1)")
        self.assertEqual(self.el("Memo1").value_of_css_property("color"), "rgba(0, 0, 255, 1)")
        self.assertEqual(self.el("Memo1").get_attribute("maxlength"), "11")

    def test_a_narrow_screen_scales_the_window_to_its_width(self):
        self.driver.set_window_size(300, 600)
        try:
            width = self.driver.execute_script("return document.documentElement.clientWidth")
            scale = width / 415
            left, top, w, h = self.rect("Button2")
            self.assertAlmostEqual(left, 311 * scale, delta=1)
            self.assertAlmostEqual(left + w, 402 * scale, delta=1)
            self.assertAlmostEqual(top, 86 * scale, delta=1)
        finally:
            self.driver.set_window_size(800, 600)

    def test_f_double_tap_clears_the_row(self):
        self.enter("Memo2", "100")
        memo = self.driver.execute_script(
            "const r = document.getElementById('Memo2').getBoundingClientRect();"
            "return [r.left + r.width / 2, r.top + r.height / 2]")
        point = [{"x": memo[0], "y": memo[1]}]
        for _ in range(2):
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                        {"type": "touchStart", "touchPoints": point})
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                        {"type": "touchEnd", "touchPoints": []})
        self.assertEqual(self.el("Memo2").get_attribute("value"), "")
        self.assertEqual(self.el("Label6").text, "?")

    def test_b_conversions_and_rewritten_entries(self):
        cases = [
            ("Memo1", "100", "Label5", "655.96", "100.00", "655,96 francs"),
            ("Memo1", " 1 000 ", "Label5", "6,559.57", "1,000.00", "6559,57 francs"),
            ("Memo1", "1", "Label5", "6.56", "1.00", "6,56 francs"),
            ("Memo2", "6.55957", "Label6", "1.00", "6.56", "1,00 euro"),
            ("Memo2", "1000", "Label6", "152.45", "1,000.00", "152,45 euros"),
            ("Memo2", "-100", "Label6", "-15.24", "-100.00", "-15,24 euros"),
        ]
        for memo, typed, label, result, rewritten, spoken in cases:
            with self.subTest(memo=memo, typed=typed):
                self.clear_spoken()
                self.enter(memo, typed)
                self.assertEqual(self.el(label).text, result)
                self.assertEqual(self.el(memo).get_attribute("value"), rewritten)
                self.assertEqual(self.focused_id(), memo)
                self.assertIsNone(self.open_box())
                self.assertEqual(self.spoken(), spoken)
        # A wider result keeps its right edge.
        r = self.rect("Label5")
        self.assertEqual(round(r[0] + r[2]), 278)

    def test_b_module_without_native_base64_decoding(self):
        # Browsers that cannot decode base64 into bytes natively.
        self.reopen_with("delete Uint8Array.fromBase64;")
        self.enter("Memo1", "100")
        self.assertEqual(self.el("Label5").text, "655.96")

    def test_c_error_box(self):
        for memo, typed, text in [
                ("Memo2", "abc", "'abc' n'est pas une valeur en virgule flottante correcte."),
                ("Memo1", "-1.82E4931", "D\u00e9bordement en virgule flottante.")]:
            with self.subTest(typed=typed):
                self.enter(memo, typed)
                self.assertEqual(self.open_box(), "ErrorBox")
                self.assertEqual(self.box_text("ErrorBox"), text)
                box = self.el("ErrorBox")
                self.assertEqual(box.get_attribute("role"), "alertdialog")
                self.assertEqual(self.el("ErrorBoxCaption").text, "Valcorin")
                ActionChains(self.driver).send_keys(Keys.ENTER).perform()
                self.assertIsNone(self.open_box())
                self.assertEqual(self.focused_id(), memo)
                self.assertEqual(self.el(memo).get_attribute("value"), typed)

    def test_d_refusal_box(self):
        for close in (Keys.ESCAPE, Keys.SPACE, "click"):
            with self.subTest(close=close):
                self.enter("Memo1", "152449.0151")
                self.assertEqual(self.open_box(), "PlainBox")
                self.assertEqual(self.box_text("PlainBox"), "Houla ! Tu es trop riche pour moi !")
                self.assertEqual(self.el("PlainBoxCaption").text, "Valcorin")
                if close == "click":
                    self.driver.find_element(By.CSS_SELECTOR, "#PlainBox .box-ok").click()
                else:
                    ActionChains(self.driver).send_keys(close).perform()
                self.assertIsNone(self.open_box())
                self.assertEqual(self.focused_id(), "Memo1")
                self.assertEqual(self.el("Label5").text, "?")
                self.assertEqual(self.el("Memo1").get_attribute("value"), "152,449.02")
                selected = self.driver.execute_script(
                    "const e = document.getElementById('Memo1');"
                    "return [e.selectionStart, e.selectionEnd, e.value.length]")
                self.assertEqual(selected, [0, 10, 10])
        # The same refusal from the francs row's button leaves the focus there.
        self.set_entry("Memo2", "6559569.935")
        self.el("Button2").click()
        self.assertEqual(self.box_text("PlainBox"), "Houla ! Tu es trop riche pour moi !")
        ActionChains(self.driver).send_keys(Keys.ENTER).perform()
        self.assertEqual(self.focused_id(), "Button2")

    def test_e_keys(self):
        self.set_entry("Memo1", "")
        order = ["Memo2", "Button1", "Button2", "Memo1"]
        for expected in order:
            ActionChains(self.driver).send_keys(Keys.TAB).perform()
            self.assertEqual(self.focused_id(), expected)
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        self.assertEqual(self.focused_id(), "Button2")
        ActionChains(self.driver).send_keys(Keys.ARROW_RIGHT).perform()
        self.assertEqual(self.focused_id(), "Memo1")
        ActionChains(self.driver).send_keys(Keys.ARROW_LEFT).perform()
        self.assertEqual(self.focused_id(), "Memo1", "an arrow belongs to an entry field")
        # Enter on a button presses it; Shift+Enter there does nothing.
        self.set_entry("Memo2", "65.5957")
        self.el("Button2").click()
        self.assertEqual(self.el("Label6").text, "10.00")
        self.set_entry("Memo2", "13.1191")
        self.driver.execute_script("document.getElementById('Button2').focus()")
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.ENTER).key_up(Keys.SHIFT).perform()
        self.assertEqual(self.el("Label6").text, "10.00")
        ActionChains(self.driver).send_keys(Keys.ENTER).perform()
        self.assertEqual(self.el("Label6").text, "2.00")
        # 11 characters at most are typed.
        self.set_entry("Memo1", "")
        self.el("Memo1").send_keys("123456789012345")
        self.assertEqual(self.el("Memo1").get_attribute("value"), "12345678901")
        # Enter with Shift converts too; Ctrl+Enter converts, then breaks the line.
        self.enter("Memo1", "100", Keys.SHIFT)
        self.assertEqual(self.el("Memo1").get_attribute("value"), "100.00")
        self.enter("Memo1", "100", Keys.CONTROL)
        self.assertEqual(self.el("Label5").text, "655.96")
        self.assertEqual(self.el("Memo1").get_attribute("value"), "100.00\n")
        self.assertEqual(self.focused_id(), "Memo1")
        ActionChains(self.driver).send_keys(Keys.ENTER).perform()
        self.assertEqual(self.open_box(), "ErrorBox")
        self.assertEqual(self.box_text("ErrorBox"),
                         "'100.00\r\n' n'est pas une valeur en virgule flottante correcte.")
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()

    def test_f_double_click_clears_the_row(self):
        self.enter("Memo1", "100")
        self.enter("Memo2", "100")
        self.clear_spoken()
        ActionChains(self.driver).double_click(self.el("Memo1")).perform()
        self.assertEqual(self.el("Memo1").get_attribute("value"), "")
        self.assertEqual(self.el("Label5").text, "?")
        self.assertEqual(self.el("Label6").text, "15.24")
        self.assertEqual(self.focused_id(), "Memo1")
        self.assertEqual(self.spoken(), "R\u00e9sultat effac\u00e9")
        r = self.rect("Label5")
        self.assertEqual((round(r[0] + r[2]), round(r[1])), (278, 19))

    def test_g_names(self):
        names = {
            "Memo1": "Euros", "Memo2": "Francs",
            "Button1": "Euros, francs", "Button2": "Francs, euros",
            "Label5": "R\u00e9sultat en francs", "Label6": "R\u00e9sultat en euros",
            "Image1": "euros", "Image2": "euros", "Label4": "francs", "Label7": "francs",
        }
        for control, name in names.items():
            with self.subTest(control=control):
                self.assertEqual(self.el(control).accessible_name, name)
        self.assertEqual(self.driver.execute_script(
            "return document.getElementById('Memo1-description').textContent"),
            "Montant en euros \u00e0 convertir en francs, puis Entr\u00e9e")
        self.assertEqual(self.driver.execute_script(
            "const b = document.getElementById('Button2');"
            "return document.getElementById(b.getAttribute('aria-describedby')).textContent"),
            "Convertir les francs en euros")
        self.assertEqual(self.el("Announcement").get_attribute("aria-live"), "assertive")

    def test_h_help_and_context_menu(self):
        # Right-click on a button: the menu with its one item and shortcut.
        ActionChains(self.driver).context_click(self.el("Button1")).perform()
        self.assertTrue(self.el("PopupMenu1").is_displayed())
        self.assertEqual(self.el("Aide1").text.split(), ["Aide", "F1"])
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.assertFalse(self.el("PopupMenu1").is_displayed())
        # F1 opens the help text from any control; Shift+F1 does nothing.
        handles = len(self.driver.window_handles)
        self.driver.execute_script("document.getElementById('Memo2').focus()")
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.F1).key_up(Keys.SHIFT).perform()
        self.assertEqual(len(self.driver.window_handles), handles)
        ActionChains(self.driver).send_keys(Keys.F1).perform()
        WebDriverWait(self.driver, WAIT_SECONDS).until(
            lambda d: len(d.window_handles) == handles + 1)
        main = self.driver.current_window_handle
        self.driver.switch_to.window(self.driver.window_handles[-1])
        WebDriverWait(self.driver, WAIT_SECONDS).until(
            lambda d: d.current_url.endswith("/Valcorin.txt"))
        self.assertEqual(self.driver.execute_script("return document.characterSet"), "UTF-8")
        self.driver.close()
        self.driver.switch_to.window(main)

    def test_i_offline_and_only_this_origin(self):
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda d: d.execute_script(
            "return navigator.serviceWorker.controller !== null || "
            "navigator.serviceWorker.ready.then(() => true)"))
        self.driver.execute_script("return navigator.serviceWorker.ready")
        self.driver.refresh()  # the page under the service worker's control
        WebDriverWait(self.driver, WAIT_SECONDS).until(
            lambda d: d.execute_script("return navigator.serviceWorker.controller !== null"))
        self.record_requests()
        stop(self.server)
        self.driver.refresh()
        WebDriverWait(self.driver, WAIT_SECONDS).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready === 'true'"))
        self.enter("Memo1", "100")
        self.assertEqual(self.el("Label5").text, "655.96")
        self.record_requests()
        # Every request that could leave the machine (the browser's own
        # chrome:// pages cannot).
        network = [url for url in self.requested if url.split(":")[0] in ("http", "https", "ws", "wss")]
        self.assertTrue(network)
        others = [url for url in network if not url.startswith(self.address)]
        self.assertEqual(others, [])


class GermanPageTest(PageTest):
    """The thousands separator from the browser's language; the decimal
    separator stays "." from the first activation on."""
    languages = "de-DE,de"

    def test_thousands_separator_from_the_language(self):
        for memo, typed, label, result, rewritten in [
                ("Memo1", "1000", "Label5", "6.559.57", "1.000.00"),
                ("Memo2", "1 000", "Label6", "152.45", "1.000.00")]:
            with self.subTest(memo=memo):
                self.enter(memo, typed)
                self.assertEqual(self.el(label).text, result)
                self.assertEqual(self.el(memo).get_attribute("value"), rewritten)
        # The separators are read when the page is idle; a conversion that
        # comes first reads them itself.
        self.reopen_with("window.requestIdleCallback = () => 0;")
        self.enter("Memo1", "1000")
        self.assertEqual(self.el("Label5").text, "6.559.57")


def load_tests(loader, tests, pattern):
    """The German page runs its own case only, not the whole page again."""
    suite = unittest.TestSuite()
    suite.addTests(loader.loadTestsFromTestCase(PageTest))
    suite.addTest(GermanPageTest("test_thousands_separator_from_the_language"))
    return suite


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
