"""Real mouse clicks, through xdotool, on the data table of
programs/ticket.py: the program sorts the rows when a heading is clicked and
selects a row when it is clicked, and the table shows what it decided; a
right click opens the ticket's menu, which reports the line action chosen."""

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


def test_a_right_click_opens_the_ticket_menu_and_reports_the_choice(ticket):
    x, y = ticket.ready["click"]["rows"][1]
    # The window can be mapped before the ticket takes presses: right-click until the menu answers.
    for _ in range(10):
        ticket.xdotool("mousemove", "--window", ticket.window, str(x), str(y), "click", "3")
        if ticket.wait_for(lambda events: events, "the menu", 2, ticket.events):
            break
        ticket.xdotool("key", "Escape")
    # The menu opens at the pointer: its second item lies 8 + 48 + 24 below it.
    ticket.click_at(x + 40, y + 8 + 48 + 24)
    events = ticket.wait_for(lambda events: [e for e in events if e["event"] == "menu_select"], "the choice", 10,
                             ticket.events)
    choice = events[0]["data"]
    assert (choice["b"], choice["tr"], choice["idx"], choice["ic"]) == ("secondary", "down", 1, 2)
    assert choice["l"] == {"x": x - 16, "y": y - 16}
