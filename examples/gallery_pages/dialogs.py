"""Dialogs, messages, pickers, sheets, menus and the iOS-style wheels."""

from zuna import Column, Container, Icons, Row, Text
from zuna import Card, FilledButton, FilledTonalButton, OutlinedButton, TextButton, TextField
from zuna import AlertDialog, SnackBar
from zuna import ContextMenu, PopupMenuButton, PopupMenuItem
from zuna import CupertinoContextMenu, CupertinoContextMenuAction
from zuna import CupertinoDatePicker, CupertinoPicker, CupertinoTimerPicker
from zuna import BottomSheet, CupertinoActionSheet, CupertinoActionSheetAction, CupertinoBottomSheet
from zuna import DatePicker, TimePicker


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
