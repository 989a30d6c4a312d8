import asyncio

import pytest

import zuna
from zuna import Column, Control, GridView, ListView, PageView, Text


def test_scrolling_controls_go_out_with_their_items(harness):
    first = Text("a", key=zuna.scroll_key("row-1"))
    items = ListView([first, Text("b")], spacing=4, divider_thickness=1, horizontal=True,
                     on_scroll=lambda e: None)
    grid = GridView([Text("c")], runs_count=3, max_extent=150.0)
    pages = PageView([Text("p"), Text("q")], selected_index=1, on_change=lambda e: None)
    harness.add(items, grid, pages)
    props = harness.client(items).props
    assert {k: v for k, v in props.items() if k != "controls"} == {
        "spacing": 4, "divider_thickness": 1, "horizontal": True, "on_scroll": True}
    assert harness.client(first).props["key"] == {"_type": "scroll", "value": "row-1"}
    assert harness.client(grid).props["runs_count"] == 3
    assert harness.client(pages).props["on_change"] is True
    items.controls.append(Text("c"))
    harness.update(items)
    harness.assert_in_step()


@pytest.mark.parametrize("make, call, expected", [
    (ListView, lambda c: c.scroll_to(offset=-1), ("scroll_to", {"offset": -1})),
    (GridView, lambda c: c.scroll_to(delta=100, duration=300, curve="easeOut"),
     ("scroll_to", {"delta": 100, "duration": 300, "curve": "easeOut"})),
    (Column, lambda c: c.scroll_to(scroll_key="row-7"), ("scroll_to", {"scroll_key": "row-7"})),
    (PageView, lambda c: c.go_to_page(2, duration=200), ("go_to_page", {"index": 2, "duration": 200})),
    (PageView, lambda c: c.jump_to_page(1), ("jump_to_page", {"index": 1})),
    (PageView, lambda c: c.jump_to(120.5), ("jump_to", {"value": 120.5})),
    (PageView, lambda c: c.next_page(), ("next_page", {})),
    (PageView, lambda c: c.previous_page(curve="linear"), ("previous_page", {"curve": "linear"})),
])
def test_methods_send_only_the_arguments_given(monkeypatch, make, call, expected):
    calls = []

    async def invoke_method(self, name, args=None, timeout=10):
        calls.append((name, args))

    monkeypatch.setattr(Control, "invoke_method", invoke_method)
    asyncio.run(call(make()))
    assert calls == [expected]
