"""The markdown controls, as type checkers see them (generated)."""

from typing import Any, Never

from ..control import Control
from ..types import *


class Markdown(Control):
    def __init__(
        self,
        value: str | None = None,
        *,
        extension_set: str | None = None,
        auto_follow_links: bool | None = None,
        auto_follow_links_target: str | None = None,
        selectable: bool | None = None,
        code_style_sheet: Mapping[str, Any] | None = None,
        md_style_sheet: Mapping[str, Any] | None = None,
        code_theme: Any | None = None,
        latex_style: TextStyleValue | None = None,
        latex_scale_factor: float | None = None,
        shrink_wrap: bool | None = None,
        fit_content: bool | None = None,
        soft_line_break: bool | None = None,
        image_error_content: Control | None = None,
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
        on_tap_text: EventHandler | None = None,
        on_tap_link: EventHandler | None = None,
        on_selection_change: EventHandler | None = None,
        on_animation_end: EventHandler | None = None,
        on_size_change: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    extension_set: str | None
    auto_follow_links: bool | None
    auto_follow_links_target: str | None
    selectable: bool | None
    code_style_sheet: Mapping[str, Any] | None
    md_style_sheet: Mapping[str, Any] | None
    code_theme: Any | None
    latex_style: TextStyleValue | None
    latex_scale_factor: float | None
    shrink_wrap: bool | None
    fit_content: bool | None
    soft_line_break: bool | None
    image_error_content: Control | None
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
