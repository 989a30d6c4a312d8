#!/usr/bin/python3
"""Writes the seed corpus of packet_fuzzer to fuzz/corpus/ (or the given
directory): one packet per file, as the Python side would send it, plus
malformed and extreme ones.

    fuzz/make_corpus.py [directory]

The ids and property names match the tree the harness builds (see
fuzz/packet_fuzzer.cpp): page 1 with "controls" [row 2 [text 3, text 4],
row 5 [text 6], container 7 (content text 8), wrapper 9 (_b text 10)],
"floating_action_button" button 11, "plain", "items" and "spare" text 12.
"""
import os
import struct
import sys

import msgpack

REGISTER, PATCH, EVENT, UPDATE, INVOKE, CRASHED, OUTPUT = range(1, 8)


def pack(value):
    return msgpack.packb(value, use_bin_type=True)


def message(action, body):
    return b"\x00" + pack([action, body])


def patch(control_id, tree, *ops):
    return message(PATCH, {"id": control_id, "patch": [tree, *ops]})


def frame(channel, payload):
    return b"\x01" + struct.pack("<I", channel) + payload


def nested(depth):
    value = [1]
    for _ in range(depth):
        value = [value]
    return value


def text(i, value):
    return {"_c": "Text", "_i": i, "value": value, "size": 12}


# Path trees: node = [index, {key: child node}].
ROOT = [0]
CONTROLS = [0, {"controls": [1]}]
DEEP = [0, {"controls": [1, {0: [2, {"controls": [3, {1: [4]}]}],
                             1: [5, {"controls": [6]}]}]}]
PLAIN = [0, {"plain": [1, {"nested": [2], "b": [3]}], "items": [4]}]

SEEDS = {
    # Every operation kind.
    "patch_replace_page_prop": patch(1, ROOT, [0, 0, "title", "renamed"]),
    "patch_replace_deep_text": patch(1, DEEP, [0, 4, "value", "changed"]),
    "patch_replace_list_item": patch(1, CONTROLS, [0, 1, 0, text(20, "replaced row")]),
    "patch_replace_controls": patch(
        1, ROOT, [0, 0, "controls", [{"_c": "Row", "_i": 30, "spacing": 8, "expand": True,
                                      "controls": [text(31, "a"), text(32, "b")]}]]),
    "patch_add_list_item": patch(1, CONTROLS, [1, 1, 2, {"_c": "Row", "_i": 21, "controls": []}]),
    "patch_add_map_key": patch(1, ROOT, [1, 0, "tooltip", "hello"]),
    "patch_add_plain": patch(1, PLAIN, [1, 1, "z", [1, 2, {"_c": "Text", "_i": 22}]],
                             [1, 3, 0, "first"], [1, 4, 5, None]),
    "patch_remove_list_item": patch(1, CONTROLS, [2, 1, 0]),
    "patch_remove_map_key": patch(1, ROOT, [2, 0, "title"], [2, 0, "missing"]),
    "patch_move_list": patch(1, DEEP, [3, 3, 0, 6, 1]),
    "patch_move_map": patch(1, PLAIN, [3, 1, "a", 2, "a2"]),
    "patch_move_into_itself": patch(1, DEEP, [3, 1, 0, 3, 0]),
    "patch_many_ops": patch(
        1, DEEP, [0, 4, "value", "x"], [1, 3, 0, text(23, "new")], [2, 1, 3],
        [3, 1, 0, 1, 1], [0, 0, "visible", False], [0, 6, 0, None]),
    "patch_on_row": patch(5, ROOT, [0, 0, "controls", [text(24, "only")]]),
    "patch_on_wrapper": patch(9, ROOT, [0, 0, "_b", text(25, "rerendered")]),
    "patch_unknown_id": patch(999, ROOT, [0, 0, "value", 1]),
    "patch_keys": patch(5, ROOT, [0, 0, "key", {"_type": "scroll", "value": 3}],
                        [0, 0, "key", {"_type": "bogus"}]),
    "patch_bad_op": patch(1, ROOT, [9, 0, "x", 1]),
    "patch_bad_tree": patch(1, [0, {"controls": "not a node"}], [0, 0, "x", 1]),
    "patch_too_short": message(PATCH, {"id": 1, "patch": [ROOT]}),
    # The other messages.
    "register_reply": message(REGISTER, {
        "session_id": "s-123",
        "page_patch": {"title": "registered", "controls": [text(3, "merged")],
                       "plain": {"a": 2, "new": [1]}},
        "error": ""}),
    "register_refused": message(REGISTER, {"session_id": None, "page_patch": {},
                                           "error": "Page not found"}),
    "update_control": message(UPDATE, {"id": 3, "props": {"value": "updated", "size": 20}}),
    "invoke_method": message(INVOKE, {"control_id": 11, "call_id": "c1", "name": "focus",
                                      "args": {"a": 1}, "timeout": 5}),
    "session_crashed": message(CRASHED, {"message": "Traceback: boom"}),
    "python_output": message(OUTPUT, {"text": "hello\n", "is_stderr": True}),
    "control_event": message(EVENT, {"target": 1, "name": "click", "data": ""}),
    # Data channel frames.
    "frame": frame(7, b"payload bytes"),
    "frame_empty_payload": frame(0xFFFFFFFF, b""),
    "frame_short": b"\x01\x02\x03",
    "unknown_type": b"\x07\x00",
    # Values of every kind.
    "values_extensions": patch(1, ROOT, [0, 0, "values", [
        msgpack.ExtType(1, b"2024-01-02T03:04:05.000+00:00"),
        msgpack.ExtType(1, b"20240102 030405Z"),
        msgpack.ExtType(2, b"9:5"),
        msgpack.ExtType(3, b"-1500000"),
        msgpack.ExtType(0, b""),
        msgpack.ExtType(42, b"?")]]),
    # Six-digit years, past what microseconds since 1970 hold.
    "values_far_dates": patch(1, ROOT, [0, 0, "values", [
        msgpack.ExtType(1, b"298911-01-02T03:04:05.000+00:00"),
        msgpack.ExtType(1, b"-298911-01-02T03:04:05Z")]]),
    "values_scalars": patch(1, ROOT, [0, 0, "values", {
        "f64": 1.5, "nan": float("nan"), "big": 2**64 - 1, "neg": -2**63,
        "bin": b"\x00\xff", 7: "int key", None: "nil key", "t": True}]),
    "nested_deep": patch(1, ROOT, [0, 0, "deep", nested(200)]),
    "nested_too_deep": b"\x00" + b"\x91" * 1100 + b"\xc0",
    "truncated": message(PATCH, {"id": 1, "patch": [ROOT, [0, 0, "x", "y"]]})[:-3],
    "lying_map_count": b"\x00\x92\x02\xdf\xff\xff\xff\xff\xa2id\x01",
    "not_an_array": b"\x00" + pack({"id": 1}),
    "unknown_action": message(42, {}),
    # A map with the same key twice (msgpack-python cannot write one).
    "duplicate_keys": b"\x00\x92\x02\x83\xa2id\x01\xa2id\x05\xa5patch"
                      + pack([ROOT, [0, 0, "title", "duplicate"]]),
}


def main():
    directory = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "corpus")
    os.makedirs(directory, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(directory, name + ".bin"), "wb") as f:
            f.write(data)
    print(f"{len(SEEDS)} seeds written to {directory}")


if __name__ == "__main__":
    main()
