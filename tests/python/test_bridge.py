"""The framework answering a host's client over the in-process bridge."""

import asyncio

import pytest
from conftest import run_async
from fake_pyhost import FakePyhost
from zuna_client import TestClient

import zuna
from zuna.bridge import port_from_environment
from zuna.packets import Action
from zuna.runner import serving_arguments


def main(page):
    page.add(zuna.Text("served"))


async def serve(bridge, port=7):
    client = TestClient(bridge.open_port(port))
    server = await zuna.start_server(main, bridge_port=port, bridge=bridge)
    return server, client


@run_async
async def test_registers_and_patches_over_the_bridge():
    bridge = FakePyhost()
    server, client = await serve(bridge)
    try:
        assert server.address == "inproc://7"
        await client.register()
        await client.expect(Action.PATCH_CONTROL)
        assert client.find("Text").props["value"] == "served"
    finally:
        await server.close()
    assert not bridge.client_send(7, b"\x00"), "closing removes the handler"


@run_async
async def test_each_registration_after_the_first_starts_a_new_session():
    bridge = FakePyhost()
    server, client = await serve(bridge)
    try:
        first = await client.register()
        await client.expect(Action.PATCH_CONTROL)
        # The client reconnects over the same endpoint and registers again.
        client.tree = type(client.tree)()
        second = await client.register()
        await client.expect(Action.PATCH_CONTROL)
        assert second["session_id"] != first["session_id"]
        assert client.find("Text").props["value"] == "served"
    finally:
        await server.close()


@run_async
async def test_a_session_restart_moves_to_the_new_protocol_port():
    bridge = FakePyhost()
    server, old = await serve(bridge, 7)
    try:
        await old.register()
        new = TestClient(bridge.open_port(9))
        bridge.signal_session({"protocol": 9, "exit": 10})
        for _ in range(100):
            if server.address == "inproc://9":
                break
            await asyncio.sleep(0.01)
        assert server.address == "inproc://9"
        assert not bridge.client_send(7, b"\x00")
        await new.register()
        await new.expect(Action.PATCH_CONTROL)
    finally:
        await server.close()


@run_async
async def test_a_port_without_a_client_endpoint_is_an_error():
    with pytest.raises(ConnectionError, match="bridge port 5"):
        await zuna.start_server(main, bridge_port=5, bridge=FakePyhost())


@pytest.mark.parametrize("arguments, environ, expected", [
    (dict(tcp=("127.0.0.1", 8550)), {}, dict(tcp=("127.0.0.1", 8550), uds=None, ws=None)),
    # Inside a host the bridge wins over the socket a program names for
    # running on its own.
    (dict(tcp=("127.0.0.1", 8550)), {"ZUNA_BRIDGE_PORT": "12"}, dict(bridge_port=12)),
    (dict(), {"ZUNA_BRIDGE_PORT": " 12 "}, dict(bridge_port=12)),
    (dict(bridge_port=3), {"ZUNA_BRIDGE_PORT": "12"}, dict(bridge_port=3)),
    (dict(uds="/tmp/s"), {"ZUNA_BRIDGE_PORT": ""}, dict(tcp=None, uds="/tmp/s", ws=None)),
    # No endpoint and no host: a developer run, on a free loopback port.
    (dict(), {}, dict(tcp=("127.0.0.1", 0), uds=None, ws=None)),
])
def test_the_runner_chooses_the_bridge_whenever_there_is_one(arguments, environ, expected):
    assert serving_arguments(**arguments, environ=environ) == expected


def test_a_bad_port_variable_is_named():
    with pytest.raises(ValueError, match="ZUNA_BRIDGE_PORT"):
        port_from_environment({"ZUNA_BRIDGE_PORT": "inproc://3"})


def test_without_a_host_the_bridge_says_what_to_do_instead():
    async def start():
        await zuna.start_server(main, bridge_port=3)
    with pytest.raises(RuntimeError, match="outside a host"):
        asyncio.run(start())
