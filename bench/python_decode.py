#!/usr/bin/python3
"""Decodes a page packet written by `zuna_bench --packet-out=FILE` with
python3-msgpack's C extension and prints the best decode speed.

    bench/python_decode.py FILE [--runs N] [--json]

The packet's first byte (the packet type) is skipped; the rest is the
MessagePack message that is decoded. Each run decodes it and frees the
result, as the C++ benchmark does. Speeds are in MB/s (10^6 bytes).
"""
import argparse
import gc
import importlib
import json
import sys
import time

import msgpack


def require_c_extension():
    # The pure-Python fallback would make the comparison meaningless.
    module = msgpack.Unpacker.__module__
    try:
        importlib.import_module("msgpack._cmsgpack")
    except ImportError:
        sys.exit("python_decode: msgpack's C extension is not available")
    if module != "msgpack._cmsgpack":
        sys.exit(f"python_decode: msgpack uses {module}, not its C extension")
    return module


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("packet", help="packet file written by zuna_bench --packet-out")
    parser.add_argument("--runs", type=int, default=30, help="decode runs (best is kept)")
    parser.add_argument("--json", action="store_true", help="print the figures as JSON")
    args = parser.parse_args()

    module = require_c_extension()
    with open(args.packet, "rb") as f:
        packet = f.read()
    if not packet or packet[0] != 0x00:
        sys.exit("python_decode: not a message packet")
    data = packet[1:]

    decoded = msgpack.unpackb(data, raw=False, strict_map_key=False)
    if not (isinstance(decoded, list) and len(decoded) == 2 and decoded[0] == 2):
        sys.exit("python_decode: not a patchControl message")
    del decoded

    gc.disable()  # as in the C++ run, no collector pauses inside a timing
    best = float("inf")
    for _ in range(max(1, args.runs)):
        start = time.perf_counter()
        obj = msgpack.unpackb(data, raw=False, strict_map_key=False)
        del obj
        best = min(best, time.perf_counter() - start)
    gc.enable()

    mb_per_s = len(data) / best / 1e6
    if args.json:
        print(json.dumps({
            "bytes": len(data),
            "best_seconds": best,
            "mb_per_s": mb_per_s,
            "msgpack_version": ".".join(map(str, msgpack.version)),
            "module": module,
        }))
    else:
        print(f"python msgpack {'.'.join(map(str, msgpack.version))} ({module}): "
              f"{len(data)} bytes, best {best * 1e3:.2f} ms, {mb_per_s:.1f} MB/s")


if __name__ == "__main__":
    main()
