"""A till's shell: a rail of sections beside an app bar and tabs over the
ticket's pages, with the bottom bars a handheld till would use."""

from zuna import Column, Container, Icons, Row, Text
from zuna import IconButton, ListTile, VerticalDivider
from zuna import AppBar, NavigationBar, NavigationBarDestination, NavigationRail, NavigationRailDestination
from zuna import CupertinoNavigationBar, Tab, TabBar, TabBarView, Tabs
from zuna import CupertinoIcons

SECTIONS = [("Sales", Icons.POINT_OF_SALE_OUTLINED, Icons.POINT_OF_SALE),
            ("Orders", Icons.RECEIPT_LONG_OUTLINED, Icons.RECEIPT_LONG),
            ("Stock", Icons.INVENTORY_2_OUTLINED, Icons.INVENTORY_2),
            ("Settings", Icons.SETTINGS_OUTLINED, Icons.SETTINGS)]


def ticket_pages():
    def lines(*items):
        return Column([ListTile(title=name, trailing=Text(price)) for name, price in items], spacing=0)

    return [lines(("Espresso", "2.40"), ("Bagel", "1.90"), ("Latte", "3.80")),
            lines(("Table 4", "18.60"), ("Anna (phone order)", "7.20")),
            Container(Text("Scan a receipt to take goods back", color="onsurfacevariant"), padding=16)]


def navigation(page):
    said = Text("Sales, ticket", color="onsurfacevariant")
    where = {"section": "Sales", "tab": "ticket"}

    def tell():
        said.value = "%s, %s" % (where["section"], where["tab"])
        page.update()

    def went(e):
        where["section"] = SECTIONS[e.data][0]
        bar.title = where["section"]
        tell()

    def tabbed(e):
        where["tab"] = ("ticket", "held", "returns")[e.data]
        tell()

    rail = NavigationRail(
        [NavigationRailDestination(label=name, icon=icon, selected_icon=selected)
         for name, icon, selected in SECTIONS],
        selected_index=0, label_type="all", on_change=went, bgcolor="surfacecontainerlow")
    bar = AppBar(title="Sales", bgcolor="surfacecontainer", actions=[
        IconButton(Icons.SEARCH, tooltip="Search products"), IconButton(Icons.PRINT, tooltip="Print")])
    tabs = Tabs(Column([
        TabBar([Tab("Ticket", icon=Icons.SHOPPING_CART), Tab("Held", icon=Icons.PAUSE),
                Tab("Returns", icon=Icons.UNDO)], scrollable=False),
        TabBarView(ticket_pages(), expand=True),
    ], spacing=0, expand=True), length=3, on_change=tabbed, expand=True)
    shell = Container(Row([rail, VerticalDivider(width=1),
                           Column([bar, tabs], spacing=0, expand=True)], spacing=0),
                      height=420, border_radius=12, clip_behavior="antiAlias",
                      border={side: {"width": 1, "color": "outlinevariant"}
                              for side in ("top", "right", "bottom", "left")})

    def bottom(e):
        said.value = "Handheld: %s" % ("Till", "Orders", "Me")[e.data]
        page.update()

    handheld = NavigationBar([
        NavigationBarDestination("Till", icon=Icons.POINT_OF_SALE_OUTLINED, selected_icon=Icons.POINT_OF_SALE),
        NavigationBarDestination("Orders", icon=Icons.RECEIPT_LONG_OUTLINED, selected_icon=Icons.RECEIPT_LONG),
        NavigationBarDestination("Me", icon=Icons.PERSON),
    ], on_change=bottom)
    ios = CupertinoNavigationBar([
        NavigationBarDestination("Till", icon=CupertinoIcons.CART),
        NavigationBarDestination("Orders", icon=CupertinoIcons.DOC_TEXT),
        NavigationBarDestination("Me", icon=CupertinoIcons.PERSON),
    ], on_change=bottom)
    return Column([shell, said, Row([Container(handheld, width=420), Container(ios, width=420)],
                                    spacing=24, wrap=True)], spacing=12)
