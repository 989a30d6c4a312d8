"""Order windows: the host's own windows for single sales and purchase orders.

Inside `kovira` the executable exports six functions; this module binds them
with ctypes. A window is opened hidden and announces the bridge port of its
client; the program then serves that client a page of its own and accepts
the window, or refuses it (the window then goes away):

    windows = OrderWindows()
    window = await windows.open(7)      # waits until the window announced itself
    await window.accept(order_main)     # order_main(page), like a program's main
    window.present()
    await window.closed()               # the user closed it

Ids are chosen by the program and are greater than 0; an id can be opened
again once its window has closed.
"""

import asyncio
import ctypes
import logging

from .server import start_server

log = logging.getLogger("zuna")

READY, CLOSED, OPEN_FAILED = 1, 2, 3

# void callback(uint32 event, int64 id, int64 value)
_Callback = ctypes.CFUNCTYPE(None, ctypes.c_uint32, ctypes.c_int64, ctypes.c_int64)

_SIGNATURES = {
    "KoviraOpenOrderWindow": ([ctypes.c_int64], ctypes.c_int32),
    "KoviraPresentOrderWindow": ([ctypes.c_int64], ctypes.c_int32),
    "KoviraFocusOrderWindow": ([ctypes.c_int64], ctypes.c_int32),
    "KoviraOrderWindowReady": ([ctypes.c_int64, ctypes.c_int32], ctypes.c_int32),
    "KoviraSetWindowCallback": ([_Callback], None),
    "KoviraWindowHandle": ([ctypes.c_int64], ctypes.c_void_p),
}


class OrderWindowError(RuntimeError):
    """The host could not open, or did not take a command for, an order window."""


def _bind(library):
    """The host's exports; the running executable's own unless given."""
    if library is None:
        library = ctypes.CDLL(None)
    try:
        for name, (arguments, result) in _SIGNATURES.items():
            function = getattr(library, name)
            function.argtypes = arguments
            function.restype = result
    except AttributeError:
        raise OrderWindowError("order windows need the kovira host: %s is not exported "
                               "by this process" % name) from None
    return library


class OrderWindow:
    """One order window, from its announcement until it closes."""

    def __init__(self, windows, id):
        self._windows = windows
        self.id = id
        self.port = None
        self._announced = windows._loop.create_future()
        self._closed = asyncio.Event()
        self._server = None

    @property
    def handle(self):
        """The window's native handle, or None once it is gone."""
        return self._windows._lib.KoviraWindowHandle(self.id)

    async def accept(self, main):
        """Serves `main(page)` to the window's client, then lets it connect."""
        self._server = await start_server(main, bridge_port=self.port)
        if not self._windows._lib.KoviraOrderWindowReady(self.id, 1):
            await self._stop_serving()
            raise OrderWindowError("order window %d: the host is gone" % self.id)

    def refuse(self):
        """The client is told the window is unavailable, and the window goes."""
        return bool(self._windows._lib.KoviraOrderWindowReady(self.id, 0))

    def present(self):
        """Onto its screen's work area, shown and in front."""
        return bool(self._windows._lib.KoviraPresentOrderWindow(self.id))

    def focus(self):
        """Restored if minimised, and in front."""
        return bool(self._windows._lib.KoviraFocusOrderWindow(self.id))

    @property
    def is_closed(self):
        return self._closed.is_set()

    async def closed(self):
        """Returns once the window has closed, by the user or otherwise."""
        await self._closed.wait()

    async def _stop_serving(self):
        if self._server is not None:
            server, self._server = self._server, None
            await server.close()

    def _on_closed(self):
        self._closed.set()
        if not self._announced.done():
            self._announced.set_exception(OrderWindowError("order window %d closed" % self.id))
        asyncio.ensure_future(self._stop_serving())


class OrderWindows:
    """The host's order windows. Make one, inside the program's event loop."""

    def __init__(self, library=None):
        self._lib = _bind(library)
        self._loop = asyncio.get_running_loop()
        self._windows = {}
        # Kept referenced: the host holds nothing but the function pointer.
        self._callback = _Callback(self._on_event)
        self._lib.KoviraSetWindowCallback(self._callback)
        #: Called with the id of every window that closed.
        self.on_closed = None

    def get(self, id):
        """The open window with that id, or None."""
        return self._windows.get(id)

    async def open(self, id, timeout=30):
        """Opens a hidden window and waits for it to announce its client."""
        if id <= 0:
            raise ValueError("order window ids are greater than 0, not %r" % id)
        if id in self._windows:
            raise OrderWindowError("order window %d is already open" % id)
        window = OrderWindow(self, id)
        self._windows[id] = window
        if not self._lib.KoviraOpenOrderWindow(id):
            del self._windows[id]
            raise OrderWindowError("order window %d: the host did not take the command" % id)
        try:
            await asyncio.wait_for(asyncio.shield(window._announced), timeout)
        except asyncio.TimeoutError:
            window.refuse()
            raise OrderWindowError("order window %d did not announce itself in %s s" % (id, timeout)) from None
        return window

    # -- the host's main thread -------------------------------------------------

    def _on_event(self, event, id, value):
        try:
            self._loop.call_soon_threadsafe(self._dispatch, event, id, value)
        except RuntimeError:
            pass    # the program's loop has ended

    # -- the program's loop -------------------------------------------------------

    def _dispatch(self, event, id, value):
        window = self._windows.get(id)
        if window is None:
            log.debug("order window %d: event %d for no open window", id, event)
            return
        if event == READY:
            window.port = value
            if not window._announced.done():
                window._announced.set_result(value)
        elif event == OPEN_FAILED:
            del self._windows[id]
            window._announced.set_exception(OrderWindowError("order window %d could not be opened" % id))
        elif event == CLOSED:
            del self._windows[id]
            window._on_closed()
            if self.on_closed is not None:
                self.on_closed(id)
