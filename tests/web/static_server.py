"""A static file server on 127.0.0.1 in a background thread, serving one folder.

WebAssembly is served as application/wasm so that browsers compile it while it streams.
Requests are not logged; nothing outside the folder is served (http.server's own check).
"""

import functools
import http.server
import os
import threading


class _Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(
        http.server.SimpleHTTPRequestHandler.extensions_map,
        **{".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream"},
    )

    def end_headers(self):
        # Every reload fetches the files again, as a player's first visit would.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, *args):
        pass


class StaticServer:
    """Serves `folder` on a free loopback port (or BOOMTOWN_WEB_TEST_PORT) until closed;
    `url(path)` gives an address."""

    def __init__(self, folder):
        handler = functools.partial(_Handler, directory=folder)
        port = int(os.environ.get("BOOMTOWN_WEB_TEST_PORT", "0"))
        self._server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
        self._server.daemon_threads = True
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
