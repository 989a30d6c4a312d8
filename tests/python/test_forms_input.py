"""Real mouse and keyboard input, through xdotool, into the form of
programs/form.py in a client window: every typed character reaches the
program in order, each change with the text already written back, and the
other controls' events follow the clicks in the order they were made."""

import os
import time

import pytest
from desktop import display  # noqa: F401
from program_window import run_program

PROGRAM = os.path.join(os.path.dirname(os.path.abspath(__file__)), "programs", "form.py")


@pytest.fixture
def form(display, tmp_path):
    yield from run_program(PROGRAM, display, tmp_path)


def focus_field(form):
    # The window can be mapped before its controls take presses: click
    # again until the field says it has the focus.
    for _ in range(10):
        form.click("field")
        if form.wait_for(lambda events: [e for e in events if e["event"] == "focus"],
                      "the field's focus", 2, form.events):
            return
    pytest.fail("the field never took the focus: %s" % form.events())


def assert_typed(events, text):
    """Each character made one change, in order, and the handler saw it written back."""
    changes = [e for e in events if e["control"] == "field" and e["event"] == "change"]
    assert [e["data"] for e in changes] == [text[:n] for n in range(1, len(text) + 1)]
    assert all(e["value"] == e["data"] for e in changes), changes


def test_a_form_filled_in_with_mouse_and_keyboard(form):
    focus_field(form)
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
    focus_field(form)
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
