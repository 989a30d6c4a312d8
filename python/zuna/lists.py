"""Controls that scroll through many children: lists, grids, page views.

Durations are milliseconds; curves are names such as "ease" or "easeOut".
"""

from .control import Control


def scroll_key(value):
    """A key that lets `scroll_to(scroll_key=value)` find the control."""
    return {"_type": "scroll", "value": value}


def _args(**args):
    return {name: value for name, value in args.items() if value is not None}


class Scrollable:
    """The "scroll_to" method of everything that scrolls."""

    async def scroll_to(self, offset=None, delta=None, scroll_key=None, duration=None, curve=None):
        """Moves to `offset` (negative counts from the end: -1 is the very
        end), by `delta` from where it is, or to the control with the scroll
        key; animated when `duration` is given."""
        await self.invoke_method("scroll_to", _args(offset=offset, delta=delta, scroll_key=scroll_key,
                                                    duration=duration, curve=curve))


class ListView(Scrollable, Control):
    """A long list that builds only the items in view."""

    _type = "ListView"
    _child_lists = ("controls",)

    def __init__(self, controls=None, **props):
        super().__init__(controls=controls, **props)


class GridView(Scrollable, Control):
    """A scrolling grid: `runs_count` cells a line, or as many as fit at
    most `max_extent` wide."""

    _type = "GridView"
    _child_lists = ("controls",)

    def __init__(self, controls=None, **props):
        super().__init__(controls=controls, **props)


class PageView(Control):
    """Pages side by side, one in view; `on_change` receives the new index
    (and `selected_index` already holds it)."""

    _type = "PageView"
    _child_lists = ("controls",)

    def __init__(self, controls=None, **props):
        super().__init__(controls=controls, **props)

    async def go_to_page(self, index, duration=None, curve=None):
        await self.invoke_method("go_to_page", _args(index=index, duration=duration, curve=curve))

    async def jump_to_page(self, index):
        await self.invoke_method("jump_to_page", {"index": index})

    async def jump_to(self, value):
        await self.invoke_method("jump_to", {"value": value})

    async def next_page(self, duration=None, curve=None):
        await self.invoke_method("next_page", _args(duration=duration, curve=curve))

    async def previous_page(self, duration=None, curve=None):
        await self.invoke_method("previous_page", _args(duration=duration, curve=curve))
