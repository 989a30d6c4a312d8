"""What the soak sends: a table of message kinds with their weights.

`Generator.next()` draws a kind by weight and returns an `Out`: the packets
to send in one go and the method calls among them that must be answered.
Everything is drawn from one random.Random(seed), and nothing depends on
what the client answers, so a seed always gives the same stream.
"""

import random

import call_kinds
import packet_kinds
import patch_kinds
import tree as tree_model
from patcher import Patcher
from wire import Out


class Generator:
    def __init__(self, seed, max_controls=400, kinds=None):
        self.seed = seed
        self.rng = random.Random(seed)
        self.tree = tree_model.Tree(self.rng, max_controls=max_controls)
        self.calls = 0
        self.session = 0
        unknown = set(kinds or ()) - set(KIND_TABLE)
        if unknown:
            raise ValueError("no such message kinds: %s (there are %s)"
                             % (", ".join(sorted(unknown)), ", ".join(KIND_TABLE)))
        self._names = list(kinds or KIND_TABLE)

    # -- registration ---------------------------------------------------------------

    def registration(self):
        """The body of the reply to the client's registerClient."""
        self.session += 1
        return {"session_id": "soak-%s-%d" % (self.seed, self.session), "error": None,
                "page_patch": self.tree.page_patch()}

    # -- the stream -----------------------------------------------------------------

    def next(self, names=None):
        names = names or self._names
        weights = [KIND_TABLE[n][0] for n in names]
        kind = self.rng.choices(names, weights)[0]
        out = Out(kind)
        KIND_TABLE[kind][1](self, out)
        return out

    def gap(self):
        """Seconds to wait before the next step: mostly short, sometimes a pause."""
        if self.rng.random() < 0.02:
            return self.rng.uniform(0.2, 0.8)
        return min(self.rng.expovariate(1 / 0.012), 0.15)

    def call_id(self):
        self.calls += 1
        return "c%d" % self.calls

    # -- choosing where ---------------------------------------------------------------

    def anchor(self):
        """A control to address a patch to: some control, or one of its ancestors."""
        target = self.rng.choice(self.tree.targets())
        if self.rng.random() < 0.3:
            choices = [n for n in self.tree.ancestors(target) if n.id not in self.tree.ambiguous]
            target = self.rng.choice(choices)
        return target

    def patcher(self):
        return Patcher(self.tree, self.anchor())


# -- the table ------------------------------------------------------------------------------

# name: (weight, function(generator, out))
KIND_TABLE = {
    "valid_patch": (30, patch_kinds.valid_patch),
    "set_property": (14, patch_kinds.set_property),
    "wrong_property": (16, patch_kinds.wrong_property),
    "wrong_new_control": (5, patch_kinds.wrong_new_control),
    "bad_child": (3, patch_kinds.bad_child),
    "invalid_patch": (8, patch_kinds.invalid_patch),
    "move_into_itself": (0.7, patch_kinds.move_into_itself),
    "duplicate_id": (0.7, patch_kinds.duplicate_id),
    "views_junk": (0.2, patch_kinds.views_junk),
    "malformed_packet": (6, packet_kinds.malformed_packet),
    "malformed_body": (3, packet_kinds.malformed_body),
    "python_output": (0.5, packet_kinds.output),
    "reregister": (0.3, packet_kinds.reregister),
    "session_crashed": (0.1, packet_kinds.session_crashed),
    "method_call": (8, call_kinds.method_call),
    "malformed_call": (1, call_kinds.malformed_call),
    "burst": (1.5, packet_kinds.burst),
    "large_packet": (0.6, packet_kinds.large_packet),
}
