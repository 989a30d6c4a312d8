import asyncio
import functools
import os
import sys

import pytest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "python"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from patch_applier import ClientTree, difference  # noqa: E402
from zuna.packets import Action, decode_packet, encode_message  # noqa: E402
from zuna.patch import wire_form  # noqa: E402
from zuna.session import Session  # noqa: E402


def run_async(test):
    """Runs an async test function on a fresh loop, with a time limit."""
    @functools.wraps(test)
    def wrapper(*args, **kwargs):
        asyncio.run(asyncio.wait_for(test(*args, **kwargs), 10))
    return wrapper


class Harness:
    """A registered session whose patches are applied to a client-side copy."""

    def __init__(self):
        self.packets = []
        self.session = Session(self)
        self.tree = ClientTree()
        self.page = self.session.register(self.tree.registration_page())
        (reply,) = self.take()
        assert reply.action == Action.REGISTER_CLIENT
        self.tree.merge(self.tree.page, reply.body["page_patch"])

    def send(self, packet):     # the session's connection
        self.packets.append(packet)

    def take(self):
        messages = [decode_packet(p) for p in self.packets]
        self.packets.clear()
        return messages

    def update(self, control):
        """control.update(); returns the one patch sent (None if none), applied."""
        control.update()
        messages = self.take()
        assert len(messages) <= 1, "one update sent %d messages" % len(messages)
        if not messages:
            return None
        (message,) = messages
        assert message.action == Action.PATCH_CONTROL
        assert message.body["id"] == control.id
        self.tree.apply(message.body["id"], message.body["patch"])
        return message.body["patch"]

    def add(self, *controls):
        """page.add(), with the patch applied to the client copy."""
        self.page.controls.extend(controls)
        return self.update(self.page)

    def write_back(self, control, props):
        """The client changing its copy and reporting it with updateControl."""
        self.tree.merge(self.client(control), props)
        self.session.handle_packet(encode_message(
            Action.UPDATE_CONTROL, {"id": control.id, "props": props}))

    def client(self, control):
        return self.tree.index[control.id]

    def assert_in_step(self, control=None):
        control = control or self.page
        problem = difference(self.tree.wire(self.client(control)), wire_form(control))
        assert problem is None, "client copy (left) differs from Python: " + problem


@pytest.fixture
def harness():
    return Harness()
