"""The selection controls, as type checkers see them (generated)."""

from typing import Any, Never

from ..control import Control
from ..types import *
from .enums import LabelPosition, VisualDensity
from .groups import Focusable


class Checkbox(Focusable, Control):
    def __init__(
        self,
        label: str | Control | None = None,
        *,
        value: bool | None = None,
        tristate: bool | None = None,
        label_position: LabelPosition | str | None = None,
        label_style: TextStyleValue | None = None,
        error: bool | None = None,
        semantics_label: str | None = None,
        shape: Mapping[str, Any] | None = None,
        border_side: Mapping[str, Any] | None = None,
        splash_radius: float | None = None,
        active_color: ColorValue | None = None,
        focus_color: ColorValue | None = None,
        hover_color: ColorValue | None = None,
        check_color: ColorValue | None = None,
        overlay_color: StateColorValue | None = None,
        fill_color: StateColorValue | None = None,
        visual_density: VisualDensity | str | None = None,
        mouse_cursor: str | None = None,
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
        on_change: EventHandler | None = None,
        on_animation_end: EventHandler | None = None,
        on_size_change: EventHandler | None = None,
        on_focus: EventHandler | None = None,
        on_blur: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    value: bool | None
    tristate: bool | None
    label_position: LabelPosition | str | None
    label_style: TextStyleValue | None
    error: bool | None
    semantics_label: str | None
    shape: Mapping[str, Any] | None
    border_side: Mapping[str, Any] | None
    splash_radius: float | None
    active_color: ColorValue | None
    focus_color: ColorValue | None
    hover_color: ColorValue | None
    check_color: ColorValue | None
    overlay_color: StateColorValue | None
    fill_color: StateColorValue | None
    visual_density: VisualDensity | str | None
    mouse_cursor: str | None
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
    label: str | Control | None

class Switch(Focusable, Control):
    def __init__(
        self,
        label: str | Control | None = None,
        *,
        value: bool | None = None,
        label_position: LabelPosition | str | None = None,
        label_text_style: TextStyleValue | None = None,
        padding: InsetsValue | None = None,
        active_color: ColorValue | None = None,
        active_track_color: ColorValue | None = None,
        inactive_thumb_color: ColorValue | None = None,
        inactive_track_color: ColorValue | None = None,
        focus_color: ColorValue | None = None,
        hover_color: ColorValue | None = None,
        thumb_color: StateColorValue | None = None,
        track_color: StateColorValue | None = None,
        overlay_color: StateColorValue | None = None,
        track_outline_color: StateColorValue | None = None,
        track_outline_width: StateNumberValue | None = None,
        thumb_icon: Any | None = None,
        splash_radius: float | None = None,
        mouse_cursor: str | None = None,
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
        on_change: EventHandler | None = None,
        on_animation_end: EventHandler | None = None,
        on_size_change: EventHandler | None = None,
        on_focus: EventHandler | None = None,
        on_blur: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    value: bool | None
    label_position: LabelPosition | str | None
    label_text_style: TextStyleValue | None
    padding: InsetsValue | None
    active_color: ColorValue | None
    active_track_color: ColorValue | None
    inactive_thumb_color: ColorValue | None
    inactive_track_color: ColorValue | None
    focus_color: ColorValue | None
    hover_color: ColorValue | None
    thumb_color: StateColorValue | None
    track_color: StateColorValue | None
    overlay_color: StateColorValue | None
    track_outline_color: StateColorValue | None
    track_outline_width: StateNumberValue | None
    thumb_icon: Any | None
    splash_radius: float | None
    mouse_cursor: str | None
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
    label: str | Control | None

class RadioGroup(Control):
    def __init__(
        self,
        content: Control | None = None,
        *,
        value: str | None = None,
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
    value: str | None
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

class Radio(Focusable, Control):
    def __init__(
        self,
        label: str | None = None,
        *,
        value: str | None = None,
        label_position: LabelPosition | str | None = None,
        label_style: TextStyleValue | None = None,
        toggleable: bool | None = None,
        active_color: ColorValue | None = None,
        focus_color: ColorValue | None = None,
        hover_color: ColorValue | None = None,
        splash_radius: float | None = None,
        fill_color: StateColorValue | None = None,
        overlay_color: StateColorValue | None = None,
        visual_density: VisualDensity | str | None = None,
        mouse_cursor: str | None = None,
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
        on_animation_end: EventHandler | None = None,
        on_size_change: EventHandler | None = None,
        on_focus: EventHandler | None = None,
        on_blur: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    value: str | None
    label_position: LabelPosition | str | None
    label_style: TextStyleValue | None
    toggleable: bool | None
    active_color: ColorValue | None
    focus_color: ColorValue | None
    hover_color: ColorValue | None
    splash_radius: float | None
    fill_color: StateColorValue | None
    overlay_color: StateColorValue | None
    visual_density: VisualDensity | str | None
    mouse_cursor: str | None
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
    label: str | None

class Slider(Focusable, Control):
    def __init__(
        self,
        value: float | None = None,
        *,
        min: float | None = None,
        max: float | None = None,
        divisions: int | None = None,
        round: int | None = None,
        label: str | None = None,
        active_color: ColorValue | None = None,
        inactive_color: ColorValue | None = None,
        thumb_color: ColorValue | None = None,
        secondary_active_color: ColorValue | None = None,
        secondary_track_value: float | None = None,
        overlay_color: StateColorValue | None = None,
        padding: InsetsValue | None = None,
        mouse_cursor: str | None = None,
        year_2023: bool | None = None,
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
        on_change: EventHandler | None = None,
        on_change_start: EventHandler | None = None,
        on_change_end: EventHandler | None = None,
        on_animation_end: EventHandler | None = None,
        on_size_change: EventHandler | None = None,
        on_focus: EventHandler | None = None,
        on_blur: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    min: float | None
    max: float | None
    divisions: int | None
    round: int | None
    label: str | None
    active_color: ColorValue | None
    inactive_color: ColorValue | None
    thumb_color: ColorValue | None
    secondary_active_color: ColorValue | None
    secondary_track_value: float | None
    overlay_color: StateColorValue | None
    padding: InsetsValue | None
    mouse_cursor: str | None
    year_2023: bool | None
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
    value: float | None

class RangeSlider(Focusable, Control):
    def __init__(
        self,
        start_value: float | None = None,
        end_value: float | None = None,
        *,
        min: float | None = None,
        max: float | None = None,
        divisions: int | None = None,
        round: int | None = None,
        label: str | None = None,
        active_color: ColorValue | None = None,
        inactive_color: ColorValue | None = None,
        overlay_color: StateColorValue | None = None,
        mouse_cursor: str | None = None,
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
        on_change: EventHandler | None = None,
        on_change_start: EventHandler | None = None,
        on_change_end: EventHandler | None = None,
        on_animation_end: EventHandler | None = None,
        on_size_change: EventHandler | None = None,
        on_focus: EventHandler | None = None,
        on_blur: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    min: float | None
    max: float | None
    divisions: int | None
    round: int | None
    label: str | None
    active_color: ColorValue | None
    inactive_color: ColorValue | None
    overlay_color: StateColorValue | None
    mouse_cursor: str | None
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
    start_value: float | None
    end_value: float | None

class CupertinoCheckbox(Checkbox):
    def __init__(
        self,
        label: str | Control | None = None,
        *,
        value: bool | None = None,
        tristate: bool | None = None,
        label_position: LabelPosition | str | None = None,
        label_style: TextStyleValue | None = None,
        error: bool | None = None,
        semantics_label: str | None = None,
        shape: Mapping[str, Any] | None = None,
        border_side: Mapping[str, Any] | None = None,
        splash_radius: float | None = None,
        active_color: ColorValue | None = None,
        focus_color: ColorValue | None = None,
        hover_color: ColorValue | None = None,
        check_color: ColorValue | None = None,
        overlay_color: StateColorValue | None = None,
        fill_color: StateColorValue | None = None,
        visual_density: VisualDensity | str | None = None,
        mouse_cursor: str | None = None,
        spacing: float | None = None,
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
        on_change: EventHandler | None = None,
        on_animation_end: EventHandler | None = None,
        on_size_change: EventHandler | None = None,
        on_focus: EventHandler | None = None,
        on_blur: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    value: bool | None
    tristate: bool | None
    label_position: LabelPosition | str | None
    label_style: TextStyleValue | None
    error: bool | None
    semantics_label: str | None
    shape: Mapping[str, Any] | None
    border_side: Mapping[str, Any] | None
    splash_radius: float | None
    active_color: ColorValue | None
    focus_color: ColorValue | None
    hover_color: ColorValue | None
    check_color: ColorValue | None
    overlay_color: StateColorValue | None
    fill_color: StateColorValue | None
    visual_density: VisualDensity | str | None
    mouse_cursor: str | None
    spacing: float | None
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
    label: str | Control | None

class CupertinoSwitch(Switch):
    def __init__(
        self,
        label: str | Control | None = None,
        *,
        value: bool | None = None,
        label_position: LabelPosition | str | None = None,
        label_text_style: TextStyleValue | None = None,
        padding: InsetsValue | None = None,
        active_color: ColorValue | None = None,
        active_track_color: ColorValue | None = None,
        inactive_thumb_color: ColorValue | None = None,
        inactive_track_color: ColorValue | None = None,
        focus_color: ColorValue | None = None,
        hover_color: ColorValue | None = None,
        thumb_color: StateColorValue | None = None,
        track_color: StateColorValue | None = None,
        overlay_color: StateColorValue | None = None,
        track_outline_color: StateColorValue | None = None,
        track_outline_width: StateNumberValue | None = None,
        thumb_icon: Any | None = None,
        splash_radius: float | None = None,
        mouse_cursor: str | None = None,
        active_thumb_image_src: Any | None = None,
        inactive_thumb_image_src: Any | None = None,
        on_label_color: ColorValue | None = None,
        off_label_color: ColorValue | None = None,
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
        on_change: EventHandler | None = None,
        on_animation_end: EventHandler | None = None,
        on_size_change: EventHandler | None = None,
        on_focus: EventHandler | None = None,
        on_blur: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    value: bool | None
    label_position: LabelPosition | str | None
    label_text_style: TextStyleValue | None
    padding: InsetsValue | None
    active_color: ColorValue | None
    active_track_color: ColorValue | None
    inactive_thumb_color: ColorValue | None
    inactive_track_color: ColorValue | None
    focus_color: ColorValue | None
    hover_color: ColorValue | None
    thumb_color: StateColorValue | None
    track_color: StateColorValue | None
    overlay_color: StateColorValue | None
    track_outline_color: StateColorValue | None
    track_outline_width: StateNumberValue | None
    thumb_icon: Any | None
    splash_radius: float | None
    mouse_cursor: str | None
    active_thumb_image_src: Any | None
    inactive_thumb_image_src: Any | None
    on_label_color: ColorValue | None
    off_label_color: ColorValue | None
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
    label: str | Control | None

class CupertinoRadio(Radio): ...

class CupertinoSlider(Slider): ...

class AdaptiveCheckbox(Checkbox): ...

class AdaptiveRadio(Radio): ...

class AdaptiveSwitch(Switch): ...

class AdaptiveSlider(Slider): ...
