#!/usr/bin/python3
"""How long the game takes to exit once its window is asked to close.

Starts the real executable in a window on an X display (Xvfb), waits until the menu is
drawn, sends the window a WM_DELETE_WINDOW client message as a window manager does when
the player clicks the close box, and measures the time from that message to the
process's exit. Repeats a few times and prints each figure and the slowest.

    xvfb-run -a -s "-screen 0 1280x720x24" /usr/bin/python3 bench/settings/close_time.py build/bin/boomtown
"""
import os
import subprocess
import sys
import tempfile
import time

from Xlib import X, display, protocol


def find_window(d, name, timeout=60):
    end = time.time() + timeout
    while time.time() < end:
        def walk(w):
            try:
                if (w.get_wm_name() or "").startswith(name):
                    return w
                for c in w.query_tree().children:
                    found = walk(c)
                    if found:
                        return found
            except Exception:
                return None
            return None
        w = walk(d.screen().root)
        if w:
            return w
        time.sleep(0.2)
    raise SystemExit("no window named " + name)


def close_once(exe, runs_dir):
    data = tempfile.mkdtemp(dir=runs_dir)
    log = os.path.join(data, "log.txt")
    game = subprocess.Popen([exe, "--data-dir", data, "--log", log],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    d = display.Display()
    w = find_window(d, "Boomtown")
    # The menu is up once the renderer has named its device.
    end = time.time() + 60
    while time.time() < end and not (os.path.exists(log) and "Rendering with" in open(log).read()):
        time.sleep(0.1)
    time.sleep(1.0)
    wm_protocols = d.intern_atom("WM_PROTOCOLS")
    wm_delete = d.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(window=w, client_type=wm_protocols,
                                         data=(32, [wm_delete, X.CurrentTime, 0, 0, 0]))
    start = time.monotonic()
    w.send_event(event)
    d.flush()
    game.wait(timeout=30)
    took = (time.monotonic() - start) * 1000
    d.close()
    return took, game.returncode


def main():
    exe = sys.argv[1] if len(sys.argv) > 1 else "build/bin/boomtown"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    with tempfile.TemporaryDirectory() as runs_dir:
        figures = []
        for i in range(runs):
            took, code = close_once(exe, runs_dir)
            figures.append(took)
            print(f"close request to exit: {took:.0f} ms (exit code {code})")
    print(f"slowest of {runs}: {max(figures):.0f} ms")


if __name__ == "__main__":
    main()
