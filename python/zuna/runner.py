"""Running a program's `main` as a server, from Python or the command line."""

import argparse
import asyncio
import importlib.util
import logging
import os
import signal
import sys

from .server import start_server


def run(main, *, tcp=None, uds=None, ws=None):
    """Serves `main(page)` for every client until interrupted.

    Prints "ready <address>" once listening.
    """
    try:
        asyncio.run(_serve(main, dict(tcp=tcp, uds=uds, ws=ws)))
    except KeyboardInterrupt:
        pass


async def _serve(main, where):
    server = await start_server(main, **where)
    loop = asyncio.get_running_loop()
    try:
        loop.add_signal_handler(signal.SIGTERM, lambda: loop.create_task(server.close()))
    except (NotImplementedError, RuntimeError):
        pass    # no signal handlers on this platform or thread
    print("ready", server.address, flush=True)
    try:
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
    where = run_cmd.add_mutually_exclusive_group(required=True)
    where.add_argument("--tcp", type=parse_host_port, metavar="HOST:PORT")
    where.add_argument("--uds", metavar="PATH")
    where.add_argument("--ws", type=parse_host_port, metavar="HOST:PORT")
    run_cmd.add_argument("--log-level", default="WARNING",
                         choices=["DEBUG", "INFO", "WARNING", "ERROR"])
    args = parser.parse_args(argv)
    logging.basicConfig(level=args.log_level, stream=sys.stderr,
                        format="%(asctime)s %(name)s %(levelname)s %(message)s")
    main = load_main(args.program)
    run(main, tcp=args.tcp, uds=args.uds, ws=args.ws)
