"""Running a program's `main` as a server, from Python or the command line."""

import argparse
import asyncio
import importlib.util
import inspect
import logging
import os
import signal
import sys

from .bridge import port_from_environment
from .server import start_server


def run(main, *, tcp=None, uds=None, ws=None, bridge_port=None, open_client=False,
        client_args=(), screenshot=None):
    """Serves `main(page)` for every client until interrupted.

    Inside a host (ZUNA_BRIDGE_PORT set) or when given `bridge_port`, it
    answers on the host's in-process bridge and opens no socket; the socket
    arguments are then for running the same program on its own.

    Prints "ready <address>" once listening. With `open_client` it also
    starts the desktop client on that address and stops when it closes; with
    `screenshot` (a PNG path) as well, it saves the first screen there,
    prints the path and closes the client.
    """
    try:
        arguments = serving_arguments(tcp=tcp, uds=uds, ws=ws, bridge_port=bridge_port)
        asyncio.run(_serve(main, arguments, open_client, client_args, screenshot))
    except KeyboardInterrupt:
        pass


def serving_arguments(*, tcp=None, uds=None, ws=None, bridge_port=None, environ=None):
    """The start_server arguments: the bridge wins whenever there is one."""
    if bridge_port is None:
        bridge_port = port_from_environment(environ)
    if bridge_port is not None:
        return dict(bridge_port=bridge_port)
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
            from .client import open_client as start_client
            process = await start_client(server.address, *client_args)
            closed = asyncio.ensure_future(process.wait())
            finished = asyncio.ensure_future(done.wait())
            await asyncio.wait({closed, finished}, return_when=asyncio.FIRST_COMPLETED)
            finished.cancel()
            if process.returncode is None:
                process.terminate()
                await process.wait()
        else:
            await server.wait_closed()
    finally:
        await server.close()


def parse_host_port(text):
    """'127.0.0.1:8550' or '[::1]:8550' -> (host, port)."""
    host, sep, port = text.rpartition(":")
    if not sep or not host:
        raise argparse.ArgumentTypeError("expected HOST:PORT, got %r" % text)
    try:
        port = int(port)
    except ValueError:
        raise argparse.ArgumentTypeError("bad port in %r" % text) from None
    return host.strip("[]"), port


def load_main(path):
    """Imports a program file and returns its `main`."""
    path = os.path.abspath(path)
    # Under its own name, so that an `if __name__ == "__main__":` block in the
    # program does not start a second server; its folder goes on the path so
    # the program's sibling modules import as they would when run directly.
    sys.path.insert(0, os.path.dirname(path))
    spec = importlib.util.spec_from_file_location("zuna_program", path)
    if spec is None:
        raise SystemExit("cannot load %s" % path)
    module = importlib.util.module_from_spec(spec)
    sys.modules[spec.name] = module
    spec.loader.exec_module(module)
    main = getattr(module, "main", None)
    if not callable(main):
        raise SystemExit("%s has no main(page) function" % path)
    return main


def cli(argv=None):
    parser = argparse.ArgumentParser(prog="python3 -m zuna")
    commands = parser.add_subparsers(dest="command", required=True)
    run_cmd = commands.add_parser("run", help="serve a program's main(page)")
    run_cmd.add_argument("program", help="path of the program file")
    endpoint = run_cmd.add_mutually_exclusive_group()
    endpoint.add_argument("--tcp", type=parse_host_port, metavar="HOST:PORT")
    endpoint.add_argument("--uds", metavar="PATH")
    endpoint.add_argument("--ws", type=parse_host_port, metavar="HOST:PORT")
    endpoint.add_argument("--bridge", type=int, metavar="PORT",
                          help="answer on a host's in-process bridge port")
    run_cmd.add_argument("--log-level", default="WARNING",
                         choices=["DEBUG", "INFO", "WARNING", "ERROR"])
    run_cmd.add_argument("--debug", action="store_true",
                         help="the client writes its debug log")
    run_cmd.add_argument("--screenshot", metavar="PNG",
                         help="save the first screen there, print its path and stop")
    args = parser.parse_args(argv)
    logging.basicConfig(level=args.log_level, stream=sys.stderr,
                        format="%(asctime)s %(name)s %(levelname)s %(message)s")
    main = load_main(args.program)
    # Without an endpoint: serve on a free local port and open the client on it.
    developer = all(x is None for x in (args.tcp, args.uds, args.ws, args.bridge)) \
        and port_from_environment() is None
    tcp = ("127.0.0.1", 0) if developer else args.tcp
    run(main, tcp=tcp, uds=args.uds, ws=args.ws, bridge_port=args.bridge,
        open_client=developer, client_args=("--debug",) if args.debug else (),
        screenshot=args.screenshot if developer else None)
