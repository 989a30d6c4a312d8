"""Real mouse and keyboard input, through xdotool, into the form of
programs/form.py in a client window: every typed character reaches the
program in order, each change with the text already written back, and the
other controls' events follow the clicks in the order they were made."""

import json
import os
import shutil
import signal
import subprocess
import sys
import time

import pytest
from desktop import built, display, finish, framework_environment, start  # noqa: F401

PROGRAM = os.path.join(os.path.dirname(os.path.abspath(__file__)), "programs", "form.py")


class Form:
    """The running program: its events as read from its file, and input to its window."""

    def __init__(self, process, path, display):
        self.process = process
        self.path = path
        self.env = dict(os.environ, DISPLAY=display)
        lines = self._wait(lambda lines: lines, "the program's first line", 60)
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

    def _wait(self, found, what, timeout, read=None):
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
        events = self._wait(seen, "%s %s %r" % (control, event, data), timeout, self.events)
        assert events, "no %s %s %r in %s" % (control, event, data, self.events())
        return events

    def _find_window(self):
        # Mapped only: the client's title may be on a window before it is shown.
        pattern = "^%s$" % self.ready["title"]
        def mapped(_):
            found = self.xdotool("search", "--onlyvisible", "--name", pattern, check=False)
            return found.split()
        ids = self._wait(mapped, "the window", 60)
        assert ids, "no window named %r" % self.ready["title"]
        return ids[0]

    def xdotool(self, *args, check=True):
        return subprocess.run(["xdotool", *args], env=self.env, check=check, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, text=True, timeout=30).stdout

    def click(self, name):
        x, y = self.ready["click"][name]
        self.xdotool("mousemove", "--window", self.window, str(x), str(y), "click", "1")

    def type(self, text, delay):
        self.xdotool("type", "--delay", str(delay), text)

    def focus_field(self):
        # The window can be mapped before its controls take presses: click
        # again until the field says it has the focus.
        for _ in range(10):
            self.click("field")
            if self._wait(lambda events: [e for e in events if e["event"] == "focus"],
                          "the field's focus", 2, self.events):
                return
        pytest.fail("the field never took the focus: %s" % self.events())


@pytest.fixture
def form(display, tmp_path):
    if not shutil.which("xdotool"):
        pytest.skip("xdotool is not installed")
    path = str(tmp_path / "events.jsonl")
    env = framework_environment(DISPLAY=display, ZUNA_CLIENT=built("zuna"), ZUNA_TEST_EVENTS=path)
    process = start([sys.executable, PROGRAM], env)
    try:
        yield Form(process, path, display)
    finally:
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGTERM)
        finish(process, 30)


def assert_typed(events, text):
    """Each character made one change, in order, and the handler saw it written back."""
    changes = [e for e in events if e["control"] == "field" and e["event"] == "change"]
    assert [e["data"] for e in changes] == [text[:n] for n in range(1, len(text) + 1)]
    assert all(e["value"] == e["data"] for e in changes), changes


def test_a_form_filled_in_with_mouse_and_keyboard(form):
    form.focus_field()
    form.type("12.50", delay=30)
    form.wait("field", "change", "12.50")
    form.xdotool("key", "Return")
    form.wait("field", "submit", "12.50")
    form.click("checkbox")
    form.wait("checkbox", "change", True)
    form.click("button")
    events = form.wait("button", "click")

    assert_typed(events, "12.50")
    assert [(e["control"], e["event"]) for e in events] == (
        [("field", "focus")] + [("field", "change")] * 5
        + [("field", "submit"), ("checkbox", "change"), ("button", "click")])
    submit, tick = events[-3:-1]
    assert submit["value"] == "12.50"
    assert tick["value"] is True


def test_fast_typing_loses_no_character(form):
    text = "the quick brown fox 0123456789"
    form.focus_field()
    form.type(text, delay=1)
    assert_typed(form.wait("field", "change", text), text)


def test_menus_chosen_with_mouse_and_keyboard(form):
    # The classic drop-down opens over itself on a click; the keys move and choose.
    form.click("unit")
    time.sleep(0.3)
    form.xdotool("key", "Down", "Return")
    choice = form.wait("unit", "change", "kg")[-1]
    assert choice["value"] == "kg"
    # The auto-complete lists what "pe" matches (Pear, Peach) and Enter takes the first.
    form.click("search")
    form.type("pe", delay=30)
    time.sleep(0.3)
    form.xdotool("key", "Down", "Return")
    picked = form.wait("search", "select", {"index": 2, "selection": {"key": "peach", "value": "Peach"}})[-1]
    assert picked["value"] == "Peach"


def test_a_payment_dialog_confirmed_with_enter_then_a_passing_message(form):
    form.click("pay")
    # The tendered field takes the focus as the dialog opens.
    form.wait("tendered", "focus")
    form.type("20", delay=30)
    form.wait("tendered", "change", "20")
    form.xdotool("key", "Return")
    events = form.wait("dialog", "dismiss")

    dialog = [(e["control"], e["event"], e.get("data")) for e in events if e["control"] in ("tendered", "dialog")]
    assert dialog == [("tendered", "focus", None), ("tendered", "change", "2"), ("tendered", "change", "20"),
                      ("tendered", "submit", "20"), ("dialog", "dismiss", None)]
    # "open" was already false when "dismiss" came: the dialog can be opened again.
    assert events[-1]["open"] is False
    # Then a message that goes by itself after half a second.
    events = form.wait("paid", "dismiss")
    assert [(e["event"], e["open"]) for e in events if e["control"] == "paid"] == [("visible", True),
                                                                                   ("dismiss", False)]
