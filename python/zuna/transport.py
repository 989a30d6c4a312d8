"""Connections that carry packets: byte streams with length prefixes, and WebSockets.

Both offer the same small surface to a session: `send(packet)` (never
blocks), `packets()` (async iterator of received packets), `close()`.
"""

import asyncio
import logging

import websockets

from .framing import DEFAULT_MAX_PACKET, FrameDecoder, frame

log = logging.getLogger("zuna")

_READ_SIZE = 65536


class StreamConnection:
    """A TCP or Unix-domain socket connection."""

    def __init__(self, reader, writer, max_packet=DEFAULT_MAX_PACKET):
        self._reader = reader
        self._writer = writer
        self._max_packet = max_packet
        peer = writer.get_extra_info("peername")
        self.peer = "%s:%s" % peer[:2] if isinstance(peer, tuple) else (peer or "local socket")

    def send(self, packet):
        if not self._writer.is_closing():
            self._writer.write(frame(packet))

    async def packets(self):
        decoder = FrameDecoder(self._max_packet)
        while True:
            chunk = await self._reader.read(_READ_SIZE)
            if not chunk:
                return
            for packet in decoder.feed(chunk):
                yield packet

    async def close(self):
        self._writer.close()
        try:
            await self._writer.wait_closed()
        except (ConnectionError, OSError):
            pass


class WebSocketConnection:
    """A WebSocket connection: one binary message per packet."""

    def __init__(self, websocket):
        self._ws = websocket
        self.peer = "%s:%s" % websocket.remote_address[:2] \
            if websocket.remote_address else "websocket"
        # WebSocket sends are coroutines; one writer task keeps them in order
        # and lets `send` stay synchronous like the stream connection's.
        self._outgoing = asyncio.Queue()
        self._writer = asyncio.get_running_loop().create_task(self._write_loop())

    def send(self, packet):
        self._outgoing.put_nowait(packet)

    async def _write_loop(self):
        try:
            while True:
                await self._ws.send(await self._outgoing.get())
        except websockets.ConnectionClosed:
            pass

    async def packets(self):
        try:
            async for message in self._ws:
                if isinstance(message, bytes):
                    yield message
                else:
                    log.warning("dropping text WebSocket message from %s", self.peer)
        except websockets.ConnectionClosedError:
            return

    async def close(self):
        self._writer.cancel()
        await self._ws.close()
