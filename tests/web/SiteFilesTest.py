#!/usr/bin/env python3
"""The built site as a static host serves it, without a browser: every file
the page, its manifest and its service worker name is there, and the
worker keeps every file served; the help text is marked as UTF-8; the
favicon holds the program's icon; the header files for static hosts carry
the page's own Content-Security-Policy with framing forbidden.

    SiteFilesTest.py SITE_DIR SOURCE_DIR
"""
import base64
import codecs
import hashlib
import json
import re
import struct
import sys
import unittest
from pathlib import Path

SITE = Path(sys.argv[1]) if len(sys.argv) > 1 else None
SOURCE = Path(sys.argv[2]) if len(sys.argv) > 2 else None
# Files of the site that are not the site's content: the worker itself and
# the hosts' header files, which a host reads and does not serve.
NOT_CACHED = {"sw.js", "_headers", ".htaccess"}
FRAMING = "frame-ancestors 'none'"


def page():
    return (SITE / "index.html").read_text(encoding="utf-8")


def meta_policy():
    policies = re.findall(r'<meta http-equiv="Content-Security-Policy" content="([^"]*)">', page())
    assert len(policies) == 1, policies
    return policies[0]


def worker_files():
    found = re.search(r"const SiteFiles = (\[.*?\]);", (SITE / "sw.js").read_text())
    return json.loads(found.group(1))


def help_file_name():
    found = re.search(r'HelpFileName\[\] = "([^"]+)"', (SOURCE / "form" / "HelpFile.h").read_text())
    return found.group(1)


def served_files():
    return sorted(str(path.relative_to(SITE)) for path in SITE.rglob("*")
                  if path.is_file() and path.name not in NOT_CACHED)


class NamedFilesTest(unittest.TestCase):
    """No request of the page, its manifest, its worker or its help answers 404."""

    def assert_in_site(self, names, what):
        for name in names:
            with self.subTest(what=what, name=name):
                self.assertTrue((SITE / name).is_file(), f"{what} names {name}, not in the site")

    def test_the_page_names_only_files_of_the_site(self):
        text = page()
        names = re.findall(r'(?:src|href)="([^"#?]+)"', text) + re.findall(r'url\("([^"]+)"\)', text)
        names += re.findall(r'serviceWorker\.register\("([^"]+)"\)', text)
        self.assertIn("manifest.webmanifest", names)
        self.assertIn("sw.js", names)
        self.assert_in_site(names, "the page")
        self.assert_in_site([help_file_name()], "the help command")
        # Asked for by every browser on a page that names no icon, the help.
        self.assert_in_site(["favicon.ico"], "a browser")
        # Safari asks for /apple-touch-icon.png when the page is added to the
        # home screen, unless the page names one.
        self.assertIn('rel="apple-touch-icon"', text)

    def test_the_manifest_names_only_files_of_the_site(self):
        manifest = json.loads((SITE / "manifest.webmanifest").read_text(encoding="utf-8"))
        self.assert_in_site([icon["src"] for icon in manifest["icons"]], "the manifest")
        self.assertIn(manifest["start_url"], worker_files())

    def test_the_worker_keeps_every_file_served(self):
        files = worker_files()
        self.assertEqual(files[0], "./")
        self.assert_in_site(files[1:], "the service worker")
        self.assertEqual(sorted(files[1:]), served_files())


class HelpTextTest(unittest.TestCase):
    def test_the_help_text_is_marked_as_utf8(self):
        served = (SITE / help_file_name()).read_bytes()
        source = (SOURCE / "data" / help_file_name()).read_bytes()
        self.assertFalse(source.startswith(codecs.BOM_UTF8), "the installed text keeps no mark")
        self.assertEqual(served, codecs.BOM_UTF8 + source)
        # What a browser shows after the mark, from a host sending no charset.
        self.assertIn("fran\u00e7ais", served.decode("utf-8-sig"))


class FaviconTest(unittest.TestCase):
    def test_the_favicon_holds_the_icon(self):
        icon = (SITE / "favicon.ico").read_bytes()
        reserved, kind, count = struct.unpack_from("<HHH", icon, 0)
        self.assertEqual((reserved, kind, count), (0, 1, 1))
        width, height, _, _, planes, bits, length, offset = struct.unpack_from("<BBBBHHII", icon, 6)
        self.assertEqual((width, height, planes, bits), (32, 32, 1, 24))
        self.assertEqual((offset, offset + length), (22, len(icon)))
        self.assertEqual(icon[offset:], (SITE / "icon-32.png").read_bytes())


class HostHeadersTest(unittest.TestCase):
    """The header files a host reads send the page's policy, whose hashes
    are this build's, with framing forbidden, and the site's other headers."""

    def inline_hashes(self):
        """The SHA-256 of every inline style and script of the page, as a
        policy names them."""
        blocks = re.findall(r"<(style|script)>(.*?)</\1>", page(), re.S)
        self.assertTrue(blocks)
        return {kind: {"'sha256-%s'" % base64.b64encode(hashlib.sha256(text.encode()).digest()).decode()
                       for k, text in blocks if k == kind} for kind in ("style", "script")}

    def assert_policy(self, policy):
        self.assertEqual(policy, f"{meta_policy()}; {FRAMING}")
        directives = {d.split()[0]: d.split()[1:] for d in policy.split("; ")}
        hashes = self.inline_hashes()
        self.assertTrue(hashes["style"] <= set(directives["style-src"]))
        self.assertTrue(hashes["script"] <= set(directives["script-src"]))

    def test_headers_file(self):
        rules, path = {}, None
        for line in (SITE / "_headers").read_text().splitlines():
            if line.startswith("#") or not line.strip():
                continue
            if not line.startswith(" "):
                path = line.strip()
                continue
            name, value = line.strip().split(": ", 1)
            rules.setdefault(path, {})[name] = value
        for path in ("/", "/index.html"):
            with self.subTest(path=path):
                self.assert_policy(rules[path]["Content-Security-Policy"])
        everywhere = rules["/*"]
        self.assertEqual(everywhere["X-Content-Type-Options"], "nosniff")
        self.assertEqual(everywhere["X-Frame-Options"], "DENY")
        self.assertEqual(everywhere["Cache-Control"], "no-cache")
        self.assertEqual(rules["/" + help_file_name()]["Content-Type"], "text/plain; charset=utf-8")
        self.assertEqual(rules["/manifest.webmanifest"]["Content-Type"], "application/manifest+json")

    def test_htaccess(self):
        text = (SITE / ".htaccess").read_text()
        # The policy goes with the page by both its addresses, in the site's
        # folder or at the host's root, and with nothing else.
        condition, page_rules = re.search(r'<If "%\{REQUEST_URI\} =~ m#([^#]*)#">(.*?)</If>', text,
                                          re.S).groups()
        for address, is_page in [("/", True), ("/index.html", True), ("/valcorin/", True),
                                 ("/valcorin/index.html", True), ("/Valcorin.txt", False),
                                 ("/sw.js", False), ("/index.html.bak", False)]:
            with self.subTest(address=address):
                self.assertEqual(bool(re.search(condition, address)), is_page)
        policy = re.search(r'Header set Content-Security-Policy "([^"]*)"', page_rules).group(1)
        self.assert_policy(policy)
        for line in ('Header always set X-Content-Type-Options "nosniff"',
                     'Header always set X-Frame-Options "DENY"', 'Header set Cache-Control "no-cache"',
                     "AddCharset utf-8 .txt", "AddType application/manifest+json .webmanifest"):
            with self.subTest(line=line):
                self.assertIn(line, text)
        self.assertRegex(text, r"AddOutputFilterByType DEFLATE .*text/html .*text/plain")


if __name__ == "__main__":
    if SOURCE is None:
        sys.exit(__doc__)
    unittest.main(argv=sys.argv[:1], verbosity=2)
