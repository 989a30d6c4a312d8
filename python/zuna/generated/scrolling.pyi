"""The scrolling controls, as type checkers see them (generated)."""

from typing import Any, Never

from ..control import Control
from ..types import *
from .enums import ClipBehavior
from .groups import Scrollable


class ListView(Scrollable, Control):
    def __init__(
        self,
        controls: Sequence[Control] | None = None,
        *,
        horizontal: bool | None = None,
        spacing: float | None = None,
        divider_thickness: float | None = None,
        item_extent: float | None = None,
        first_item_prototype: bool | None = None,
        prototype_item: Control | None = None,
        cache_extent: float | None = None,
        semantic_child_count: int | None = None,
        padding: InsetsValue | None = None,
        reverse: bool | None = None,
        clip_behavior: ClipBehavior | str | None = None,
        build_controls_on_demand: bool | None = None,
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
    horizontal: bool | None
    spacing: float | None
    divider_thickness: float | None
    item_extent: float | None
    first_item_prototype: bool | None
    prototype_item: Control | None
    cache_extent: float | None
    semantic_child_count: int | None
    padding: InsetsValue | None
    reverse: bool | None
    clip_behavior: ClipBehavior | str | None
    build_controls_on_demand: bool | None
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

class GridView(Scrollable, Control):
    def __init__(
        self,
        controls: Sequence[Control] | None = None,
        *,
        horizontal: bool | None = None,
        runs_count: int | None = None,
        max_extent: float | None = None,
        spacing: float | None = None,
        run_spacing: float | None = None,
        child_aspect_ratio: float | None = None,
        padding: InsetsValue | None = None,
        reverse: bool | None = None,
        cache_extent: float | None = None,
        semantic_child_count: int | None = None,
        clip_behavior: ClipBehavior | str | None = None,
        build_controls_on_demand: bool | None = None,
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
    horizontal: bool | None
    runs_count: int | None
    max_extent: float | None
    spacing: float | None
    run_spacing: float | None
    child_aspect_ratio: float | None
    padding: InsetsValue | None
    reverse: bool | None
    cache_extent: float | None
    semantic_child_count: int | None
    clip_behavior: ClipBehavior | str | None
    build_controls_on_demand: bool | None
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

class PageView(Control):
    def __init__(
        self,
        controls: Sequence[Control] | None = None,
        *,
        horizontal: bool | None = None,
        reverse: bool | None = None,
        pad_ends: bool | None = None,
        implicit_scrolling: bool | None = None,
        snap: bool | None = None,
        keep_page: bool | None = None,
        viewport_fraction: float | None = None,
        selected_index: int | None = None,
        animation_duration: DurationValue | None = None,
        animation_curve: str | None = None,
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
    horizontal: bool | None
    reverse: bool | None
    pad_ends: bool | None
    implicit_scrolling: bool | None
    snap: bool | None
    keep_page: bool | None
    viewport_fraction: float | None
    selected_index: int | None
    animation_duration: DurationValue | None
    animation_curve: str | None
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
    async def go_to_page(self, index: int, duration: DurationValue | None = None, curve: str | None = None) -> None: ...
    async def jump_to_page(self, index: int) -> None: ...
    async def jump_to(self, value: float) -> None: ...
    async def next_page(self, duration: DurationValue | None = None, curve: str | None = None) -> None: ...
    async def previous_page(self, duration: DurationValue | None = None, curve: str | None = None) -> None: ...
