"""A stand-in for the host's built-in module `pyhost`, for tests without a host.

Like the real one, it calls handlers on a thread of its own, in order, and
refuses sends to ports the client side has not opened.
"""

import asyncio
import queue
import threading


class FakePyhost:
    """Made inside the test's event loop, which plays the client's loop."""

    def __init__(self):
        self._loop = asyncio.get_running_loop()
        self._handlers = {}
        self._restart_handlers = []
        self._open = {}                # port -> asyncio.Queue of the client side
        self._work = queue.Queue()
        threading.Thread(target=self._deliver, daemon=True).start()

    # -- the client side ---------------------------------------------------------

    def open_port(self, port):
        """An endpoint; returns the channel a TestClient talks through."""
        self._open[port] = asyncio.Queue()
        return _Channel(self, port)

    def client_send(self, port, packet):
        """The endpoint's send: False while no handler is registered."""
        if port not in self._handlers:
            return False
        self._work.put((self._handlers[port], bytes(packet)))
        return True

    def signal_session(self, ports):
        for handler in list(self._restart_handlers):
            self._work.put((handler, dict(ports)))

    def _deliver(self):
        while True:
            handler, argument = self._work.get()
            handler(argument)

    # -- the module's functions ----------------------------------------------------

    def send(self, port, data):
        received = self._open.get(port)
        if received is None:
            return False
        self._loop.call_soon_threadsafe(received.put_nowait, bytes(data))
        return True

    def set_handler(self, port, handler):
        if port not in self._open:
            return False
        self._handlers[port] = handler
        return True

    def remove_handler(self, port):
        self._handlers.pop(port, None)

    def add_session_restart_handler(self, handler):
        self._restart_handlers.append(handler)

    def remove_session_restart_handler(self, handler):
        self._restart_handlers.remove(handler)


class _Channel:
    def __init__(self, bridge, port):
        self.bridge, self.port = bridge, port

    def send(self, packet):
        assert self.bridge.client_send(self.port, packet), "no Python handler on the port"

    async def receive(self):
        return await self.bridge._open[self.port].get()

    async def close(self):
        pass
