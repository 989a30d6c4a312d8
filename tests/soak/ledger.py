"""Every method call the soak made, and the reply each one got."""

import collections
import time


class Ledger:
    """Every method call made, and the reply each one got."""

    def __init__(self):
        self.pending = {}       # call id -> (sent at, deadline, label, probe, heavy)
        self.answered = set()
        self.sent = collections.Counter()
        self.replied = collections.Counter()
        self.errors = 0
        self.error_texts = collections.Counter()
        self.duplicates = []
        self.strays = []
        self.unchecked = {}     # calls that need no reply: call id -> what
        self.answered_unchecked = collections.Counter()
        self.lost = 0
        self.slowest_probe = 0.0
        self.started = time.monotonic()
        self.slow_probes = []   # (seconds into the run, seconds it took) of probes over a second

    def expect(self, call_id, allowance, label, probe=False, heavy=False):
        now = time.monotonic()
        self.pending[call_id] = (now, now + allowance, label, probe, heavy)
        self.sent["probe" if probe else "call"] += 1

    def reply(self, body):
        call_id = body.get("call_id")
        entry = self.pending.pop(call_id, None)
        if entry is None and call_id in self.unchecked:
            self.answered_unchecked[self.unchecked.pop(call_id)] += 1
            return None
        if entry is None:
            (self.duplicates if call_id in self.answered else self.strays).append(call_id)
            return None
        self.answered.add(call_id)
        sent_at, _, _, probe, _ = entry
        self.replied["probe" if probe else "call"] += 1
        error = body.get("error")
        if error:
            self.errors += 1
            # Texts name ids and arguments; their first words say what went wrong.
            words = " ".join(str(error).split()[:6])[:80]
            self.error_texts["".join(c if c.isprintable() else "?" for c in words)] += 1
        if probe:
            took = time.monotonic() - sent_at
            self.slowest_probe = max(self.slowest_probe, took)
            if took > 1.0:
                self.slow_probes.append((sent_at - self.started, took))
        return call_id

    def extend(self, seconds):
        """The peer was busy for that long: the calls waiting are not held
        to account for it."""
        self.pending = {cid: (sent + seconds, deadline + seconds, label, probe, heavy)
                        for cid, (sent, deadline, label, probe, heavy) in self.pending.items()}

    def overdue(self, now):
        return [(cid, label, now - sent) for cid, (sent, deadline, label, _, _) in self.pending.items()
                if now > deadline]

    def forget_pending(self):
        """Calls sent on a connection that went away may never have arrived."""
        self.lost += len(self.pending)
        self.pending.clear()

    def heavy_pending(self):
        return sum(1 for entry in self.pending.values() if entry[4])
