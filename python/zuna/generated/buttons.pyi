"""The buttons controls, as type checkers see them (generated)."""

from typing import Any, Never

from ..control import Control
from ..types import *
from .enums import Axis, ClipBehavior, CupertinoButtonSize
from .groups import Focusable


class Button(Focusable, Control):
    def __init__(
        self,
        content: str | Control | None = None,
        *,
        icon: IconValue | None = None,
        icon_color: ColorValue | None = None,
        style: ButtonStyleValue | None = None,
        color: ColorValue | None = None,
        bgcolor: ColorValue | None = None,
        elevation: float | None = None,
        url: UrlValue | None = None,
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
        autofocus: bool | None = None,
        data: Any = None,
        on_click: EventHandler | None = None,
        on_long_press: EventHandler | None = None,
        on_hover: EventHandler | None = None,
        on_animation_end: EventHandler | None = None,
        on_size_change: EventHandler | None = None,
        on_focus: EventHandler | None = None,
        on_blur: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    icon: IconValue | None
    icon_color: ColorValue | None
    style: ButtonStyleValue | None
    color: ColorValue | None
    bgcolor: ColorValue | None
    elevation: float | None
    url: UrlValue | None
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
    autofocus: bool | None
    content: str | Control | None

class AdaptiveButton(Button): ...

class FilledButton(Button): ...

class FilledTonalButton(Button): ...

class OutlinedButton(Button): ...

class TextButton(Button): ...

class IconButton(Focusable, Control):
    def __init__(
        self,
        icon: IconValue | None = None,
        *,
        selected_icon: IconValue | None = None,
        content: Control | None = None,
        selected: bool | None = None,
        icon_color: ColorValue | None = None,
        selected_icon_color: ColorValue | None = None,
        highlight_color: ColorValue | None = None,
        disabled_color: ColorValue | None = None,
        hover_color: ColorValue | None = None,
        splash_color: ColorValue | None = None,
        focus_color: ColorValue | None = None,
        icon_size: float | None = None,
        splash_radius: float | None = None,
        padding: InsetsValue | None = None,
        alignment: AlignmentValue | None = None,
        size_constraints: Mapping[str, Any] | None = None,
        mouse_cursor: str | None = None,
        enable_feedback: bool | None = None,
        url: UrlValue | None = None,
        style: ButtonStyleValue | None = None,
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
        on_hover: EventHandler | None = None,
        on_animation_end: EventHandler | None = None,
        on_size_change: EventHandler | None = None,
        on_focus: EventHandler | None = None,
        on_blur: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    selected_icon: IconValue | None
    content: Control | None
    selected: bool | None
    icon_color: ColorValue | None
    selected_icon_color: ColorValue | None
    highlight_color: ColorValue | None
    disabled_color: ColorValue | None
    hover_color: ColorValue | None
    splash_color: ColorValue | None
    focus_color: ColorValue | None
    icon_size: float | None
    splash_radius: float | None
    padding: InsetsValue | None
    alignment: AlignmentValue | None
    size_constraints: Mapping[str, Any] | None
    mouse_cursor: str | None
    enable_feedback: bool | None
    url: UrlValue | None
    style: ButtonStyleValue | None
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
    icon: IconValue | None

class FilledIconButton(IconButton): ...

class FilledTonalIconButton(IconButton): ...

class OutlinedIconButton(IconButton): ...

class FloatingActionButton(Focusable, Control):
    def __init__(
        self,
        content: str | Control | None = None,
        *,
        icon: IconValue | None = None,
        bgcolor: ColorValue | None = None,
        foreground_color: ColorValue | None = None,
        splash_color: ColorValue | None = None,
        hover_color: ColorValue | None = None,
        focus_color: ColorValue | None = None,
        elevation: float | None = None,
        disabled_elevation: float | None = None,
        hover_elevation: float | None = None,
        highlight_elevation: float | None = None,
        focus_elevation: float | None = None,
        shape: Mapping[str, Any] | None = None,
        clip_behavior: ClipBehavior | str | None = None,
        mini: bool | None = None,
        enable_feedback: bool | None = None,
        mouse_cursor: str | None = None,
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
        on_animation_end: EventHandler | None = None,
        on_size_change: EventHandler | None = None,
        on_focus: EventHandler | None = None,
        on_blur: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    icon: IconValue | None
    bgcolor: ColorValue | None
    foreground_color: ColorValue | None
    splash_color: ColorValue | None
    hover_color: ColorValue | None
    focus_color: ColorValue | None
    elevation: float | None
    disabled_elevation: float | None
    hover_elevation: float | None
    highlight_elevation: float | None
    focus_elevation: float | None
    shape: Mapping[str, Any] | None
    clip_behavior: ClipBehavior | str | None
    mini: bool | None
    enable_feedback: bool | None
    mouse_cursor: str | None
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
    content: str | Control | None

class CupertinoButton(Focusable, Control):
    def __init__(
        self,
        content: str | Control | None = None,
        *,
        icon: IconValue | None = None,
        icon_color: ColorValue | None = None,
        bgcolor: ColorValue | None = None,
        disabled_bgcolor: ColorValue | None = None,
        color: ColorValue | None = None,
        focus_color: ColorValue | None = None,
        opacity_on_click: float | None = None,
        alignment: AlignmentValue | None = None,
        border_radius: BorderRadiusValue | None = None,
        padding: InsetsValue | None = None,
        size: CupertinoButtonSize | str | None = None,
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
    icon: IconValue | None
    icon_color: ColorValue | None
    bgcolor: ColorValue | None
    disabled_bgcolor: ColorValue | None
    color: ColorValue | None
    focus_color: ColorValue | None
    opacity_on_click: float | None
    alignment: AlignmentValue | None
    border_radius: BorderRadiusValue | None
    padding: InsetsValue | None
    size: CupertinoButtonSize | str | None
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
    content: str | Control | None

class CupertinoDialogAction(CupertinoButton):
    def __init__(
        self,
        content: str | Control | None = None,
        *,
        icon: IconValue | None = None,
        icon_color: ColorValue | None = None,
        bgcolor: ColorValue | None = None,
        disabled_bgcolor: ColorValue | None = None,
        color: ColorValue | None = None,
        focus_color: ColorValue | None = None,
        opacity_on_click: float | None = None,
        alignment: AlignmentValue | None = None,
        border_radius: BorderRadiusValue | None = None,
        padding: InsetsValue | None = None,
        size: CupertinoButtonSize | str | None = None,
        url: UrlValue | None = None,
        is_default_action: bool | None = None,
        is_destructive_action: bool | None = None,
        text_style: TextStyleValue | None = None,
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
    icon: IconValue | None
    icon_color: ColorValue | None
    bgcolor: ColorValue | None
    disabled_bgcolor: ColorValue | None
    color: ColorValue | None
    focus_color: ColorValue | None
    opacity_on_click: float | None
    alignment: AlignmentValue | None
    border_radius: BorderRadiusValue | None
    padding: InsetsValue | None
    size: CupertinoButtonSize | str | None
    url: UrlValue | None
    is_default_action: bool | None
    is_destructive_action: bool | None
    text_style: TextStyleValue | None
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
    content: str | Control | None

class CupertinoFilledButton(CupertinoButton): ...

class CupertinoTintedButton(CupertinoButton): ...

class Segment(Control):
    def __init__(
        self,
        value: str | None = None,
        *,
        label: str | Control | None = None,
        icon: IconValue | None = None,
        tooltip: TooltipValue | None = None,
        data: Any = None,
        **unknown: Never,
    ) -> None: ...
    label: str | Control | None
    icon: IconValue | None
    tooltip: TooltipValue | None
    value: str | None

class SegmentedButton(Control):
    def __init__(
        self,
        segments: Sequence[Control] | None = None,
        *,
        selected: Sequence[Any] | None = None,
        allow_empty_selection: bool | None = None,
        allow_multiple_selection: bool | None = None,
        show_selected_icon: bool | None = None,
        selected_icon: IconValue | None = None,
        direction: Axis | str | None = None,
        padding: InsetsValue | None = None,
        style: ButtonStyleValue | None = None,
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
    selected: Sequence[Any] | None
    allow_empty_selection: bool | None
    allow_multiple_selection: bool | None
    show_selected_icon: bool | None
    selected_icon: IconValue | None
    direction: Axis | str | None
    padding: InsetsValue | None
    style: ButtonStyleValue | None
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
    segments: Sequence[Control] | None

class Chip(Focusable, Control):
    def __init__(
        self,
        label: str | Control | None = None,
        *,
        leading: Control | None = None,
        selected: bool | None = None,
        show_checkmark: bool | None = None,
        bgcolor: ColorValue | None = None,
        selected_color: ColorValue | None = None,
        disabled_color: ColorValue | None = None,
        color: StateColorValue | None = None,
        check_color: ColorValue | None = None,
        delete_icon: Control | None = None,
        delete_icon_color: ColorValue | None = None,
        delete_button_tooltip: str | None = None,
        shadow_color: ColorValue | None = None,
        selected_shadow_color: ColorValue | None = None,
        elevation: float | None = None,
        elevation_on_click: float | None = None,
        padding: InsetsValue | None = None,
        label_padding: InsetsValue | None = None,
        label_text_style: TextStyleValue | None = None,
        shape: Mapping[str, Any] | None = None,
        border_side: Mapping[str, Any] | None = None,
        clip_behavior: ClipBehavior | str | None = None,
        visual_density: Any | None = None,
        mouse_cursor: str | None = None,
        leading_size_constraints: Mapping[str, Any] | None = None,
        delete_icon_size_constraints: Mapping[str, Any] | None = None,
        enable_animation_style: Any | None = None,
        select_animation_style: Any | None = None,
        leading_drawer_animation_style: Any | None = None,
        delete_drawer_animation_style: Any | None = None,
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
        on_select: EventHandler | None = None,
        on_delete: EventHandler | None = None,
        on_animation_end: EventHandler | None = None,
        on_size_change: EventHandler | None = None,
        on_focus: EventHandler | None = None,
        on_blur: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    leading: Control | None
    selected: bool | None
    show_checkmark: bool | None
    bgcolor: ColorValue | None
    selected_color: ColorValue | None
    disabled_color: ColorValue | None
    color: StateColorValue | None
    check_color: ColorValue | None
    delete_icon: Control | None
    delete_icon_color: ColorValue | None
    delete_button_tooltip: str | None
    shadow_color: ColorValue | None
    selected_shadow_color: ColorValue | None
    elevation: float | None
    elevation_on_click: float | None
    padding: InsetsValue | None
    label_padding: InsetsValue | None
    label_text_style: TextStyleValue | None
    shape: Mapping[str, Any] | None
    border_side: Mapping[str, Any] | None
    clip_behavior: ClipBehavior | str | None
    visual_density: Any | None
    mouse_cursor: str | None
    leading_size_constraints: Mapping[str, Any] | None
    delete_icon_size_constraints: Mapping[str, Any] | None
    enable_animation_style: Any | None
    select_animation_style: Any | None
    leading_drawer_animation_style: Any | None
    delete_drawer_animation_style: Any | None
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

class CupertinoSegmentedButton(Control):
    def __init__(
        self,
        controls: Sequence[Control] | None = None,
        *,
        selected_index: int | None = None,
        selected_color: ColorValue | None = None,
        unselected_color: ColorValue | None = None,
        border_color: ColorValue | None = None,
        click_color: ColorValue | None = None,
        padding: InsetsValue | None = None,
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
    selected_color: ColorValue | None
    unselected_color: ColorValue | None
    border_color: ColorValue | None
    click_color: ColorValue | None
    padding: InsetsValue | None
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

class CupertinoSlidingSegmentedButton(Control):
    def __init__(
        self,
        controls: Sequence[Control] | None = None,
        *,
        selected_index: int | None = None,
        bgcolor: ColorValue | None = None,
        thumb_color: ColorValue | None = None,
        padding: InsetsValue | None = None,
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
    thumb_color: ColorValue | None
    padding: InsetsValue | None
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
