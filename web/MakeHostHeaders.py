#!/usr/bin/env python3
"""Writes the response headers the site wants into files that static hosts
read: `_headers` (the format of several static hosting services) and
`.htaccess` (Apache). Both send:

- the page's own Content-Security-Policy, read from the built page's meta
  element so that its style and script hashes are this build's, with
  frame-ancestors 'none' added, which only a header can carry; and
  X-Frame-Options for browsers that know no frame-ancestors;
- X-Content-Type-Options: nosniff;
- the help text as UTF-8 and the manifest as a web app manifest;
- Cache-Control: no-cache on every file: the files keep their names from
  one build to the next, so any longer lifetime could hold a file of an
  older build, and a page then takes its parts from two builds. Once the
  service worker runs, the site's requests never reach the HTTP cache.

Apache also compresses the text files; the other hosts compress on their
own. How a host without either file is set up: docs/web.md, "Hosting".

    MakeHostHeaders.py SITE_DIR
"""
import html.parser
import sys
from pathlib import Path

PAGE = "index.html"
FRAMING = "frame-ancestors 'none'"
HELP_TEXT = "Valcorin.txt"
MANIFEST = "manifest.webmanifest"
# The site's files that are text, and so worth compressing; the fonts are
# compressed already (WOFF2), and so are the PNG pictures.
COMPRESSED_TYPES = ("text/html", "text/plain", "text/css", "text/javascript",
                    "application/javascript", "application/manifest+json")


class MetaPolicy(html.parser.HTMLParser):
    """Finds the Content-Security-Policy of a page's meta element."""

    def __init__(self):
        super().__init__()
        self.policies = []

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        if tag == "meta" and (attributes.get("http-equiv") or "").lower() == "content-security-policy":
            self.policies.append(attributes.get("content") or "")


def header_policy(page):
    """The page's meta policy with framing forbidden: the policy the host sends."""
    parser = MetaPolicy()
    parser.feed(page)
    if len(parser.policies) != 1:
        sys.exit(f"MakeHostHeaders: the page has {len(parser.policies)} meta policies, not one")
    policy = parser.policies[0].strip().rstrip(";")
    if "frame-ancestors" in policy or not policy:
        sys.exit(f"MakeHostHeaders: unexpected page policy {policy!r}")
    return f"{policy}; {FRAMING}"


def headers_file(policy):
    return "\n".join([
        "# The site's response headers, for hosts that read a _headers file; made",
        "# by the build with the page's own Content-Security-Policy.",
        "/*",
        "  X-Content-Type-Options: nosniff",
        "  X-Frame-Options: DENY",
        "  Cache-Control: no-cache",
        "/",
        f"  Content-Security-Policy: {policy}",
        f"/{PAGE}",
        f"  Content-Security-Policy: {policy}",
        f"/{HELP_TEXT}",
        "  Content-Type: text/plain; charset=utf-8",
        f"/{MANIFEST}",
        "  Content-Type: application/manifest+json",
        "",
    ])


def htaccess_file(policy):
    return "\n".join([
        "# The site's response headers and compression, for Apache; made by the",
        "# build with the page's own Content-Security-Policy.",
        "AddCharset utf-8 .txt",
        "AddType application/manifest+json .webmanifest",
        "AddType font/woff2 .woff2",
        "<IfModule mod_headers.c>",
        '  Header always set X-Content-Type-Options "nosniff"',
        '  Header always set X-Frame-Options "DENY"',
        '  Header set Cache-Control "no-cache"',
        # The page by either of its addresses: a <Files> section might miss
        # the folder's address, which Apache answers with the page.
        f'  <If "%{{REQUEST_URI}} =~ m#/({PAGE.replace(".", chr(92) + ".")})?$#">',
        f'    Header set Content-Security-Policy "{policy}"',
        "  </If>",
        "</IfModule>",
        "<IfModule mod_deflate.c>",
        f"  AddOutputFilterByType DEFLATE {' '.join(COMPRESSED_TYPES)}",
        "</IfModule>",
        "",
    ])


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    site = Path(sys.argv[1])
    policy = header_policy((site / PAGE).read_text(encoding="utf-8"))
    if '"' in policy or "\n" in policy:
        sys.exit(f"MakeHostHeaders: the policy cannot be written as a header: {policy!r}")
    (site / "_headers").write_text(headers_file(policy))
    (site / ".htaccess").write_text(htaccess_file(policy))


if __name__ == "__main__":
    main()
