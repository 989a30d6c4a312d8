#!/usr/bin/python3
"""How many patchControl messages per second update() produces.

Each step changes one property of one Text and calls update(); the message is
built and encoded as for a real client and handed to a connection that only
counts it. Two shapes: update() on the changed control itself, and
page.update() with the change somewhere in a page of many controls.

    bench_patches.py [--seconds S] [--controls N] [--json]
"""

import argparse
import json
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import zuna  # noqa: E402
from zuna.packets import Action, decode_packet  # noqa: E402


class CountingConnection:
    def __init__(self):
        self.messages = 0
        self.bytes = 0
        self.last = None

    def send(self, packet):
        self.messages += 1
        self.bytes += len(packet)
        self.last = packet


def registered_page(controls):
    connection = CountingConnection()
    session = zuna.Session(connection)
    page = session.register({"route": "/", "width": 1280.0, "height": 800.0,
                             "platform": "windows", "window": {}})
    rows = [zuna.Row([zuna.Text("item %d" % i), zuna.Text("0")]) for i in range(controls // 3)]
    page.add(zuna.Column(rows))
    texts = [row.controls[1] for row in rows]
    return connection, page, texts


def measure(seconds, step):
    """Runs step(i) in batches until `seconds` pass; returns steps per second."""
    done, batch = 0, 100
    start = time.perf_counter()
    while True:
        for i in range(done, done + batch):
            step(i)
        done += batch
        elapsed = time.perf_counter() - start
        if elapsed >= seconds:
            return done / elapsed


def run(seconds, controls):
    results = {}
    for name, target in [("control.update", "control"), ("page.update", "page")]:
        connection, page, texts = registered_page(controls)
        count = len(texts)

        def step(i):
            text = texts[(i * 7919) % count]
            text.value = str(i)
            (page if target == "page" else text).update()

        messages_before, bytes_before = connection.messages, connection.bytes
        rate = measure(seconds, step)
        assert decode_packet(connection.last).action == Action.PATCH_CONTROL
        sent = connection.messages - messages_before
        results[name] = {"patches_per_second": round(rate),
                         "bytes_per_patch": round((connection.bytes - bytes_before) / sent),
                         "patches": sent}
    return results


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--seconds", type=float, default=1.0, help="per measurement")
    parser.add_argument("--controls", type=int, default=3000, help="controls on the page")
    parser.add_argument("--json", action="store_true", help="print one JSON object")
    args = parser.parse_args()
    results = run(args.seconds, args.controls)
    if args.json:
        print(json.dumps({"controls": args.controls, "results": results}))
        return
    for name, r in results.items():
        print("%-15s %9d patchControl messages/s  (one property, %d controls on the page)"
              % (name, r["patches_per_second"], args.controls))


if __name__ == "__main__":
    main()
