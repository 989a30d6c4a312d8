"""The tables controls, as type checkers see them (generated)."""

from typing import Any, Never

from ..control import Control
from ..types import *
from .enums import ClipBehavior, MainAxisAlignment


class DataTable(Control):
    def __init__(
        self,
        columns: Sequence[Control] | None = None,
        rows: Sequence[Control] | None = None,
        *,
        sort_column_index: int | None = None,
        sort_ascending: bool | None = None,
        show_checkbox_column: bool | None = None,
        show_bottom_border: bool | None = None,
        bgcolor: ColorValue | None = None,
        border: Mapping[str, Any] | None = None,
        border_radius: BorderRadiusValue | None = None,
        gradient: Mapping[str, Any] | None = None,
        horizontal_lines: Mapping[str, Any] | None = None,
        vertical_lines: Mapping[str, Any] | None = None,
        heading_row_color: StateColorValue | None = None,
        data_row_color: StateColorValue | None = None,
        heading_row_height: float | None = None,
        data_row_min_height: float | None = None,
        data_row_max_height: float | None = None,
        heading_text_style: TextStyleValue | None = None,
        data_text_style: TextStyleValue | None = None,
        column_spacing: float | None = None,
        horizontal_margin: float | None = None,
        checkbox_horizontal_margin: float | None = None,
        divider_thickness: float | None = None,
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
        on_select_all: EventHandler | None = None,
        on_animation_end: EventHandler | None = None,
        on_size_change: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    sort_column_index: int | None
    sort_ascending: bool | None
    show_checkbox_column: bool | None
    show_bottom_border: bool | None
    bgcolor: ColorValue | None
    border: Mapping[str, Any] | None
    border_radius: BorderRadiusValue | None
    gradient: Mapping[str, Any] | None
    horizontal_lines: Mapping[str, Any] | None
    vertical_lines: Mapping[str, Any] | None
    heading_row_color: StateColorValue | None
    data_row_color: StateColorValue | None
    heading_row_height: float | None
    data_row_min_height: float | None
    data_row_max_height: float | None
    heading_text_style: TextStyleValue | None
    data_text_style: TextStyleValue | None
    column_spacing: float | None
    horizontal_margin: float | None
    checkbox_horizontal_margin: float | None
    divider_thickness: float | None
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
    columns: Sequence[Control] | None
    rows: Sequence[Control] | None

class DataColumn(Control):
    def __init__(
        self,
        label: str | Control | None = None,
        *,
        numeric: bool | None = None,
        tooltip: TooltipValue | None = None,
        heading_row_alignment: MainAxisAlignment | str | None = None,
        data: Any = None,
        on_sort: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    numeric: bool | None
    tooltip: TooltipValue | None
    heading_row_alignment: MainAxisAlignment | str | None
    label: str | Control | None

class DataRow(Control):
    def __init__(
        self,
        cells: Sequence[Control] | None = None,
        *,
        selected: bool | None = None,
        color: StateColorValue | None = None,
        data: Any = None,
        on_select_change: EventHandler | None = None,
        on_long_press: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    selected: bool | None
    color: StateColorValue | None
    cells: Sequence[Control] | None

class DataCell(Control):
    def __init__(
        self,
        content: str | Control | None = None,
        *,
        placeholder: bool | None = None,
        show_edit_icon: bool | None = None,
        data: Any = None,
        on_tap: EventHandler | None = None,
        on_double_tap: EventHandler | None = None,
        on_long_press: EventHandler | None = None,
        on_tap_cancel: EventHandler | None = None,
        on_tap_down: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    placeholder: bool | None
    show_edit_icon: bool | None
    content: str | Control | None
