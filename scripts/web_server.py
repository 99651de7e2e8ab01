#!/usr/bin/env python3
"""Serves the release files of the web build on 127.0.0.1, as a web host serves a release.

    scripts/web_server.py --folder build-web --port 8080 [--compressed DIR] FILE...

Only the FILEs named (paths relative to --folder) are served, at /FILE, and the page
index.html at / too; every other path, a folder or the build tree, is 404, and there is no
listing. Where DIR holds FILE.br or FILE.gz, written by scripts/web.sh --serve-only, the
compressed copy is sent to a browser that accepts it (brotli first), with its
Content-Encoding and Vary: Accept-Encoding, so the wire size is the compressed size.
WebAssembly is application/wasm, so that browsers compile it while it streams. Every
answer says Cache-Control: no-cache (a reload fetches the files again). Requests are not
logged. Also used by the browser test (tests/web/), in a thread (`serve`).
"""

import argparse
import http.server
import os
import sys
import threading

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".json": "application/json",
    ".png": "image/png",
    ".css": "text/css; charset=utf-8",
    ".txt": "text/plain; charset=utf-8",
}
# Content-Encoding values in the order they are preferred, with the file suffix of each.
ENCODINGS = [("br", ".br"), ("gzip", ".gz")]


def accepted_encodings(header):
    """The content codings an Accept-Encoding header accepts (q=0 refuses one)."""
    accepted = set()
    for part in (header or "").split(","):
        fields = [f.strip() for f in part.split(";")]
        name = fields[0].lower()
        refused = any(f.replace(" ", "") in ("q=0", "q=0.0", "q=0.00", "q=0.000") for f in fields[1:])
        if name and not refused:
            accepted.add(name)
    return accepted


class ReleaseSite:
    """What is served: URL path -> (the file, {encoding: compressed copy})."""

    def __init__(self, folder, files, compressed=None):
        self.routes = {}
        for name in files:
            relative = os.path.normpath(name).replace(os.sep, "/")
            if relative.startswith("../") or os.path.isabs(relative):
                raise ValueError("%s is not inside %s" % (name, folder))
            path = os.path.join(folder, relative)
            if not os.path.isfile(path):
                raise ValueError("%s does not exist" % path)
            copies = {}
            for encoding, suffix in ENCODINGS:
                copy = os.path.join(compressed, relative + suffix) if compressed else None
                if copy and os.path.isfile(copy) and os.path.getmtime(copy) >= os.path.getmtime(path):
                    copies[encoding] = copy
            self.routes["/" + relative] = (path, copies)
        if "/index.html" in self.routes:
            self.routes["/"] = self.routes["/index.html"]

    def choose(self, url_path, accept_encoding):
        """(file to send, its Content-Type, its Content-Encoding or None), or None for 404."""
        path = url_path.split("?", 1)[0].split("#", 1)[0]
        route = self.routes.get(path)
        if route is None:
            return None
        original, copies = route
        extension = os.path.splitext(original)[1]
        # LICENSE, NOTICES: texts.
        kind = TYPES.get(extension, "application/octet-stream" if extension else "text/plain; charset=utf-8")
        accepted = accepted_encodings(accept_encoding)
        for encoding, _ in ENCODINGS:
            if encoding in accepted and encoding in copies:
                return copies[encoding], kind, encoding
        return original, kind, None


def handler_for(site):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def do_GET(self):
            self.answer(send_body=True)

        def do_HEAD(self):
            self.answer(send_body=False)

        def answer(self, send_body):
            chosen = site.choose(self.path, self.headers.get("Accept-Encoding"))
            if chosen is None:
                body = b"Not found\n"
                self.send_response(404)
                self.send_header("Content-Type", "text/plain; charset=utf-8")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                if send_body:
                    self.wfile.write(body)
                return
            path, kind, encoding = chosen
            size = os.path.getsize(path)
            self.send_response(200)
            self.send_header("Content-Type", kind)
            self.send_header("Content-Length", str(size))
            if encoding:
                self.send_header("Content-Encoding", encoding)
            self.send_header("Vary", "Accept-Encoding")
            self.send_header("Cache-Control", "no-cache")
            self.send_header("X-Content-Type-Options", "nosniff")
            self.end_headers()
            if send_body:
                with open(path, "rb") as f:
                    while True:
                        block = f.read(1 << 20)
                        if not block:
                            break
                        self.wfile.write(block)

        def log_message(self, *args):
            pass

    return Handler


def make_server(site, port):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler_for(site))
    server.daemon_threads = True
    return server


class serve:
    """The site served from a background thread until closed: `with serve(site) as s: s.url()`."""

    def __init__(self, site, port=0):
        self._server = make_server(site, port)
        self.port = self._server.server_address[1]
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()

    def url(self, path=""):
        return "http://127.0.0.1:%d/%s" % (self.port, path.lstrip("/"))

    def close(self):
        self._server.shutdown()
        self._server.server_close()
        self._thread.join()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--folder", required=True, help="the build folder the files are in")
    parser.add_argument("--compressed", help="the folder with the FILE.br and FILE.gz copies")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("files", nargs="+", metavar="FILE")
    args = parser.parse_args()
    try:
        site = ReleaseSite(args.folder, args.files, args.compressed)
        server = make_server(site, args.port)
    except (ValueError, OSError) as error:
        print("web_server.py: %s" % error, file=sys.stderr)
        return 1
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
