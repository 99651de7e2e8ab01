"""What scripts/web.sh --serve-only sends, asked as a browser asks: the release files only,
each compressed on the wire with the Content-Encoding a browser accepts, and nothing of the
build tree."""

import gzip
import os
import shutil
import subprocess
import urllib.error
import urllib.request

from game_page import StepFailed

RELEASE = ["index.html", "index.js", "index.wasm", "index.data"]
# Files the build folder holds that a web host must not give out, and a folder.
NOT_SERVED = [
    "CMakeCache.txt",
    "compile_commands.json",
    "build.ninja",
    "web-build.log",
    "page-test/browser_library.js",
    "compressed/index.data.gz",
    "apps/",
    "compressed/",
    "../CMakeLists.txt",
]
WIRE_LIMIT = 5e6


def fetch(url, accept_encoding=None):
    request = urllib.request.Request(url)
    if accept_encoding is not None:
        request.add_header("Accept-Encoding", accept_encoding)
    try:
        with urllib.request.urlopen(request, timeout=120) as response:
            return response.status, dict(response.headers), response.read()
    except urllib.error.HTTPError as error:
        return error.code, dict(error.headers), error.read()


def brotli_decompress(data):
    if not shutil.which("brotli"):
        return None
    return subprocess.run(["brotli", "-d", "-c"], input=data, stdout=subprocess.PIPE, check=True).stdout


def check_server(server, folder):
    """Checks the server's answers; returns lines for the summary."""
    results = []
    wire = {"gzip": 0, "br": 0}
    for name in RELEASE:
        with open(os.path.join(folder, name), "rb") as f:
            original = f.read()
        status, headers, body = fetch(server.url(name))
        if status != 200 or body != original or headers.get("Content-Encoding"):
            raise StepFailed("/%s without Accept-Encoding: %d, %s, %d bytes" % (name, status, headers, len(body)))
        status, headers, body = fetch(server.url(name), "gzip, deflate")
        if status != 200 or headers.get("Content-Encoding") != "gzip" or gzip.decompress(body) != original:
            raise StepFailed("/%s for a gzip browser: %d, %s" % (name, status, headers.get("Content-Encoding")))
        if "Accept-Encoding" not in headers.get("Vary", ""):
            raise StepFailed("/%s does not say it varies with Accept-Encoding" % name)
        wire["gzip"] += len(body)
        status, headers, body = fetch(server.url(name), "gzip, deflate, br")
        encoding = headers.get("Content-Encoding")
        if shutil.which("brotli"):
            if encoding != "br" or brotli_decompress(body) != original:
                raise StepFailed("/%s for a brotli browser: %s" % (name, encoding))
        elif encoding != "gzip":
            raise StepFailed("/%s for a brotli browser without brotli installed: %s" % (name, encoding))
        wire["br"] += len(body)
    status, _, body = fetch(server.url(""))
    with open(os.path.join(folder, "index.html"), "rb") as f:
        if status != 200 or body != f.read():
            raise StepFailed("/ is not the game's page (%d)" % status)
    for name in NOT_SERVED:
        status, _, body = fetch(server.url(name))
        if status != 404:
            raise StepFailed("/%s answers %d: the build tree is served" % (name, status))
    results.append(
        "on the wire: %.2f MB with gzip, %.2f MB with brotli (limit %.0f MB)" % (wire["gzip"] / 1e6, wire["br"] / 1e6, WIRE_LIMIT / 1e6)
    )
    if wire["gzip"] >= WIRE_LIMIT:
        raise StepFailed("the release is %d bytes on the wire with gzip, not under 5 MB" % wire["gzip"])
    return results
