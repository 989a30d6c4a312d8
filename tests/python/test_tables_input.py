"""Real mouse clicks, through xdotool, on the data table of
programs/ticket.py: the program sorts the rows when a heading is clicked and
selects a row when it is clicked, and the table shows what it decided."""

import os

import pytest
from desktop import display  # noqa: F401
from program_window import run_program

PROGRAM = os.path.join(os.path.dirname(os.path.abspath(__file__)), "programs", "ticket.py")


@pytest.fixture
def ticket(display, tmp_path):
    yield from run_program(PROGRAM, display, tmp_path)


def test_the_program_sorts_and_selects_a_ticket_on_clicks(ticket):
    rows = ticket.ready["click"]["rows"]
    # The window can be mapped before the table takes presses: click until it answers.
    for _ in range(10):
        ticket.click_at(*rows[0])
        if ticket.wait_for(lambda events: events, "the first selection", 2, ticket.events):
            break
    events = ticket.events()
    assert events[0] == {"event": "select_change", "data": True, "order": ["Espresso", "Bagel", "Latte"],
                         "selected": ["Espresso"]}

    # Quantity, ascending first, then the other way.
    ticket.click("qty")
    ticket.wait_for(lambda events: len(events) >= 2 and events, "the first sort", 10, ticket.events)
    ticket.click("qty")
    events = ticket.wait_for(lambda events: len(events) >= 3 and events, "the second sort", 10, ticket.events)
    assert [(e["data"], e["order"]) for e in events[1:3]] == [
        ({"ci": 1, "asc": True}, ["Bagel", "Espresso", "Latte"]),
        ({"ci": 1, "asc": False}, ["Latte", "Espresso", "Bagel"])]

    # Rows keep their identity through the sort: Espresso, now second, is still selected, and a
    # click on the first row (Latte now) selects it too.
    ticket.click_at(*rows[1])
    ticket.click_at(*rows[0])
    events = ticket.wait_for(lambda events: len(events) >= 5 and events, "two more selections", 10, ticket.events)
    assert [(e["data"], e["selected"]) for e in events[3:5]] == [
        (False, []), (True, ["Latte"])]
