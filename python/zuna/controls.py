"""Typed classes for common controls.

Each names its type and its most used properties; any other property can be
passed by keyword and is sent under that name.
"""

from .control import Control
from .lists import Scrollable


class Text(Control):
    _type = "Text"

    def __init__(self, value=None, **props):
        super().__init__(value=value, **props)


class TextSpan(Control):
    """A run of a Text's rich text: `Text("Total: ", spans=[TextSpan("42",
    style={"weight": "bold"}, on_click=...)])`."""

    _type = "TextSpan"

    def __init__(self, text=None, **props):
        super().__init__(text=text, **props)


class Badge(Control):
    """A badge over the corner of the control whose "badge" it is: a dot, or
    a pill with a `label` (`Icon(Icons.SHOPPING_CART, badge=Badge("3"))`;
    a plain `badge="3"` does the same)."""

    _type = "Badge"

    def __init__(self, label=None, **props):
        super().__init__(label=label, **props)


class Icon(Control):
    """An icon number from `Icons` or `CupertinoIcons`."""

    _type = "Icon"

    def __init__(self, icon=None, **props):
        super().__init__(icon=icon, **props)


class Column(Scrollable, Control):
    _type = "Column"
    _child_lists = ("controls",)

    def __init__(self, controls=None, **props):
        super().__init__(controls=controls, **props)
        # Tells the client that children may share out its space ("expand").
        self._set("_internals", {"host_expanded": True})


class Row(Scrollable, Control):
    _type = "Row"
    _child_lists = ("controls",)

    def __init__(self, controls=None, **props):
        super().__init__(controls=controls, **props)
        # Tells the client that children may share out its space ("expand").
        self._set("_internals", {"host_expanded": True})


class Stack(Control):
    """Children on top of each other; children with left/top/right/bottom
    are placed by those edges."""

    _type = "Stack"
    _child_lists = ("controls",)

    def __init__(self, controls=None, **props):
        super().__init__(controls=controls, **props)
        # Tells the client that children may be positioned inside it.
        self._set("_internals", {"host_positioned": True})


class Container(Control):
    """A decorated box around one control.

    Besides its decoration (`bgcolor`, `gradient`, `border`, `border_radius`,
    `shape`, `shadow`, `image`), it takes painted effects: `clip_behavior`
    ("none", "hardEdge", "antiAlias", "antiAliasWithSaveLayer"; antiAlias by
    default when `border_radius` is set), `blend_mode` (how `bgcolor` or
    `gradient` mixes with what lies below, such as "multiply"), `blur` (a
    sigma, an [x, y] list or {"sigma_x", "sigma_y", "tile_mode"}: blurs what
    lies behind the box) and `color_filter` ({"color", "blend_mode"}: over
    the whole box, content included).

    `ink=True` with a handler (`on_click`, `on_tap_down`, `on_long_press`,
    `on_hover`) or a `url` answers presses with a Material splash in
    `ink_color` (the theme's by default). `animate` (milliseconds, True for
    one second, or `{"duration": 300, "curve": "easeOut"}`) moves size,
    padding, margin, alignment and decoration to new values and calls
    `on_animation_end` with "container" when done; ink boxes do not animate.
    """

    _type = "Container"

    def __init__(self, content=None, **props):
        super().__init__(content=content, **props)


class Button(Control):
    _type = "Button"

    def __init__(self, text=None, **props):
        super().__init__(text=text, **props)


class TextField(Control):
    _type = "TextField"

    def __init__(self, value=None, label=None, **props):
        super().__init__(value=value, label=label, **props)


class Checkbox(Control):
    _type = "Checkbox"

    def __init__(self, value=None, label=None, **props):
        super().__init__(value=value, label=label, **props)
