"""Message kinds that break the envelope or the bodies, and the ones that bring volume."""

import catalogue
import tree as tree_model
from patch_kinds import heal
from patcher import ADD, REPLACE, Patcher
from tree import is_node_list
from values import InvalidUtf8, ext_value, pick
from wire import encode, encode_raw
from zuna.packets import Action


def _valid_packet(gen):
    p = gen.patcher()
    p.set_property()
    return encode(Action.PATCH_CONTROL, {"id": p.anchor.id, "patch": p.patch()})


def malformed_packet(gen, out):
    rng = gen.rng
    page = {"id": 1, "patch": [[0], [REPLACE, 0, "title", "x"]]}
    which = rng.randrange(16)
    if which == 0:     # cut short; what was cut is not applied, the model does not follow it
        whole = encode(Action.PATCH_CONTROL, page)
        out.packets.append(whole[:rng.randrange(1, len(whole))])
    elif which == 1:   # a type byte that means nothing
        out.packets.append(bytes([rng.randrange(2, 256)]) + encode(Action.PATCH_CONTROL, page)[1:])
    elif which == 2:
        out.packets.append(rng.choice([b"", b"\x00", b"\x01", b"\x01\x00\x00"]))
    elif which == 3:   # not an array of two
        out.packets.append(encode_raw(pick(rng, [5, {"a": 1}, "x", None, [], [2], [2, page, 3], b"\x00"])))
    elif which == 4:   # actions that do not exist
        action = pick(rng, [0, 99, -1, 2 ** 40, "patchControl", 2.0, None, True, [2]])
        out.packets.append(encode_raw([action, page]))
    elif which == 5:   # a body that is no map
        out.packets.append(encode_raw([rng.randrange(1, 8), pick(rng, [[1], None, "x", 7, b"\x01"])]))
    elif which == 6:   # lengths inside MessagePack that promise far more than follows
        header = rng.choice([b"\xdf\xff\xff\xff\xff", b"\xdd\xff\xff\xff\xff", b"\xdb\xff\xff\xff\xf0",
                             b"\xc6\xff\xff\xff\xff", b"\xc9\x7f\xff\xff\xff\x03", b"\xde\xff\xff"])
        out.packets.append(b"\x00\x92\x02" + header + b"abc")
    elif which == 7:   # nested far deeper than any message
        depth = rng.choice([1100, 5000, 100000])
        out.packets.append(b"\x00\x92\x02\x82\xa2id\x01\xa5patch" + b"\x91" * depth + b"\xc0")
    elif which == 8:   # trailing bytes and the one reserved byte
        out.packets.append(_valid_packet(gen) + rng.choice([b"\xc1", b"\x00", b"\x92\x01"]))
    elif which == 9:
        out.packets.append(b"\x00\x92\x02\x82\xa2id\x01\xa5patch\x92\x91\x00\xc1")
    elif which == 10:  # keys that are not texts
        out.packets.append(encode_raw([2, pick(rng, [{1: 2, "id": 1, "patch": page["patch"]}, {None: 1},
                                                      {b"id": 1, b"patch": page["patch"]}, {1.5: 1}])]))
    elif which == 11:  # texts that are not UTF-8, in a value, a key and a property name
        bad = InvalidUtf8(rng.choice(["", "t", "total "]))
        target = rng.choice(gen.tree.targets())
        body = pick(rng, [
            {"id": target.id, "patch": [[0], [REPLACE, 0, "value", bad]]},
            {"id": target.id, "patch": [[0], [REPLACE, 0, bad, 1]]},
            {"id": target.id, "patch": [[0, {bad: [1]}], [REPLACE, 1, "x", 1]]},
            {bad: 5, "id": target.id, "patch": [[0], [REPLACE, 0, "data", 1]]},
        ])
        out.message(Action.PATCH_CONTROL, body)
    elif which == 12:  # frames for data channels nobody opened
        out.packets.append(b"\x01" + rng.randrange(2 ** 32).to_bytes(4, "little") + rng.randbytes(rng.randrange(64)))
    elif which == 13:  # extension values where numbers and texts belong
        ext = ext_value(rng)
        out.packets.append(encode_raw([2, {"id": 1, "patch": [[0], [REPLACE, 0, "title", ext]]}]))
    elif which == 14:  # random bytes after a message type byte
        out.packets.append(b"\x00" + rng.randbytes(rng.randrange(1, 200)))
    else:              # a valid message with one byte flipped
        packet = bytearray(_valid_packet(gen))
        packet[rng.randrange(1, len(packet))] ^= 1 << rng.randrange(8)
        out.packets.append(bytes(packet))


def malformed_body(gen, out):
    """Decodable messages whose bodies lack fields or have them of the wrong kind."""
    rng = gen.rng
    node = rng.choice(gen.tree.targets())
    action, body = rng.choice([
        (Action.PATCH_CONTROL, {"id": str(node.id), "patch": [[0], [REPLACE, 0, "width", 1]]}),
        (Action.PATCH_CONTROL, {"id": node.id}), (Action.PATCH_CONTROL, {"patch": [[0]]}),
        (Action.PATCH_CONTROL, {"id": node.id, "patch": None}),
        (Action.PATCH_CONTROL, {"id": node.id + 0.5, "patch": [[0], [REPLACE, 0, "width", 1]]}),
        (Action.PATCH_CONTROL, {"id": True, "patch": [[0], [REPLACE, 0, "width", 1]]}),
        (Action.SESSION_CRASHED, {"message": 5}), (Action.SESSION_CRASHED, {}),
        (Action.PYTHON_OUTPUT, {"text": 5}), (Action.PYTHON_OUTPUT, {}),
        (Action.PYTHON_OUTPUT, {"text": "soak output\n", "is_stderr": "yes"}),
        (Action.PYTHON_OUTPUT, {"text": InvalidUtf8("soak ")}),
        (Action.CONTROL_EVENT, {"target": node.id, "name": "click", "data": None}),
        (Action.UPDATE_CONTROL, {"id": node.id, "props": {"width": 10}}),
        (Action.UPDATE_CONTROL, {"id": node.id, "props": 5}),
    ])
    out.message(action, body)


def output(gen, out):
    text = pick(gen.rng, ["soak: a line\n", "", "\n\n", "soak: " + "long line " * 2000, "no newline"])
    out.message(Action.PYTHON_OUTPUT, {"text": text, "is_stderr": gen.rng.random() < 0.5})


def reregister(gen, out):
    """An unasked registration reply: refused, or with a broken page, then a good one."""
    first = pick(gen.rng, [
        {"session_id": None, "error": "soak: refused for a moment", "page_patch": {}},
        {"session_id": 5, "error": None, "page_patch": {"views": 5}},
        {"session_id": "x", "page_patch": 5}, {"error": ""}, {"page_patch": {"_c": "Text", "_i": 1}},
    ])
    out.message(Action.REGISTER_CLIENT, first)
    out.message(Action.REGISTER_CLIENT, gen.registration())


def session_crashed(gen, out):
    out.message(Action.SESSION_CRASHED, {"message": "soak: the program reports a crash\nwith details"})
    # Cleared by the next registration reply, so the rest of the run is not
    # spent behind an error screen.
    out.message(Action.REGISTER_CLIENT, gen.registration())


_BURST_KINDS = ["valid_patch", "set_property", "wrong_property", "wrong_new_control", "invalid_patch",
                "method_call", "malformed_packet", "bad_child"]


def burst(gen, out):
    for _ in range(gen.rng.randint(20, 80)):
        out.absorb(gen.next(_BURST_KINDS))


def large_packet(gen, out):
    rng = gen.rng
    if rng.random() < 0.5:
        # A long column of plain controls, added to the view in one message.
        view = gen.tree.view
        if not is_node_list(view.props.get("controls")):
            heal(gen, out, view, "controls")
        p = Patcher(gen.tree, view)
        column = tree_model.Node(gen.tree.new_id(), catalogue.BY_NAME[rng.choice(["Column", "ListView"])])
        gen.tree.nodes[column.id] = column
        column.props["controls"] = []
        column.props["height"] = 300
        for i in range(rng.randint(100, 400)):
            kid = gen.tree.grow(depth=0, type_=catalogue.BY_NAME[rng.choice(["Text", "Container", "Icon"])],
                                budget=[1])
            gen.tree.attach(kid, column, "controls", i)
        index = len(view.props["controls"])
        p.ops.append([ADD, p.ref(view, "controls"), index, gen.tree.wire(column)])
        gen.tree.attach(column, view, "controls", index)
        out.patch(view.id, p.patch())
    else:
        # Megabytes in a property nobody draws.
        node = rng.choice(gen.tree.targets())
        value = pick(rng, [lambda r: r.randbytes(r.randrange(1, 8) << 20),
                           lambda r: list(range(r.choice([100_000, 400_000]))),
                           lambda r: "x" * (r.randrange(1, 6) << 20)])
        p = Patcher(gen.tree, node)
        p.ops.append([REPLACE, 0, "data", value])
        out.patch(node.id, p.patch())
        node.props["data"] = value
