"""The lists controls, as type checkers see them (generated)."""

from typing import Any, Never

from ..control import Control
from ..types import *
from .enums import ClipBehavior, CrossAxisAlignment, ListTileControlAffinity, ListTileStyle, ListTileTitleAlignment, VisualDensity
from .groups import Focusable, Scrollable


class ListTile(Focusable, Control):
    def __init__(
        self,
        title: str | Control | None = None,
        *,
        leading: Control | None = None,
        subtitle: str | Control | None = None,
        trailing: Control | None = None,
        selected: bool | None = None,
        is_three_line: bool | None = None,
        dense: bool | None = None,
        content_padding: InsetsValue | None = None,
        horizontal_spacing: float | None = None,
        min_leading_width: float | None = None,
        min_vertical_padding: float | None = None,
        min_height: float | None = None,
        bgcolor: ColorValue | None = None,
        selected_tile_color: ColorValue | None = None,
        selected_color: ColorValue | None = None,
        icon_color: ColorValue | None = None,
        text_color: ColorValue | None = None,
        focus_color: ColorValue | None = None,
        hover_color: ColorValue | None = None,
        splash_color: ColorValue | None = None,
        title_text_style: TextStyleValue | None = None,
        subtitle_text_style: TextStyleValue | None = None,
        leading_and_trailing_text_style: TextStyleValue | None = None,
        shape: Mapping[str, Any] | None = None,
        style: ListTileStyle | str | None = None,
        title_alignment: ListTileTitleAlignment | str | None = None,
        affinity: ListTileControlAffinity | str | None = None,
        visual_density: VisualDensity | str | None = None,
        mouse_cursor: str | None = None,
        enable_feedback: bool | None = None,
        toggle_inputs: bool | None = None,
        url: UrlValue | None = None,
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
        autofocus: bool | None = None,
        data: Any = None,
        on_click: EventHandler | None = None,
        on_long_press: EventHandler | None = None,
        on_animation_end: EventHandler | None = None,
        on_size_change: EventHandler | None = None,
        on_focus: EventHandler | None = None,
        on_blur: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    leading: Control | None
    subtitle: str | Control | None
    trailing: Control | None
    selected: bool | None
    is_three_line: bool | None
    dense: bool | None
    content_padding: InsetsValue | None
    horizontal_spacing: float | None
    min_leading_width: float | None
    min_vertical_padding: float | None
    min_height: float | None
    bgcolor: ColorValue | None
    selected_tile_color: ColorValue | None
    selected_color: ColorValue | None
    icon_color: ColorValue | None
    text_color: ColorValue | None
    focus_color: ColorValue | None
    hover_color: ColorValue | None
    splash_color: ColorValue | None
    title_text_style: TextStyleValue | None
    subtitle_text_style: TextStyleValue | None
    leading_and_trailing_text_style: TextStyleValue | None
    shape: Mapping[str, Any] | None
    style: ListTileStyle | str | None
    title_alignment: ListTileTitleAlignment | str | None
    affinity: ListTileControlAffinity | str | None
    visual_density: VisualDensity | str | None
    mouse_cursor: str | None
    enable_feedback: bool | None
    toggle_inputs: bool | None
    url: UrlValue | None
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
    autofocus: bool | None
    title: str | Control | None

class CupertinoListTile(ListTile): ...

class ExpansionTile(Control):
    def __init__(
        self,
        title: str | Control | None = None,
        controls: Sequence[Control] | None = None,
        *,
        subtitle: str | Control | None = None,
        leading: Control | None = None,
        trailing: Control | None = None,
        expanded: bool | None = None,
        maintain_state: bool | None = None,
        show_trailing_icon: bool | None = None,
        dense: bool | None = None,
        enable_feedback: bool | None = None,
        min_tile_height: float | None = None,
        tile_padding: InsetsValue | None = None,
        controls_padding: InsetsValue | None = None,
        expanded_alignment: AlignmentValue | None = None,
        expanded_cross_axis_alignment: CrossAxisAlignment | str | None = None,
        bgcolor: ColorValue | None = None,
        collapsed_bgcolor: ColorValue | None = None,
        icon_color: ColorValue | None = None,
        collapsed_icon_color: ColorValue | None = None,
        text_color: ColorValue | None = None,
        collapsed_text_color: ColorValue | None = None,
        shape: Mapping[str, Any] | None = None,
        collapsed_shape: Mapping[str, Any] | None = None,
        animation_style: Any | None = None,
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
    subtitle: str | Control | None
    leading: Control | None
    trailing: Control | None
    expanded: bool | None
    maintain_state: bool | None
    show_trailing_icon: bool | None
    dense: bool | None
    enable_feedback: bool | None
    min_tile_height: float | None
    tile_padding: InsetsValue | None
    controls_padding: InsetsValue | None
    expanded_alignment: AlignmentValue | None
    expanded_cross_axis_alignment: CrossAxisAlignment | str | None
    bgcolor: ColorValue | None
    collapsed_bgcolor: ColorValue | None
    icon_color: ColorValue | None
    collapsed_icon_color: ColorValue | None
    text_color: ColorValue | None
    collapsed_text_color: ColorValue | None
    shape: Mapping[str, Any] | None
    collapsed_shape: Mapping[str, Any] | None
    animation_style: Any | None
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
    title: str | Control | None
    controls: Sequence[Control] | None

class ExpansionPanel(Control):
    def __init__(
        self,
        header: Control | None = None,
        content: Control | None = None,
        *,
        expanded: bool | None = None,
        can_tap_header: bool | None = None,
        bgcolor: ColorValue | None = None,
        highlight_color: ColorValue | None = None,
        splash_color: ColorValue | None = None,
        data: Any = None,
        **unknown: Never,
    ) -> None: ...
    expanded: bool | None
    can_tap_header: bool | None
    bgcolor: ColorValue | None
    highlight_color: ColorValue | None
    splash_color: ColorValue | None
    header: Control | None
    content: Control | None

class ExpansionPanelList(Scrollable, Control):
    def __init__(
        self,
        controls: Sequence[Control] | None = None,
        *,
        elevation: float | None = None,
        spacing: float | None = None,
        divider_color: ColorValue | None = None,
        expand_icon_color: ColorValue | None = None,
        expanded_header_padding: InsetsValue | None = None,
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
        on_change: EventHandler | None = None,
        on_animation_end: EventHandler | None = None,
        on_size_change: EventHandler | None = None,
        on_scroll: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    elevation: float | None
    spacing: float | None
    divider_color: ColorValue | None
    expand_icon_color: ColorValue | None
    expanded_header_padding: InsetsValue | None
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

class ReorderableListView(Scrollable, Control):
    def __init__(
        self,
        controls: Sequence[Control] | None = None,
        *,
        header: Control | None = None,
        footer: Control | None = None,
        horizontal: bool | None = None,
        item_extent: float | None = None,
        first_item_prototype: bool | None = None,
        cache_extent: float | None = None,
        padding: InsetsValue | None = None,
        reverse: bool | None = None,
        clip_behavior: ClipBehavior | str | None = None,
        build_controls_on_demand: bool | None = None,
        show_default_drag_handles: bool | None = None,
        anchor: float | None = None,
        auto_scroller_velocity_scalar: float | None = None,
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
        on_reorder_start: EventHandler | None = None,
        on_reorder_end: EventHandler | None = None,
        on_reorder: EventHandler | None = None,
        on_animation_end: EventHandler | None = None,
        on_size_change: EventHandler | None = None,
        on_scroll: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    header: Control | None
    footer: Control | None
    horizontal: bool | None
    item_extent: float | None
    first_item_prototype: bool | None
    cache_extent: float | None
    padding: InsetsValue | None
    reverse: bool | None
    clip_behavior: ClipBehavior | str | None
    build_controls_on_demand: bool | None
    show_default_drag_handles: bool | None
    anchor: float | None
    auto_scroller_velocity_scalar: float | None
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

class ReorderableDragHandle(Control):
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
