#!/usr/bin/env python3
"""Serves a folder on 127.0.0.1 as a static web host would serve the built
site: the help text as UTF-8 text, the manifest as a web app manifest.
Prints the address once it listens.

    web-server.py FOLDER [PORT]     PORT 0 (the default) picks a free one
"""
import functools
import http.server
import sys


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    # Connections kept open between requests, and each response sent as soon
    # as it is written, as web hosts do: with Nagle's algorithm on a kept-open
    # connection, a response's body waits for the client to acknowledge its
    # headers, which it delays by up to 40 ms.
    protocol_version = "HTTP/1.1"
    disable_nagle_algorithm = True
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".txt": "text/plain; charset=utf-8",
        ".html": "text/html; charset=utf-8",
        ".js": "text/javascript; charset=utf-8",
        ".css": "text/css; charset=utf-8",
        ".webmanifest": "application/manifest+json",
        ".woff2": "font/woff2",
    }

    def log_message(self, format, *args):  # noqa: A002 (the base class's name)
        sys.stderr.write("%s\n" % (format % args))


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 0
    handler = functools.partial(SiteHandler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
