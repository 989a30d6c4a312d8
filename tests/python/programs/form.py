"""A form that a test fills in with real mouse and keyboard input.

Each event goes as a JSON line to the file named in ZUNA_TEST_EVENTS, with
the value its control had when the handler ran. The controls sit at fixed
places in a window without padding; the first line says where to click.
"""

import os

import zuna
from events import write

LEFT = 16
FIELD = dict(left=LEFT, top=16, width=320, height=56)
CHECKBOX = dict(left=LEFT, top=96)
BUTTON = dict(left=LEFT, top=152, width=120, height=40)
UNIT = dict(left=LEFT, top=216, width=320)
SEARCH = dict(left=LEFT, top=296, width=320)
PAY = dict(left=LEFT, top=376, width=120, height=40)


def logged(name, with_value=True):
    def handler(e):
        entry = {"control": name, "event": e.name, "data": e.data}
        if with_value:
            entry["value"] = e.control.value
        write(entry)
    return handler


def main(page):
    # The pid makes the title one that no other window on the display has.
    page.title = "zuna form %d" % os.getpid()
    field = zuna.TextField(label="Amount", **FIELD, on_focus=logged("field"),
                           on_change=logged("field"), on_submit=logged("field"))
    checkbox = zuna.Checkbox("Paid", **CHECKBOX, on_change=logged("checkbox"))
    button = zuna.FilledButton("Save", **BUTTON, on_click=logged("button", with_value=False))
    unit = zuna.DropdownM2(value="pcs", **UNIT, on_change=logged("unit"), options=[
        zuna.DropdownOption("pcs", "Pieces"), zuna.DropdownOption("kg", "Kilograms"),
        zuna.DropdownOption("box", "Boxes")])
    search = zuna.AutoComplete(**SEARCH, on_select=logged("search"), suggestions=[
        {"key": "apple", "value": "Apple"}, {"key": "pear", "value": "Pear"},
        {"key": "peach", "value": "Peach"}])
    # A payment dialog: the amount tendered, confirmed with Enter.
    def dismissed(e):
        write({"control": "dialog", "event": e.name, "data": e.data, "open": dialog.open})

    def tendered_submit(e):
        logged("tendered")(e)
        page.close(dialog)
        page.open(paid)

    def message(e):
        write({"control": "paid", "event": e.name, "data": e.data, "open": paid.open})

    tendered = zuna.TextField(label="Tendered", autofocus=True, on_focus=logged("tendered"),
                              on_change=logged("tendered"),
                              on_submit=tendered_submit)
    dialog = zuna.AlertDialog(title="Payment", content=tendered, on_dismiss=dismissed, actions=[
        zuna.TextButton("Cancel", on_click=lambda e: page.close(dialog))])
    paid = zuna.SnackBar("Paid", duration=500, on_visible=message, on_dismiss=message)
    pay = zuna.FilledButton("Pay", **PAY, on_click=lambda e: page.open(dialog))
    view = page.views[0]
    view.padding = 0
    view.controls.append(zuna.Stack([field, checkbox, button, unit, search, pay], width=400, height=600))
    page.update()

    def centre(place):
        return [place["left"] + place["width"] // 2, place["top"] + place["height"] // 2]
    # The box of a checkbox is centred in a 40-pixel square at its start.
    write({"event": "ready", "title": page.title, "click": {
        "field": centre(FIELD), "checkbox": [CHECKBOX["left"] + 20, CHECKBOX["top"] + 20],
        "button": centre(BUTTON), "unit": [LEFT + 100, UNIT["top"] + 28],
        "search": [LEFT + 100, SEARCH["top"] + 28], "pay": centre(PAY)}})


zuna.run(main)
