"""The entry controls, as type checkers see them (generated)."""

from typing import Any, Never

from ..control import Control
from ..types import *
from .enums import BlendMode, Brightness, ClipBehavior, FormFieldBorder, OverlayVisibilityMode, TextAlign, TextCapitalization
from .groups import Focusable


class TextField(Focusable, Control):
    def __init__(
        self,
        value: str | None = None,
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
        autofocus: bool | None = None,
        border: FormFieldBorder | str | None = None,
        border_color: ColorValue | None = None,
        border_width: float | None = None,
        border_radius: BorderRadiusValue | None = None,
        focused_border_color: ColorValue | None = None,
        focused_border_width: float | None = None,
        bgcolor: ColorValue | None = None,
        focused_bgcolor: ColorValue | None = None,
        fill_color: ColorValue | None = None,
        filled: bool | None = None,
        hover_color: ColorValue | None = None,
        focus_color: ColorValue | None = None,
        label: str | Control | None = None,
        label_style: TextStyleValue | None = None,
        icon: IconValue | None = None,
        hint_text: str | None = None,
        hint_style: TextStyleValue | None = None,
        hint_fade_duration: DurationValue | None = None,
        hint_max_lines: int | None = None,
        helper: str | Control | None = None,
        helper_style: TextStyleValue | None = None,
        helper_max_lines: int | None = None,
        error: str | Control | None = None,
        error_style: TextStyleValue | None = None,
        error_max_lines: int | None = None,
        prefix: str | Control | None = None,
        prefix_style: TextStyleValue | None = None,
        suffix: str | Control | None = None,
        suffix_style: TextStyleValue | None = None,
        counter: str | Control | None = None,
        counter_style: TextStyleValue | None = None,
        prefix_icon: IconValue | None = None,
        suffix_icon: IconValue | None = None,
        prefix_icon_constraints: Mapping[str, Any] | None = None,
        suffix_icon_constraints: Mapping[str, Any] | None = None,
        size_constraints: Mapping[str, Any] | None = None,
        content_padding: InsetsValue | None = None,
        dense: bool | None = None,
        collapsed: bool | None = None,
        align_label_with_hint: bool | None = None,
        selection: Mapping[str, Any] | None = None,
        multiline: bool | None = None,
        shift_enter: bool | None = None,
        min_lines: int | None = None,
        max_lines: int | None = None,
        max_length: int | None = None,
        password: bool | None = None,
        can_reveal_password: bool | None = None,
        obscuring_character: str | None = None,
        read_only: bool | None = None,
        text_style: TextStyleValue | None = None,
        text_size: float | None = None,
        color: ColorValue | None = None,
        focused_color: ColorValue | None = None,
        text_align: TextAlign | str | None = None,
        text_vertical_align: float | None = None,
        capitalization: TextCapitalization | str | None = None,
        input_filter: Mapping[str, Any] | None = None,
        keyboard_type: str | None = None,
        autocorrect: bool | None = None,
        enable_suggestions: bool | None = None,
        smart_dashes_type: bool | None = None,
        smart_quotes_type: bool | None = None,
        autofill_hints: Any | None = None,
        cursor_color: ColorValue | None = None,
        cursor_error_color: ColorValue | None = None,
        selection_color: ColorValue | None = None,
        cursor_width: float | None = None,
        cursor_height: float | None = None,
        cursor_radius: float | None = None,
        show_cursor: bool | None = None,
        animate_cursor_opacity: bool | None = None,
        enable_interactive_selection: bool | None = None,
        can_request_focus: bool | None = None,
        ignore_pointers: bool | None = None,
        enable_stylus_handwriting: bool | None = None,
        enable_ime_personalized_learning: bool | None = None,
        always_call_on_tap: bool | None = None,
        scroll_padding: InsetsValue | None = None,
        keyboard_brightness: Brightness | str | None = None,
        clip_behavior: ClipBehavior | str | None = None,
        strut_style: Mapping[str, Any] | None = None,
        mouse_cursor: str | None = None,
        fit_parent_size: bool | None = None,
        ignore_up_down_keys: bool | None = None,
        data: Any = None,
        on_animation_end: EventHandler | None = None,
        on_size_change: EventHandler | None = None,
        on_focus: EventHandler | None = None,
        on_blur: EventHandler | None = None,
        on_change: EventHandler | None = None,
        on_submit: EventHandler | None = None,
        on_click: EventHandler | None = None,
        on_tap_outside: EventHandler | None = None,
        on_selection_change: EventHandler | None = None,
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
    autofocus: bool | None
    border: FormFieldBorder | str | None
    border_color: ColorValue | None
    border_width: float | None
    border_radius: BorderRadiusValue | None
    focused_border_color: ColorValue | None
    focused_border_width: float | None
    bgcolor: ColorValue | None
    focused_bgcolor: ColorValue | None
    fill_color: ColorValue | None
    filled: bool | None
    hover_color: ColorValue | None
    focus_color: ColorValue | None
    label: str | Control | None
    label_style: TextStyleValue | None
    icon: IconValue | None
    hint_text: str | None
    hint_style: TextStyleValue | None
    hint_fade_duration: DurationValue | None
    hint_max_lines: int | None
    helper: str | Control | None
    helper_style: TextStyleValue | None
    helper_max_lines: int | None
    error: str | Control | None
    error_style: TextStyleValue | None
    error_max_lines: int | None
    prefix: str | Control | None
    prefix_style: TextStyleValue | None
    suffix: str | Control | None
    suffix_style: TextStyleValue | None
    counter: str | Control | None
    counter_style: TextStyleValue | None
    prefix_icon: IconValue | None
    suffix_icon: IconValue | None
    prefix_icon_constraints: Mapping[str, Any] | None
    suffix_icon_constraints: Mapping[str, Any] | None
    size_constraints: Mapping[str, Any] | None
    content_padding: InsetsValue | None
    dense: bool | None
    collapsed: bool | None
    align_label_with_hint: bool | None
    selection: Mapping[str, Any] | None
    multiline: bool | None
    shift_enter: bool | None
    min_lines: int | None
    max_lines: int | None
    max_length: int | None
    password: bool | None
    can_reveal_password: bool | None
    obscuring_character: str | None
    read_only: bool | None
    text_style: TextStyleValue | None
    text_size: float | None
    color: ColorValue | None
    focused_color: ColorValue | None
    text_align: TextAlign | str | None
    text_vertical_align: float | None
    capitalization: TextCapitalization | str | None
    input_filter: Mapping[str, Any] | None
    keyboard_type: str | None
    autocorrect: bool | None
    enable_suggestions: bool | None
    smart_dashes_type: bool | None
    smart_quotes_type: bool | None
    autofill_hints: Any | None
    cursor_color: ColorValue | None
    cursor_error_color: ColorValue | None
    selection_color: ColorValue | None
    cursor_width: float | None
    cursor_height: float | None
    cursor_radius: float | None
    show_cursor: bool | None
    animate_cursor_opacity: bool | None
    enable_interactive_selection: bool | None
    can_request_focus: bool | None
    ignore_pointers: bool | None
    enable_stylus_handwriting: bool | None
    enable_ime_personalized_learning: bool | None
    always_call_on_tap: bool | None
    scroll_padding: InsetsValue | None
    keyboard_brightness: Brightness | str | None
    clip_behavior: ClipBehavior | str | None
    strut_style: Mapping[str, Any] | None
    mouse_cursor: str | None
    fit_parent_size: bool | None
    ignore_up_down_keys: bool | None
    value: str | None

class AdaptiveTextField(TextField): ...

class CupertinoTextField(Focusable, Control):
    def __init__(
        self,
        value: str | None = None,
        *,
        placeholder_text: str | None = None,
        placeholder_style: TextStyleValue | None = None,
        prefix_visibility_mode: OverlayVisibilityMode | str | None = None,
        suffix_visibility_mode: OverlayVisibilityMode | str | None = None,
        clear_button_visibility_mode: OverlayVisibilityMode | str | None = None,
        clear_button_semantics_label: str | None = None,
        gradient: Mapping[str, Any] | None = None,
        blend_mode: BlendMode | str | None = None,
        shadows: ShadowsValue | None = None,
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
        border: FormFieldBorder | str | None = None,
        border_color: ColorValue | None = None,
        border_width: float | None = None,
        border_radius: BorderRadiusValue | None = None,
        focused_border_color: ColorValue | None = None,
        focused_border_width: float | None = None,
        bgcolor: ColorValue | None = None,
        focused_bgcolor: ColorValue | None = None,
        fill_color: ColorValue | None = None,
        filled: bool | None = None,
        hover_color: ColorValue | None = None,
        focus_color: ColorValue | None = None,
        label: str | Control | None = None,
        label_style: TextStyleValue | None = None,
        icon: IconValue | None = None,
        hint_text: str | None = None,
        hint_style: TextStyleValue | None = None,
        hint_fade_duration: DurationValue | None = None,
        hint_max_lines: int | None = None,
        helper: str | Control | None = None,
        helper_style: TextStyleValue | None = None,
        helper_max_lines: int | None = None,
        error: str | Control | None = None,
        error_style: TextStyleValue | None = None,
        error_max_lines: int | None = None,
        prefix: str | Control | None = None,
        prefix_style: TextStyleValue | None = None,
        suffix: str | Control | None = None,
        suffix_style: TextStyleValue | None = None,
        counter: str | Control | None = None,
        counter_style: TextStyleValue | None = None,
        prefix_icon: IconValue | None = None,
        suffix_icon: IconValue | None = None,
        prefix_icon_constraints: Mapping[str, Any] | None = None,
        suffix_icon_constraints: Mapping[str, Any] | None = None,
        size_constraints: Mapping[str, Any] | None = None,
        content_padding: InsetsValue | None = None,
        dense: bool | None = None,
        collapsed: bool | None = None,
        align_label_with_hint: bool | None = None,
        selection: Mapping[str, Any] | None = None,
        multiline: bool | None = None,
        shift_enter: bool | None = None,
        min_lines: int | None = None,
        max_lines: int | None = None,
        max_length: int | None = None,
        password: bool | None = None,
        can_reveal_password: bool | None = None,
        obscuring_character: str | None = None,
        read_only: bool | None = None,
        text_style: TextStyleValue | None = None,
        text_size: float | None = None,
        color: ColorValue | None = None,
        focused_color: ColorValue | None = None,
        text_align: TextAlign | str | None = None,
        text_vertical_align: float | None = None,
        capitalization: TextCapitalization | str | None = None,
        input_filter: Mapping[str, Any] | None = None,
        keyboard_type: str | None = None,
        autocorrect: bool | None = None,
        enable_suggestions: bool | None = None,
        smart_dashes_type: bool | None = None,
        smart_quotes_type: bool | None = None,
        autofill_hints: Any | None = None,
        cursor_color: ColorValue | None = None,
        cursor_error_color: ColorValue | None = None,
        selection_color: ColorValue | None = None,
        cursor_width: float | None = None,
        cursor_height: float | None = None,
        cursor_radius: float | None = None,
        show_cursor: bool | None = None,
        animate_cursor_opacity: bool | None = None,
        enable_interactive_selection: bool | None = None,
        can_request_focus: bool | None = None,
        ignore_pointers: bool | None = None,
        enable_stylus_handwriting: bool | None = None,
        enable_ime_personalized_learning: bool | None = None,
        always_call_on_tap: bool | None = None,
        scroll_padding: InsetsValue | None = None,
        keyboard_brightness: Brightness | str | None = None,
        clip_behavior: ClipBehavior | str | None = None,
        strut_style: Mapping[str, Any] | None = None,
        mouse_cursor: str | None = None,
        fit_parent_size: bool | None = None,
        ignore_up_down_keys: bool | None = None,
        data: Any = None,
        on_animation_end: EventHandler | None = None,
        on_size_change: EventHandler | None = None,
        on_focus: EventHandler | None = None,
        on_blur: EventHandler | None = None,
        on_change: EventHandler | None = None,
        on_submit: EventHandler | None = None,
        on_click: EventHandler | None = None,
        on_tap_outside: EventHandler | None = None,
        on_selection_change: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    placeholder_text: str | None
    placeholder_style: TextStyleValue | None
    prefix_visibility_mode: OverlayVisibilityMode | str | None
    suffix_visibility_mode: OverlayVisibilityMode | str | None
    clear_button_visibility_mode: OverlayVisibilityMode | str | None
    clear_button_semantics_label: str | None
    gradient: Mapping[str, Any] | None
    blend_mode: BlendMode | str | None
    shadows: ShadowsValue | None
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
    border: FormFieldBorder | str | None
    border_color: ColorValue | None
    border_width: float | None
    border_radius: BorderRadiusValue | None
    focused_border_color: ColorValue | None
    focused_border_width: float | None
    bgcolor: ColorValue | None
    focused_bgcolor: ColorValue | None
    fill_color: ColorValue | None
    filled: bool | None
    hover_color: ColorValue | None
    focus_color: ColorValue | None
    label: str | Control | None
    label_style: TextStyleValue | None
    icon: IconValue | None
    hint_text: str | None
    hint_style: TextStyleValue | None
    hint_fade_duration: DurationValue | None
    hint_max_lines: int | None
    helper: str | Control | None
    helper_style: TextStyleValue | None
    helper_max_lines: int | None
    error: str | Control | None
    error_style: TextStyleValue | None
    error_max_lines: int | None
    prefix: str | Control | None
    prefix_style: TextStyleValue | None
    suffix: str | Control | None
    suffix_style: TextStyleValue | None
    counter: str | Control | None
    counter_style: TextStyleValue | None
    prefix_icon: IconValue | None
    suffix_icon: IconValue | None
    prefix_icon_constraints: Mapping[str, Any] | None
    suffix_icon_constraints: Mapping[str, Any] | None
    size_constraints: Mapping[str, Any] | None
    content_padding: InsetsValue | None
    dense: bool | None
    collapsed: bool | None
    align_label_with_hint: bool | None
    selection: Mapping[str, Any] | None
    multiline: bool | None
    shift_enter: bool | None
    min_lines: int | None
    max_lines: int | None
    max_length: int | None
    password: bool | None
    can_reveal_password: bool | None
    obscuring_character: str | None
    read_only: bool | None
    text_style: TextStyleValue | None
    text_size: float | None
    color: ColorValue | None
    focused_color: ColorValue | None
    text_align: TextAlign | str | None
    text_vertical_align: float | None
    capitalization: TextCapitalization | str | None
    input_filter: Mapping[str, Any] | None
    keyboard_type: str | None
    autocorrect: bool | None
    enable_suggestions: bool | None
    smart_dashes_type: bool | None
    smart_quotes_type: bool | None
    autofill_hints: Any | None
    cursor_color: ColorValue | None
    cursor_error_color: ColorValue | None
    selection_color: ColorValue | None
    cursor_width: float | None
    cursor_height: float | None
    cursor_radius: float | None
    show_cursor: bool | None
    animate_cursor_opacity: bool | None
    enable_interactive_selection: bool | None
    can_request_focus: bool | None
    ignore_pointers: bool | None
    enable_stylus_handwriting: bool | None
    enable_ime_personalized_learning: bool | None
    always_call_on_tap: bool | None
    scroll_padding: InsetsValue | None
    keyboard_brightness: Brightness | str | None
    clip_behavior: ClipBehavior | str | None
    strut_style: Mapping[str, Any] | None
    mouse_cursor: str | None
    fit_parent_size: bool | None
    ignore_up_down_keys: bool | None
    value: str | None

class KeyboardListener(Control):
    def __init__(
        self,
        content: Control | None = None,
        *,
        autofocus: bool | None = None,
        include_semantics: bool | None = None,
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
        on_key_down: EventHandler | None = None,
        on_key_up: EventHandler | None = None,
        on_key_repeat: EventHandler | None = None,
        on_animation_end: EventHandler | None = None,
        on_size_change: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    autofocus: bool | None
    include_semantics: bool | None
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
    async def focus(self) -> None: ...

class AutofillGroup(Control):
    def __init__(
        self,
        content: Control | None = None,
        *,
        dispose_action: str | None = None,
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
    dispose_action: str | None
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

class DropdownOption(Control):
    def __init__(
        self,
        key: str | None = None,
        text: str | None = None,
        *,
        content: Control | None = None,
        leading_icon: IconValue | None = None,
        trailing_icon: IconValue | None = None,
        style: ButtonStyleValue | None = None,
        text_style: TextStyleValue | None = None,
        alignment: AlignmentValue | None = None,
        disabled: bool | None = None,
        data: Any = None,
        **unknown: Never,
    ) -> None: ...
    content: Control | None
    leading_icon: IconValue | None
    trailing_icon: IconValue | None
    style: ButtonStyleValue | None
    text_style: TextStyleValue | None
    alignment: AlignmentValue | None
    disabled: bool | None
    key: str | None
    text: str | None

class Dropdown(Focusable, Control):
    def __init__(
        self,
        value: str | None = None,
        *,
        options: Sequence[Control] | None = None,
        text: str | None = None,
        editable: bool | None = None,
        enable_filter: bool | None = None,
        enable_search: bool | None = None,
        label: str | Control | None = None,
        label_style: TextStyleValue | None = None,
        leading_icon: IconValue | None = None,
        trailing_icon: IconValue | None = None,
        selected_trailing_icon: IconValue | None = None,
        hint_text: str | None = None,
        helper_text: str | None = None,
        error_text: str | None = None,
        hint_style: TextStyleValue | None = None,
        helper_style: TextStyleValue | None = None,
        error_style: TextStyleValue | None = None,
        text_style: TextStyleValue | None = None,
        text_size: float | None = None,
        color: ColorValue | None = None,
        text_align: TextAlign | str | None = None,
        capitalization: TextCapitalization | str | None = None,
        input_filter: Mapping[str, Any] | None = None,
        border: FormFieldBorder | str | None = None,
        border_color: ColorValue | None = None,
        border_width: float | None = None,
        border_radius: BorderRadiusValue | None = None,
        focused_border_color: ColorValue | None = None,
        focused_border_width: float | None = None,
        filled: bool | None = None,
        fill_color: ColorValue | None = None,
        dense: bool | None = None,
        content_padding: InsetsValue | None = None,
        menu_width: float | None = None,
        menu_height: float | None = None,
        bgcolor: StateColorValue | None = None,
        elevation: StateNumberValue | None = None,
        menu_style: Mapping[str, Any] | None = None,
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
        on_select: EventHandler | None = None,
        on_text_change: EventHandler | None = None,
        on_animation_end: EventHandler | None = None,
        on_size_change: EventHandler | None = None,
        on_focus: EventHandler | None = None,
        on_blur: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    options: Sequence[Control] | None
    text: str | None
    editable: bool | None
    enable_filter: bool | None
    enable_search: bool | None
    label: str | Control | None
    label_style: TextStyleValue | None
    leading_icon: IconValue | None
    trailing_icon: IconValue | None
    selected_trailing_icon: IconValue | None
    hint_text: str | None
    helper_text: str | None
    error_text: str | None
    hint_style: TextStyleValue | None
    helper_style: TextStyleValue | None
    error_style: TextStyleValue | None
    text_style: TextStyleValue | None
    text_size: float | None
    color: ColorValue | None
    text_align: TextAlign | str | None
    capitalization: TextCapitalization | str | None
    input_filter: Mapping[str, Any] | None
    border: FormFieldBorder | str | None
    border_color: ColorValue | None
    border_width: float | None
    border_radius: BorderRadiusValue | None
    focused_border_color: ColorValue | None
    focused_border_width: float | None
    filled: bool | None
    fill_color: ColorValue | None
    dense: bool | None
    content_padding: InsetsValue | None
    menu_width: float | None
    menu_height: float | None
    bgcolor: StateColorValue | None
    elevation: StateNumberValue | None
    menu_style: Mapping[str, Any] | None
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
    value: str | None

class DropdownM2(Focusable, Control):
    def __init__(
        self,
        value: str | None = None,
        *,
        options: Sequence[Control] | None = None,
        text_style: TextStyleValue | None = None,
        text_size: float | None = None,
        color: ColorValue | None = None,
        focused_color: ColorValue | None = None,
        bgcolor: ColorValue | None = None,
        elevation: int | None = None,
        padding: InsetsValue | None = None,
        item_height: float | None = None,
        max_menu_height: float | None = None,
        select_icon: IconValue | None = None,
        select_icon_enabled_color: ColorValue | None = None,
        select_icon_disabled_color: ColorValue | None = None,
        select_icon_size: float | None = None,
        border_radius: BorderRadiusValue | None = None,
        alignment: AlignmentValue | None = None,
        options_fill_horizontally: bool | None = None,
        enable_feedback: bool | None = None,
        hint: Control | None = None,
        disabled_hint: Control | None = None,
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
        border: FormFieldBorder | str | None = None,
        border_color: ColorValue | None = None,
        border_width: float | None = None,
        focused_border_color: ColorValue | None = None,
        focused_border_width: float | None = None,
        focused_bgcolor: ColorValue | None = None,
        fill_color: ColorValue | None = None,
        filled: bool | None = None,
        hover_color: ColorValue | None = None,
        focus_color: ColorValue | None = None,
        label: str | Control | None = None,
        label_style: TextStyleValue | None = None,
        icon: IconValue | None = None,
        hint_text: str | None = None,
        hint_style: TextStyleValue | None = None,
        hint_fade_duration: DurationValue | None = None,
        hint_max_lines: int | None = None,
        helper: str | Control | None = None,
        helper_style: TextStyleValue | None = None,
        helper_max_lines: int | None = None,
        error: str | Control | None = None,
        error_style: TextStyleValue | None = None,
        error_max_lines: int | None = None,
        prefix: str | Control | None = None,
        prefix_style: TextStyleValue | None = None,
        suffix: str | Control | None = None,
        suffix_style: TextStyleValue | None = None,
        counter: str | Control | None = None,
        counter_style: TextStyleValue | None = None,
        prefix_icon: IconValue | None = None,
        suffix_icon: IconValue | None = None,
        prefix_icon_constraints: Mapping[str, Any] | None = None,
        suffix_icon_constraints: Mapping[str, Any] | None = None,
        size_constraints: Mapping[str, Any] | None = None,
        content_padding: InsetsValue | None = None,
        dense: bool | None = None,
        collapsed: bool | None = None,
        align_label_with_hint: bool | None = None,
        data: Any = None,
        on_change: EventHandler | None = None,
        on_click: EventHandler | None = None,
        on_animation_end: EventHandler | None = None,
        on_size_change: EventHandler | None = None,
        on_focus: EventHandler | None = None,
        on_blur: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    options: Sequence[Control] | None
    text_style: TextStyleValue | None
    text_size: float | None
    color: ColorValue | None
    focused_color: ColorValue | None
    bgcolor: ColorValue | None
    elevation: int | None
    padding: InsetsValue | None
    item_height: float | None
    max_menu_height: float | None
    select_icon: IconValue | None
    select_icon_enabled_color: ColorValue | None
    select_icon_disabled_color: ColorValue | None
    select_icon_size: float | None
    border_radius: BorderRadiusValue | None
    alignment: AlignmentValue | None
    options_fill_horizontally: bool | None
    enable_feedback: bool | None
    hint: Control | None
    disabled_hint: Control | None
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
    border: FormFieldBorder | str | None
    border_color: ColorValue | None
    border_width: float | None
    focused_border_color: ColorValue | None
    focused_border_width: float | None
    focused_bgcolor: ColorValue | None
    fill_color: ColorValue | None
    filled: bool | None
    hover_color: ColorValue | None
    focus_color: ColorValue | None
    label: str | Control | None
    label_style: TextStyleValue | None
    icon: IconValue | None
    hint_text: str | None
    hint_style: TextStyleValue | None
    hint_fade_duration: DurationValue | None
    hint_max_lines: int | None
    helper: str | Control | None
    helper_style: TextStyleValue | None
    helper_max_lines: int | None
    error: str | Control | None
    error_style: TextStyleValue | None
    error_max_lines: int | None
    prefix: str | Control | None
    prefix_style: TextStyleValue | None
    suffix: str | Control | None
    suffix_style: TextStyleValue | None
    counter: str | Control | None
    counter_style: TextStyleValue | None
    prefix_icon: IconValue | None
    suffix_icon: IconValue | None
    prefix_icon_constraints: Mapping[str, Any] | None
    suffix_icon_constraints: Mapping[str, Any] | None
    size_constraints: Mapping[str, Any] | None
    content_padding: InsetsValue | None
    dense: bool | None
    collapsed: bool | None
    align_label_with_hint: bool | None
    value: str | None

class AutoComplete(Control):
    def __init__(
        self,
        suggestions: Sequence[Any] | None = None,
        *,
        value: str | None = None,
        suggestions_max_height: float | None = None,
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
        on_select: EventHandler | None = None,
        on_animation_end: EventHandler | None = None,
        on_size_change: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    value: str | None
    suggestions_max_height: float | None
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
    suggestions: Sequence[Any] | None

class SearchBar(Focusable, Control):
    def __init__(
        self,
        controls: Sequence[Control] | None = None,
        *,
        value: str | None = None,
        bar_hint_text: str | None = None,
        bar_hint_text_style: TextStyleValue | None = None,
        bar_text_style: TextStyleValue | None = None,
        bar_bgcolor: StateColorValue | None = None,
        bar_overlay_color: StateColorValue | None = None,
        bar_shadow_color: StateColorValue | None = None,
        bar_elevation: StateNumberValue | None = None,
        bar_border_side: Mapping[str, Any] | None = None,
        bar_size_constraints: Mapping[str, Any] | None = None,
        bar_scroll_padding: InsetsValue | None = None,
        bar_leading: Control | None = None,
        bar_trailing: Sequence[Control] | None = None,
        view_hint_text: str | None = None,
        view_hint_text_style: TextStyleValue | None = None,
        view_header_text_style: TextStyleValue | None = None,
        view_header_height: float | None = None,
        view_bgcolor: ColorValue | None = None,
        view_elevation: float | None = None,
        view_side: Mapping[str, Any] | None = None,
        view_shape: Mapping[str, Any] | None = None,
        view_padding: InsetsValue | None = None,
        view_bar_padding: InsetsValue | None = None,
        view_size_constraints: Mapping[str, Any] | None = None,
        view_leading: Control | None = None,
        view_trailing: Sequence[Control] | None = None,
        divider_color: ColorValue | None = None,
        shrink_wrap: bool | None = None,
        full_screen: bool | None = None,
        capitalization: TextCapitalization | str | None = None,
        keyboard_type: str | None = None,
        focus: Any | None = None,
        blur: Any | None = None,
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
        on_submit: EventHandler | None = None,
        on_tap: EventHandler | None = None,
        on_tap_outside_bar: EventHandler | None = None,
        on_tap_outside_view: EventHandler | None = None,
        on_animation_end: EventHandler | None = None,
        on_size_change: EventHandler | None = None,
        on_focus: EventHandler | None = None,
        on_blur: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    value: str | None
    bar_hint_text: str | None
    bar_hint_text_style: TextStyleValue | None
    bar_text_style: TextStyleValue | None
    bar_bgcolor: StateColorValue | None
    bar_overlay_color: StateColorValue | None
    bar_shadow_color: StateColorValue | None
    bar_elevation: StateNumberValue | None
    bar_border_side: Mapping[str, Any] | None
    bar_size_constraints: Mapping[str, Any] | None
    bar_scroll_padding: InsetsValue | None
    bar_leading: Control | None
    bar_trailing: Sequence[Control] | None
    view_hint_text: str | None
    view_hint_text_style: TextStyleValue | None
    view_header_text_style: TextStyleValue | None
    view_header_height: float | None
    view_bgcolor: ColorValue | None
    view_elevation: float | None
    view_side: Mapping[str, Any] | None
    view_shape: Mapping[str, Any] | None
    view_padding: InsetsValue | None
    view_bar_padding: InsetsValue | None
    view_size_constraints: Mapping[str, Any] | None
    view_leading: Control | None
    view_trailing: Sequence[Control] | None
    divider_color: ColorValue | None
    shrink_wrap: bool | None
    full_screen: bool | None
    capitalization: TextCapitalization | str | None
    keyboard_type: str | None
    focus: Any | None
    blur: Any | None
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
    controls: Sequence[Control] | None
    async def open_view(self) -> None: ...
    async def close_view(self, text: str | None = None) -> None: ...
