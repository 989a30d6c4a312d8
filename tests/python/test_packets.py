import msgpack
import pytest

from zuna import codec
from zuna.packets import (Action, DataFrame, Message, PacketError, decode_packet,
                          encode_data_frame, encode_message)


def test_message_layout():
    packet = encode_message(Action.PATCH_CONTROL, {"id": 5, "patch": [[0]]})
    assert packet[0] == 0x00
    assert msgpack.unpackb(packet[1:]) == [2, {"id": 5, "patch": [[0]]}]
    assert decode_packet(packet) == Message(Action.PATCH_CONTROL, {"id": 5, "patch": [[0]]})


@pytest.mark.parametrize("action, code", [
    (Action.REGISTER_CLIENT, 1), (Action.PATCH_CONTROL, 2), (Action.CONTROL_EVENT, 3),
    (Action.UPDATE_CONTROL, 4), (Action.INVOKE_CONTROL_METHOD, 5),
    (Action.SESSION_CRASHED, 6), (Action.PYTHON_OUTPUT, 7)])
def test_action_codes(action, code):
    assert int(action) == code


@pytest.mark.parametrize("payload", [b"", b"\x01\x02"])
def test_data_frames(payload):
    packet = encode_data_frame(0x01020304, payload)
    assert packet[:5] == b"\x01\x04\x03\x02\x01"
    assert decode_packet(packet) == DataFrame(0x01020304, payload)


@pytest.mark.parametrize("packet", [
    b"",                                         # empty
    b"\x00",                                     # message with no bytes
    b"\x00\xc1",                                 # unassigned MessagePack byte
    b"\x07abc",                                  # unknown type byte
    b"\x01\x00\x00\x00",                         # data frame shorter than 5 bytes
    b"\x00" + codec.packb([99, {}]),             # unknown action
    b"\x00" + codec.packb([1, []]),              # body not a map
    b"\x00" + codec.packb({"action": 1}),        # not an array
    b"\x00" + codec.packb([1, {}]) + b"\x00",    # trailing bytes
])
def test_bad_packets_are_refused(packet):
    with pytest.raises(PacketError):
        decode_packet(packet)
