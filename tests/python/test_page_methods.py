from conftest import run_async
from zuna_client import connected

from zuna import Text
from zuna.packets import Action

PATCH, INVOKE = Action.PATCH_CONTROL, Action.INVOKE_CONTROL_METHOD


@run_async
async def test_page_capture_and_route_helpers_are_page_method_calls():
    results = []

    async def main(page):
        results.append(await page.take_animation([0, 40], pixel_ratio=1.0))
        results.append(await page.take_screenshot(delay=5))
        await page.push_route("/orders/7")
        page.add(Text("done"))

    answers = [[b"a", b"b"], b"c", None]
    calls = []
    async with connected(main) as client:
        await client.register()
        for answer in answers:
            request = await client.expect(INVOKE)
            calls.append((request["control_id"], request["name"], request["args"]))
            client.send(INVOKE, {"control_id": 1, "call_id": request["call_id"],
                                 "result": answer, "error": None})
        await client.expect(PATCH)
    assert calls == [(1, "take_animation", {"frame_delays_ms": [0, 40], "pixel_ratio": 1.0}),
                     (1, "take_screenshot", {"delay": 5}),
                     (1, "push_route", {"route": "/orders/7"})]
    assert results == [[b"a", b"b"], b"c"]
