"""Running a program's `main` as a server, and opening the client on it."""

import asyncio
import contextlib
import inspect
import os
import signal

from .bridge import port_from_environment
from .client import Client, ClientError
from .server import start_server

# Where a developer run serves: a free port that only this machine reaches.
DEVELOPER_ENDPOINT = ("127.0.0.1", 0)

# While the command line loads a program, the mains it passed to run(): the
# command line serves them itself, as its own options say.
_recorded = None


@contextlib.contextmanager
def recording_mains():
    """Within it, run(main) records `main` in the list it yields and returns
    at once instead of serving."""
    global _recorded
    previous, _recorded = _recorded, []
    try:
        yield _recorded
    finally:
        _recorded = previous


def run(main, *, tcp=None, uds=None, ws=None, bridge_port=None, open_client=None,
        client_args=(), screenshot=None):
    """Serves `main(page)` for every client until interrupted.

    Inside a host (ZUNA_BRIDGE_PORT set) or when given `bridge_port`, it
    answers on the host's in-process bridge and opens no socket; the socket
    arguments are then for running the same program on its own. With no
    endpoint at all it is a developer run: it serves on a free loopback port
    and opens the client there (`open_client` says otherwise), so that
    `python3 program.py` shows the program.

    Prints "ready <address>" once listening. With the client open it stops
    when the client closes, and fails with the reason when the client ends
    before it connected; with `screenshot` (a PNG path) as well, it saves the
    first screen there, prints the path and closes the client.
    """
    if _recorded is not None:
        _recorded.append(main)
        return
    where = serving_arguments(tcp=tcp, uds=uds, ws=ws, bridge_port=bridge_port)
    if open_client is None:
        open_client = "bridge_port" not in where and tcp is None and uds is None and ws is None
    try:
        asyncio.run(_serve(main, where, open_client, client_args,
                           screenshot if open_client else None))
    except KeyboardInterrupt:
        pass
    except ClientError as e:
        raise SystemExit(str(e)) from None


def serving_arguments(*, tcp=None, uds=None, ws=None, bridge_port=None, environ=None):
    """The start_server arguments: the bridge wins whenever there is one;
    without any endpoint, the developer run's."""
    if bridge_port is None:
        bridge_port = port_from_environment(environ)
    if bridge_port is not None:
        return dict(bridge_port=bridge_port)
    if tcp is None and uds is None and ws is None:
        tcp = DEVELOPER_ENDPOINT
    return dict(tcp=tcp, uds=uds, ws=ws)


def _saving_screenshot(main, path, done):
    """`main` followed by a screenshot of what it showed."""
    async def wrapped(page):
        try:
            result = main(page)
            if inspect.isawaitable(result):
                await result
            page.enable_screenshots = True
            page.update()
            png = await page.invoke_method("take_screenshot", {"delay": 500}, timeout=30)
            with open(path, "wb") as f:
                f.write(png)
            print(os.path.abspath(path), flush=True)
        finally:
            done.set()
    return wrapped


async def _until_first(*awaitables):
    tasks = [asyncio.ensure_future(a) for a in awaitables]
    try:
        await asyncio.wait(tasks, return_when=asyncio.FIRST_COMPLETED)
    finally:
        for task in tasks:
            task.cancel()


async def _with_client(server, done, client_args):
    """Opens the client on the server until it closes, `done` is set or the
    server closes."""
    client = await Client.start(server.address, *client_args)
    try:
        await _until_first(client.wait(), done.wait(), server.wait_closed())
        if client.returncode is not None and not server.connected.is_set():
            raise ClientError(await client.early_exit())
    finally:
        await client.stop()


async def _serve(main, where, open_client=False, client_args=(), screenshot=None):
    done = asyncio.Event()
    if screenshot:
        main = _saving_screenshot(main, screenshot, done)
    server = await start_server(main, **where)
    loop = asyncio.get_running_loop()
    if "bridge_port" not in where:
        # Inside a host, the host's signals are not ours to take.
        try:
            loop.add_signal_handler(signal.SIGTERM, lambda: loop.create_task(server.close()))
        except (NotImplementedError, RuntimeError):
            pass    # no signal handlers on this platform or thread
    print("ready", server.address, flush=True)
    try:
        if open_client:
            await _with_client(server, done, client_args)
        else:
            await server.wait_closed()
    finally:
        await server.close()
