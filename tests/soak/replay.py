"""The last packets sent, kept so that a failure can be sent again.

A replay file is JSON lines: a header, then one line per packet with its
time (seconds since the first), the kind of message it belonged to and the
packet itself in Base64. Packets of kind "register" answer the client's
registrations; the others are sent in order. Only the newest packets are
kept (by count and by bytes); the seed reproduces the whole stream.
"""

import base64
import collections
import json
import time

REGISTER = "register"
PROBE = "probe"


class Recorder:
    def __init__(self, keep=5000, keep_bytes=256 << 20):
        self.keep = keep
        self.keep_bytes = keep_bytes
        self.entries = collections.deque()
        self.bytes = 0
        self.dropped = 0
        self.first_register = None
        self.start = time.monotonic()

    def add(self, kind, packet):
        entry = (time.monotonic() - self.start, kind, packet)
        if kind == REGISTER and self.first_register is None:
            self.first_register = entry
        self.entries.append(entry)
        self.bytes += len(packet)
        while self.entries and (len(self.entries) > self.keep or self.bytes > self.keep_bytes):
            self.bytes -= len(self.entries.popleft()[2])
            self.dropped += 1

    def last(self, count):
        return list(self.entries)[-count:]

    def write(self, path, header):
        entries = list(self.entries)
        # The first registration reply is kept even when it has scrolled out:
        # without it the client would have no page to apply the rest to.
        if self.first_register is not None and not any(e is self.first_register for e in entries):
            entries.insert(0, self.first_register)
        with open(path, "w") as f:
            f.write(json.dumps(dict(header, dropped=self.dropped)) + "\n")
            for t, kind, packet in entries:
                f.write(json.dumps({"t": round(t, 4), "kind": kind,
                                    "packet": base64.b64encode(packet).decode()}) + "\n")


def read(path):
    """(header, [(t, kind, packet), ...]) from a replay file."""
    with open(path) as f:
        header = json.loads(f.readline())
        entries = []
        for line in f:
            if line.strip():
                e = json.loads(line)
                entries.append((e["t"], e["kind"], base64.b64decode(e["packet"])))
    return header, entries
