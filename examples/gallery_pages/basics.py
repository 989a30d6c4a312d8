"""The basics: layout, buttons, text, a form of entry controls, drop-downs."""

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

from .common import section, swatch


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
