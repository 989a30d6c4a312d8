"""The navigation controls, as type checkers see them (generated)."""

from typing import Any, Never

from ..control import Control
from ..types import *
from .enums import NavigationDestinationLabelBehavior, NavigationRailLabelType


class NavigationBar(Control):
    def __init__(
        self,
        destinations: Sequence[Control] | None = None,
        *,
        selected_index: int | None = None,
        label_behavior: NavigationDestinationLabelBehavior | str | None = None,
        animation_duration: DurationValue | None = None,
        elevation: float | None = None,
        label_padding: InsetsValue | None = None,
        shadow_color: ColorValue | None = None,
        overlay_color: StateColorValue | None = None,
        indicator_color: ColorValue | None = None,
        indicator_shape: Mapping[str, Any] | None = None,
        bgcolor: ColorValue | None = None,
        adaptive: bool | None = None,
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
    label_behavior: NavigationDestinationLabelBehavior | str | None
    animation_duration: DurationValue | None
    elevation: float | None
    label_padding: InsetsValue | None
    shadow_color: ColorValue | None
    overlay_color: StateColorValue | None
    indicator_color: ColorValue | None
    indicator_shape: Mapping[str, Any] | None
    bgcolor: ColorValue | None
    adaptive: bool | None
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
    destinations: Sequence[Control] | None

class NavigationBarDestination(Control):
    def __init__(
        self,
        label: str | None = None,
        icon: IconValue | None = None,
        selected_icon: IconValue | None = None,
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
    label: str | None
    icon: IconValue | None
    selected_icon: IconValue | None

class CupertinoNavigationBar(Control):
    def __init__(
        self,
        destinations: Sequence[Control] | None = None,
        *,
        selected_index: int | None = None,
        bgcolor: ColorValue | None = None,
        active_color: ColorValue | None = None,
        indicator_color: ColorValue | None = None,
        inactive_color: ColorValue | None = None,
        icon_size: float | None = None,
        border: Mapping[str, Any] | None = None,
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
    bgcolor: ColorValue | None
    active_color: ColorValue | None
    indicator_color: ColorValue | None
    inactive_color: ColorValue | None
    icon_size: float | None
    border: Mapping[str, Any] | None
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
    destinations: Sequence[Control] | None

class NavigationDrawerDestination(Control):
    def __init__(
        self,
        label: str | Control | None = None,
        icon: IconValue | None = None,
        selected_icon: IconValue | None = None,
        *,
        bgcolor: ColorValue | None = None,
        visible: bool | None = None,
        disabled: bool | None = None,
        key: KeyValue | None = None,
        data: Any = None,
        **unknown: Never,
    ) -> None: ...
    bgcolor: ColorValue | None
    visible: bool | None
    disabled: bool | None
    key: KeyValue | None
    label: str | Control | None
    icon: IconValue | None
    selected_icon: IconValue | None

class NavigationDrawer(Control):
    def __init__(
        self,
        controls: Sequence[Control] | None = None,
        *,
        selected_index: int | None = None,
        width: float | None = None,
        elevation: float | None = None,
        bgcolor: ColorValue | None = None,
        shadow_color: ColorValue | None = None,
        indicator_color: ColorValue | None = None,
        indicator_shape: Mapping[str, Any] | None = None,
        tile_padding: InsetsValue | None = None,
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
    selected_index: int | None
    width: float | None
    elevation: float | None
    bgcolor: ColorValue | None
    shadow_color: ColorValue | None
    indicator_color: ColorValue | None
    indicator_shape: Mapping[str, Any] | None
    tile_padding: InsetsValue | None
    visible: bool | None
    disabled: bool | None
    key: KeyValue | None
    opacity: float | None
    animate_opacity: AnimationValue | None
    tooltip: TooltipValue | None
    rtl: bool | None
    expand: bool | int | None
    expand_loose: bool | None
    controls: Sequence[Control] | None

class NavigationRailDestination(Control):
    def __init__(
        self,
        label: str | Control | None = None,
        icon: IconValue | None = None,
        selected_icon: IconValue | None = None,
        *,
        padding: InsetsValue | None = None,
        visible: bool | None = None,
        disabled: bool | None = None,
        key: KeyValue | None = None,
        data: Any = None,
        **unknown: Never,
    ) -> None: ...
    padding: InsetsValue | None
    visible: bool | None
    disabled: bool | None
    key: KeyValue | None
    label: str | Control | None
    icon: IconValue | None
    selected_icon: IconValue | None

class NavigationRail(Control):
    def __init__(
        self,
        destinations: Sequence[Control] | None = None,
        *,
        selected_index: int | None = None,
        label_type: NavigationRailLabelType | str | None = None,
        extended: bool | None = None,
        elevation: float | None = None,
        selected_label_text_style: TextStyleValue | None = None,
        unselected_label_text_style: TextStyleValue | None = None,
        indicator_shape: Mapping[str, Any] | None = None,
        indicator_color: ColorValue | None = None,
        use_indicator: bool | None = None,
        min_width: float | None = None,
        min_extended_width: float | None = None,
        group_alignment: float | None = None,
        bgcolor: ColorValue | None = None,
        leading: Control | None = None,
        pin_leading_to_top: bool | None = None,
        trailing: Control | None = None,
        pin_trailing_to_bottom: bool | None = None,
        scrollable: bool | None = None,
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
    label_type: NavigationRailLabelType | str | None
    extended: bool | None
    elevation: float | None
    selected_label_text_style: TextStyleValue | None
    unselected_label_text_style: TextStyleValue | None
    indicator_shape: Mapping[str, Any] | None
    indicator_color: ColorValue | None
    use_indicator: bool | None
    min_width: float | None
    min_extended_width: float | None
    group_alignment: float | None
    bgcolor: ColorValue | None
    leading: Control | None
    pin_leading_to_top: bool | None
    trailing: Control | None
    pin_trailing_to_bottom: bool | None
    scrollable: bool | None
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
    destinations: Sequence[Control] | None
