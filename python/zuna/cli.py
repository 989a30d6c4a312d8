"""The developer's command line: `python3 -m zuna run program.py`."""

import argparse
import importlib.util
import logging
import os
import sys

from .runner import recording_mains, run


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
    """Imports a program file and returns the main it passes to zuna.run, or
    else its `main`."""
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
    # A top-level zuna.run(main) would serve before the command line could;
    # it only says which main is the program's.
    with recording_mains() as passed:
        spec.loader.exec_module(module)
    main = passed[0] if passed else getattr(module, "main", None)
    if not callable(main):
        raise SystemExit("%s has no main(page) function" % path)
    return main


def cli(argv=None):
    parser = argparse.ArgumentParser(prog="python3 -m zuna")
    commands = parser.add_subparsers(dest="command", required=True)
    run_cmd = commands.add_parser(
        "run", help="serve a program's main(page); without an endpoint, in the client")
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
    endpoint_given = any(x is not None for x in (args.tcp, args.uds, args.ws, args.bridge))
    if args.screenshot and endpoint_given:
        run_cmd.error("--screenshot is taken in the client that a run without an endpoint opens")
    logging.basicConfig(level=args.log_level, stream=sys.stderr,
                        format="%(asctime)s %(name)s %(levelname)s %(message)s")
    main = load_main(args.program)
    # The command line's endpoint, not the program's: without one this is a
    # developer run, which opens the client.
    run(main, tcp=args.tcp, uds=args.uds, ws=args.ws, bridge_port=args.bridge,
        client_args=("--debug",) if args.debug else (), screenshot=args.screenshot)
