"""The appbars controls, as type checkers see them (generated)."""

from typing import Any, Never

from ..control import Control
from ..types import *
from .enums import Brightness, ClipBehavior


class AppBar(Control):
    def __init__(
        self,
        title: str | Control | None = None,
        *,
        leading: Control | None = None,
        leading_width: float | None = None,
        automatically_imply_leading: bool | None = None,
        center_title: bool | None = None,
        toolbar_height: float | None = None,
        color: ColorValue | None = None,
        bgcolor: ColorValue | None = None,
        elevation: float | None = None,
        elevation_on_scroll: float | None = None,
        shadow_color: ColorValue | None = None,
        actions: Sequence[Control] | None = None,
        actions_padding: InsetsValue | None = None,
        force_material_transparency: bool | None = None,
        secondary: bool | None = None,
        title_spacing: float | None = None,
        exclude_header_semantics: bool | None = None,
        clip_behavior: ClipBehavior | str | None = None,
        title_text_style: TextStyleValue | None = None,
        toolbar_text_style: TextStyleValue | None = None,
        shape: Mapping[str, Any] | None = None,
        toolbar_opacity: float | None = None,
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
    leading: Control | None
    leading_width: float | None
    automatically_imply_leading: bool | None
    center_title: bool | None
    toolbar_height: float | None
    color: ColorValue | None
    bgcolor: ColorValue | None
    elevation: float | None
    elevation_on_scroll: float | None
    shadow_color: ColorValue | None
    actions: Sequence[Control] | None
    actions_padding: InsetsValue | None
    force_material_transparency: bool | None
    secondary: bool | None
    title_spacing: float | None
    exclude_header_semantics: bool | None
    clip_behavior: ClipBehavior | str | None
    title_text_style: TextStyleValue | None
    toolbar_text_style: TextStyleValue | None
    shape: Mapping[str, Any] | None
    toolbar_opacity: float | None
    visible: bool | None
    disabled: bool | None
    key: KeyValue | None
    opacity: float | None
    animate_opacity: AnimationValue | None
    tooltip: TooltipValue | None
    rtl: bool | None
    expand: bool | int | None
    expand_loose: bool | None
    title: str | Control | None

class CupertinoAppBar(Control):
    def __init__(
        self,
        title: str | Control | None = None,
        *,
        large: bool | None = None,
        leading: Control | None = None,
        automatically_imply_leading: bool | None = None,
        automatically_imply_title: bool | None = None,
        transition_between_routes: bool | None = None,
        previous_page_title: str | None = None,
        border: Mapping[str, Any] | None = None,
        padding: InsetsValue | None = None,
        bgcolor: ColorValue | None = None,
        automatic_background_visibility: bool | None = None,
        background_filter_blur: bool | None = None,
        brightness: Brightness | str | None = None,
        trailing: Control | None = None,
        actions: Sequence[Control] | None = None,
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
    large: bool | None
    leading: Control | None
    automatically_imply_leading: bool | None
    automatically_imply_title: bool | None
    transition_between_routes: bool | None
    previous_page_title: str | None
    border: Mapping[str, Any] | None
    padding: InsetsValue | None
    bgcolor: ColorValue | None
    automatic_background_visibility: bool | None
    background_filter_blur: bool | None
    brightness: Brightness | str | None
    trailing: Control | None
    actions: Sequence[Control] | None
    visible: bool | None
    disabled: bool | None
    key: KeyValue | None
    opacity: float | None
    animate_opacity: AnimationValue | None
    tooltip: TooltipValue | None
    rtl: bool | None
    expand: bool | int | None
    expand_loose: bool | None
    title: str | Control | None

class BottomAppBar(Control):
    def __init__(
        self,
        content: Control | None = None,
        *,
        bgcolor: ColorValue | None = None,
        shadow_color: ColorValue | None = None,
        elevation: float | None = None,
        padding: InsetsValue | None = None,
        shape: Mapping[str, Any] | None = None,
        notch_margin: float | None = None,
        border_radius: BorderRadiusValue | None = None,
        clip_behavior: ClipBehavior | str | None = None,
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
    bgcolor: ColorValue | None
    shadow_color: ColorValue | None
    elevation: float | None
    padding: InsetsValue | None
    shape: Mapping[str, Any] | None
    notch_margin: float | None
    border_radius: BorderRadiusValue | None
    clip_behavior: ClipBehavior | str | None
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
