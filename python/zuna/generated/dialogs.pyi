"""The dialogs controls, as type checkers see them (generated)."""

from typing import Any, Never

from ..control import Control
from ..types import *
from .enums import MainAxisAlignment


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
