import asyncio
import os
import socket
import struct
import subprocess
import sys
import textwrap

import pytest
import websockets
from conftest import ROOT, run_async
from zuna_client import TestClient, connected

import zuna
from zuna.packets import Action
from zuna.server import is_websocket_path


def main(page):
    page.add(zuna.Text("served"))


async def assert_serves(client):
    await client.register()
    await client.expect(Action.PATCH_CONTROL)
    assert client.find("Text").props["value"] == "served"


@run_async
async def test_unix_socket(tmp_path):
    path = str(tmp_path / "zuna.sock")
    stale = socket.socket(socket.AF_UNIX)
    stale.bind(path)              # left over from an earlier run
    stale.close()
    async with connected(main, uds=path) as client:
        await assert_serves(client)
    assert not os.path.exists(path)


@pytest.mark.parametrize("path", ["/ws", "/app/ws"])
@run_async
async def test_websocket(path):
    server = await zuna.start_server(main, ws=("127.0.0.1", 0))
    try:
        assert server.address.endswith("/ws")
        client = await TestClient.connect(server.address[:-len("/ws")] + path)
        await client.channel.ws.send("a text frame is not a packet")
        await assert_serves(client)
        await client.close()
    finally:
        await server.close()


@pytest.mark.parametrize("path, accepted", [
    ("/ws", True), ("/shop/main/ws", True), ("/ws?x=1", True),
    ("/", False), ("/wss", False), ("/ws/extra", False)])
def test_websocket_paths(path, accepted):
    assert is_websocket_path(path) == accepted


@run_async
async def test_websocket_elsewhere_is_not_found():
    server = await zuna.start_server(main, ws=("127.0.0.1", 0))
    try:
        with pytest.raises(websockets.InvalidStatusCode) as refused:
            await websockets.connect(server.address[:-len("/ws")] + "/other")
        assert refused.value.status_code == 404
    finally:
        await server.close()


@run_async
async def test_oversized_packet_closes_only_that_connection():
    server = await zuna.start_server(main, tcp=("127.0.0.1", 0), max_packet=1000)
    try:
        bad = await TestClient.connect(server.address)
        bad.channel.send_bytes(struct.pack("<I", 1001))
        with pytest.raises(ConnectionError):
            await bad.receive()
        good = await TestClient.connect(server.address)
        await assert_serves(good)
        await good.close()
    finally:
        await server.close()


@run_async
async def test_each_connection_gets_its_own_session():
    server = await zuna.start_server(main, tcp=("127.0.0.1", 0))
    try:
        first, second = [await TestClient.connect(server.address) for _ in range(2)]
        ids = [(await c.register())["session_id"] for c in (first, second)]
        assert ids[0] != ids[1]
        for c in (first, second):
            await c.close()
    finally:
        await server.close()


@pytest.mark.parametrize("ending", [
    """
    if __name__ == "__main__":
        raise SystemExit("imported as a program, not run as a script")
    """,
    # Its own run() names what to serve; the command line serves it, once,
    # where its options say.
    """
    zuna.run(main)
    """,
    """
    def other(page):
        page.add(zuna.Text("the main that run() was not given"))

    zuna.run(main, tcp=("127.0.0.1", 1))
    main = other
    """,
], ids=["guarded", "run at the top", "run names the main"])
def test_command_line_runner(tmp_path, ending):
    program = tmp_path / "shop.py"
    program.write_text(textwrap.dedent("""
        import zuna
        from helper import GREETING

        def main(page):
            page.add(zuna.Text(GREETING))
    """) + textwrap.dedent(ending))
    (tmp_path / "helper.py").write_text("GREETING = 'served'\n")
    # A client opened by mistake ends at once, and so does the run.
    env = dict(os.environ, PYTHONPATH=os.path.join(ROOT, "python"), ZUNA_CLIENT="/bin/false")
    process = subprocess.Popen(
        [sys.executable, "-m", "zuna", "run", str(program), "--tcp", "127.0.0.1:0"],
        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=env)
    try:
        line = process.stdout.readline()
        assert line.startswith("ready tcp://127.0.0.1:"), line + process.stderr.read()
        assert not line.endswith(":0\n")

        async def talk():
            client = await TestClient.connect(line.split()[1])
            await assert_serves(client)
            await client.close()

        asyncio.run(asyncio.wait_for(talk(), 10))
    finally:
        process.terminate()
        assert process.wait(5) == 0
    assert "ready" not in process.stdout.read(), "one server"
