"""Packets as the soak writes them, and one step of its stream."""

from values import swap_invalid_utf8
from zuna import codec
from zuna.packets import Action, encode_message


def encode(action, body):
    return swap_invalid_utf8(encode_message(action, body), body)


def encode_raw(value):
    """A message packet of any decoded shape, not only [action, body]."""
    return swap_invalid_utf8(b"\x00" + codec.packb(value), value)


class Out:
    """One step of the stream: packets sent together, calls awaited."""

    def __init__(self, kind):
        self.kind = kind
        self.packets = []
        self.calls = []         # (call id, seconds it may take or None: no reply needed, heavy, what)
        self.parts = []         # kinds of the steps a burst is made of

    def message(self, action, body):
        self.packets.append(encode(action, body))

    def patch(self, control_id, patch):
        self.message(Action.PATCH_CONTROL, {"id": control_id, "patch": patch})

    def absorb(self, other):
        self.packets += other.packets
        self.calls += other.calls
        self.parts.append(other.kind)

    def size(self):
        return sum(len(p) for p in self.packets)
