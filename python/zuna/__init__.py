"""Zuna: write the client's user interface as Python objects.

    import zuna

    def main(page):
        count = zuna.Text("0")

        def add(e):
            count.value = str(int(count.value) + 1)
            count.update()

        page.add(count, zuna.Button("Add", on_click=add))

    zuna.run(main)

`python3 program.py` then opens the client on it; inside a host the same
line answers the host, and `zuna.run(main, tcp=("127.0.0.1", 8550))` serves
a client started separately.
"""

from .boxes import (Card, Divider, Placeholder, ResponsiveRow, RotatedBox, SafeArea,
                    TransparentPointer, VerticalDivider)
from .control import Control, ControlEvent, ControlList
from .controls import Badge, Button, Checkbox, Column, Container, Icon, Row, Stack, Text, TextField, TextSpan
from .lists import GridView, ListView, PageView, scroll_key
from .packets import Action
from .page import Page, Pagelet, View
from .runner import run
from .server import Server, start_server
from .services import Service, ServiceRegistry, Window, WindowEventType, WindowResizeEdge
from .session import ControlMethodError, Session

__all__ = [
    "Action", "Badge", "Button", "Checkbox", "Column", "Container", "Control",
    "ControlEvent", "ControlList", "ControlMethodError", "CupertinoIcons", "Icon",
    "Icons", "Page", "Pagelet", "Row", "Server", "Session", "Stack", "Text", "TextField", "TextSpan", "View",
    "Window", "run", "start_server",
    "Service", "ServiceRegistry", "WindowEventType", "WindowResizeEdge",
    "Card", "Divider", "Placeholder", "ResponsiveRow", "RotatedBox", "SafeArea",
    "TransparentPointer", "VerticalDivider",
    "GridView", "ListView", "PageView", "scroll_key",
]


def __getattr__(name):
    # The icon constants are ten thousand lines: loaded on first use only.
    if name in ("Icons", "CupertinoIcons"):
        from . import icons
        return getattr(icons, name)
    raise AttributeError(f"module {__name__!r} has no attribute {name!r}")
