"""A gallery of the layout controls and text.

    python3 -m zuna run examples/gallery.py
"""

from zuna import Column, Container, Row, Stack, Text
from zuna.page import View


def swatch(label, **props):
    return Container(
        content=Text(label, color="onprimarycontainer"),
        bgcolor="primarycontainer", padding=12, border_radius=12, **props)


def section(title, *controls):
    return Column([Text(title, theme_style="titleMedium"), *controls], spacing=8)


def main(page):
    page.title = "Zuna gallery"
    page.theme = {"color_scheme_seed": "teal"}
    counter = Text("Clicked 0 times", theme_style="bodyLarge")
    clicks = 0

    def on_click(e):
        nonlocal clicks
        clicks += 1
        counter.value = "Clicked %d times" % clicks
        page.update()

    page.views[0] = View(route="/", controls=[
        Text("Zuna gallery", theme_style="headlineMedium"),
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
            Container(content=Text("Click me", color="onprimary"), bgcolor="primary",
                      padding={"left": 20, "top": 12, "right": 20, "bottom": 12},
                      border_radius=20, on_click=on_click),
            counter,
        ], spacing=16)),
        section("Stack with positioned children", Container(
            width=320, height=120, bgcolor="surfacecontainerhighest", border_radius=12,
            content=Stack([
                Container(left=10, top=10, width=80, height=50, bgcolor="secondary", border_radius=8),
                Container(right=10, bottom=10, width=120, height=40, bgcolor="tertiary", border_radius=8),
                Text("Stack", left=140, top=50),
            ]))),
        section("Text", Text(
            "Long text wraps within the space it is given. " * 4, width=420),
            Text("Bold italic, larger", weight="bold", italic=True, size=20),
            Text("Ellipsis on one line " * 6, max_lines=1, overflow="ellipsis", width=300)),
    ])
    page.update()
