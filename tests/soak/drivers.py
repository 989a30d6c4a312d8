"""What a run sends after the registration: a random stream, or a fixed script."""

import asyncio
import time

from replay import PROBE, REGISTER
from zuna.packets import Action, Message, PacketError, decode_packet


def random_driver(gen, seconds):
    """The seed's stream for `seconds`, paced by the generator's gaps."""
    async def drive(peer):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            out = gen.next()
            if not await peer.send(out.kind, out.packets, out.calls, out.parts):
                return
            await asyncio.sleep(gen.gap())
    return drive


def script_driver(steps, hold=3.0):
    """Fixed steps (gap, kind, packets, calls), then `hold` seconds of probing only."""
    async def drive(peer):
        for gap, kind, packets, calls in steps:
            if gap and await peer.wait_failure(gap):
                return
            if packets and not await peer.send(kind, packets, calls):
                return
        await peer.wait_failure(hold)
    return drive


def replay_steps(entries, speed=1.0):
    """A replay file's entries as a registration source and script steps."""
    replies = [packet for _, kind, packet in entries if kind == REGISTER]
    answered = []

    def registration():
        # The client registers again after each reconnection; it gets the
        # replies in the order it got them before, the last one over again.
        answered.append(None)
        return replies[min(len(answered), len(replies)) - 1]

    steps = []
    last = None
    for t, kind, packet in entries:
        if kind in (REGISTER, PROBE):
            continue
        gap = 0.0 if last is None else max(0.0, t - last) * speed
        last = t
        steps.append((gap, kind, [packet], _calls_in(packet)))
    return registration, steps


def _calls_in(packet):
    """The recorded method call in a packet, as a call whose reply is not awaited:
    the replay checks that the client lives and answers its probes."""
    try:
        message = decode_packet(packet)
    except PacketError:
        return []
    if not isinstance(message, Message) or message.action != Action.INVOKE_CONTROL_METHOD:
        return []
    call_id = message.body.get("call_id")
    return [(call_id, None, False, "replayed call")] if isinstance(call_id, str) else []
