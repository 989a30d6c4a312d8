"""The value kinds of control properties, as type hints.

Each names what the client accepts for a property of that kind; the control
classes use them in their signatures so that editors and type checkers see
what a property takes.
"""

import datetime
from collections.abc import Callable, Mapping, Sequence
from typing import Any, TypeAlias

from .control import Control, ControlEvent

__all__ = [
    "datetime", "Any", "Callable", "Mapping", "Sequence", "Control", "EventHandler", "ColorValue",
    "InsetsValue", "AlignmentValue", "BorderRadiusValue", "TextStyleValue", "ShadowsValue",
    "BlurValue", "DurationValue", "AnimationValue", "OffsetValue", "SizeValue", "RotationValue",
    "ScaleValue", "TooltipValue", "BadgeValue", "IconValue", "KeyValue", "UrlValue",
    "ResponsiveNumber", "ScrollValue", "ButtonStyleValue", "StateColorValue", "StateNumberValue",
]

# A handler receives the event; it may be a coroutine function.
EventHandler: TypeAlias = Callable[[ControlEvent], Any]
# A name ("red", "primary", "onSurface,0.5") or "#rrggbb" / "#aarrggbb".
ColorValue: TypeAlias = str
# All sides alike, [left, top, right, bottom], or {"left", "top", "right", "bottom"}.
InsetsValue: TypeAlias = float | Sequence[float] | Mapping[str, float]
# [x, y] from -1 to 1, or {"x", "y"}.
AlignmentValue: TypeAlias = Sequence[float] | Mapping[str, float]
# All corners alike, or {"top_left", "top_right", "bottom_left", "bottom_right"}.
BorderRadiusValue: TypeAlias = float | Mapping[str, float]
TextStyleValue: TypeAlias = Mapping[str, Any]
ShadowsValue: TypeAlias = Mapping[str, Any] | Sequence[Mapping[str, Any]]
BlurValue: TypeAlias = float | Sequence[float] | Mapping[str, Any]
# Milliseconds, or {"milliseconds", "seconds", "minutes", ...}.
DurationValue: TypeAlias = int | float | Mapping[str, float]
# Milliseconds, True for one second, or {"duration", "curve"}.
AnimationValue: TypeAlias = bool | int | Mapping[str, Any]
OffsetValue: TypeAlias = Sequence[float] | Mapping[str, float]
SizeValue: TypeAlias = Sequence[float] | Mapping[str, float]
RotationValue: TypeAlias = float | Mapping[str, Any]
ScaleValue: TypeAlias = float | Mapping[str, Any]
TooltipValue: TypeAlias = str | Mapping[str, Any]
BadgeValue: TypeAlias = str | Control
# An icon number from Icons or CupertinoIcons, or a control.
IconValue: TypeAlias = int | Control
KeyValue: TypeAlias = str | int | float | bool | Mapping[str, Any]
# A link, or {"url", "web_window_name"}.
UrlValue: TypeAlias = str | Mapping[str, Any]
# A number, or a map from breakpoint name ("xs", "sm", "md", "lg", "xl", "xxl") to number.
ResponsiveNumber: TypeAlias = float | Mapping[str, float]
# "auto", "adaptive", "always", "hidden", or a scroll bar record.
ScrollValue: TypeAlias = str | Mapping[str, Any]
# {"color", "bgcolor", "overlay_color", "elevation", "padding", "side", "shape", ...}: each a
# value, or a map from state ("hovered", "focused", "pressed", "disabled", ...) and "default" to one.
ButtonStyleValue: TypeAlias = Mapping[str, Any]
# A colour, or a map from state ("hovered", "focused", "pressed", "selected", "disabled", ...)
# and "default" to colours.
StateColorValue: TypeAlias = ColorValue | Mapping[str, ColorValue]
StateNumberValue: TypeAlias = float | Mapping[str, float]
