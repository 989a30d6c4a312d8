"""A ticket's lines as a reorderable list that a test reorders with a real
mouse drag: the list shows the new order at once, and the program answers
by moving its own line, as a shop's program does.

Each event goes as a JSON line to the file named in ZUNA_TEST_EVENTS, with
the program's order after the handler ran. The first line says where the
handles are.
"""

import os

import zuna
from events import write

LEFT, TOP, WIDTH, TILE = 16, 16, 360, 56
LINES = ["Espresso", "Bagel", "Latte", "Muffin"]


def main(page):
    page.title = "zuna lineup %d" % os.getpid()

    def order():
        return [tile.data for tile in lineup.controls]

    def moved(e):
        old, new = e.data["old_index"], e.data["new_index"]
        tile = lineup.controls.pop(old)
        lineup.controls.insert(new, tile)
        page.update()
        write({"event": "reorder", "data": e.data, "order": order()})

    def ends(e):
        write({"event": e.name, "data": e.data, "order": order()})

    lineup = zuna.ReorderableListView(
        [zuna.ListTile(title=name, data=name) for name in LINES],
        left=LEFT, top=TOP, width=WIDTH, height=TILE * len(LINES) + 40,
        on_reorder=moved, on_reorder_start=ends, on_reorder_end=ends)
    view = page.views[0]
    view.padding = 0
    view.controls.append(zuna.Stack([lineup], width=400, height=400))
    page.update()
    # Each line's handle sits 8 from the list's end, in the middle of the line.
    write({"event": "ready", "title": page.title,
           "handles": [[LEFT + WIDTH - 20, TOP + TILE * i + TILE // 2] for i in range(len(LINES))]})


zuna.run(main)
