#!/usr/bin/env python3
"""The page checked by axe-core in headless Chromium, against the WCAG 2.1
rules of levels A and AA: none is broken, and the buttons pass "visible
label is part of accessible name" (their names hold the words of their
captions, "Euros --> Francs").

    AxePageTest.py SITE_DIR

axe-core comes from npm, pinned, installed by scripts/install-deps.sh.
"""
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

SERVER = Path(__file__).resolve().parents[2] / "scripts" / "web-server.py"
AXE = Path(__file__).resolve().parent / "node_modules" / "axe-core" / "axe.min.js"
WAIT_SECONDS = 30
RULES = {"type": "tag", "values": ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"]}


class AxePageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = subprocess.Popen(["/usr/bin/python3", str(SERVER), sys.argv[1]],
                                      stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        address = cls.server.stdout.readline().strip()
        cls.profile = tempfile.mkdtemp(prefix="valcorin-axe-")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--window-size=800,600", f"--user-data-dir={cls.profile}"):
            options.add_argument(flag)
        cls.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        cls.driver.set_script_timeout(WAIT_SECONDS)
        cls.driver.get(address)
        WebDriverWait(cls.driver, WAIT_SECONDS).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready === 'true'"))
        cls.driver.execute_script(AXE.read_text(encoding="utf-8"))
        cls.results = cls.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "axe.run(document, {runOnly: arguments[0], resultTypes: ['violations', 'passes']})"
            ".then((r) => done({violations: r.violations, passes: r.passes}),"
            "      (e) => done({error: String(e)}));", RULES)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.terminate()
        cls.server.wait(timeout=10)
        shutil.rmtree(cls.profile, ignore_errors=True)

    def test_no_rule_is_broken(self):
        self.assertNotIn("error", self.results)
        broken = {rule["id"]: [node["target"] for node in rule["nodes"]]
                  for rule in self.results["violations"]}
        self.assertEqual(broken, {})

    def test_buttons_hold_the_words_of_their_captions(self):
        passed = {tuple(node["target"]) for rule in self.results["passes"]
                  if rule["id"] == "label-content-name-mismatch" for node in rule["nodes"]}
        self.assertEqual(passed & {("#Button1",), ("#Button2",)}, {("#Button1",), ("#Button2",)})


if __name__ == "__main__":
    if not AXE.exists():
        sys.exit(f"FAIL: {AXE} is missing; scripts/install-deps.sh installs it")
    unittest.main(argv=sys.argv[:1])
