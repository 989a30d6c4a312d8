"""The page controls, as type checkers see them (generated)."""

from typing import Any, Never

from ..control import Control
from ..types import *
from .enums import Brightness, CrossAxisAlignment, MainAxisAlignment, TargetPlatform, ThemeMode
from .groups import Scrollable


class Page(Control):
    def __init__(
        self,
        *,
        title: str | None = None,
        theme: Mapping[str, Any] | None = None,
        dark_theme: Mapping[str, Any] | None = None,
        theme_mode: ThemeMode | str | None = None,
        theme_animation_style: Mapping[str, Any] | None = None,
        locale_configuration: Mapping[str, Any] | None = None,
        show_semantics_debugger: bool | None = None,
        enable_screenshots: bool | None = None,
        platform: TargetPlatform | str | None = None,
        adaptive: bool | None = None,
        fonts: Mapping[str, Any] | None = None,
        rtl: bool | None = None,
        views: Sequence[Control] | None = None,
        window: Control | None = None,
        route: str | None = None,
        width: float | None = None,
        height: float | None = None,
        media: Mapping[str, Any] | None = None,
        platform_brightness: Brightness | str | None = None,
        visible: bool | None = None,
        disabled: bool | None = None,
        key: KeyValue | None = None,
        data: Any = None,
        on_keyboard_event: EventHandler | None = None,
        on_app_lifecycle_state_change: EventHandler | None = None,
        on_locale_change: EventHandler | None = None,
        on_view_pop: EventHandler | None = None,
        on_route_change: EventHandler | None = None,
        on_resize: EventHandler | None = None,
        on_media_change: EventHandler | None = None,
        on_platform_brightness_change: EventHandler | None = None,
        on_error: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    title: str | None
    theme: Mapping[str, Any] | None
    dark_theme: Mapping[str, Any] | None
    theme_mode: ThemeMode | str | None
    theme_animation_style: Mapping[str, Any] | None
    locale_configuration: Mapping[str, Any] | None
    show_semantics_debugger: bool | None
    enable_screenshots: bool | None
    platform: TargetPlatform | str | None
    adaptive: bool | None
    fonts: Mapping[str, Any] | None
    rtl: bool | None
    views: Sequence[Control] | None
    window: Control | None
    route: str | None
    width: float | None
    height: float | None
    media: Mapping[str, Any] | None
    platform_brightness: Brightness | str | None
    visible: bool | None
    disabled: bool | None
    key: KeyValue | None
    async def take_screenshot(self, delay: DurationValue | None = None, pixel_ratio: float | None = None) -> Any: ...
    async def take_animation(self, frame_delays_ms: Sequence[Any] | None = None, pixel_ratio: float | None = None) -> Any: ...
    async def push_route(self, route: str) -> None: ...
    async def get_device_info(self) -> Any: ...
    async def set_allowed_device_orientations(self, orientations: Any | None = None) -> None: ...

class View(Scrollable, Control):
    def __init__(
        self,
        route: str | None = None,
        controls: Sequence[Control] | None = None,
        *,
        vertical_alignment: MainAxisAlignment | str | None = None,
        horizontal_alignment: CrossAxisAlignment | str | None = None,
        spacing: float | None = None,
        padding: InsetsValue | None = None,
        appbar: Control | None = None,
        drawer: Control | None = None,
        end_drawer: Control | None = None,
        navigation_bar: Control | None = None,
        bottom_appbar: Control | None = None,
        floating_action_button: Control | None = None,
        floating_action_button_location: Any | None = None,
        bgcolor: ColorValue | None = None,
        decoration: Mapping[str, Any] | None = None,
        foreground_decoration: Mapping[str, Any] | None = None,
        fullscreen_dialog: bool | None = None,
        can_pop: bool | None = None,
        visible: bool | None = None,
        disabled: bool | None = None,
        key: KeyValue | None = None,
        scroll: ScrollValue | None = None,
        auto_scroll: bool | None = None,
        auto_scroll_animation: AnimationValue | None = None,
        scroll_interval: int | None = None,
        data: Any = None,
        on_confirm_pop: EventHandler | None = None,
        on_scroll: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    vertical_alignment: MainAxisAlignment | str | None
    horizontal_alignment: CrossAxisAlignment | str | None
    spacing: float | None
    padding: InsetsValue | None
    appbar: Control | None
    drawer: Control | None
    end_drawer: Control | None
    navigation_bar: Control | None
    bottom_appbar: Control | None
    floating_action_button: Control | None
    floating_action_button_location: Any | None
    bgcolor: ColorValue | None
    decoration: Mapping[str, Any] | None
    foreground_decoration: Mapping[str, Any] | None
    fullscreen_dialog: bool | None
    can_pop: bool | None
    visible: bool | None
    disabled: bool | None
    key: KeyValue | None
    scroll: ScrollValue | None
    auto_scroll: bool | None
    auto_scroll_animation: AnimationValue | None
    scroll_interval: int | None
    route: str | None
    controls: Sequence[Control] | None
    async def show_drawer(self) -> None: ...
    async def close_drawer(self) -> None: ...
    async def show_end_drawer(self) -> None: ...
    async def close_end_drawer(self) -> None: ...
    async def confirm_pop(self, should_pop: bool) -> None: ...

class Pagelet(Control):
    def __init__(
        self,
        content: Control | None = None,
        *,
        appbar: Control | None = None,
        navigation_bar: Control | None = None,
        bottom_appbar: Control | None = None,
        bottom_sheet: Control | None = None,
        drawer: Control | None = None,
        end_drawer: Control | None = None,
        floating_action_button: Control | None = None,
        floating_action_button_location: Any | None = None,
        bgcolor: ColorValue | None = None,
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
    appbar: Control | None
    navigation_bar: Control | None
    bottom_appbar: Control | None
    bottom_sheet: Control | None
    drawer: Control | None
    end_drawer: Control | None
    floating_action_button: Control | None
    floating_action_button_location: Any | None
    bgcolor: ColorValue | None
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
    async def show_drawer(self) -> None: ...
    async def close_drawer(self) -> None: ...
    async def show_end_drawer(self) -> None: ...
    async def close_end_drawer(self) -> None: ...

class ZunaApp(Control):
    def __init__(
        self,
        *,
        url: str | None = None,
        reconnect_interval_ms: int | None = None,
        reconnect_timeout_ms: int | None = None,
        boot_screen_name: str | None = None,
        boot_screen_options: Mapping[str, Any] | None = None,
        app_error_message: str | None = None,
        assets_dir: str | None = None,
        force_pyodide: bool | None = None,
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
        on_connect: EventHandler | None = None,
        on_error: EventHandler | None = None,
        on_python_output: EventHandler | None = None,
        on_animation_end: EventHandler | None = None,
        on_size_change: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    url: str | None
    reconnect_interval_ms: int | None
    reconnect_timeout_ms: int | None
    boot_screen_name: str | None
    boot_screen_options: Mapping[str, Any] | None
    app_error_message: str | None
    assets_dir: str | None
    force_pyodide: bool | None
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
