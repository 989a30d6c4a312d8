"""A small stand-in for the UI client, for session tests over real connections."""

import asyncio
import contextlib

import websockets
from patch_applier import ClientTree

import zuna
from zuna.framing import FrameDecoder, frame
from zuna.packets import Action, decode_packet, encode_message


class _Stream:
    def __init__(self, reader, writer):
        self.reader, self.writer = reader, writer
        self.decoder = FrameDecoder()
        self.ready = []

    def send(self, packet):
        self.writer.write(frame(packet))

    def send_bytes(self, data):
        self.writer.write(data)

    async def receive(self):
        while not self.ready:
            chunk = await self.reader.read(65536)
            if not chunk:
                raise ConnectionError("server closed the connection")
            self.ready += self.decoder.feed(chunk)
        return self.ready.pop(0)

    async def close(self):
        self.writer.close()


class _WebSocket:
    def __init__(self, ws):
        self.ws = ws

    def send(self, packet):
        asyncio.ensure_future(self.ws.send(packet))

    async def receive(self):
        return await self.ws.recv()

    async def close(self):
        await self.ws.close()


class TestClient:
    __test__ = False

    def __init__(self, channel):
        self.channel = channel
        self.tree = ClientTree()

    @classmethod
    async def connect(cls, address):
        if address.startswith("tcp://"):
            host, port = address[len("tcp://"):].rsplit(":", 1)
            return cls(_Stream(*await asyncio.open_connection(host.strip("[]"), int(port))))
        if address.startswith("ws://"):
            return cls(_WebSocket(await websockets.connect(address)))
        return cls(_Stream(*await asyncio.open_unix_connection(address)))

    def send(self, action, body):
        self.channel.send(encode_message(action, body))

    def send_packet(self, packet):
        self.channel.send(packet)

    async def receive(self, timeout=3.0):
        """The next message; patches are applied to the client copy on the way."""
        message = decode_packet(await asyncio.wait_for(self.channel.receive(), timeout))
        if message.action == Action.PATCH_CONTROL:
            self.tree.apply(message.body["id"], message.body["patch"])
        return message

    async def expect(self, action, timeout=3.0):
        message = await self.receive(timeout)
        assert message.action == action, "expected %s, got %r" % (action.name, message)
        return message.body

    async def register(self):
        self.send(Action.REGISTER_CLIENT, {"session_id": None, "page_name": "",
                                           "page": self.tree.registration_page()})
        reply = await self.expect(Action.REGISTER_CLIENT)
        self.tree.merge(self.tree.page, reply["page_patch"])
        return reply

    def event(self, target, name, data=None):
        self.send(Action.CONTROL_EVENT, {"target": target, "name": name, "data": data})

    def find(self, control_type):
        return next(c for c in self.tree.controls() if c.type == control_type)

    async def close(self):
        await self.channel.close()


@contextlib.asynccontextmanager
async def connected(main, **where):
    """A server for `main` (TCP on a free port unless told) and a client on it."""
    server = await zuna.start_server(main, **(where or {"tcp": ("127.0.0.1", 0)}))
    client = await TestClient.connect(server.address)
    try:
        yield client
    finally:
        await client.close()
        await server.close()
