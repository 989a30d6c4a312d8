"""Data channels: numbered streams of raw byte messages beside the protocol.

The client opens them (a RawImage opens one for its frames) and tells the
program the channel's id in a control event. Over a socket or WebSocket the
messages travel inside the protocol connection as data frames; inside a host
each channel is a bridge endpoint of its own, whose port is the id.
"""

import asyncio
import logging
import struct

from .packets import encode_data_frame

log = logging.getLogger("zuna")


class DataChannel:
    """One open channel. `send` hands bytes over; `receive` waits for the next
    message from the client. Everything runs on the session's loop."""

    def __init__(self, channel_id, name=None):
        self.id = channel_id
        self.name = name
        self.closed = False
        self._incoming = asyncio.Queue()

    def send(self, data):
        """Sends one message; False once the channel is closed."""
        if self.closed:
            return False
        return self._send(bytes(data))

    async def receive(self):
        """The next message from the client; ConnectionError once closed."""
        message = await self._incoming.get()
        if message is None:
            raise ConnectionError("data channel %d is closed" % self.id)
        return message

    def _deliver(self, message):
        if not self.closed:
            self._incoming.put_nowait(bytes(message))

    def close(self):
        """Stops sending and receiving; waiting receivers fail. Idempotent."""
        if self.closed:
            return
        self.closed = True
        self._incoming.put_nowait(None)
        self._closed()

    def _send(self, data):
        raise NotImplementedError

    def _closed(self):
        pass


class MuxedDataChannel(DataChannel):
    """Messages as data frames on the session's own connection."""

    def __init__(self, session, channel_id, name=None):
        super().__init__(channel_id, name)
        self._session = session

    def _send(self, data):
        self._session._send_raw(encode_data_frame(self.id, data))
        return True

    def _closed(self):
        self._session._data_channels.pop(self.id, None)


class BridgeDataChannel(DataChannel):
    """Messages on a bridge endpoint of the channel's own (port = id)."""

    def __init__(self, bridge, loop, channel_id, name=None):
        super().__init__(channel_id, name)
        self._bridge = bridge
        self._loop = loop
        if not bridge.set_handler(channel_id, self._on_message):
            raise ConnectionError("no client endpoint has bridge port %d" % channel_id)

    def _on_message(self, data):
        # Called on the bridge's thread.
        try:
            self._loop.call_soon_threadsafe(self._deliver, data)
        except RuntimeError:
            pass    # the loop has ended

    def _send(self, data):
        return bool(self._bridge.send(self.id, data))

    def _closed(self):
        self._bridge.remove_handler(self.id)


OPCODE_ENCODED = 1
OPCODE_CLEAR = 3
OPCODE_RAW = 4
ACKNOWLEDGEMENT = b"\xff"
_SIZE = struct.Struct("<II")


class FrameChannel:
    """Feeds a RawImage: each frame is sent, then awaited until the client
    acknowledges it, so a program that awaits each call never runs ahead of
    what the client shows. Calls made together go out one after another."""

    def __init__(self, channel):
        self.channel = channel
        self._turn = asyncio.Lock()

    @property
    def id(self):
        return self.channel.id

    async def send_frame(self, encoded, timeout=10):
        """Shows an encoded picture (PNG, JPEG, ... bytes)."""
        await self._send(bytes([OPCODE_ENCODED]) + bytes(encoded), timeout)

    async def send_rgba(self, width, height, pixels, timeout=10):
        """Shows width × height pixels of 4 bytes each (red, green, blue, alpha)."""
        pixels = bytes(pixels)
        if width <= 0 or height <= 0 or len(pixels) != width * height * 4:
            raise ValueError("send_rgba needs width * height * 4 = %d bytes, got %d"
                             % (max(width, 0) * max(height, 0) * 4, len(pixels)))
        await self._send(bytes([OPCODE_RAW]) + _SIZE.pack(width, height) + pixels, timeout)

    async def clear(self, timeout=10):
        """Shows no picture."""
        await self._send(bytes([OPCODE_CLEAR]), timeout)

    async def _send(self, message, timeout):
        async with self._turn:
            if not self.channel.send(message):
                raise ConnectionError("frame channel %d is closed" % self.channel.id)
            while True:
                reply = await asyncio.wait_for(self.channel.receive(), timeout)
                if reply == ACKNOWLEDGEMENT:
                    return
                log.debug("frame channel %d: ignoring %r", self.channel.id, reply[:8])

    def close(self):
        self.channel.close()
