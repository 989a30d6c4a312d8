"""The boxes controls, as type checkers see them (generated)."""

from typing import Any, Never

from ..control import Control
from ..types import *
from .enums import CardVariant, ClipBehavior, CrossAxisAlignment, MainAxisAlignment
from .groups import Scrollable


class Card(Control):
    def __init__(
        self,
        content: Control | None = None,
        *,
        elevation: float | None = None,
        margin: InsetsValue | None = None,
        shape: Mapping[str, Any] | None = None,
        clip_behavior: ClipBehavior | str | None = None,
        semantic_container: bool | None = None,
        show_border_on_foreground: bool | None = None,
        bgcolor: ColorValue | None = None,
        shadow_color: ColorValue | None = None,
        variant: CardVariant | str | None = None,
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
    elevation: float | None
    margin: InsetsValue | None
    shape: Mapping[str, Any] | None
    clip_behavior: ClipBehavior | str | None
    semantic_container: bool | None
    show_border_on_foreground: bool | None
    bgcolor: ColorValue | None
    shadow_color: ColorValue | None
    variant: CardVariant | str | None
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

class Divider(Control):
    def __init__(
        self,
        *,
        height: float | None = None,
        thickness: float | None = None,
        color: ColorValue | None = None,
        leading_indent: float | None = None,
        trailing_indent: float | None = None,
        radius: BorderRadiusValue | None = None,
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
    thickness: float | None
    color: ColorValue | None
    leading_indent: float | None
    trailing_indent: float | None
    radius: BorderRadiusValue | None
    visible: bool | None
    disabled: bool | None
    key: KeyValue | None
    opacity: float | None
    animate_opacity: AnimationValue | None
    tooltip: TooltipValue | None
    rtl: bool | None
    expand: bool | int | None
    expand_loose: bool | None

class VerticalDivider(Control):
    def __init__(
        self,
        *,
        width: float | None = None,
        thickness: float | None = None,
        color: ColorValue | None = None,
        leading_indent: float | None = None,
        trailing_indent: float | None = None,
        radius: BorderRadiusValue | None = None,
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
    width: float | None
    thickness: float | None
    color: ColorValue | None
    leading_indent: float | None
    trailing_indent: float | None
    radius: BorderRadiusValue | None
    visible: bool | None
    disabled: bool | None
    key: KeyValue | None
    opacity: float | None
    animate_opacity: AnimationValue | None
    tooltip: TooltipValue | None
    rtl: bool | None
    expand: bool | int | None
    expand_loose: bool | None

class SafeArea(Control):
    def __init__(
        self,
        content: Control | None = None,
        *,
        avoid_intrusions_left: bool | None = None,
        avoid_intrusions_top: bool | None = None,
        avoid_intrusions_right: bool | None = None,
        avoid_intrusions_bottom: bool | None = None,
        maintain_bottom_view_padding: bool | None = None,
        minimum_padding: InsetsValue | None = None,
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
    avoid_intrusions_left: bool | None
    avoid_intrusions_top: bool | None
    avoid_intrusions_right: bool | None
    avoid_intrusions_bottom: bool | None
    maintain_bottom_view_padding: bool | None
    minimum_padding: InsetsValue | None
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

class Placeholder(Control):
    def __init__(
        self,
        content: Control | None = None,
        *,
        fallback_width: float | None = None,
        fallback_height: float | None = None,
        color: ColorValue | None = None,
        stroke_width: float | None = None,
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
    fallback_width: float | None
    fallback_height: float | None
    color: ColorValue | None
    stroke_width: float | None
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

class RotatedBox(Control):
    def __init__(
        self,
        content: Control | None = None,
        quarter_turns: int | None = None,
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
    quarter_turns: int | None

class TransparentPointer(Control):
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

class ResponsiveRow(Scrollable, Control):
    def __init__(
        self,
        controls: Sequence[Control] | None = None,
        *,
        columns: ResponsiveNumber | None = None,
        spacing: ResponsiveNumber | None = None,
        run_spacing: ResponsiveNumber | None = None,
        alignment: MainAxisAlignment | str | None = None,
        vertical_alignment: CrossAxisAlignment | str | None = None,
        breakpoints: Mapping[str, Any] | None = None,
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
    columns: ResponsiveNumber | None
    spacing: ResponsiveNumber | None
    run_spacing: ResponsiveNumber | None
    alignment: MainAxisAlignment | str | None
    vertical_alignment: CrossAxisAlignment | str | None
    breakpoints: Mapping[str, Any] | None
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
