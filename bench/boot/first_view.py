#!/usr/bin/python3
"""Times the production start of `kovira` (no arguments): from launching
the process to the boot overlay going away, and to the first control of the
packaged program's first view being built. The first run starts with an
empty user folder (the archive is unpacked), the later ones find it
unpacked. Needs a display (run under xvfb-run).

    first_view.py BUILD_DIR [RUNS]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

READY = "Boot overlay: ready"
FIRST_CONTROL = " build: "  # "<Type> build: <id>" for the program's controls


def one_start(kovira, home):
    env = dict(os.environ, HOME=home, XDG_DATA_HOME=f"{home}/data", XDG_CACHE_HOME=f"{home}/cache",
               XDG_RUNTIME_DIR=f"{home}/run")
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    start = time.monotonic()
    process = subprocess.Popen([kovira, "--debug"], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, text=True, errors="replace")
    ready = first = None
    deadline = start + 60
    try:
        for line in process.stderr:
            now = (time.monotonic() - start) * 1000
            if ready is None and line.startswith(READY):
                ready = now
            elif ready is not None and FIRST_CONTROL in line and not line.startswith(("Page", "View")):
                first = now
                break
            if time.monotonic() > deadline:
                break
    finally:
        process.kill()
        process.wait()
    return ready, first


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    kovira = os.path.join(build, "kovira")
    with tempfile.TemporaryDirectory() as home:
        results = [one_start(kovira, home) for _ in range(runs)]
    if any(r is None or f is None for r, f in results):
        sys.exit(f"first_view: a start did not reach its first view: {results}")
    cold, warm = results[0], results[1:]
    print(f"first start (unpacks the program): overlay gone {cold[0]:.0f} ms, first view {cold[1]:.0f} ms")
    if warm:
        print(f"later starts, median of {len(warm)}: overlay gone {statistics.median(r for r, _ in warm):.0f} ms, "
              f"first view {statistics.median(f for _, f in warm):.0f} ms")
    print("(from launching the process; the client's debug log is on, which costs a little)")


if __name__ == "__main__":
    main()
