"""A test program in a client window, driven with real input through
xdotool: the program writes its events as JSON lines to the file named in
ZUNA_TEST_EVENTS, the first line naming its window and where to click."""

import json
import os
import signal
import shutil
import subprocess
import sys
import time

import pytest
from desktop import built, finish, framework_environment, start


class ProgramWindow:
    """A running test program: its events as read from the file it writes
    (JSON lines, the first saying where to click), and input to its window."""

    def __init__(self, process, path, display):
        self.process = process
        self.path = path
        self.env = dict(os.environ, DISPLAY=display)
        lines = self.wait_for(lambda lines: lines, "the program's first line", 60)
        assert lines, "the program wrote nothing"
        self.ready = lines[0]
        self.window = self._find_window()

    def _lines(self):
        try:
            with open(self.path) as f:
                text = f.read()
        except FileNotFoundError:
            return []
        # A line still being written has no newline yet.
        return [json.loads(line) for line in text.splitlines(keepends=True) if line.endswith("\n")]

    def events(self):
        return self._lines()[1:]

    def wait_for(self, found, what, timeout, read=None):
        """found(lines) once it is true, polling until timeout seconds pass."""
        read = read or self._lines
        deadline = time.monotonic() + timeout
        while True:
            result = found(read())
            if result:
                return result
            if self.process.poll() is not None:
                pytest.fail("the program ended while waiting for %s: %s" % (what, finish(self.process)))
            if time.monotonic() > deadline:
                return None
            time.sleep(0.02)

    def wait(self, control, event, data=None, timeout=10):
        """The events, once one of `control` named `event` with `data` is among them."""
        def seen(events):
            return any(e["control"] == control and e["event"] == event and e["data"] == data
                       for e in events) and events
        events = self.wait_for(seen, "%s %s %r" % (control, event, data), timeout, self.events)
        assert events, "no %s %s %r in %s" % (control, event, data, self.events())
        return events

    def _find_window(self):
        # Mapped only: the client's title may be on a window before it is shown.
        pattern = "^%s$" % self.ready["title"]
        def mapped(_):
            found = self.xdotool("search", "--onlyvisible", "--name", pattern, check=False)
            return found.split()
        ids = self.wait_for(mapped, "the window", 60)
        assert ids, "no window named %r" % self.ready["title"]
        return ids[0]

    def xdotool(self, *args, check=True):
        return subprocess.run(["xdotool", *args], env=self.env, check=check, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, text=True, timeout=30).stdout

    def click(self, name):
        self.click_at(*self.ready["click"][name])

    def click_at(self, x, y):
        self.xdotool("mousemove", "--window", self.window, str(x), str(y), "click", "1")

    def type(self, text, delay):
        self.xdotool("type", "--delay", str(delay), text)


def run_program(program, display, tmp_path):
    """Starts the program and yields its window; stops it afterwards."""
    if not shutil.which("xdotool"):
        pytest.skip("xdotool is not installed")
    path = str(tmp_path / "events.jsonl")
    env = framework_environment(DISPLAY=display, ZUNA_CLIENT=built("zuna"), ZUNA_TEST_EVENTS=path)
    process = start([sys.executable, program], env)
    try:
        yield ProgramWindow(process, path, display)
    finally:
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGTERM)
        finish(process, 30)
