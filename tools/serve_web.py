#!/usr/bin/env python3
"""Serves the web build on 127.0.0.1 only: frisbee.html at /, .wasm as application/wasm.

usage: serve_web.py FOLDER PORT
"""
import functools
import http.server
import sys


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".data": "application/octet-stream",
                      ".js": "text/javascript"}

    def do_GET(self):
        if self.path in ("/", "/index.html"):
            self.path = "/frisbee.html"
        super().do_GET()

    def end_headers(self):
        # A rebuilt game is what a reload shows.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    handler = functools.partial(PageHandler, directory=sys.argv[1])
    server = http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[2])), handler)
    server.serve_forever()


if __name__ == "__main__":
    main()
