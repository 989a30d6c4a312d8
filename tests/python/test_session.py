import asyncio

import pytest
from conftest import run_async
from zuna_client import connected

from zuna import Control, ControlMethodError, Text
from zuna.packets import Action, encode_message

PATCH, OUTPUT = Action.PATCH_CONTROL, Action.PYTHON_OUTPUT


@run_async
async def test_registration_builds_the_page_then_runs_main():
    seen = {}

    def main(page):
        seen.update(route=page.route, width=page.width, platform=page.platform,
                    orientation=page.media["orientation"], window=page.window.id)
        page.add(Text("hello"))

    async with connected(main) as client:
        reply = await client.register()
        assert reply["error"] is None and reply["session_id"]
        await client.expect(PATCH)
        view = client.tree.page.props["views"][-1]
        assert [c.props["value"] for c in view.props["controls"]] == ["hello"]
    assert seen == {"route": "/", "width": 800.0, "platform": "linux",
                    "orientation": "landscape", "window": 2}


@run_async
async def test_write_back_reaches_the_object_before_the_handler_and_is_not_sent_back():
    def main(page):
        field = Control("TextField", value="")
        echo = Text("")

        def changed(e):
            echo.value = "typed %s (event data %s)" % (field.value, e.data)
            page.update()

        field.on_change = changed
        page.add(field, echo)

    async with connected(main) as client:
        await client.register()
        await client.expect(PATCH)
        field = client.find("TextField")
        client.send(Action.UPDATE_CONTROL, {"id": field.id, "props": {"value": "abc"}})
        field.props["value"] = "abc"          # the client's own copy, as it does
        client.event(field.id, "change", "abc")
        patch = (await client.expect(PATCH))["patch"]
        assert len(patch) == 2                # the echo only, not the field's value
        assert client.find("Text").props["value"] == "typed abc (event data abc)"


@pytest.mark.parametrize("timeout, reply, outcome", [
    (2.5, {"result": {"ok": [1, 2]}, "error": None}, "result {'ok': [1, 2]}"),
    (10, {"result": None, "error": "Exception: Unknown Button method: spin"},
     "error Exception: Unknown Button method: spin"),
    (0, None, "timeout"),
])
@run_async
async def test_method_call_from_an_async_handler(timeout, reply, outcome):
    def main(page):
        page.session.method_wait_margin = 0.1

        async def clicked(e):
            try:
                result = await e.control.invoke_method("spin", {"turns": 2}, timeout=timeout)
                page.session.send_output("result %r" % (result,))
            except ControlMethodError as error:
                page.session.send_output("error " + error.error)
            except TimeoutError:
                page.session.send_output("timeout")

        page.add(Control("Button", text="b", on_click=clicked))

    async with connected(main) as client:
        await client.register()
        await client.expect(PATCH)
        button = client.find("Button")
        client.event(button.id, "click")
        call = await client.expect(Action.INVOKE_CONTROL_METHOD)
        assert call["control_id"] == button.id and call["name"] == "spin"
        assert call["args"] == {"turns": 2}
        assert type(call["timeout"]) is int and call["timeout"] >= timeout
        assert isinstance(call["call_id"], str)
        if reply is not None:
            client.send(Action.INVOKE_CONTROL_METHOD,
                        dict(control_id=button.id, call_id=call["call_id"], **reply))
        assert (await client.expect(OUTPUT))["text"] == outcome


@run_async
async def test_replies_are_matched_by_call_id():
    async def main(page):
        a, b = Text("a"), Text("b")
        page.add(a, b)
        results = await asyncio.gather(a.invoke_method("m"), b.invoke_method("m"))
        page.session.send_output(repr(results))

    async with connected(main) as client:
        await client.register()
        await client.expect(PATCH)
        calls = [await client.expect(Action.INVOKE_CONTROL_METHOD) for _ in range(2)]
        for call in reversed(calls):
            client.send(Action.INVOKE_CONTROL_METHOD, {
                "control_id": call["control_id"], "call_id": call["call_id"],
                "result": "from %d" % call["control_id"], "error": None})
        ids = [c["control_id"] for c in calls]
        assert (await client.expect(OUTPUT))["text"] == repr(["from %d" % i for i in ids])


@run_async
async def test_bad_input_is_dropped_and_the_session_goes_on():
    def main(page):
        page.add(Control("Button", text="b", on_click=lambda e: page.session.send_output("clicked %s" % e.data)))

    async with connected(main) as client:
        await client.register()
        await client.expect(PATCH)
        button = client.find("Button")
        for packet in [b"", b"\x00", b"\x09zz", b"\x01\x00", b"\x00\xc1",
                       encode_message(Action.CONTROL_EVENT, {"name": "click"}),
                       encode_message(Action.UPDATE_CONTROL, {"id": button.id, "props": 5}),
                       encode_message(Action.PATCH_CONTROL, {"id": 1, "patch": []})]:
            client.send_packet(packet)
        client.event(999, "click")                   # no such control
        client.event(button.id, "long_press")        # no handler
        client.event(button.id, "click", "ok")
        assert (await client.expect(OUTPUT))["text"] == "clicked ok"


@run_async
async def test_page_events_arrive_without_handlers_and_reach_one_when_set():
    def main(page):
        page.on_route_change = lambda e: page.session.send_output(
            "%s %s %s" % (page.route, page.width, e.data))
        page.update()

    async with connected(main) as client:
        await client.register()
        await client.expect(PATCH)
        assert client.tree.page.props["on_route_change"] is True
        client.send(Action.UPDATE_CONTROL, {"id": 1, "props": {"width": 1024.0, "height": 700.0}})
        client.event(1, "resize", {"width": 1024.0, "height": 700.0})
        client.event(1, "media_change", client.tree.page.props["media"])
        client.send(Action.UPDATE_CONTROL, {"id": 2, "props": {"maximized": True}})
        client.event(2, "event", {"type": "resized"})
        client.event(1, "app_lifecycle_state_change", {"state": "show"})
        client.send(Action.UPDATE_CONTROL, {"id": 1, "props": {"route": "/orders"}})
        client.event(1, "route_change", {"route": "/orders"})
        assert (await client.expect(OUTPUT))["text"] == "/orders 1024.0 {'route': '/orders'}"


@run_async
async def test_main_that_raises_crashes_the_session_with_its_traceback():
    def main(page):
        raise ZeroDivisionError("no page today")

    async with connected(main) as client:
        await client.register()
        message = (await client.expect(Action.SESSION_CRASHED))["message"]
        assert "Traceback" in message and "ZeroDivisionError: no page today" in message


@pytest.mark.parametrize("asynchronous", [False, True])
@run_async
async def test_failing_handler_is_reported_and_the_session_goes_on(asynchronous):
    def main(page):
        def fail(e):
            raise KeyError("oops")

        async def fail_async(e):
            fail(e)

        page.add(Control("Button", text="bad", on_click=fail_async if asynchronous else fail),
                 Control("Button", text="good", on_click=lambda e: page.session.send_output("fine")))

    async with connected(main) as client:
        await client.register()
        await client.expect(PATCH)
        bad, good = [c for c in client.tree.controls() if c.type == "Button"]
        client.event(bad.id, "click")
        report = await client.expect(OUTPUT)
        assert report["is_stderr"] is True and "KeyError: 'oops'" in report["text"]
        client.event(good.id, "click")
        assert (await client.expect(OUTPUT)) == {"text": "fine", "is_stderr": False}


@pytest.mark.parametrize("python_value, sent", [
    ("mine", None),     # set before the write-back: the client's newer value wins
    ("a", "a"),         # the value last sent, but no longer what the client shows
])
def test_write_back_becomes_the_client_state(harness, python_value, sent):
    field = Control("TextField", value="a")
    harness.add(field)
    if sent is None:
        field.value = python_value
    harness.write_back(field, {"value": "typed"})
    assert field.value == "typed"
    if sent is not None:
        field.value = python_value
    harness.update(harness.page)
    assert harness.client(field).props["value"] == (sent or "typed")
