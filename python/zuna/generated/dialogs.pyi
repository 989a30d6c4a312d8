"""The dialogs controls, as type checkers see them (generated)."""

from typing import Any, Never

from ..control import Control
from ..types import *
from .enums import ClipBehavior, DismissDirection, MainAxisAlignment, SnackBarBehavior
from .groups import Focusable


class AlertDialog(Control):
    def __init__(
        self,
        title: str | Control | None = None,
        content: Control | None = None,
        actions: Sequence[Control] | None = None,
        *,
        open: bool | None = None,
        modal: bool | None = None,
        icon: IconValue | None = None,
        title_padding: InsetsValue | None = None,
        content_padding: InsetsValue | None = None,
        actions_padding: InsetsValue | None = None,
        icon_padding: InsetsValue | None = None,
        inset_padding: InsetsValue | None = None,
        action_button_padding: InsetsValue | None = None,
        actions_alignment: MainAxisAlignment | str | None = None,
        actions_overflow_button_spacing: float | None = None,
        bgcolor: ColorValue | None = None,
        shadow_color: ColorValue | None = None,
        icon_color: ColorValue | None = None,
        barrier_color: ColorValue | None = None,
        elevation: float | None = None,
        shape: Mapping[str, Any] | None = None,
        alignment: AlignmentValue | None = None,
        title_text_style: TextStyleValue | None = None,
        content_text_style: TextStyleValue | None = None,
        semantics_label: str | None = None,
        scrollable: bool | None = None,
        visible: bool | None = None,
        disabled: bool | None = None,
        key: KeyValue | None = None,
        data: Any = None,
        on_dismiss: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    open: bool | None
    modal: bool | None
    icon: IconValue | None
    title_padding: InsetsValue | None
    content_padding: InsetsValue | None
    actions_padding: InsetsValue | None
    icon_padding: InsetsValue | None
    inset_padding: InsetsValue | None
    action_button_padding: InsetsValue | None
    actions_alignment: MainAxisAlignment | str | None
    actions_overflow_button_spacing: float | None
    bgcolor: ColorValue | None
    shadow_color: ColorValue | None
    icon_color: ColorValue | None
    barrier_color: ColorValue | None
    elevation: float | None
    shape: Mapping[str, Any] | None
    alignment: AlignmentValue | None
    title_text_style: TextStyleValue | None
    content_text_style: TextStyleValue | None
    semantics_label: str | None
    scrollable: bool | None
    visible: bool | None
    disabled: bool | None
    key: KeyValue | None
    title: str | Control | None
    content: Control | None
    actions: Sequence[Control] | None

class AdaptiveAlertDialog(AlertDialog): ...

class CupertinoAlertDialog(AlertDialog):
    def __init__(
        self,
        title: str | Control | None = None,
        content: Control | None = None,
        actions: Sequence[Control] | None = None,
        *,
        open: bool | None = None,
        modal: bool | None = None,
        icon: IconValue | None = None,
        title_padding: InsetsValue | None = None,
        content_padding: InsetsValue | None = None,
        actions_padding: InsetsValue | None = None,
        icon_padding: InsetsValue | None = None,
        inset_padding: InsetsValue | None = None,
        action_button_padding: InsetsValue | None = None,
        actions_alignment: MainAxisAlignment | str | None = None,
        actions_overflow_button_spacing: float | None = None,
        bgcolor: ColorValue | None = None,
        shadow_color: ColorValue | None = None,
        icon_color: ColorValue | None = None,
        barrier_color: ColorValue | None = None,
        elevation: float | None = None,
        shape: Mapping[str, Any] | None = None,
        alignment: AlignmentValue | None = None,
        title_text_style: TextStyleValue | None = None,
        content_text_style: TextStyleValue | None = None,
        semantics_label: str | None = None,
        scrollable: bool | None = None,
        inset_animation: AnimationValue | None = None,
        visible: bool | None = None,
        disabled: bool | None = None,
        key: KeyValue | None = None,
        data: Any = None,
        on_dismiss: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    open: bool | None
    modal: bool | None
    icon: IconValue | None
    title_padding: InsetsValue | None
    content_padding: InsetsValue | None
    actions_padding: InsetsValue | None
    icon_padding: InsetsValue | None
    inset_padding: InsetsValue | None
    action_button_padding: InsetsValue | None
    actions_alignment: MainAxisAlignment | str | None
    actions_overflow_button_spacing: float | None
    bgcolor: ColorValue | None
    shadow_color: ColorValue | None
    icon_color: ColorValue | None
    barrier_color: ColorValue | None
    elevation: float | None
    shape: Mapping[str, Any] | None
    alignment: AlignmentValue | None
    title_text_style: TextStyleValue | None
    content_text_style: TextStyleValue | None
    semantics_label: str | None
    scrollable: bool | None
    inset_animation: AnimationValue | None
    visible: bool | None
    disabled: bool | None
    key: KeyValue | None
    title: str | Control | None
    content: Control | None
    actions: Sequence[Control] | None

class SnackBar(Control):
    def __init__(
        self,
        content: str | Control | None = None,
        *,
        open: bool | None = None,
        action: Any | None = None,
        duration: int | None = None,
        persist: bool | None = None,
        behavior: SnackBarBehavior | str | None = None,
        width: float | None = None,
        margin: InsetsValue | None = None,
        padding: InsetsValue | None = None,
        bgcolor: ColorValue | None = None,
        close_icon_color: ColorValue | None = None,
        show_close_icon: bool | None = None,
        elevation: float | None = None,
        action_overflow_threshold: float | None = None,
        shape: Mapping[str, Any] | None = None,
        dismiss_direction: DismissDirection | str | None = None,
        clip_behavior: ClipBehavior | str | None = None,
        visible: bool | None = None,
        disabled: bool | None = None,
        key: KeyValue | None = None,
        data: Any = None,
        on_visible: EventHandler | None = None,
        on_action: EventHandler | None = None,
        on_dismiss: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    open: bool | None
    action: Any | None
    duration: int | None
    persist: bool | None
    behavior: SnackBarBehavior | str | None
    width: float | None
    margin: InsetsValue | None
    padding: InsetsValue | None
    bgcolor: ColorValue | None
    close_icon_color: ColorValue | None
    show_close_icon: bool | None
    elevation: float | None
    action_overflow_threshold: float | None
    shape: Mapping[str, Any] | None
    dismiss_direction: DismissDirection | str | None
    clip_behavior: ClipBehavior | str | None
    visible: bool | None
    disabled: bool | None
    key: KeyValue | None
    content: str | Control | None

class SnackBarAction(Control):
    def __init__(
        self,
        label: str | None = None,
        *,
        bgcolor: ColorValue | None = None,
        text_color: ColorValue | None = None,
        disabled_bgcolor: ColorValue | None = None,
        disabled_text_color: ColorValue | None = None,
        disabled: bool | None = None,
        data: Any = None,
        on_click: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    bgcolor: ColorValue | None
    text_color: ColorValue | None
    disabled_bgcolor: ColorValue | None
    disabled_text_color: ColorValue | None
    disabled: bool | None
    label: str | None

class Banner(Control):
    def __init__(
        self,
        content: str | Control | None = None,
        actions: Sequence[Control] | None = None,
        *,
        open: bool | None = None,
        leading: Control | None = None,
        leading_padding: InsetsValue | None = None,
        content_padding: InsetsValue | None = None,
        force_actions_below: bool | None = None,
        bgcolor: ColorValue | None = None,
        content_text_style: TextStyleValue | None = None,
        shadow_color: ColorValue | None = None,
        divider_color: ColorValue | None = None,
        elevation: float | None = None,
        min_action_bar_height: float | None = None,
        margin: InsetsValue | None = None,
        visible: bool | None = None,
        disabled: bool | None = None,
        key: KeyValue | None = None,
        data: Any = None,
        on_visible: EventHandler | None = None,
        on_dismiss: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    open: bool | None
    leading: Control | None
    leading_padding: InsetsValue | None
    content_padding: InsetsValue | None
    force_actions_below: bool | None
    bgcolor: ColorValue | None
    content_text_style: TextStyleValue | None
    shadow_color: ColorValue | None
    divider_color: ColorValue | None
    elevation: float | None
    min_action_bar_height: float | None
    margin: InsetsValue | None
    visible: bool | None
    disabled: bool | None
    key: KeyValue | None
    content: str | Control | None
    actions: Sequence[Control] | None

class BottomSheet(Control):
    def __init__(
        self,
        content: Control | None = None,
        *,
        open: bool | None = None,
        dismissible: bool | None = None,
        fullscreen: bool | None = None,
        scrollable: bool | None = None,
        draggable: bool | None = None,
        show_drag_handle: bool | None = None,
        use_safe_area: bool | None = None,
        maintain_bottom_view_insets_padding: bool | None = None,
        bgcolor: ColorValue | None = None,
        barrier_color: ColorValue | None = None,
        elevation: float | None = None,
        shape: Mapping[str, Any] | None = None,
        size_constraints: Mapping[str, Any] | None = None,
        clip_behavior: ClipBehavior | str | None = None,
        animation_style: Any | None = None,
        visible: bool | None = None,
        disabled: bool | None = None,
        key: KeyValue | None = None,
        data: Any = None,
        on_dismiss: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    open: bool | None
    dismissible: bool | None
    fullscreen: bool | None
    scrollable: bool | None
    draggable: bool | None
    show_drag_handle: bool | None
    use_safe_area: bool | None
    maintain_bottom_view_insets_padding: bool | None
    bgcolor: ColorValue | None
    barrier_color: ColorValue | None
    elevation: float | None
    shape: Mapping[str, Any] | None
    size_constraints: Mapping[str, Any] | None
    clip_behavior: ClipBehavior | str | None
    animation_style: Any | None
    visible: bool | None
    disabled: bool | None
    key: KeyValue | None
    content: Control | None

class CupertinoBottomSheet(BottomSheet):
    def __init__(
        self,
        content: Control | None = None,
        *,
        open: bool | None = None,
        dismissible: bool | None = None,
        fullscreen: bool | None = None,
        scrollable: bool | None = None,
        draggable: bool | None = None,
        show_drag_handle: bool | None = None,
        use_safe_area: bool | None = None,
        maintain_bottom_view_insets_padding: bool | None = None,
        bgcolor: ColorValue | None = None,
        barrier_color: ColorValue | None = None,
        elevation: float | None = None,
        shape: Mapping[str, Any] | None = None,
        size_constraints: Mapping[str, Any] | None = None,
        clip_behavior: ClipBehavior | str | None = None,
        animation_style: Any | None = None,
        height: float | None = None,
        padding: InsetsValue | None = None,
        visible: bool | None = None,
        disabled: bool | None = None,
        key: KeyValue | None = None,
        data: Any = None,
        on_dismiss: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    open: bool | None
    dismissible: bool | None
    fullscreen: bool | None
    scrollable: bool | None
    draggable: bool | None
    show_drag_handle: bool | None
    use_safe_area: bool | None
    maintain_bottom_view_insets_padding: bool | None
    bgcolor: ColorValue | None
    barrier_color: ColorValue | None
    elevation: float | None
    shape: Mapping[str, Any] | None
    size_constraints: Mapping[str, Any] | None
    clip_behavior: ClipBehavior | str | None
    animation_style: Any | None
    height: float | None
    padding: InsetsValue | None
    visible: bool | None
    disabled: bool | None
    key: KeyValue | None
    content: Control | None

class CupertinoActionSheet(Control):
    def __init__(
        self,
        title: str | Control | None = None,
        message: str | Control | None = None,
        actions: Sequence[Control] | None = None,
        cancel: Control | None = None,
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
    title: str | Control | None
    message: str | Control | None
    actions: Sequence[Control] | None
    cancel: Control | None

class CupertinoActionSheetAction(Focusable, Control):
    def __init__(
        self,
        content: str | Control | None = None,
        *,
        is_default_action: bool | None = None,
        is_destructive_action: bool | None = None,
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
        on_click: EventHandler | None = None,
        on_animation_end: EventHandler | None = None,
        on_size_change: EventHandler | None = None,
        on_focus: EventHandler | None = None,
        on_blur: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    is_default_action: bool | None
    is_destructive_action: bool | None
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
    content: str | Control | None
