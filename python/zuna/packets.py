"""Packets: a type byte followed by a protocol message or a data-channel frame."""

import enum
import struct
from typing import NamedTuple

from . import codec

PACKET_MESSAGE = 0x00
PACKET_DATA_FRAME = 0x01

_U32_LE = struct.Struct("<I")


class Action(enum.IntEnum):
    REGISTER_CLIENT = 1
    PATCH_CONTROL = 2
    CONTROL_EVENT = 3
    UPDATE_CONTROL = 4
    INVOKE_CONTROL_METHOD = 5
    SESSION_CRASHED = 6
    PYTHON_OUTPUT = 7


class Message(NamedTuple):
    action: Action
    body: dict


class DataFrame(NamedTuple):
    channel: int
    payload: bytes


class PacketError(ValueError):
    """A packet that cannot be read; the receiver drops it."""


def encode_message(action, body):
    return b"\x00" + codec.packb([int(action), body])


def encode_data_frame(channel, payload):
    return b"\x01" + _U32_LE.pack(channel) + bytes(payload)


def decode_packet(packet):
    """Returns a Message or a DataFrame; raises PacketError for anything else."""
    if not packet:
        raise PacketError("empty packet")
    kind = packet[0]
    if kind == PACKET_MESSAGE:
        try:
            value = codec.unpackb(packet[1:])
        except Exception as e:
            raise PacketError("undecodable message: %s" % e) from e
        if not isinstance(value, list) or len(value) != 2:
            raise PacketError("a message must be a two-element array")
        code, body = value
        try:
            action = Action(code)
        except ValueError:
            raise PacketError("unknown action code %r" % (code,)) from None
        if not isinstance(body, dict):
            raise PacketError("message body must be a map")
        return Message(action, body)
    if kind == PACKET_DATA_FRAME:
        if len(packet) < 5:
            raise PacketError("malformed data channel frame (len=%d)" % len(packet))
        (channel,) = _U32_LE.unpack_from(packet, 1)
        return DataFrame(channel, bytes(packet[5:]))
    raise PacketError("unknown type byte 0x%x" % kind)
