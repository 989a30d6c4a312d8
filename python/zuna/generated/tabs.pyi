"""The tabs controls, as type checkers see them (generated)."""

from typing import Any, Never

from ..control import Control
from ..types import *
from .enums import ClipBehavior, TabAlignment, TabBarIndicatorSize, TabIndicatorAnimation


class Tabs(Control):
    def __init__(
        self,
        content: Control | None = None,
        length: int | None = None,
        *,
        selected_index: int | None = None,
        animation_duration: DurationValue | None = None,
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
        on_change: EventHandler | None = None,
        on_animation_end: EventHandler | None = None,
        on_size_change: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    selected_index: int | None
    animation_duration: DurationValue | None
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
    length: int | None
    async def move_to(self, index: int, curve: str | None = None, duration: DurationValue | None = None) -> None: ...

class TabBar(Control):
    def __init__(
        self,
        tabs: Sequence[Control] | None = None,
        *,
        scrollable: bool | None = None,
        secondary: bool | None = None,
        tab_alignment: TabAlignment | str | None = None,
        indicator: Mapping[str, Any] | None = None,
        indicator_color: ColorValue | None = None,
        indicator_thickness: float | None = None,
        indicator_padding: InsetsValue | None = None,
        indicator_size: TabBarIndicatorSize | str | None = None,
        indicator_animation: TabIndicatorAnimation | str | None = None,
        label_color: ColorValue | None = None,
        unselected_label_color: ColorValue | None = None,
        label_text_style: TextStyleValue | None = None,
        unselected_label_text_style: TextStyleValue | None = None,
        label_padding: InsetsValue | None = None,
        divider_color: ColorValue | None = None,
        divider_height: float | None = None,
        overlay_color: StateColorValue | None = None,
        splash_border_radius: BorderRadiusValue | None = None,
        mouse_cursor: str | None = None,
        enable_feedback: bool | None = None,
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
        on_click: EventHandler | None = None,
        on_hover: EventHandler | None = None,
        on_animation_end: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    scrollable: bool | None
    secondary: bool | None
    tab_alignment: TabAlignment | str | None
    indicator: Mapping[str, Any] | None
    indicator_color: ColorValue | None
    indicator_thickness: float | None
    indicator_padding: InsetsValue | None
    indicator_size: TabBarIndicatorSize | str | None
    indicator_animation: TabIndicatorAnimation | str | None
    label_color: ColorValue | None
    unselected_label_color: ColorValue | None
    label_text_style: TextStyleValue | None
    unselected_label_text_style: TextStyleValue | None
    label_padding: InsetsValue | None
    divider_color: ColorValue | None
    divider_height: float | None
    overlay_color: StateColorValue | None
    splash_border_radius: BorderRadiusValue | None
    mouse_cursor: str | None
    enable_feedback: bool | None
    visible: bool | None
    disabled: bool | None
    key: KeyValue | None
    opacity: float | None
    animate_opacity: AnimationValue | None
    tooltip: TooltipValue | None
    rtl: bool | None
    expand: bool | int | None
    expand_loose: bool | None
    tabs: Sequence[Control] | None

class TabBarView(Control):
    def __init__(
        self,
        controls: Sequence[Control] | None = None,
        *,
        clip_behavior: ClipBehavior | str | None = None,
        viewport_fraction: float | None = None,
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
    clip_behavior: ClipBehavior | str | None
    viewport_fraction: float | None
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
    controls: Sequence[Control] | None

class Tab(Control):
    def __init__(
        self,
        label: str | Control | None = None,
        icon: IconValue | None = None,
        *,
        height: float | None = None,
        icon_margin: InsetsValue | None = None,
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
    height: float | None
    icon_margin: InsetsValue | None
    visible: bool | None
    disabled: bool | None
    key: KeyValue | None
    opacity: float | None
    animate_opacity: AnimationValue | None
    tooltip: TooltipValue | None
    rtl: bool | None
    expand: bool | int | None
    expand_loose: bool | None
    label: str | Control | None
    icon: IconValue | None
