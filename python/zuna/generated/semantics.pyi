"""The semantics controls, as type checkers see them (generated)."""

from typing import Any, Never

from ..control import Control
from ..types import *


class Semantics(Control):
    def __init__(
        self,
        content: Control | None = None,
        *,
        label: str | None = None,
        value: str | None = None,
        increased_value: str | None = None,
        decreased_value: str | None = None,
        hint: str | None = None,
        on_tap_hint: str | None = None,
        on_long_press_hint: str | None = None,
        tooltip: str | None = None,
        expanded: bool | None = None,
        hidden: bool | None = None,
        selected: bool | None = None,
        checked: bool | None = None,
        button: bool | None = None,
        slider: bool | None = None,
        text_field: bool | None = None,
        image: bool | None = None,
        link: bool | None = None,
        header: bool | None = None,
        live_region: bool | None = None,
        obscured: bool | None = None,
        multiline: bool | None = None,
        focused: bool | None = None,
        read_only: bool | None = None,
        focusable: bool | None = None,
        toggled: bool | None = None,
        mixed: bool | None = None,
        container: bool | None = None,
        exclude_semantics: bool | None = None,
        max_value_length: int | None = None,
        current_value_length: int | None = None,
        heading_level: int | None = None,
        visible: bool | None = None,
        disabled: bool | None = None,
        key: KeyValue | None = None,
        opacity: float | None = None,
        animate_opacity: AnimationValue | None = None,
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
        on_click: EventHandler | None = None,
        on_increase: EventHandler | None = None,
        on_decrease: EventHandler | None = None,
        on_dismiss: EventHandler | None = None,
        on_scroll_left: EventHandler | None = None,
        on_scroll_right: EventHandler | None = None,
        on_scroll_up: EventHandler | None = None,
        on_scroll_down: EventHandler | None = None,
        on_copy: EventHandler | None = None,
        on_cut: EventHandler | None = None,
        on_paste: EventHandler | None = None,
        on_long_press: EventHandler | None = None,
        on_move_cursor_forward_by_character: EventHandler | None = None,
        on_move_cursor_backward_by_character: EventHandler | None = None,
        on_did_gain_accessibility_focus: EventHandler | None = None,
        on_did_lose_accessibility_focus: EventHandler | None = None,
        on_set_text: EventHandler | None = None,
        on_animation_end: EventHandler | None = None,
        on_size_change: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    label: str | None
    value: str | None
    increased_value: str | None
    decreased_value: str | None
    hint: str | None
    on_tap_hint: str | None
    on_long_press_hint: str | None
    tooltip: str | None
    expanded: bool | None
    hidden: bool | None
    selected: bool | None
    checked: bool | None
    button: bool | None
    slider: bool | None
    text_field: bool | None
    image: bool | None
    link: bool | None
    header: bool | None
    live_region: bool | None
    obscured: bool | None
    multiline: bool | None
    focused: bool | None
    read_only: bool | None
    focusable: bool | None
    toggled: bool | None
    mixed: bool | None
    container: bool | None
    exclude_semantics: bool | None
    max_value_length: int | None
    current_value_length: int | None
    heading_level: int | None
    visible: bool | None
    disabled: bool | None
    key: KeyValue | None
    opacity: float | None
    animate_opacity: AnimationValue | None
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
    content: Control | None

class MergeSemantics(Control):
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
        on_animation_end: EventHandler | None = None,
        on_size_change: EventHandler | None = None,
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
    content: Control | None

class Screenshot(Control):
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
    async def capture(self, pixel_ratio: float | None = None, delay: DurationValue | None = None) -> Any: ...
