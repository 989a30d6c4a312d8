"""The page (id 1), its window (id 2), its views and its services."""

from .generated import page as declared
from .services import ServiceRegistry, Window

PAGE_ID = 1
WINDOW_ID = 2


# View and Pagelet are the declared classes as they are; the page adds its
# session, its services and the first view's shortcuts.
View = declared.View
Pagelet = declared.Pagelet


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
