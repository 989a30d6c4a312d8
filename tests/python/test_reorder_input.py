"""A real mouse drag, through xdotool, on the reorderable list of
programs/lineup.py: the first line dragged by its handle below the third
lands third, the list tells the program, and the program's answer keeps
the order the user sees."""

import os

import pytest
from desktop import display  # noqa: F401
from program_window import run_program

PROGRAM = os.path.join(os.path.dirname(os.path.abspath(__file__)), "programs", "lineup.py")


@pytest.fixture
def lineup(display, tmp_path):
    yield from run_program(PROGRAM, display, tmp_path)


def drag(window, start, end, steps=12):
    window.xdotool("mousemove", "--window", window.window, str(start[0]), str(start[1]), "mousedown", "1")
    for step in range(1, steps + 1):
        x = start[0] + (end[0] - start[0]) * step // steps
        y = start[1] + (end[1] - start[1]) * step // steps
        window.xdotool("mousemove", "--window", window.window, str(x), str(y), "sleep", "0.03")
    window.xdotool("mouseup", "1")


def test_a_mouse_drag_reorders_the_lines(lineup):
    handles = lineup.ready["handles"]
    start = handles[0]
    # Past the middle of the third line: the first line lands third.
    end = [start[0], handles[2][1] + 10]
    # The window can be mapped before the list takes presses: drag until it answers.
    for _ in range(10):
        drag(lineup, start, end)
        if lineup.wait_for(lambda events: [e for e in events if e["event"] == "reorder"], "the drop", 3,
                           lineup.events):
            break
    events = lineup.events()
    names = [e["event"] for e in events]
    assert names[:3] == ["reorder_start", "reorder_end", "reorder"]
    assert events[0]["data"] == {"old_index": 0}
    assert events[1]["data"] == {"new_index": 2}
    assert events[2]["data"] == {"old_index": 0, "new_index": 2}
    assert events[2]["order"] == ["Bagel", "Latte", "Espresso", "Muffin"]
