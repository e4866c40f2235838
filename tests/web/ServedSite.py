"""The built site served on 127.0.0.1 as a plain static host serves it, and
a browser of one engine to open it in, each in a folder of its own; what the
page tests and the behaviour driver start from.

    site = ServedSite(SITE_DIR, "chromium", languages="en-US,en")
    site.browser.open(site.address)
    site.served()      -> [("GET", "/sw.js", "200"), ...] since the last call
    site.close()

Every process is started through Browsers.py and stopped by its own id.
"""
import re
import shutil
import subprocess
import tempfile
from pathlib import Path

import Browsers

SERVER = Path(__file__).resolve().parents[2] / "scripts" / "web-server.py"

# The server's log line of a request and its status: "GET /sw.js HTTP/1.1" 200 -
LOGGED_REQUEST = re.compile(r'^"(\S+) (\S+) [^"]*" (\d{3}) ', re.M)


def start_server(site, log):
    """The site on 127.0.0.1 on a free port, as a plain host serves it, each
    request logged with its status in the file `log`; gives the process and
    the address."""
    with open(log, "w") as log_file:
        server = subprocess.Popen(["/usr/bin/python3", str(SERVER), "--plain", site],
                                  stdout=subprocess.PIPE, stderr=log_file, text=True)
    return server, server.stdout.readline().strip()


class ServedSite:
    """The server and the browser; close() ends both and removes the
    folder."""

    def __init__(self, site, engine, languages):
        self.folder = tempfile.mkdtemp(prefix=f"valcorin-{engine}-")
        self.server_log, self.log_read = Path(self.folder) / "server.log", 0
        self.server, self.address = start_server(site, self.server_log)
        try:
            self.browser = Browsers.start(engine, languages, self.folder)
        except BaseException:
            Browsers.stop(self.server)
            shutil.rmtree(self.folder, ignore_errors=True)
            raise

    def served(self):
        """The requests the server answered since the last call: method,
        path and status."""
        log = self.server_log.read_text()
        # Only whole lines: the server may be writing the next one.
        end = log.rfind("\n", self.log_read) + 1
        requests = LOGGED_REQUEST.findall(log[self.log_read:end]) if end > self.log_read else []
        self.log_read = max(self.log_read, end)
        return requests

    def close(self):
        try:
            self.browser.quit()
        finally:
            Browsers.stop(self.server)
            shutil.rmtree(self.folder, ignore_errors=True)
