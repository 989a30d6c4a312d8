"""Non-visual controls: the desktop window and the page's services.

A service control has no look of its own: the client pairs it with a service
object that does the work (drives the window, reads the clipboard, ...).
The window is always there, as `page.window`; other services are listed in
`page.services`:

    clipboard = zuna.Clipboard()
    page.services.append(clipboard)
    page.update()
    text = await clipboard.get()

The typed service classes (Clipboard, SharedPreferences, StoragePaths,
FilePicker, UrlLauncher) are generated from their declarations with their
methods; `Service("Type")` with `invoke_method` reaches any other.

A service control hidden with `visible = False`, or taken out of the list,
loses its service object on the client; putting it back makes a new one.
"""

import uuid

from .control import Control
from .generated.enums import WindowResizeEdge  # noqa: F401  (start_resizing's edges)


class Service(Control):
    """Base of the non-visual controls served by the client.

    Subclasses name their type (`_type = "Clipboard"`) and wrap their methods
    around `invoke_method`; `Service("Type")` serves any other.
    """


class ServiceRegistry(Control):
    """The page's list of services (its "_services" property).

    Its "uid" tells the client which registry it is: a new registry, or a new
    uid, makes the client create every service anew.
    """

    _type = "ServiceRegistry"
    _child_lists = ("_services",)
    # Read by the page's service registry on the client, never built.
    _part = True

    def __init__(self, services=None):
        super().__init__()
        self._set("_internals", {"uid": uuid.uuid4().hex})
        if services:
            self.services.extend(services)

    @property
    def services(self):
        """The service controls, a list that records its own changes."""
        return self._props["_services"]


class WindowEventType:
    """The "type" of a window's "event" (`page.window.on_event`)."""

    CLOSE = "close"
    FOCUS = "focus"
    BLUR = "blur"
    MAXIMIZE = "maximize"
    UNMAXIMIZE = "unmaximize"
    MINIMIZE = "minimize"
    RESTORE = "restore"
    RESIZED = "resized"
    MOVED = "moved"
    ENTER_FULL_SCREEN = "enter-full-screen"
    LEAVE_FULL_SCREEN = "leave-full-screen"
    DOCKED = "docked"
    UNDOCKED = "undocked"
    SHOW = "show"
    HIDE = "hide"


# The window's properties: what the program sets, and for the first group
# also what the client reports back whenever the window changes.
WINDOW_STATE_PROPERTIES = (
    "maximized", "minimized", "full_screen", "always_on_top", "focused", "visible",
    "width", "height", "top", "left", "opacity",
)
WINDOW_PROPERTIES = WINDOW_STATE_PROPERTIES + (
    "bgcolor", "min_width", "min_height", "max_width", "max_height", "aspect_ratio",
    "brightness", "minimizable", "maximizable", "alignment", "badge_label", "icon",
    "shadow", "resizable", "movable", "always_on_bottom", "prevent_close",
    "title_bar_hidden", "title_bar_buttons_hidden", "frameless", "progress_bar",
    "skip_task_bar", "ignore_mouse_events",
)


class Window(Service):
    """The desktop window that shows the page: `page.window` (id 2).

    Set its properties and update to change the window:

        page.window.width, page.window.height = 1024, 768
        page.window.prevent_close = True
        page.update()

    Sizes and positions ("width", "height", "top", "left", "min_width",
    "min_height", "max_width", "max_height") are logical pixels; "opacity"
    0-1; "aspect_ratio" width / height; "bgcolor" a colour; "alignment" where
    on its screen; "brightness" "light" or "dark" (the title bar);
    "progress_bar" 0-1 on the task bar (None removes it); "badge_label" a
    text on the task bar icon; "icon" an asset path. Flags: "maximized",
    "minimized", "full_screen", "always_on_top", "always_on_bottom",
    "focused", "visible", "minimizable", "maximizable", "resizable",
    "movable", "shadow", "prevent_close", "title_bar_hidden",
    "title_bar_buttons_hidden", "frameless", "skip_task_bar",
    "ignore_mouse_events". The page's "title" is the window's title.

    The client keeps the state properties (see WINDOW_STATE_PROPERTIES) up
    to date as the user moves, resizes, minimises or focuses the window.
    `on_event` receives every window event, its type in `e.data["type"]`
    (see WindowEventType). With "prevent_close" a close request only sends
    the "close" event: call `destroy()` to close anyway.
    """

    _type = "Window"

    async def wait_until_ready_to_show(self):
        """Waits until the window can be shown."""
        await self.invoke_method("wait_until_ready_to_show")

    async def to_front(self):
        """Shows the window and brings it to the front."""
        await self.invoke_method("to_front")

    async def center(self):
        """Centres the window on its screen, after pending changes."""
        await self.invoke_method("center")

    async def close(self):
        """Asks the window to close; "prevent_close" still holds."""
        await self.invoke_method("close")

    async def destroy(self):
        """Closes the window even when "prevent_close" is set."""
        await self.invoke_method("destroy")

    async def start_dragging(self):
        """Moves the window with the mouse button that is down now."""
        await self.invoke_method("start_dragging")

    async def start_resizing(self, edge):
        """Resizes the window from an edge or corner (WindowResizeEdge)
        with the mouse button that is down now."""
        await self.invoke_method("start_resizing", {"edge": edge})
