"""Receipt lines selected together, controls described to screen readers,
a picture that flies to its own view, and a ticket captured as a picture."""

from zuna import Column, Container, FilledButton, Hero, MergeSemantics, Row, Screenshot
from zuna import SelectionArea, Semantics, Text
from zuna.page import View


def accessibility_and_heroes(page):
    said = Text("Select the receipt lines and press Ctrl+C", color="onsurfacevariant")

    def selected(e):
        said.value = "Selected: %r" % e.data
        page.update()

    receipt = SelectionArea(Column([Text("Coffee 2.50"), Text("Cake 3.00"), Text("Total 5.50")],
                                   tight=True), on_change=selected)
    pay = Semantics(FilledButton("Pay"), label="Pay 5.50", hint="Charges the card", button=True,
                    on_click=lambda e: print("paid by an assistive technology"))
    card = MergeSemantics(Row([Text("Card payment"), Text("**** 4242")], spacing=8))
    photo = Hero(Container(width=48, height=48, bgcolor="teal", border_radius=8), tag="photo")
    shot = Screenshot(Container(Text("Ticket 42"), padding=12, bgcolor="amber"))

    def open_details(e):
        page.views.append(View(route="/photo", controls=[
            Hero(Container(width=240, height=240, bgcolor="teal", border_radius=24), tag="photo"),
            FilledButton("Back", on_click=close_details)]))
        page.update()

    def close_details(e):
        page.views.pop()
        page.update()

    async def take(e):
        png = await shot.capture(pixel_ratio=2)
        said.value = "Captured %d bytes of PNG" % len(png or b"")
        page.update()

    return Column([receipt, said, pay, card,
                   Row([photo, FilledButton("Open the photo", on_click=open_details)], spacing=16),
                   Row([shot, FilledButton("Capture the ticket", on_click=take)], spacing=16)],
                  spacing=16)
