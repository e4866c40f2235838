#!/usr/bin/env python3
"""The web page's weight and start-up time in headless Chromium, beside a
page holding one label, and the same times in WebKit and Firefox
(scripts/bench-web.sh runs it).

    bench_web.py SITE_DIR [RUNS [SETTLE_SECONDS [ENGINES]]]

ENGINES: a comma-separated list of chromium, webkit and firefox (all three
by default); WebKit and Firefox are driven as the page tests drive them
(tests/web/Browsers.py): WebKitGTK in a window on Xvfb, Firefox headless.

Weight: the bytes of the page's own requests on a first visit, and every
file of the site (the most a first visit fetches, the service worker's
copies included), raw and as a compressing host sends it (gzip -9 and
brotli -q 11).
Time: from the start of navigation to the page converting (the module
loaded and bound to the page, "valcorin-ready") on a first visit, a fresh
profile and an empty cache each run, the browser started and left to settle
for SETTLE_SECONDS (2 by default) before it navigates; the label page to its
load event, measured the same way. The two pages take turns. Medians.
"""
import gzip
import json
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import brotli
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

SERVER = Path(__file__).resolve().parent / "web-server.py"
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests" / "web"))
import Browsers  # noqa: E402 (the page tests' drivers)

LABEL_PAGE = "<!DOCTYPE html><html lang=\"fr\"><head><meta charset=\"utf-8\"><title>Label</title>" \
             "</head><body><div>Valcorin</div></body></html>\n"


def browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic",
                 "--no-first-run", "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", f"--user-data-dir={profile}"):
        options.add_argument(flag)
    options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def first_visit(url, ready_script, settle_seconds):
    profile = tempfile.mkdtemp(prefix="valcorin-bench-")
    driver = browser(profile)
    try:
        # A browser just started still loads its own pages and services for
        # a moment, on the same cores: the visit starts once they are done,
        # so that it times the page, not the browser's start.
        time.sleep(settle_seconds)
        driver.get(url)
        WebDriverWait(driver, 30).until(lambda d: d.execute_script(ready_script) is not None)
        milliseconds = driver.execute_script(ready_script)
        # A fresh profile also loads the browser's own pages: only the
        # site's requests count.
        urls, transferred = {}, 0
        for entry in driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            params = message["params"]
            if message["method"] == "Network.requestWillBeSent":
                urls[params["requestId"]] = params["request"]["url"]
            elif (message["method"] == "Network.loadingFinished"
                  and urls.get(params["requestId"], "").startswith(url)):
                transferred += params["encodedDataLength"]
        return milliseconds, transferred
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def engine_first_visit(engine, url, ready_script, settle_seconds):
    """The same first visit in WebKit or Firefox: the time only."""
    folder = tempfile.mkdtemp(prefix=f"valcorin-bench-{engine}-")
    browser = Browsers.start(engine, "fr-FR,fr", folder)
    try:
        time.sleep(settle_seconds)
        browser.open(url)
        return browser.wait_for(ready_script, timeout=30)
    finally:
        browser.quit()
        shutil.rmtree(folder, ignore_errors=True)


def report_times(engine, page, label):
    page_median, label_median = statistics.median(page), statistics.median(label)
    print(f"{engine}: navigation to converting page: median {page_median:.0f} ms over "
          f"{len(page)} runs (min {min(page):.0f}, max {max(page):.0f})")
    print(f"{engine}: navigation to one-label page loaded: median {label_median:.0f} ms "
          f"(min {min(label):.0f}, max {max(label):.0f})")
    print(f"{engine}: ratio: {page_median / label_median:.2f}")


# The hosts' header files, which the hosts read and do not serve.
HOST_FILES = {"_headers", ".htaccess"}


def site_weight(site):
    files = [path for path in Path(site).rglob("*") if path.is_file() and path.name not in HOST_FILES]
    raw = sum(path.stat().st_size for path in files)
    gzipped = sum(len(gzip.compress(path.read_bytes(), 9)) for path in files)
    brotlied = sum(len(brotli.compress(path.read_bytes(), quality=11)) for path in files)
    return len(files), raw, gzipped, brotlied


def main():
    site = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    settle_seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 2
    engines = sys.argv[4].split(",") if len(sys.argv) > 4 else list(Browsers.ENGINES)
    if not set(engines) <= set(Browsers.ENGINES):
        sys.exit(__doc__)
    label_site = tempfile.mkdtemp(prefix="valcorin-label-")
    (Path(label_site) / "index.html").write_text(LABEL_PAGE)
    servers = []
    try:
        addresses = []
        for folder in (site, label_site):
            server = subprocess.Popen(["/usr/bin/python3", str(SERVER), folder],
                                      stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
            servers.append(server)
            addresses.append(server.stdout.readline().strip())
        page_ready = ("const m = performance.getEntriesByName('valcorin-ready')[0];"
                      "return m ? m.startTime : null")
        label_ready = ("const n = performance.getEntriesByType('navigation')[0];"
                       "return n && n.loadEventEnd > 0 ? n.loadEventEnd : null")
        transferred = 0
        for engine in engines:
            page, label = [], []
            for _ in range(runs):
                if engine == "chromium":
                    milliseconds, transferred = first_visit(addresses[0], page_ready, settle_seconds)
                    page.append(milliseconds)
                    label.append(first_visit(addresses[1], label_ready, settle_seconds)[0])
                else:
                    page.append(engine_first_visit(engine, addresses[0], page_ready, settle_seconds))
                    label.append(engine_first_visit(engine, addresses[1], label_ready,
                                                    settle_seconds))
            report_times(engine, page, label)
        count, raw, gzipped, brotlied = site_weight(site)
        print(f"site: {count} files, {raw / 1000:.1f} kB raw, {gzipped / 1000:.1f} kB gzip -9, "
              f"{brotlied / 1000:.1f} kB brotli")
        if "chromium" in engines:
            print(f"first visit through this server (uncompressed): {transferred / 1000:.1f} kB "
                  "transferred by the page's own requests (the service worker's copies are not "
                  "logged; at most the whole site)")
    finally:
        for server in servers:
            server.terminate()
            server.wait()
        shutil.rmtree(label_site, ignore_errors=True)


if __name__ == "__main__":
    main()
