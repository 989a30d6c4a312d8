"""A gallery of the controls in pages chosen from the menu bar or the
drawer: the basics (layout, buttons, text, a form of entry controls,
drop-downs), tables and lists, dialogs and menus, a till's navigation shell,
pictures with formatted text, and the machine's services. Each page is a
module of gallery_pages.

    python3 -m zuna run examples/gallery.py
"""

from zuna import Column, Icons, Text
from zuna import AppBar, MenuBar, MenuItemButton, NavigationDrawer, NavigationDrawerDestination, SubmenuButton
from zuna.page import View

from gallery_pages.basics import basics
from gallery_pages.common import section
from gallery_pages.device import device
from gallery_pages.dialogs import dialogs, menus, pickers_and_sheets, wheels
from gallery_pages.media import media
from gallery_pages.navigation import navigation
from gallery_pages.tables import sections_and_lines, tables


def main(page):
    page.title = "Zuna gallery"
    page.theme = {"color_scheme_seed": "teal"}
    pages = {
        "Basics": (Icons.WIDGETS, lambda: basics(page)),
        "Tables": (Icons.TABLE_CHART, lambda: Column([
            section("A stock list", tables(page)),
            section("Sections and lines", sections_and_lines(page))], spacing=16)),
        "Dialogs & menus": (Icons.CHAT_BUBBLE_OUTLINE, lambda: Column([
            section("Dialogs and messages", dialogs(page)),
            section("Pickers and sheets", pickers_and_sheets(page)),
            section("Menus", menus(page)),
            section("Wheels", wheels())], spacing=16)),
        "Navigation": (Icons.EXPLORE, lambda: navigation(page)),
        "Media & text": (Icons.IMAGE, lambda: media(page)),
        "Device": (Icons.DEVICES, lambda: device(page)),
    }
    names = list(pages)
    body = Column([pages["Basics"][1]()])

    def show(name):
        body.controls = [pages[name][1]()]
        drawer.selected_index = names.index(name)
        page.update()

    async def chosen(e):
        show(names[e.data])
        await page.views[0].close_drawer()

    bar = MenuBar([SubmenuButton("Pages", controls=[
        MenuItemButton(name, on_click=lambda e, name=name: show(name)) for name in pages])])
    drawer = NavigationDrawer([
        Text("Zuna gallery", theme_style="titleSmall"),
        *[NavigationDrawerDestination(label=name, icon=icon) for name, (icon, _) in pages.items()],
    ], selected_index=0, on_change=chosen)
    page.views[0] = View(route="/", appbar=AppBar(title="Zuna gallery", actions=[bar]),
                         controls=[body], scroll="auto", drawer=drawer)
    page.update()
