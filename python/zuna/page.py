"""The page (id 1), its window (id 2), its views and its services."""

from .control import Control
from .generated import page as declared
from .services import ServiceRegistry, Window

PAGE_ID = 1
WINDOW_ID = 2


# View and Pagelet are the declared classes as they are; the page adds its
# session, its services and the first view's shortcuts.
View = declared.View
Pagelet = declared.Pagelet


class _ControlList(Control):
    """A list of controls the top view shows over its body; read by the
    view, never built itself."""

    _child_lists = ("controls",)
    _part = True


class Overlay(_ControlList):
    """The page's floating controls (its "_overlay"); they may be placed
    with left, top, right and bottom."""

    _type = "Overlay"

    def __init__(self):
        super().__init__()
        self._set("_internals", {"host_positioned": True})


class Dialogs(_ControlList):
    """The page's dialogs (its "_dialogs"), over the floating controls."""

    _type = "Dialogs"


class Page(declared.Page):
    """Root of a session's control tree, created when the client registers.

    The client always sends the page's "route_change", "resize",
    "media_change" and similar events; they reach a handler when one is set
    (`page.on_resize = ...`) and are otherwise ignored. "locale_change" is
    sent only while `on_locale_change` is set; its data holds "locales", the
    system's preferred locales as {"language_code", "country_code",
    "script_code"} maps.

    Shell properties besides the theme ones: `theme_animation_style` (how a
    theme change fades, {"duration": ms, "curve": name}; 200 ms linear when
    unset), `show_semantics_debugger` (outlines what assistive technology is
    told), `enable_screenshots` (needed by the capture methods).
    """

    def __init__(self, session):
        super().__init__()
        self._session = session
        self._id = PAGE_ID
        session._index[PAGE_ID] = self
        window = Window()
        window._id = WINDOW_ID
        session._index[WINDOW_ID] = window
        self.window = window
        self.views.append(View(route="/"))
        # Both from the start: the top view looks for them when it is built.
        self._set("_overlay", Overlay())
        self._set("_dialogs", Dialogs())

    @classmethod
    def from_client(cls, session, info):
        """The page as the client describes it in its registration."""
        page = cls(session)
        for name, value in info.items():
            if not isinstance(name, str) or value is None:
                continue
            if name == "window":
                if isinstance(value, dict):
                    page.window._props.update(
                        (k, v) for k, v in value.items()
                        if isinstance(k, str) and v is not None)
            elif name not in cls._child_lists:
                # Client values are plain data; no need to vet them.
                page._props[name] = value
        return page

    @property
    def session(self):
        return self._session

    @property
    def services(self):
        """The page's service controls (see zuna.Service); the registry that
        holds them is made on first use."""
        registry = self._props.get("_services")
        if registry is None:
            registry = ServiceRegistry()
            self._set("_services", registry)
        return registry.services

    @property
    def controls(self):
        """The controls of the first view."""
        if not self.views:
            raise IndexError("the page has no views")
        return self.views[0].controls

    @controls.setter
    def controls(self, controls):
        if not self.views:
            raise IndexError("the page has no views")
        self.views[0].controls = controls

    @property
    def overlay(self):
        """Controls floating over the top view, a list that records its own
        changes; position them with left, top, right and bottom."""
        return self._props["_overlay"].controls

    def open(self, dialog):
        """Shows a dialog or a message (AlertDialog, SnackBar and the like):
        adds it to the page's dialogs when it is not there yet, sets its
        `open` and sends the change.
        The dialog stays in the list when it closes, ready to open again."""
        dialogs = self._props["_dialogs"].controls
        if not any(d is dialog for d in dialogs):
            dialogs.append(dialog)
        # A message the client marked as gone shows nothing until reset.
        if "_dismissed" in dialog._properties:
            dialog._set("_dismissed", False)
        dialog.open = True
        self.update()

    def close(self, dialog):
        """Closes a dialog that `open` showed; its "dismiss" follows."""
        dialog.open = False
        self.update()

    def add(self, *controls):
        """Appends controls to the first view and sends the change."""
        self.controls.extend(controls)
        self.update()

    async def take_screenshot(self, delay=20, pixel_ratio=None, timeout=30):
        """PNG bytes of the page after `delay` milliseconds; None unless
        `enable_screenshots` is set and the page is on screen."""
        args = {"delay": delay}
        if pixel_ratio is not None:
            args["pixel_ratio"] = pixel_ratio
        return await self.invoke_method("take_screenshot", args, timeout=timeout)

    async def take_animation(self, frame_delays_ms=(), pixel_ratio=None, timeout=30):
        """A list of PNG frames, one after each delay (milliseconds, waited in
        turn); shorter when the page goes or a frame cannot be captured.
        None unless `enable_screenshots` is set."""
        args = {"frame_delays_ms": list(frame_delays_ms)}
        if pixel_ratio is not None:
            args["pixel_ratio"] = pixel_ratio
        return await self.invoke_method("take_animation", args, timeout=timeout)

    async def push_route(self, route):
        """Moves the client to `route`, which comes back as "route_change"."""
        await self.invoke_method("push_route", {"route": route})
