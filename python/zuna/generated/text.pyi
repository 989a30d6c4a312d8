"""The text controls, as type checkers see them (generated)."""

from typing import Any, Never

from ..control import Control
from ..types import *
from .enums import TextAlign, TextOverflow


class Text(Control):
    def __init__(
        self,
        value: str | None = None,
        *,
        spans: Sequence[Control] | None = None,
        style: TextStyleValue | None = None,
        theme_style: str | None = None,
        size: float | None = None,
        weight: str | None = None,
        italic: bool | None = None,
        font_family: str | None = None,
        font_family_fallback: Sequence[Any] | None = None,
        color: ColorValue | None = None,
        bgcolor: ColorValue | None = None,
        overflow: TextOverflow | str | None = None,
        text_align: TextAlign | str | None = None,
        max_lines: int | None = None,
        no_wrap: bool | None = None,
        semantics_label: str | None = None,
        selectable: bool | None = None,
        show_selection_cursor: bool | None = None,
        selection_cursor_color: ColorValue | None = None,
        selection_cursor_width: float | None = None,
        selection_cursor_height: float | None = None,
        enable_interactive_selection: bool | None = None,
        visible: bool | None = None,
        disabled: bool | None = None,
        key: KeyValue | None = None,
        opacity: float | None = None,
        animate_opacity: AnimationValue | None = None,
        tooltip: TooltipValue | None = None,
        rtl: bool | None = None,
        expand: bool | int | None = None,
        expand_loose: bool | None = None,
        width: float | None = None,
        height: float | None = None,
        animate_size: AnimationValue | None = None,
        rotate: RotationValue | None = None,
        animate_rotation: AnimationValue | None = None,
        scale: ScaleValue | None = None,
        animate_scale: AnimationValue | None = None,
        offset: OffsetValue | None = None,
        animate_offset: AnimationValue | None = None,
        flip: Mapping[str, Any] | None = None,
        transform: Mapping[str, Any] | None = None,
        aspect_ratio: float | None = None,
        align: AlignmentValue | None = None,
        animate_align: AnimationValue | None = None,
        margin: InsetsValue | None = None,
        animate_margin: AnimationValue | None = None,
        left: float | None = None,
        top: float | None = None,
        right: float | None = None,
        bottom: float | None = None,
        animate_position: AnimationValue | None = None,
        col: ResponsiveNumber | None = None,
        badge: BadgeValue | None = None,
        size_change_interval: int | None = None,
        data: Any = None,
        on_tap: EventHandler | None = None,
        on_selection_change: EventHandler | None = None,
        on_animation_end: EventHandler | None = None,
        on_size_change: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    spans: Sequence[Control] | None
    style: TextStyleValue | None
    theme_style: str | None
    size: float | None
    weight: str | None
    italic: bool | None
    font_family: str | None
    font_family_fallback: Sequence[Any] | None
    color: ColorValue | None
    bgcolor: ColorValue | None
    overflow: TextOverflow | str | None
    text_align: TextAlign | str | None
    max_lines: int | None
    no_wrap: bool | None
    semantics_label: str | None
    selectable: bool | None
    show_selection_cursor: bool | None
    selection_cursor_color: ColorValue | None
    selection_cursor_width: float | None
    selection_cursor_height: float | None
    enable_interactive_selection: bool | None
    visible: bool | None
    disabled: bool | None
    key: KeyValue | None
    opacity: float | None
    animate_opacity: AnimationValue | None
    tooltip: TooltipValue | None
    rtl: bool | None
    expand: bool | int | None
    expand_loose: bool | None
    width: float | None
    height: float | None
    animate_size: AnimationValue | None
    rotate: RotationValue | None
    animate_rotation: AnimationValue | None
    scale: ScaleValue | None
    animate_scale: AnimationValue | None
    offset: OffsetValue | None
    animate_offset: AnimationValue | None
    flip: Mapping[str, Any] | None
    transform: Mapping[str, Any] | None
    aspect_ratio: float | None
    align: AlignmentValue | None
    animate_align: AnimationValue | None
    margin: InsetsValue | None
    animate_margin: AnimationValue | None
    left: float | None
    top: float | None
    right: float | None
    bottom: float | None
    animate_position: AnimationValue | None
    col: ResponsiveNumber | None
    badge: BadgeValue | None
    size_change_interval: int | None
    value: str | None

class TextSpan(Control):
    def __init__(
        self,
        text: str | None = None,
        *,
        style: TextStyleValue | None = None,
        spell_out: bool | None = None,
        semantics_label: str | None = None,
        spans: Sequence[Control] | None = None,
        url: UrlValue | None = None,
        visible: bool | None = None,
        disabled: bool | None = None,
        key: KeyValue | None = None,
        data: Any = None,
        on_click: EventHandler | None = None,
        on_enter: EventHandler | None = None,
        on_exit: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    style: TextStyleValue | None
    spell_out: bool | None
    semantics_label: str | None
    spans: Sequence[Control] | None
    url: UrlValue | None
    visible: bool | None
    disabled: bool | None
    key: KeyValue | None
    text: str | None

class SelectionArea(Control):
    def __init__(
        self,
        content: Control | None = None,
        *,
        visible: bool | None = None,
        disabled: bool | None = None,
        key: KeyValue | None = None,
        opacity: float | None = None,
        animate_opacity: AnimationValue | None = None,
        tooltip: TooltipValue | None = None,
        rtl: bool | None = None,
        expand: bool | int | None = None,
        expand_loose: bool | None = None,
        data: Any = None,
        on_change: EventHandler | None = None,
        on_animation_end: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    visible: bool | None
    disabled: bool | None
    key: KeyValue | None
    opacity: float | None
    animate_opacity: AnimationValue | None
    tooltip: TooltipValue | None
    rtl: bool | None
    expand: bool | int | None
    expand_loose: bool | None
    content: Control | None
