#!/usr/bin/env python3
"""Serves a folder on 127.0.0.1 as a static web host would serve the built
site. Prints the address once it listens, then logs every request with its
status on standard error ("GET /sw.js HTTP/1.1" 200 -).

    web-server.py [--plain] FOLDER [PORT]     PORT 0 (the default) picks a free one

By default it sends every text file with its charset, UTF-8, as the site
asks hosts to (docs/web.md, "Hosting"). With --plain it is a host that
knows nothing of the site: every file with the bare type of a stock
server's type table, text without a charset, and none of the headers the
site's header files ask for.
"""
import functools
import http.server
import sys

# A stock host's types: no charset on any of them.
PLAIN_TYPES = {
    ".txt": "text/plain",
    ".html": "text/html",
    ".js": "text/javascript",
    ".css": "text/css",
    ".png": "image/png",
    ".ico": "image/x-icon",
    ".webmanifest": "application/manifest+json",
    ".woff2": "font/woff2",
}


class PlainHandler(http.server.SimpleHTTPRequestHandler):
    # Connections kept open between requests, and each response sent as soon
    # as it is written, as web hosts do: with Nagle's algorithm on a kept-open
    # connection, a response's body waits for the client to acknowledge its
    # headers, which it delays by up to 40 ms.
    protocol_version = "HTTP/1.1"
    disable_nagle_algorithm = True
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **PLAIN_TYPES}

    def log_message(self, format, *args):  # noqa: A002 (the base class's name)
        sys.stderr.write("%s\n" % (format % args))
        sys.stderr.flush()


class SiteHandler(PlainHandler):
    extensions_map = {
        **PlainHandler.extensions_map,
        ".txt": "text/plain; charset=utf-8",
        ".html": "text/html; charset=utf-8",
        ".js": "text/javascript; charset=utf-8",
        ".css": "text/css; charset=utf-8",
    }


def main():
    args = sys.argv[1:]
    plain = args[:1] == ["--plain"]
    if plain:
        args = args[1:]
    if len(args) not in (1, 2):
        sys.exit(__doc__)
    folder = args[0]
    port = int(args[1]) if len(args) == 2 else 0
    handler = functools.partial(PlainHandler if plain else SiteHandler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
