"""A sales ticket as a data table that a test sorts and selects with real
mouse clicks: the program decides the order and the selection, as a shop's
program does. A right click on the ticket opens its menu of line actions.

Each event goes as a JSON line to the file named in ZUNA_TEST_EVENTS, with
the rows' order and selection after the handler ran. The table sits at a
fixed place and width; the first line says where to click.
"""

import os

import zuna
from events import write

LEFT, TOP, WIDTH = 16, 16, 360
HEADING, ROW = 56, 48
LINES = [("Espresso", 2, "2.40"), ("Bagel", 1, "3.10"), ("Latte", 3, "3.80")]


def main(page):
    page.title = "zuna ticket %d" % os.getpid()

    def state():
        return {"order": [r.data for r in table.rows], "selected": [r.data for r in table.rows if r.selected]}

    def select(e):
        e.control.selected = e.data
        page.update()
        write({"event": "select_change", "data": e.data, **state()})

    def sort(e):
        column, ascending = e.data["ci"], e.data["asc"]
        key = {0: lambda r: r.cells[0].content, 1: lambda r: int(r.cells[1].content),
               2: lambda r: float(r.cells[2].content)}[column]
        table.rows = sorted(table.rows, key=key, reverse=not ascending)
        table.sort_column_index = column
        table.sort_ascending = ascending
        page.update()
        write({"event": "sort", "data": e.data, **state()})

    rows = [zuna.DataRow([zuna.DataCell(name), zuna.DataCell(str(qty)), zuna.DataCell(price)],
                         data=name, on_select_change=select) for name, qty, price in LINES]
    table = zuna.DataTable(
        columns=[zuna.DataColumn("Item", on_sort=sort), zuna.DataColumn("Qty", numeric=True, on_sort=sort),
                 zuna.DataColumn("Price", numeric=True, on_sort=sort)],
        rows=rows, width=WIDTH)

    def chosen(e):
        write({"event": "menu_" + e.name, "data": e.data, **state()})

    menu = zuna.ContextMenu(table, left=LEFT, top=TOP, on_select=chosen, on_dismiss=chosen, secondary_items=[
        zuna.PopupMenuItem("Void line"), zuna.PopupMenuItem("Line discount")])
    view = page.views[0]
    view.padding = 0
    view.controls.append(zuna.Stack([menu], width=400, height=400))
    page.update()
    # Headings take half the column spacing either side; numbers keep to the end.
    write({"event": "ready", "title": page.title, "click": {
        "item": [LEFT + 40, TOP + HEADING // 2], "qty": [LEFT + WIDTH - 24 - 60 - 56 - 20, TOP + HEADING // 2],
        "rows": [[LEFT + 60, TOP + HEADING + ROW * i + ROW // 2] for i in range(len(LINES))]}})


zuna.run(main)
