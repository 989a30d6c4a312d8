"""Serving the client that embeds this program, over the in-process bridge.

When a host runs the program inside its own process, it names the port of
its bridge endpoint in ZUNA_BRIDGE_PORT, and the host's built-in module
`pyhost` carries packets both ways: one bridge message per packet, so there
is no framing. A port has one client at a time; a client that reconnects
over the same endpoint registers again, and each registration after the
first starts a new session, as a new connection would on a socket.
"""

import asyncio
import logging
import os

from .data_channels import BridgeDataChannel
from .session import Session

log = logging.getLogger("zuna")

PORT_VARIABLE = "ZUNA_BRIDGE_PORT"

# How a registerClient packet starts: packet type 0, then the message as a
# two-element array whose action code is 1. Checking these bytes spares
# decoding every packet twice.
_REGISTRATION_START = b"\x00\x92\x01"


def port_from_environment(environ=None):
    """The bridge port the host gave this program, or None outside a host."""
    text = (os.environ if environ is None else environ).get(PORT_VARIABLE, "").strip()
    if not text:
        return None
    try:
        return int(text)
    except ValueError:
        raise ValueError("%s must be a port number, not %r" % (PORT_VARIABLE, text)) from None


def _load_pyhost():
    try:
        import pyhost
        # Not some folder named pyhost that imported as a namespace package.
        pyhost.set_handler
    except (ImportError, AttributeError):
        raise RuntimeError("the in-process bridge needs the host's built-in module "
                           "'pyhost'; outside a host, serve over tcp, uds or ws") from None
    return pyhost


class BridgeConnection:
    """What a session sends through: the client's endpoint on the bridge."""

    def __init__(self, bridge, port):
        self._bridge = bridge
        self.port = port
        self.peer = "inproc://%d" % port

    def send(self, packet):
        if not self._bridge.send(self.port, packet):
            log.debug("bridge port %d is closed: dropping a packet", self.port)

    def open_data_channel(self, channel_id, name=None):
        """A data channel is an endpoint of its own; its port is the id."""
        return BridgeDataChannel(self._bridge, asyncio.get_running_loop(), channel_id, name)


class BridgeServer:
    """Answers the client on one bridge port; `address` is "inproc://<port>".

    The bridge calls the handler on a thread of its own; packets are handed
    to this loop in the order they came and handled there, like those of a
    socket connection.
    """

    def __init__(self, main, port, bridge=None):
        self._main = main
        self._bridge = bridge if bridge is not None else _load_pyhost()
        self._loop = asyncio.get_running_loop()
        self._connection = BridgeConnection(self._bridge, port)
        self._session = None
        self._closed = asyncio.Event()
        self.address = self._connection.peer

    def start(self):
        self._listen(self._connection.port)
        add = getattr(self._bridge, "add_session_restart_handler", None)
        if add is not None:
            add(self._on_restart)

    def _listen(self, port):
        if not self._bridge.set_handler(port, self._on_message):
            raise ConnectionError("no client endpoint has bridge port %d" % port)

    # -- bridge thread ----------------------------------------------------------

    def _on_message(self, data):
        try:
            self._loop.call_soon_threadsafe(self._on_packet, data)
        except RuntimeError:
            pass    # the loop has ended; so has serving

    def _on_restart(self, ports):
        port = ports.get("protocol")
        if port is not None:
            try:
                self._loop.call_soon_threadsafe(self._move, port)
            except RuntimeError:
                pass

    # -- this loop -------------------------------------------------------------

    def _on_packet(self, packet):
        if self._closed.is_set():
            return
        session = self._session
        if session is None or (session.page is not None
                               and packet[:3] == _REGISTRATION_START):
            session = self._new_session()
        try:
            session.handle_packet(packet)
        except Exception:
            log.exception("session %s: packet handling failed", session.id)

    def _new_session(self):
        self._end_session()
        self._session = Session(self._connection, self._main)
        log.info("session %s: client on %s", self._session.id, self.address)
        return self._session

    def _end_session(self):
        if self._session is not None:
            self._session.close()
            log.info("session %s ended", self._session.id)
            self._session = None

    def _move(self, port):
        """The client side started over with a new endpoint."""
        if self._closed.is_set() or port == self._connection.port:
            return
        self._bridge.remove_handler(self._connection.port)
        self._end_session()
        self._connection = BridgeConnection(self._bridge, port)
        self.address = self._connection.peer
        self._listen(port)
        log.info("bridge moved to %s", self.address)

    async def close(self):
        """Stops answering and ends the session."""
        if self._closed.is_set():
            return
        self._closed.set()
        self._bridge.remove_handler(self._connection.port)
        remove = getattr(self._bridge, "remove_session_restart_handler", None)
        if remove is not None:
            remove(self._on_restart)
        self._end_session()

    async def wait_closed(self):
        await self._closed.wait()


async def start_bridge_server(main, port, bridge=None):
    """Answers on bridge `port` through `bridge` (the module `pyhost` unless given)."""
    server = BridgeServer(main, port, bridge)
    server.start()
    return server
