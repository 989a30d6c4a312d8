"""A gallery of the controls in three pages, chosen from the menu bar:
the basics (layout, buttons, text, a form of entry controls, drop-downs),
tables and lists, and dialogs and menus.

    python3 -m zuna run examples/gallery.py
"""

from zuna import Column, Container, Icon, Icons, Row, Stack, Text, TextSpan
from zuna import Card, Divider, ResponsiveRow
from zuna import Button, FilledButton, FilledTonalButton, OutlinedButton, TextButton
from zuna import Chip, Segment, SegmentedButton
from zuna import Checkbox, Radio, RadioGroup, RangeSlider, Slider, Switch
from zuna import CupertinoCheckbox, CupertinoRadio, CupertinoSlider, CupertinoSwitch
from zuna import CupertinoSegmentedButton, CupertinoSlidingSegmentedButton
from zuna import CupertinoTextField, TextField
from zuna import AutoComplete, Dropdown, DropdownM2, DropdownOption, SearchBar
from zuna import ListView
from zuna import AlertDialog, SnackBar
from zuna import DataCell, DataColumn, DataRow, DataTable, ListTile
from zuna import ExpansionPanel, ExpansionPanelList, ExpansionTile, ReorderableListView
from zuna import ContextMenu, PopupMenuButton, PopupMenuItem
from zuna import MenuBar, MenuItemButton, SubmenuButton
from zuna import CupertinoContextMenu, CupertinoContextMenuAction
from zuna import CupertinoDatePicker, CupertinoPicker, CupertinoTimerPicker
from zuna import BottomSheet, CupertinoActionSheet, CupertinoActionSheetAction, CupertinoBottomSheet
from zuna import DatePicker, TimePicker
from zuna.page import View


def swatch(label, **props):
    return Container(
        content=Text(label, color="onprimarycontainer"),
        bgcolor="primarycontainer", padding=12, border_radius=12, **props)


def section(title, *controls):
    return Column([Text(title, theme_style="titleMedium"), *controls], spacing=8)


def form():
    name = TextField(label="Customer name", capitalization="words", col=6)
    # Every step of typing a price must pass ("12." too), and nothing else.
    amount = TextField(label="Amount", prefix="$", keyboard_type="number", col=6,
                       input_filter={"regex_string": r"^\d*\.?\d{0,2}$"})
    pin = TextField(label="PIN", password=True, can_reveal_password=True, col=6,
                    input_filter={"regex_string": r"^\d{0,6}$"})
    reference = TextField(label="Reference", helper="As printed on the invoice", max_length=12, col=6)
    notes = TextField(label="Notes", multiline=True, min_lines=2, max_lines=4)
    search = CupertinoTextField(placeholder_text="Search products")
    email = Checkbox("Email the receipt")
    member = Switch("Member")
    payment = RadioGroup(Row([Radio("Cash", value="cash"), Radio("Card", value="card"),
                              Radio("Voucher", value="voucher")], spacing=0, tight=True),
                         value="card")
    tip = Slider(10, min=0, max=25, divisions=5, label="{value} %", expand=True)
    hours = RangeSlider(9, 17, min=0, max=24, divisions=24, label="{value}:00", expand=True)
    express = CupertinoSwitch("Express", value=True)
    bag = CupertinoCheckbox("Paper bag", spacing=4)
    slot = RadioGroup(Row([CupertinoRadio("Morning", value="am"), CupertinoRadio("Evening", value="pm")],
                          spacing=0, tight=True), value="am")
    volume = CupertinoSlider(0.6, expand=True)
    size = CupertinoSegmentedButton([Text("Small"), Text("Medium"), Text("Large")], selected_index=1)
    period = CupertinoSlidingSegmentedButton([Text("Day"), Text("Week"), Text("Month")])
    delivery = SegmentedButton([Segment("pickup", label="Pickup"), Segment("courier", label="Courier"),
                                Segment("post", label="Post")], selected=["pickup"])
    summary = Text("Nothing saved yet", color="onsurfacevariant")

    def save(e):
        summary.value = "%s pays $%s by %s (tip %d %%, %s)%s%s" % (
            name.value or "Nobody", amount.value or "0", payment.value, tip.value,
            delivery.selected[0], ", receipt by email" if email.value else "",
            ", member" if member.value else "")
        summary.update()

    def clear(e):
        for field in (name, amount, pin, reference, notes, search):
            field.value = ""
        summary.value = "Cleared"
        e.page.update()

    return section(
        "Forms",
        # A text field is 300 wide on its own: the columns give these the section's width.
        ResponsiveRow([name, amount, pin, reference, notes, search]),
        Row([email, member, payment], spacing=16, wrap=True),
        Row([Text("Tip"), tip, delivery], spacing=8),
        Row([Text("Opening hours"), hours], spacing=8),
        Row([express, bag, slot], spacing=16, wrap=True),
        Row([Text("Volume"), volume], spacing=8),
        Row([size, period], spacing=16, wrap=True),
        Row([FilledButton("Save", icon=Icons.SAVE, on_click=save),
             OutlinedButton("Clear", on_click=clear)], spacing=8),
        summary)


def chips():
    """Category filters that toggle, and removable customer tags."""
    shown = Text("All categories", color="onsurfacevariant")

    def filtered(e):
        picked = [c.label for c in filters.controls if c.selected]
        shown.value = ", ".join(picked) if picked else "All categories"
        shown.update()

    def removed(e):
        tags.controls.remove(e.control)
        tags.update()

    filters = Row([Chip(name, on_select=filtered) for name in ("Drinks", "Bakery", "Fruit", "Dairy")],
                  spacing=8, wrap=True)
    tags = Row([Chip(name, leading=Icon(Icons.PERSON, size=18), on_delete=removed)
                for name in ("Regular", "Wholesale")], spacing=8, wrap=True)
    return Column([filters, shown, tags], spacing=8)


def choices():
    shown = Text("Pick something", color="onsurfacevariant")

    def picked(e):
        shown.value = "%s: %s" % (e.control.__class__.__name__, e.data)
        shown.update()

    fruit = ["Apple", "Apricot", "Banana", "Blueberry", "Cherry", "Grape", "Lemon", "Mango",
             "Orange", "Peach", "Pear", "Pineapple", "Plum", "Raspberry", "Strawberry"]
    return section(
        "Drop-downs",
        Row([
            Dropdown(label="Payment", value="card", on_select=picked, options=[
                DropdownOption("cash", "Cash", leading_icon=Icons.PAYMENTS),
                DropdownOption("card", "Card", leading_icon=Icons.CREDIT_CARD),
                DropdownOption("voucher", "Voucher", leading_icon=Icons.REDEEM, disabled=True)]),
            Dropdown(label="Fruit (type to filter)", editable=True, enable_filter=True, menu_height=240,
                     on_select=picked, options=[DropdownOption(f.lower(), f) for f in fruit]),
        ], spacing=12, wrap=True),
        Row([
            DropdownM2(value="pcs", label="Unit", on_change=picked, options=[
                DropdownOption("pcs", "Pieces"), DropdownOption("kg", "Kilograms"),
                DropdownOption("box", "Boxes")]),
            Column([Text("Fruit search", theme_style="labelMedium", color="onsurfacevariant"),
                    AutoComplete(suggestions=[{"key": f.lower(), "value": f} for f in fruit],
                                 on_select=picked)], spacing=4, tight=True),
        ], spacing=12, wrap=True),
        search_bar(fruit, picked),
        shown)


def search_bar(fruit, picked):
    """A search bar whose view lists the fruit matching what is typed; a click takes one."""
    def choose(name):
        async def chosen(e):
            await bar.close_view(text=name)
        return chosen

    def rows(text):
        return [Container(Text(f), padding=12, on_click=choose(f), ink=True)
                for f in fruit if text.lower() in f.lower()]

    def typed(e):
        bar.controls = rows(e.data)
        bar.update()

    bar = SearchBar(rows(""), bar_hint_text="Search fruit", view_hint_text="Type a fruit",
                    on_change=typed, on_submit=picked)
    return bar


def dialogs(page):
    """A payment dialog: the amount tendered, confirmed with Enter or the
    button; then a message with an action that takes it back."""
    tendered = TextField(label="Tendered", prefix="EUR ", keyboard_type="number", autofocus=True)
    note = Text("Nothing paid yet")

    def paid(e):
        page.close(dialog)
        message.content = "Paid EUR %s" % (tendered.value or "0")
        page.open(message)

    def undone(e):
        note.value = "Payment taken back"
        page.update()

    def shown(e):
        note.value = "Paid EUR %s" % (tendered.value or "0")
        page.update()

    tendered.on_submit = paid
    dialog = AlertDialog(
        title="Card payment", icon=Icons.PAYMENTS, content=tendered,
        actions=[TextButton("Cancel", on_click=lambda e: page.close(dialog)),
                 FilledButton("Confirm", on_click=paid)])
    message = SnackBar("Paid", action="Undo", persist=False, duration=3000,
                       on_action=undone, on_visible=shown)
    return Row([FilledButton("Take payment", icon=Icons.PAYMENTS, on_click=lambda e: page.open(dialog)), note],
               spacing=16)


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


def menus(page):
    """A menu button, a right-click menu and the iOS-style menu that a long
    press lifts, each reporting the choice."""
    said = Text("Nothing chosen yet", color="onsurfacevariant")

    def chose(what):
        def handler(e):
            said.value = what
            page.update()
        return handler

    button = PopupMenuButton(items=[
        PopupMenuItem("Hold ticket", icon=Icons.PAUSE, on_click=chose("Held")),
        PopupMenuItem("Print copy", icon=Icons.PRINT, on_click=chose("Printed")),
        PopupMenuItem(),
        PopupMenuItem("Gift receipt", checked=False, on_click=chose("Gift receipt")),
    ])
    card = ContextMenu(
        Card(Container(Text("Right-click this line"), padding=16)),
        secondary_items=[PopupMenuItem("Void line", on_click=chose("Voided")),
                         PopupMenuItem("Line discount", on_click=chose("Discounted"))])
    lifted = CupertinoContextMenu(
        Card(Container(Text("Hold (or right-click) me"), padding=16)),
        actions=[CupertinoContextMenuAction(text="Favourite", trailing_icon=Icons.STAR,
                                            on_click=chose("Favourite")),
                 CupertinoContextMenuAction(text="Remove", is_destructive_action=True,
                                            on_click=chose("Removed"))])
    return Column([Row([button, card, lifted], spacing=16, wrap=True), said], spacing=8)


def pickers_and_sheets(page):
    """A pick-up date and time for an order, a tip chosen on a bottom sheet
    and the iOS sheet of receipt actions."""
    shown = Text("No pick-up time yet", color="onsurfacevariant")

    def picked(e):
        shown.value = "Pick-up %s at %s" % (day.value.strftime("%d %b %Y") if day.value else "today",
                                            hour.value.strftime("%H:%M") if hour.value else "now")
        page.update()

    def tipped(amount):
        def handler(e):
            shown.value = "Tip: %s" % amount
            page.close(tip)
        return handler

    def receipt(what):
        def handler(e):
            shown.value = what
            page.close(sheet)
        return handler

    day = DatePicker(on_change=picked)
    hour = TimePicker(on_change=picked)
    tip = BottomSheet(Container(Column([
        Text("Add a tip?", theme_style="titleLarge"),
        Row([FilledTonalButton(amount, on_click=tipped(amount)) for amount in ("5 %", "10 %", "15 %")], spacing=8),
        TextButton("No tip", on_click=tipped("none")),
    ], spacing=16, tight=True), padding=24), show_drag_handle=True)
    sheet = CupertinoBottomSheet(CupertinoActionSheet(
        title="Receipt", message="How should the customer get it?",
        actions=[CupertinoActionSheetAction("Print", is_default_action=True, on_click=receipt("Printed")),
                 CupertinoActionSheetAction("Email", on_click=receipt("Emailed")),
                 CupertinoActionSheetAction("Void sale", is_destructive_action=True, on_click=receipt("Voided"))],
        cancel=CupertinoActionSheetAction("Cancel", on_click=lambda e: page.close(sheet))))
    return Column([Row([
        OutlinedButton("Pick-up date", icon=Icons.CALENDAR_MONTH, on_click=lambda e: page.open(day)),
        OutlinedButton("Pick-up time", icon=Icons.SCHEDULE, on_click=lambda e: page.open(hour)),
        OutlinedButton("Tip", on_click=lambda e: page.open(tip)),
        OutlinedButton("Receipt (iOS sheet)", on_click=lambda e: page.open(sheet)),
    ], spacing=8, wrap=True), shown], spacing=8)


def wheels():
    """The iOS-style wheels, inline: a size, a date and a timer."""
    return Row([
        CupertinoPicker([Text(size) for size in ("Small", "Medium", "Large")], selected_index=1, width=160,
                        height=160),
        CupertinoDatePicker(date_picker_mode="date", height=160, width=320),
        CupertinoTimerPicker(mode="hm", height=160, width=240),
    ], spacing=16, wrap=True)


def basics(page):

    counter = Text("Clicked 0 times", theme_style="bodyLarge")
    cart = Icon(Icons.ADD_SHOPPING_CART, color="onprimary", size=20, badge="0")
    clicks = 0

    def on_click(e):
        nonlocal clicks
        clicks += 1
        counter.value = "Clicked %d times" % clicks
        cart.badge = str(clicks)
        page.update()

    left = Column([
        section("Row with spacing and alignment", Row([
            swatch("One"), swatch("Two"), swatch("Three"),
        ], spacing=12)),
        section("Expand shares the width", Row([
            swatch("expand 1", expand=1), swatch("expand 2", expand=2), swatch("fixed"),
        ])),
        section("Decorations", Row([
            Container(width=120, height=72, border_radius=16,
                      gradient={"_type": "linear", "colors": ["#ff8a65", "#ba68c8"]}),
            Container(width=120, height=72, bgcolor="surface", border_radius=16,
                      border={"top": {"width": 2, "color": "primary"},
                              "right": {"width": 2, "color": "primary"},
                              "bottom": {"width": 2, "color": "primary"},
                              "left": {"width": 2, "color": "primary"}}),
            Container(width=72, height=72, bgcolor="tertiary", shape="circle",
                      shadow={"blur_radius": 8, "color": "#55000000", "offset": {"x": 0, "y": 3}}),
        ], spacing=16)),
        section("Buttons", Row([
            FilledButton("Pay", icon=Icons.PAYMENTS, on_click=on_click,
                         tooltip="Adds one to the count and to the badge"),
            FilledTonalButton("Hold"), Button("Discount"), OutlinedButton("Cancel"),
            TextButton("Receipt"), FilledButton("Void", disabled=True),
        ], spacing=8, wrap=True)),
        section("Chips", chips()),
        section("Selection", Row([
            Checkbox("Gift receipt", value=True), Switch("Print", value=True),
            RadioGroup(Row([Radio("Cash", value="cash"), Radio("Card", value="card")], spacing=0, tight=True),
                       value="card"),
            Slider(2, min=0, max=10, divisions=10, label="{value} pcs", width=240),
        ], spacing=16, wrap=True)),
        section("Events", Row([
            Container(content=Row([cart,
                                   Text("Click me", color="onprimary")], spacing=8, tight=True),
                      bgcolor="primary", padding={"left": 20, "top": 12, "right": 20, "bottom": 12},
                      border_radius=20, on_click=on_click, ink=True),
            counter,
        ], spacing=16)),
        section("Stack with positioned children", Container(
            width=320, height=110, bgcolor="surfacecontainerhighest", border_radius=12,
            content=Stack([
                Container(left=10, top=10, width=80, height=50, bgcolor="secondary", border_radius=8),
                Container(right=10, bottom=10, width=120, height=40, bgcolor="tertiary", border_radius=8),
                Text("Stack", left=140, top=45),
            ]))),
        section("Text", Text(
            "Long text wraps within the space it is given. " * 3, width=420),
            Text("Total: ", spans=[TextSpan("42.50 EUR", style={"weight": "bold", "size": 18,
                                                                 "color": "primary"})]),
            Text("Ellipsis on one line " * 6, max_lines=1, overflow="ellipsis", width=300),
            Text("Receipt 2026-0412: select and copy me", selectable=True)),
    ], spacing=16, expand=3)

    right = Column([
        section("Cards", Row([
            Card(Container(Text("Elevated"), padding=16)),
            Card(Container(Text("Filled"), padding=16), variant="filled"),
            Card(Container(Text("Outlined"), padding=16), variant="outlined"),
        ])),
        Divider(),
        section("Responsive row (6 + 6, then 4 + 8)", ResponsiveRow([
            swatch("col 6", col=6), swatch("col 6", col=6),
            swatch("col 4", col=4), swatch("col 8", col=8),
        ])),
        Divider(),
        Text("A list of 10,000 items, built as it scrolls", theme_style="titleMedium"),
        Container(ListView([Text("Item %d" % i) for i in range(10000)], spacing=4),
                  height=220, border={"top": {"width": 1, "color": "outlinevariant"},
                                      "right": {"width": 1, "color": "outlinevariant"},
                                      "bottom": {"width": 1, "color": "outlinevariant"},
                                      "left": {"width": 1, "color": "outlinevariant"}},
                  border_radius=8, padding=8),
        Divider(),
        form(),
        Divider(),
        choices(),
    ], spacing=12, expand=2)

    return Row([left, right], vertical_alignment="start", spacing=24)


def main(page):
    page.title = "Zuna gallery"
    page.theme = {"color_scheme_seed": "teal"}
    pages = {
        "Basics": lambda: basics(page),
        "Tables": lambda: Column([section("A stock list", tables(page)),
                                  section("Sections and lines", sections_and_lines(page))], spacing=16),
        "Dialogs & menus": lambda: Column([section("Dialogs and messages", dialogs(page)),
                                           section("Pickers and sheets", pickers_and_sheets(page)),
                                           section("Menus", menus(page)),
                                           section("Wheels", wheels())], spacing=16),
    }
    body = Column([pages["Basics"]()])

    def show(name):
        def handler(e):
            body.controls = [pages[name]()]
            page.update()
        return handler

    bar = MenuBar([SubmenuButton("Pages", controls=[MenuItemButton(name, on_click=show(name)) for name in pages])])

    async def open_menu(e):
        await page.views[0].show_drawer()

    menu = Column([
        Text("Kovira", theme_style="titleLarge"),
        *[Text(name, theme_style="bodyLarge") for name in ("Sales", "Orders", "Products", "Reports")],
    ], spacing=20)
    page.views[0] = View(route="/", controls=[
        Row([Container(Icon(Icons.MENU), padding=8, border_radius=20, on_click=open_menu,
                       tooltip="Menu"),
             Text("Zuna gallery", theme_style="headlineMedium"), bar], spacing=8),
        body,
    ], scroll="auto", drawer=Container(
        menu, width=300, bgcolor="surfacecontainerlow", padding=24,
        border_radius={"top_right": 16, "bottom_right": 16}))
    page.update()
