"""A RawImage's frame channel: opened by the client's event, over the bridge
(an endpoint of its own) or inside a socket connection (data frames); each
frame waits for the client's acknowledgement."""

import asyncio

import pytest
from conftest import run_async
from fake_pyhost import FakePyhost
from zuna_client import TestClient, connected

import zuna
from zuna.packets import DataFrame, decode_packet, encode_data_frame

ACK = b"\xff"


def program(results):
    async def main(page):
        image = zuna.RawImage(fit="contain")
        page.add(image)
        channel = await image.wait_frame_channel()
        results.append(("open", channel.id))
        await channel.send_frame(b"PNG-BYTES")
        results.append("frame acknowledged")
        await channel.send_rgba(1, 1, b"\x01\x02\x03\x04")
        results.append("rgba acknowledged")
        with pytest.raises(ValueError):
            await channel.send_rgba(2, 2, b"\x00" * 15)
        await channel.clear()
        results.append("cleared")
    return main


async def exchange(receive, acknowledge, results):
    """Plays the client's side: takes each frame, then acknowledges it."""
    seen = []
    for _ in range(3):
        seen.append(await receive())
        # Nothing more arrives before the acknowledgement.
        with pytest.raises(asyncio.TimeoutError):
            await asyncio.wait_for(receive(), 0.1)
        acknowledge()
    for _ in range(50):
        if "cleared" in results:
            break
        await asyncio.sleep(0.02)
    return seen


EXPECTED = [b"\x01PNG-BYTES", b"\x04\x01\x00\x00\x00\x01\x00\x00\x00\x01\x02\x03\x04", b"\x03"]


@run_async
async def test_frames_over_a_bridge_endpoint_of_their_own():
    results = []
    bridge = FakePyhost()
    client = TestClient(bridge.open_port(7))
    server = await zuna.start_server(program(results), bridge_port=7, bridge=bridge)
    try:
        await client.register()
        await client.expect(zuna.Action.PATCH_CONTROL)
        frames = bridge.open_port(42)
        client.event(client.find("RawImage").id, "data_channel_open", {"channel_name": "frames", "channel_id": 42})
        seen = await exchange(frames.receive, lambda: frames.send(ACK), results)
    finally:
        await server.close()
    assert seen == EXPECTED
    assert results == [("open", 42), "frame acknowledged", "rgba acknowledged", "cleared"]


@run_async
async def test_frames_inside_the_socket_connection():
    results = []
    async with connected(program(results)) as client:
        await client.register()
        await client.expect(zuna.Action.PATCH_CONTROL)
        client.event(client.find("RawImage").id, "data_channel_open", {"channel_name": "frames", "channel_id": 3})

        async def receive():
            packet = decode_packet(await client.channel.receive())
            assert isinstance(packet, DataFrame) and packet.channel == 3
            return packet.payload

        seen = await exchange(receive, lambda: client.send_packet(encode_data_frame(3, ACK)), results)
        # Frames for a channel that is not open are dropped, the session goes on.
        client.send_packet(encode_data_frame(99, ACK))
    assert seen == EXPECTED
    assert results == [("open", 3), "frame acknowledged", "rgba acknowledged", "cleared"]


def test_a_channel_closes_once_and_then_refuses_to_send():
    class Session:
        _data_channels = {}
        sent = []

        def _send_raw(self, packet):
            self.sent.append(packet)

    from zuna.data_channels import MuxedDataChannel
    session = Session()
    channel = MuxedDataChannel(session, 5)
    session._data_channels[5] = channel
    assert channel.send(b"x")
    channel.close()
    channel.close()
    assert not channel.send(b"y")
    assert session.sent == [encode_data_frame(5, b"x")]
    assert 5 not in session._data_channels
