"""Simple boxes: cards, dividers, safe areas and the responsive row."""

from .control import Control


class Card(Control):
    """Content on a Material surface: variant "elevated" (the default),
    "filled" or "outlined"."""

    _type = "Card"

    def __init__(self, content=None, **props):
        super().__init__(content=content, **props)
        # The card keeps its margin outside its surface itself.
        self._set("_internals", {"skip_properties": ["margin"]})


class Divider(Control):
    """A horizontal line; `height` is the space it takes, line included."""

    _type = "Divider"


class VerticalDivider(Control):
    """A vertical line; `width` is the space it takes, line included."""

    _type = "VerticalDivider"


class SafeArea(Control):
    """Its content, kept clear of system intrusions; `content` is required."""

    _type = "SafeArea"

    def __init__(self, content=None, **props):
        super().__init__(content=content, **props)


class Placeholder(Control):
    """A crossed box standing in for content yet to come."""

    _type = "Placeholder"

    def __init__(self, content=None, **props):
        super().__init__(content=content, **props)


class RotatedBox(Control):
    """Its content turned by `quarter_turns` quarter turns clockwise."""

    _type = "RotatedBox"

    def __init__(self, content=None, quarter_turns=None, **props):
        super().__init__(content=content, quarter_turns=quarter_turns, **props)


class TransparentPointer(Control):
    """Its content, letting pointer input through to what lies below too."""

    _type = "TransparentPointer"

    def __init__(self, content=None, **props):
        super().__init__(content=content, **props)


class ResponsiveRow(Control):
    """A grid of `columns` (12) columns; each child spans its own `col`.
    Numbers may be maps by breakpoint name: {"xs": 12, "md": 6}."""

    _type = "ResponsiveRow"
    _child_lists = ("controls",)

    def __init__(self, controls=None, **props):
        super().__init__(controls=controls, **props)
