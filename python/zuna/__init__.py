"""Zuna: write the client's user interface as Python objects.

    import zuna

    def main(page):
        count = zuna.Text("0")

        def add(e):
            count.value = str(int(count.value) + 1)
            count.update()

        page.add(count, zuna.Container(zuna.Text("Add"), ink=True, on_click=add, padding=12))

    zuna.run(main)

`python3 program.py` then opens the client on it; inside a host the same
line answers the host, and `zuna.run(main, tcp=("127.0.0.1", 8550))` serves
a client started separately.
"""

from . import generated
from .control import Control, ControlEvent, ControlList, UnknownPropertyError
from .generated import *  # noqa: F401,F403  (every declared control and enumeration)
from .lists import scroll_key
from .packets import Action
from .page import Page, Pagelet, View
from .raw_image import RawImage
from .runner import run
from .server import Server, start_server
from .services import Service, ServiceRegistry, Window, WindowEventType, WindowResizeEdge
from .session import ControlMethodError, Session

__all__ = sorted(set(generated.__all__) - {"CONTROLS"}) + [
    "Action", "Control", "ControlEvent", "ControlList", "ControlMethodError", "CupertinoIcons",
    "Icons", "Server", "Service", "ServiceRegistry", "Session", "UnknownPropertyError", "Window",
    "WindowEventType", "WindowResizeEdge", "run", "scroll_key", "start_server",
]


def __getattr__(name):
    # The icon constants are ten thousand lines: loaded on first use only.
    if name in ("Icons", "CupertinoIcons"):
        from . import icons
        return getattr(icons, name)
    raise AttributeError(f"module {__name__!r} has no attribute {name!r}")
