"""One client's session: registration, events, write-back, method calls."""

import asyncio
import inspect
import itertools
import logging
import math
import traceback
import uuid
import weakref

from .control import ControlEvent
from .data_channels import MuxedDataChannel
from .packets import Action, DataFrame, PacketError, decode_packet, encode_message
from .page import Page
from .patch import PatchBuilder

log = logging.getLogger("zuna")

FIRST_CONTROL_ID = 3


class ControlMethodError(Exception):
    """A method call that the client answered with an error."""

    def __init__(self, error):
        super().__init__(error)
        self.error = error


class Session:
    """Serves one connection. `connection.send(packet)` must not block.

    All of it runs on one asyncio loop. Synchronous handlers and a synchronous
    `main` run inline and hold up the session while they run; asynchronous
    ones run as tasks, so they can await method calls whose replies arrive
    through this same session.
    """

    # Extra time a method call waits beyond the timeout it gives the client,
    # so that the client's own time-out reply wins over our local limit.
    method_wait_margin = 2.0

    def __init__(self, connection, main=None):
        self.id = uuid.uuid4().hex
        self.page = None
        self.page_name = None
        self.closed = False
        self._connection = connection
        self._main = main
        self._index = weakref.WeakValueDictionary()
        self._next_id = FIRST_CONTROL_ID
        self._calls = {}
        self._call_ids = itertools.count(1)
        self._tasks = set()
        self._data_channels = {}

    # -- outgoing -----------------------------------------------------------

    def _send(self, action, body):
        if not self.closed:
            self._connection.send(encode_message(action, body))

    def _send_raw(self, packet):
        if not self.closed:
            self._connection.send(packet)

    def open_data_channel(self, channel_id, name=None):
        """The channel the client opened with this id: on a bridge endpoint of
        its own inside a host, else inside this session's connection."""
        opener = getattr(self._connection, "open_data_channel", None)
        previous = self._data_channels.get(channel_id)
        if previous is not None:
            previous.close()
        channel = opener(channel_id, name) if opener is not None else MuxedDataChannel(self, channel_id, name)
        # Kept to close with the session (and, multiplexed, to route frames to).
        self._data_channels[channel_id] = channel
        return channel

    def _new_id(self):
        cid = self._next_id
        self._next_id += 1
        return cid

    def _send_patch(self, control):
        patch = PatchBuilder(self).control_patch(control)
        if patch is not None:
            self._send(Action.PATCH_CONTROL, {"id": control._id, "patch": patch})

    def send_output(self, text, is_stderr=False):
        """Shows program output in the client's console."""
        self._send(Action.PYTHON_OUTPUT, {"text": text, "is_stderr": bool(is_stderr)})

    async def invoke_method(self, control, name, args=None, timeout=10):
        if self.closed:
            raise ConnectionError("the session is closed")
        call_id = str(next(self._call_ids))
        seconds = max(0, math.ceil(timeout))
        future = asyncio.get_running_loop().create_future()
        self._calls[call_id] = future
        self._send(Action.INVOKE_CONTROL_METHOD, {
            "control_id": control._id, "call_id": call_id, "name": name,
            "args": args, "timeout": seconds})
        try:
            return await asyncio.wait_for(future, seconds + self.method_wait_margin)
        except asyncio.TimeoutError:
            raise TimeoutError("no reply to %r.%s within %s s"
                               % (control, name, seconds + self.method_wait_margin)) from None
        finally:
            self._calls.pop(call_id, None)

    # -- incoming -------------------------------------------------------------

    def handle_packet(self, packet):
        """Processes one packet; a bad one is logged and dropped."""
        try:
            item = decode_packet(packet)
        except PacketError as e:
            log.warning("dropping packet: %s", e)
            return
        if isinstance(item, DataFrame):
            channel = self._data_channels.get(item.channel)
            if channel is None:
                log.debug("dropping frame for data channel %d: not open", item.channel)
            else:
                channel._deliver(item.payload)
            return
        handler = self._handlers.get(item.action)
        if handler is None:
            log.warning("dropping %s message: only the client's peer sends it", item.action.name)
            return
        try:
            handler(self, item.body)
        except (KeyError, TypeError, ValueError) as e:
            log.warning("dropping malformed %s message: %r", item.action.name, e)

    def register(self, page_info, page_name=None):
        """Creates the page from the client's description and answers it."""
        if not isinstance(page_info, dict):
            raise TypeError("registerClient needs a 'page' map")
        self.page_name = page_name
        self.page = Page.from_client(self, page_info)
        page_patch = PatchBuilder(self).page_patch(self.page)
        self._send(Action.REGISTER_CLIENT,
                   {"session_id": self.id, "page_patch": page_patch, "error": None})
        return self.page

    def _on_register(self, body):
        if self.page is not None:
            # A client registers again only on a new connection, which gets
            # its own session.
            log.warning("ignoring a second registration on session %s", self.id)
            return
        self.register(body["page"], body.get("page_name"))
        if self._main is None:
            return
        if inspect.iscoroutinefunction(self._main):
            self._spawn(self._run_main())
        else:
            # A synchronous main runs to its end before the next message from
            # the client is handled, so events the client queued while it was
            # registering find their handlers in place.
            self._run_main_inline()

    def _on_event(self, body):
        target, name, data = body["target"], body["name"], body.get("data")
        control = self._index.get(target)
        if control is None:
            log.debug("event %r for unknown control %r ignored", name, target)
            return
        # Framework classes take the events that concern them first (a
        # RawImage its frame channel).
        hook = getattr(control, "_on_client_event", None)
        if hook is not None:
            hook(self, name, data)
        handlers = control._handlers
        handler = handlers.get("on_" + name) if handlers else None
        if handler is None:
            return
        try:
            result = handler(ControlEvent(control, name, data))
        except Exception:
            self._handler_failed(control, name)
            return
        if inspect.isawaitable(result):
            self._spawn(self._await_handler(result, control, name))

    def _on_update_control(self, body):
        cid, props = body["id"], body["props"]
        if not isinstance(props, dict):
            raise TypeError("updateControl props must be a map")
        control = self._index.get(cid)
        if control is not None:
            control._apply_client_props(props)

    def _on_method_reply(self, body):
        future = self._calls.get(body["call_id"])
        if future is None or future.done():
            log.debug("reply for unknown or finished call %r", body["call_id"])
            return
        error = body.get("error")
        if error:
            future.set_exception(ControlMethodError(error))
        else:
            future.set_result(body.get("result"))

    _handlers = {
        Action.REGISTER_CLIENT: _on_register,
        Action.CONTROL_EVENT: _on_event,
        Action.UPDATE_CONTROL: _on_update_control,
        Action.INVOKE_CONTROL_METHOD: _on_method_reply,
    }

    # -- program code ---------------------------------------------------------

    async def _run_main(self):
        try:
            await self._main(self.page)
        except Exception:
            self._main_crashed()

    def _run_main_inline(self):
        try:
            result = self._main(self.page)
        except Exception:
            self._main_crashed()
            return
        if inspect.isawaitable(result):
            self._spawn(self._await_main(result))

    async def _await_main(self, awaitable):
        try:
            await awaitable
        except Exception:
            self._main_crashed()

    def _main_crashed(self):
        text = traceback.format_exc()
        log.error("session %s crashed:\n%s", self.id, text)
        self._send(Action.SESSION_CRASHED, {"message": text})

    async def _await_handler(self, awaitable, control, name):
        try:
            await awaitable
        except Exception:
            self._handler_failed(control, name)

    def _handler_failed(self, control, name):
        # A failing handler is a bug in one action, not in the session: it is
        # logged here and shown in the client's console, and the session goes on.
        text = "Error in %r on_%s handler:\n%s" % (control, name, traceback.format_exc())
        log.error("%s", text)
        self.send_output(text, is_stderr=True)

    def _spawn(self, coro):
        task = asyncio.get_running_loop().create_task(coro)
        self._tasks.add(task)
        task.add_done_callback(self._tasks.discard)
        return task

    def close(self):
        """Ends the session: pending calls fail and program tasks are cancelled."""
        self.closed = True
        for channel in list(self._data_channels.values()):
            channel.close()
        for future in self._calls.values():
            if not future.done():
                future.set_exception(ConnectionError("the session is closed"))
        self._calls.clear()
        for task in list(self._tasks):
            task.cancel()
