"""Listening for clients: every accepted connection gets its own session."""

import asyncio
import http
import logging
import os
import stat

import websockets

from .framing import DEFAULT_MAX_PACKET, FrameError
from .session import Session
from .transport import StreamConnection, WebSocketConnection

log = logging.getLogger("zuna")


def _host_text(host):
    return "[%s]" % host if ":" in host else host


def is_websocket_path(path):
    """Clients connect to "<page path>/ws": "/ws", "/app/ws" and so on."""
    return path.split("?", 1)[0].endswith("/ws")


class Server:
    """A listening endpoint; `address` is what a client connects to."""

    def __init__(self, main, max_packet=DEFAULT_MAX_PACKET):
        self.address = None
        self._main = main
        self._max_packet = max_packet
        self._listener = None
        self._unix_path = None
        self._connections = set()
        self._closed = asyncio.Event()
        # Set once a client has connected: a client that ends before then
        # never reached the program.
        self.connected = asyncio.Event()

    async def _serve(self, connection):
        task = asyncio.current_task()
        self._connections.add(task)
        self.connected.set()
        session = Session(connection, self._main)
        log.info("session %s: client %s connected", session.id, connection.peer)
        try:
            async for packet in connection.packets():
                try:
                    session.handle_packet(packet)
                except Exception:
                    log.exception("session %s: packet handling failed", session.id)
        except FrameError as e:
            log.warning("closing connection from %s: %s", connection.peer, e)
        except (ConnectionError, OSError) as e:
            log.info("connection from %s lost: %s", connection.peer, e)
        finally:
            session.close()
            self._connections.discard(task)
            await connection.close()
            log.info("session %s: client %s disconnected", session.id, connection.peer)

    async def _on_stream(self, reader, writer):
        await self._serve(StreamConnection(reader, writer, self._max_packet))

    async def _on_websocket(self, websocket):
        await self._serve(WebSocketConnection(websocket))

    async def _check_websocket_path(self, path, headers):
        if not is_websocket_path(path):
            return http.HTTPStatus.NOT_FOUND, [], b"Zuna endpoints end in /ws\n"
        return None

    async def listen_tcp(self, host, port):
        self._listener = await asyncio.start_server(self._on_stream, host, port)
        port = self._listener.sockets[0].getsockname()[1]
        self.address = "tcp://%s:%d" % (_host_text(host), port)

    async def listen_unix(self, path):
        try:
            if stat.S_ISSOCK(os.stat(path).st_mode):
                os.unlink(path)     # left behind by an earlier run
        except FileNotFoundError:
            pass
        self._listener = await asyncio.start_unix_server(self._on_stream, path)
        self._unix_path = path
        self.address = path

    async def listen_websocket(self, host, port):
        self._listener = await websockets.serve(
            self._on_websocket, host, port,
            process_request=self._check_websocket_path,
            max_size=self._max_packet)
        port = next(iter(self._listener.sockets)).getsockname()[1]
        self.address = "ws://%s:%d/ws" % (_host_text(host), port)

    async def close(self):
        """Stops listening and ends every session."""
        if self._closed.is_set():
            return
        self._listener.close()
        for task in list(self._connections):
            task.cancel()
        await asyncio.gather(*self._connections, return_exceptions=True)
        await self._listener.wait_closed()
        if self._unix_path is not None:
            try:
                os.unlink(self._unix_path)
            except FileNotFoundError:
                pass
        self._closed.set()

    async def wait_closed(self):
        await self._closed.wait()


async def start_server(main, *, tcp=None, uds=None, ws=None, bridge_port=None,
                       max_packet=DEFAULT_MAX_PACKET, bridge=None):
    """Listens on one endpoint: tcp=(host, port), uds=path, ws=(host, port),
    or answers on the in-process bridge port `bridge_port` of a host (through
    `bridge`, the host's module `pyhost` unless given).

    Port 0 picks a free port; `server.address` shows the real one.
    """
    if sum(x is not None for x in (tcp, uds, ws, bridge_port)) != 1:
        raise ValueError("give exactly one of tcp=(host, port), uds=path, ws=(host, port), "
                         "bridge_port=port")
    if bridge_port is not None:
        from .bridge import start_bridge_server
        return await start_bridge_server(main, bridge_port, bridge)
    server = Server(main, max_packet)
    if tcp is not None:
        await server.listen_tcp(*tcp)
    elif uds is not None:
        await server.listen_unix(os.fspath(uds))
    else:
        await server.listen_websocket(*ws)
    return server
