"""A gallery of the controls in pages chosen from the menu bar: the basics
(layout, buttons, text, a form of entry controls, drop-downs), tables and
lists, and dialogs and menus. Each page is a module of gallery_pages.

    python3 -m zuna run examples/gallery.py
"""

from zuna import Column, Container, Icon, Icons, Row, Text
from zuna import MenuBar, MenuItemButton, SubmenuButton
from zuna.page import View

from gallery_pages.basics import basics
from gallery_pages.common import section
from gallery_pages.dialogs import dialogs, menus, pickers_and_sheets, wheels
from gallery_pages.tables import sections_and_lines, tables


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
