"""The core controls, as type checkers see them (generated)."""

from typing import Any, Never

from ..control import Control
from ..types import *


class Badge(Control):
    def __init__(
        self,
        label: str | Control | None = None,
        *,
        label_visible: bool | None = None,
        offset: OffsetValue | None = None,
        alignment: AlignmentValue | None = None,
        bgcolor: ColorValue | None = None,
        text_color: ColorValue | None = None,
        large_size: float | None = None,
        small_size: float | None = None,
        padding: InsetsValue | None = None,
        text_style: TextStyleValue | None = None,
        data: Any = None,
        **unknown: Never,
    ) -> None: ...
    label_visible: bool | None
    offset: OffsetValue | None
    alignment: AlignmentValue | None
    bgcolor: ColorValue | None
    text_color: ColorValue | None
    large_size: float | None
    small_size: float | None
    padding: InsetsValue | None
    text_style: TextStyleValue | None
    label: str | Control | None
