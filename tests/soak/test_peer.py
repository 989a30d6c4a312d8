"""The soak peer itself: its valid patches are valid, its stream is the seed's,
and it notices each way a client can fail (against fake_client.py)."""

import asyncio
import os
import re
import stat

import msgpack
import pytest
from patch_applier import ClientTree

import reproducers
import wire
from drivers import random_driver, replay_steps, script_driver
from messages import KIND_TABLE, Generator
from peer import Options, Peer
from values import InvalidUtf8
from zuna.packets import Action, decode_packet

HERE = os.path.dirname(os.path.abspath(__file__))

# Kinds after which the client's tree must equal the peer's model exactly.
EXACT_KINDS = ["valid_patch", "set_property", "move_into_itself", "views_junk", "reregister",
               "large_packet"]


def apply(tree, packet):
    message = decode_packet(packet)
    if message.action == Action.PATCH_CONTROL:
        tree.apply(message.body["id"], message.body["patch"])
    elif message.action == Action.REGISTER_CLIENT and isinstance(message.body.get("page_patch"), dict):
        tree.merge(tree.page, message.body["page_patch"])


@pytest.mark.parametrize("seed", [1, 2, 3, 17, 2024])
def test_valid_patches_keep_the_client_and_the_model_in_step(seed):
    gen = Generator(seed)
    gen.tree.bad_rate = 0
    client = ClientTree()
    client.merge(client.page, gen.registration()["page_patch"])
    kinds = [k for k in EXACT_KINDS if k in KIND_TABLE]
    for _ in range(1500):
        for packet in gen.next(kinds).packets:
            apply(client, packet)   # PatchFailed here: the peer sent an invalid "valid" patch
    assert client.wire(client.index[gen.tree.view.id]) == gen.tree.wire(gen.tree.view)
    assert set(client.index) >= set(gen.tree.nodes)


def stream(seed, steps=400):
    gen = Generator(seed)
    packets = [gen.registration()]
    for _ in range(steps):
        packets += gen.next().packets
    return packets


def test_a_seed_always_gives_the_same_stream():
    # Compared as text: a NaN the stream carries is never equal to itself,
    # and each invalid UTF-8 text's placeholder is numbered afresh.
    def text(packets):
        return re.sub(r"\\U0010fffd[0-9]{5}", "", repr(packets))
    assert text(stream(5)) == text(stream(5))
    assert text(stream(5)) != text(stream(6))


@pytest.mark.parametrize("kind", sorted(KIND_TABLE))
def test_every_kind_makes_packets(kind):
    gen = Generator(11)
    gen.registration()
    for _ in range(40):
        out = gen.next([kind])
        assert out.packets and all(isinstance(p, bytes) for p in out.packets)


def test_invalid_utf8_reaches_the_wire_inside_a_valid_messagepack_string():
    text = InvalidUtf8("total ")
    packet = wire.encode(Action.PATCH_CONTROL, {"id": 5, "patch": [[0], [0, 0, "value", text]]})
    assert b"total " + InvalidUtf8.BAD in packet
    with pytest.raises(UnicodeDecodeError):
        msgpack.unpackb(packet[1:], raw=False)
    assert msgpack.unpackb(packet[1:], raw=True)[1][b"patch"][1][3] == b"total " + InvalidUtf8.BAD


def test_reproducer_cases_are_well_formed():
    names = [case[0] for case in reproducers.CASES]
    assert len(names) == len(set(names))
    for case in reproducers.CASES:
        assert reproducers.registration(case)["page_patch"]["views"]
        for _, _, packets, _ in reproducers.steps(case):
            assert all(p[:1] == b"\x00" for p in packets)


# -- against a fake client ---------------------------------------------------------------

def fake(tmp_path, mode):
    path = tmp_path / ("fake-" + mode)
    path.write_text('#!/bin/sh\nexec /usr/bin/python3 %s %s "$@"\n' % (os.path.join(HERE, "fake_client.py"), mode))
    path.chmod(path.stat().st_mode | stat.S_IXUSR)
    return str(path)


def quick_options(**changes):
    options = Options()
    options.probe_timeout = 2.0
    options.register_timeout = 20.0
    options.grace = 3.0
    for name, value in changes.items():
        setattr(options, name, value)
    return options


def run_soak(tmp_path, mode, seconds=3.0, **changes):
    gen = Generator(3)
    peer = Peer(fake(tmp_path, mode), quick_options(**changes))
    asyncio.run(peer.run(gen.registration, random_driver(gen, seconds)))
    return peer


@pytest.mark.parametrize("mode, options, failure", [
    ("good", {}, None),
    ("crash", {}, "exited with code 3"),
    ("freeze", {}, "unanswered"),
    ("grow", {"rss_limit_mb": 200}, "over the limit of 200 MB"),
])
def test_the_peer_tells_how_a_client_fails(tmp_path, mode, options, failure):
    peer = run_soak(tmp_path, mode, **options)
    if failure is None:
        assert peer.failure is None
        assert peer.ledger.replied["probe"] == peer.ledger.sent["probe"] > 0
        assert peer.ledger.replied["call"] == peer.ledger.sent["call"] > 0
        assert sum(peer.kinds.values()) > 20
    else:
        assert failure in (peer.failure or "")


def test_a_page_answering_only_by_timeout_lets_the_run_end(tmp_path):
    # Probes come faster than such a page answers them: the run must stop
    # probing when its traffic ends, or its last calls never all come back.
    peer = run_soak(tmp_path, "page_error", seconds=2.0)
    assert peer.failure is None
    assert peer.ledger.replied["probe"] == peer.ledger.sent["probe"] > 0


def test_an_unanswered_screenshot_is_a_failure(tmp_path):
    case = ("screenshot", reproducers.page(reproducers.text(11)),
            [("call", 1, "take_screenshot", {"delay": -1}, 1.0)])
    peer = Peer(fake(tmp_path, "ignore_screenshots"), quick_options())
    asyncio.run(peer.run(lambda: reproducers.registration(case), script_driver(reproducers.steps(case))))
    assert "method call r1 (take_screenshot on 1) unanswered" in (peer.failure or "")


def test_a_replay_file_sends_the_same_packets_again(tmp_path):
    peer = run_soak(tmp_path, "good", seconds=1.5)
    path = tmp_path / "run.replay.jsonl"
    peer.recorder.write(str(path), {"seed": 3})
    import replay
    header, entries = replay.read(str(path))
    assert header["seed"] == 3 and entries[0][1] == replay.REGISTER
    registration, steps = replay_steps(entries, speed=0)
    again = Peer(fake(tmp_path, "good"), quick_options())
    asyncio.run(again.run(registration, script_driver(steps, hold=1.0)))
    assert again.failure is None
    sent = [p for e in entries if e[1] not in (replay.REGISTER, replay.PROBE) for p in [e[2]]]
    resent = [e[2] for e in again.recorder.entries if e[1] not in (replay.REGISTER, replay.PROBE)]
    assert resent == sent


def test_no_type_has_a_slot_and_a_property_of_one_name():
    # The tree model keeps a slot's child under the property's name: a
    # property of that name would overwrite it and lose the child.
    import catalogue
    clashes = {t.name: sorted(set(t.slots) & set(t.props)) for t in catalogue.TYPES if set(t.slots) & set(t.props)}
    assert clashes == {}
