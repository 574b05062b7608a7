#!/usr/bin/python3
"""Serves the web page's site on this machine, for trying it and for its tests.

Usage: serve.py SITE [--port N]   (port 0, the default of the tests, picks a free one)

Prints the address on its first line, then serves until stopped. Only this
machine can reach it: it listens on 127.0.0.1, and serves only the files in
SITE. Text, the module and the icon go out compressed, Brotli or gzip as the
browser accepts them, as static hosts send them.
"""

import argparse
import email.utils
import functools
import gzip
import http.server
import io
import os
import sys

import brotli

TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".webmanifest": "application/manifest+json",
    ".woff2": "font/woff2",
    ".svg": "image/svg+xml",
}
# What is worth compressing: the fonts (WOFF2) and PNG icons are compressed already.
COMPRESSED = {".html", ".js", ".css", ".wasm", ".svg", ".webmanifest", ".txt"}
ENCODERS = {"br": lambda data: brotli.compress(data, quality=11), "gzip": lambda data: gzip.compress(data, mtime=0)}


def accepted_encoding(header):
    """The best of our encodings that an Accept-Encoding header allows, or None."""
    allowed = set()
    for item in (header or "").split(","):
        name, _, params = item.strip().partition(";")
        if params.replace(" ", "") not in ("q=0", "q=0.0", "q=0.00", "q=0.000"):
            allowed.add(name.strip().lower())
    return next((name for name in ENCODERS if name in allowed), None)


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    # Each file's compressed bytes by path and encoding, with the file's time of change they are of.
    compressed = {}

    def end_headers(self):
        # A browser asks again on every visit; the service worker keeps the site for offline use.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?", 1)[0].endswith("/"):
            path = os.path.join(path, "index.html")
        encoding = accepted_encoding(self.headers.get("Accept-Encoding"))
        if not encoding or os.path.splitext(path)[1] not in COMPRESSED or not os.path.isfile(path):
            return super().send_head()
        changed = os.stat(path).st_mtime
        held = self.compressed.get((path, encoding))
        if not held or held[0] != changed:
            with open(path, "rb") as file:
                held = self.compressed[(path, encoding)] = (changed, ENCODERS[encoding](file.read()))
        body = held[1]
        self.send_response(http.HTTPStatus.OK)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Last-Modified", email.utils.formatdate(changed, usegmt=True))
        self.end_headers()
        return io.BytesIO(body)

    def log_message(self, format, *args):
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("--port", type=int, default=8000)
    args = parser.parse_args()
    handler = functools.partial(SiteHandler, directory=args.site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    print(f"Ondrel Names is at http://127.0.0.1:{server.server_address[1]}/ (Ctrl+C stops it)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
