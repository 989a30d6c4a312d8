#!/usr/bin/python3
"""A stand-in for the client, for testing the soak peer itself.

    fake_client.py MODE tcp://127.0.0.1:PORT

Registers, keeps a copy of the tree (tests/python/patch_applier.py, failures
dropped as the client drops them) and answers every method call, except as
MODE says: "good", "crash" (exits after a second), "ignore_screenshots"
(never answers take_screenshot), "freeze" (stops reading after a second),
"grow" (holds on to more memory every tenth of a second).
"""

import asyncio
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "python"))
sys.path.insert(0, os.path.join(ROOT, "tests", "python"))

from patch_applier import ClientTree  # noqa: E402
from zuna.framing import FrameDecoder, frame  # noqa: E402
from zuna.packets import Action, Message, PacketError, decode_packet, encode_message  # noqa: E402


async def main(mode, url):
    host, port = url[len("tcp://"):].rsplit(":", 1)
    reader, writer = await asyncio.open_connection(host, int(port))
    tree = ClientTree()
    writer.write(frame(encode_message(Action.REGISTER_CLIENT, {
        "session_id": None, "page_name": "", "page": tree.registration_page()})))
    loop = asyncio.get_running_loop()
    started = loop.time()
    hoard = []
    decoder = FrameDecoder()
    while True:
        if mode == "crash" and loop.time() - started > 1:
            os._exit(3)
        if mode == "freeze" and loop.time() - started > 1:
            await asyncio.sleep(3600)
        if mode == "grow":
            hoard.append(bytearray(20 << 20))
        try:
            chunk = await asyncio.wait_for(reader.read(1 << 16), 0.1)
        except asyncio.TimeoutError:
            continue
        if not chunk:
            return
        for packet in decoder.feed(chunk):
            try:
                item = decode_packet(packet)
            except PacketError:
                continue
            if not isinstance(item, Message):
                continue
            try:
                answer = handle(tree, mode, item)
            except Exception:   # the real client drops a message it cannot apply
                continue
            if answer is None:
                continue
            reply = frame(encode_message(Action.INVOKE_CONTROL_METHOD, answer))
            if mode == "page_error" and answer["call_id"].startswith("probe"):
                # A page showing an error has no element to answer: the call
                # gets its timeout error once the timeout has passed.
                loop.call_later(item.body.get("timeout", 10), writer.write, reply)
            else:
                writer.write(reply)
        await writer.drain()


def handle(tree, mode, item):
    body = item.body
    if item.action == Action.REGISTER_CLIENT and isinstance(body.get("page_patch"), dict):
        tree.merge(tree.page, body["page_patch"])
    elif item.action == Action.PATCH_CONTROL:
        tree.apply(body["id"], body["patch"])
    elif item.action == Action.INVOKE_CONTROL_METHOD:
        call_id, name, timeout = body["call_id"], body["name"], body.get("timeout", 10)
        if not isinstance(call_id, str) or not isinstance(name, str) or not isinstance(timeout, int):
            return None
        if mode == "ignore_screenshots" and name == "take_screenshot":
            return None
        known = body["control_id"] in tree.index
        return {"control_id": body["control_id"], "call_id": call_id,
                "result": {"fake": True} if known else None,
                "error": None if known else "Calling %s method of inexistent control" % name}
    return None


if __name__ == "__main__":
    asyncio.run(main(sys.argv[1], sys.argv[2]))
