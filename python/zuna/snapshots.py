"""How property values are remembered and compared between updates.

The last value sent for each property is kept as a snapshot. Immutable
scalars are kept as they are and compared by type and value, so that 1, 1.0
and True (three different things on the wire) never count as equal. Mutable
plain values (maps, lists) are kept as their MessagePack encoding: that copy
cannot be changed behind our back, and comparing encodings compares exactly
what the client received.
"""

import datetime as _dt

from . import codec

IMMUTABLE_TYPES = frozenset({str, int, float, bool, bytes,
                             _dt.datetime, _dt.time, _dt.timedelta})


class Packed(bytes):
    """Encoding of a mutable plain value, distinct from a bytes property."""
    __slots__ = ()


def snapshot(value):
    if type(value) in IMMUTABLE_TYPES:
        return value
    return Packed(codec.packb(value))


def same(snap_a, snap_b):
    return type(snap_a) is type(snap_b) and snap_a == snap_b
