"""Tables and lists: a stock table, tiles, collapsible sections, a reorderable ticket."""

from zuna import Column, Icon, Icons, Text
from zuna import Checkbox, Switch
from zuna import DataCell, DataColumn, DataRow, DataTable, ListTile
from zuna import ExpansionPanel, ExpansionPanelList, ExpansionTile, ReorderableListView


def tables(page):
    """A stock list of 10,000 products: the program sorts it when a heading
    is clicked and selects the rows clicked; tiles below toggle their inputs."""
    products = [("Product %05d" % i, (i * 7919) % 500, ((i * 37) % 2000) / 100 + 0.5) for i in range(10000)]
    picked = Text("Nothing selected", color="onsurfacevariant")

    def select(e):
        e.control.selected = e.data
        count = sum(1 for r in table.rows if r.selected)
        picked.value = "%d selected" % count
        page.update()

    def select_all(e):
        for r in table.rows:
            r.selected = e.data
        picked.value = "%d selected" % (len(table.rows) if e.data else 0)
        page.update()

    def sort(e):
        column, ascending = e.data["ci"], e.data["asc"]
        table.rows = sorted(table.rows, key=lambda r: r.data[column], reverse=not ascending)
        table.sort_column_index, table.sort_ascending = column, ascending
        page.update()

    table = DataTable(
        columns=[DataColumn("Product", on_sort=sort), DataColumn("In stock", numeric=True, on_sort=sort),
                 DataColumn("Price", numeric=True, on_sort=sort)],
        rows=[DataRow([DataCell(name), DataCell(str(stock)), DataCell("%.2f" % price)],
                      data=(name, stock, price), on_select_change=select) for name, stock, price in products],
        show_checkbox_column=True, on_select_all=select_all, height=360)
    tiles = Column([
        ListTile(title="Print receipts", subtitle="On the counter printer", toggle_inputs=True,
                 leading=Icon(Icons.PRINT), trailing=Switch(value=True)),
        ListTile(title="Email receipts", toggle_inputs=True, leading=Checkbox(value=False)),
    ], spacing=0)
    return Column([table, picked, tiles], spacing=8)


def sections_and_lines(page):
    """Collapsible sections and the ticket's lines in the order the cashier
    drags them to; the program keeps its own list in step."""
    drinks = ExpansionTile(title="Hot drinks", subtitle="4 products", leading=Icon(Icons.LOCAL_CAFE), controls=[
        ListTile(title=name, trailing=Text(price)) for name, price in
        (("Espresso", "2.40"), ("Latte", "3.80"), ("Tea", "2.10"), ("Chocolate", "3.20"))])
    panels = ExpansionPanelList([
        ExpansionPanel(header=ListTile(title="Cash"), content=ListTile(title="Rounding to 0.05", trailing=Switch())),
        ExpansionPanel(header=ListTile(title="Card"), can_tap_header=True,
                       content=ListTile(title="Ask for a tip", trailing=Switch(value=True))),
    ])
    order = Text("Espresso, Bagel, Latte, Muffin", color="onsurfacevariant")

    def moved(e):
        tile = lines.controls.pop(e.data["old_index"])
        lines.controls.insert(e.data["new_index"], tile)
        order.value = ", ".join(t.title for t in lines.controls)
        page.update()

    lines = ReorderableListView([ListTile(title=name) for name in ("Espresso", "Bagel", "Latte", "Muffin")],
                                height=4 * 56, on_reorder=moved)
    return Column([drinks, panels, Text("Drag a line by its handle", theme_style="titleSmall"), lines, order],
                  spacing=8)
