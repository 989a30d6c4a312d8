import asyncio

from conftest import run_async
from zuna_client import connected

import zuna
from zuna import Service, Text, Window, WindowEventType, WindowResizeEdge
from zuna.packets import Action

PATCH, INVOKE = Action.PATCH_CONTROL, Action.INVOKE_CONTROL_METHOD


def test_window_properties_are_sent_as_a_patch_of_the_window(harness):
    window = harness.page.window
    assert isinstance(window, Window) and window.id == 2
    window.width = 640
    window.prevent_close = True
    harness.update(harness.page)
    assert harness.client(window).props["width"] == 640
    assert harness.client(window).props["prevent_close"] is True
    harness.assert_in_step()


def test_window_state_reported_by_the_client_is_not_sent_back(harness):
    window = harness.page.window
    harness.write_back(window, {"width": 800.0, "height": 600.0, "maximized": True, "focused": False})
    assert (window.width, window.height, window.maximized, window.focused) == (800.0, 600.0, True, False)
    assert harness.update(harness.page) is None


def test_window_event_reaches_its_handler(harness):
    seen = []
    harness.page.window.on_event = lambda e: seen.append(e.data["type"])
    harness.update(harness.page)
    assert harness.client(harness.page.window).props["on_event"] is True
    harness.session.handle_packet(zuna.packets.encode_message(
        Action.CONTROL_EVENT, {"target": 2, "name": "event", "data": {"type": "close"}}))
    assert seen == [WindowEventType.CLOSE]


def test_services_live_in_a_registry_with_a_uid(harness):
    clipboard = Service("Clipboard")
    harness.page.services.append(clipboard)
    harness.update(harness.page)
    registry = harness.client(harness.page).props["_services"]
    assert registry.type == "ServiceRegistry"
    assert isinstance(registry.props["_internals"]["uid"], str)
    assert [s.type for s in registry.props["_services"]] == ["Clipboard"]
    # The same registry keeps its uid; hiding a service is a property change.
    clipboard.visible = False
    harness.update(harness.page)
    assert harness.client(clipboard).props["visible"] is False
    assert harness.client(harness.page).props["_services"] is registry
    harness.assert_in_step()


def test_the_page_has_one_registry_made_on_first_use(harness):
    assert "_services" not in harness.page._props
    services = harness.page.services
    assert harness.page.services is services
    harness.update(harness.page)
    assert "services" not in harness.client(harness.page).props   # a Python-side name
    assert harness.client(harness.page).props["_services"].props["_services"] == []


@run_async
async def test_window_methods_are_method_calls():
    calls = []

    async def main(page):
        await page.window.center()
        await page.window.start_resizing(WindowResizeEdge.TOP_LEFT)
        await page.window.destroy()
        page.add(Text("done"))

    async with connected(main) as client:
        await client.register()
        for _ in range(3):
            request = await client.expect(INVOKE)
            calls.append((request["control_id"], request["name"], request["args"]))
            client.send(INVOKE, {"control_id": 2, "call_id": request["call_id"],
                                 "result": None, "error": None})
        await client.expect(PATCH)
    assert calls == [(2, "center", None), (2, "start_resizing", {"edge": "topLeft"}),
                     (2, "destroy", None)]


@run_async
async def test_service_method_call_goes_to_the_service_control():
    async def main(page):
        echo = Service("Echo")
        page.services.append(echo)
        page.update()
        answer = await echo.invoke_method("echo", {"text": "hi"})
        page.add(Text(answer))

    async with connected(main) as client:
        await client.register()
        await client.expect(PATCH)
        echo = client.find("Echo")
        request = await client.expect(INVOKE)
        assert (request["control_id"], request["name"]) == (echo.id, "echo")
        client.send(INVOKE, {"control_id": echo.id, "call_id": request["call_id"],
                             "result": "hi back", "error": None})
        await client.expect(PATCH)
        assert client.find("Text").props["value"] == "hi back"
    await asyncio.sleep(0)


@run_async
async def test_typed_service_methods_send_their_arguments():
    events = []

    async def main(page):
        prefs, picker = zuna.SharedPreferences(), zuna.FilePicker(on_upload=events.append)
        page.services.extend([prefs, picker])
        page.update()
        stored = await prefs.set("till", ["a", "b"])
        picked = await picker.pick_files(allowed_extensions=["csv"], allow_multiple=True)
        page.add(Text(f"{stored} {picked}"))

    async with connected(main) as client:
        await client.register()
        await client.expect(PATCH)
        prefs, picker = client.find("SharedPreferences"), client.find("FilePicker")
        assert picker.props["on_upload"] is True
        calls = []
        for target, result in ((prefs, True), (picker, [])):
            request = await client.expect(INVOKE)
            assert request["control_id"] == target.id
            calls.append((request["name"], request["args"], request["timeout"]))
            client.send(INVOKE, {"control_id": target.id, "call_id": request["call_id"],
                                 "result": result, "error": None})
        await client.expect(PATCH)
        assert client.find("Text").props["value"] == "True []"
    # Arguments left out are not sent; a dialog may wait for the user for a day.
    assert calls == [("set", {"key": "till", "value": ["a", "b"]}, 10),
                     ("pick_files", {"allowed_extensions": ["csv"], "allow_multiple": True}, 86400)]
    await asyncio.sleep(0)
