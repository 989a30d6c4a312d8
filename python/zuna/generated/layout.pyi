"""The layout controls, as type checkers see them (generated)."""

from typing import Any, Never

from ..control import Control
from ..types import *
from .enums import BlendMode, BoxShape, ClipBehavior, CrossAxisAlignment, MainAxisAlignment, StackFit, WrapAlignment
from .groups import Scrollable


class Container(Control):
    def __init__(
        self,
        content: Control | None = None,
        *,
        bgcolor: ColorValue | None = None,
        padding: InsetsValue | None = None,
        alignment: AlignmentValue | None = None,
        border_radius: BorderRadiusValue | None = None,
        clip_behavior: ClipBehavior | str | None = None,
        image: Mapping[str, Any] | None = None,
        shape: BoxShape | str | None = None,
        gradient: Mapping[str, Any] | None = None,
        border: Mapping[str, Any] | None = None,
        shadow: ShadowsValue | None = None,
        blend_mode: BlendMode | str | None = None,
        foreground_decoration: Mapping[str, Any] | None = None,
        blur: BlurValue | None = None,
        color_filter: Mapping[str, Any] | None = None,
        animate: AnimationValue | None = None,
        ink: bool | None = None,
        ink_color: ColorValue | None = None,
        url: UrlValue | None = None,
        width: float | None = None,
        height: float | None = None,
        margin: InsetsValue | None = None,
        ignore_interactions: bool | None = None,
        visible: bool | None = None,
        disabled: bool | None = None,
        key: KeyValue | None = None,
        opacity: float | None = None,
        animate_opacity: AnimationValue | None = None,
        tooltip: TooltipValue | None = None,
        rtl: bool | None = None,
        expand: bool | int | None = None,
        expand_loose: bool | None = None,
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
        on_tap_down: EventHandler | None = None,
        on_long_press: EventHandler | None = None,
        on_hover: EventHandler | None = None,
        on_animation_end: EventHandler | None = None,
        on_size_change: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    bgcolor: ColorValue | None
    padding: InsetsValue | None
    alignment: AlignmentValue | None
    border_radius: BorderRadiusValue | None
    clip_behavior: ClipBehavior | str | None
    image: Mapping[str, Any] | None
    shape: BoxShape | str | None
    gradient: Mapping[str, Any] | None
    border: Mapping[str, Any] | None
    shadow: ShadowsValue | None
    blend_mode: BlendMode | str | None
    foreground_decoration: Mapping[str, Any] | None
    blur: BlurValue | None
    color_filter: Mapping[str, Any] | None
    animate: AnimationValue | None
    ink: bool | None
    ink_color: ColorValue | None
    url: UrlValue | None
    width: float | None
    height: float | None
    margin: InsetsValue | None
    ignore_interactions: bool | None
    visible: bool | None
    disabled: bool | None
    key: KeyValue | None
    opacity: float | None
    animate_opacity: AnimationValue | None
    tooltip: TooltipValue | None
    rtl: bool | None
    expand: bool | int | None
    expand_loose: bool | None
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

class Row(Scrollable, Control):
    def __init__(
        self,
        controls: Sequence[Control] | None = None,
        *,
        spacing: float | None = None,
        alignment: MainAxisAlignment | str | None = None,
        vertical_alignment: CrossAxisAlignment | str | None = None,
        tight: bool | None = None,
        wrap: bool | None = None,
        run_spacing: float | None = None,
        run_alignment: WrapAlignment | str | None = None,
        intrinsic_height: bool | None = None,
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
        scroll: ScrollValue | None = None,
        auto_scroll: bool | None = None,
        auto_scroll_animation: AnimationValue | None = None,
        scroll_interval: int | None = None,
        data: Any = None,
        on_animation_end: EventHandler | None = None,
        on_size_change: EventHandler | None = None,
        on_scroll: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    spacing: float | None
    alignment: MainAxisAlignment | str | None
    vertical_alignment: CrossAxisAlignment | str | None
    tight: bool | None
    wrap: bool | None
    run_spacing: float | None
    run_alignment: WrapAlignment | str | None
    intrinsic_height: bool | None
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
    scroll: ScrollValue | None
    auto_scroll: bool | None
    auto_scroll_animation: AnimationValue | None
    scroll_interval: int | None
    controls: Sequence[Control] | None

class Column(Scrollable, Control):
    def __init__(
        self,
        controls: Sequence[Control] | None = None,
        *,
        spacing: float | None = None,
        alignment: MainAxisAlignment | str | None = None,
        horizontal_alignment: CrossAxisAlignment | str | None = None,
        tight: bool | None = None,
        wrap: bool | None = None,
        run_spacing: float | None = None,
        run_alignment: WrapAlignment | str | None = None,
        intrinsic_width: bool | None = None,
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
        scroll: ScrollValue | None = None,
        auto_scroll: bool | None = None,
        auto_scroll_animation: AnimationValue | None = None,
        scroll_interval: int | None = None,
        data: Any = None,
        on_animation_end: EventHandler | None = None,
        on_size_change: EventHandler | None = None,
        on_scroll: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    spacing: float | None
    alignment: MainAxisAlignment | str | None
    horizontal_alignment: CrossAxisAlignment | str | None
    tight: bool | None
    wrap: bool | None
    run_spacing: float | None
    run_alignment: WrapAlignment | str | None
    intrinsic_width: bool | None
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
    scroll: ScrollValue | None
    auto_scroll: bool | None
    auto_scroll_animation: AnimationValue | None
    scroll_interval: int | None
    controls: Sequence[Control] | None

class Stack(Control):
    def __init__(
        self,
        controls: Sequence[Control] | None = None,
        *,
        alignment: AlignmentValue | None = None,
        fit: StackFit | str | None = None,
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
    alignment: AlignmentValue | None
    fit: StackFit | str | None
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
    controls: Sequence[Control] | None
