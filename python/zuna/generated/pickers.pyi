"""The pickers controls, as type checkers see them (generated)."""

from typing import Any, Never

from ..control import Control
from ..types import *
from .enums import DatePickerEntryMode, DatePickerMode, TimePickerEntryMode, TimePickerHourFormat


class DatePicker(Control):
    def __init__(
        self,
        value: datetime.datetime | None = None,
        *,
        open: bool | None = None,
        modal: bool | None = None,
        barrier_color: ColorValue | None = None,
        first_date: datetime.datetime | None = None,
        last_date: datetime.datetime | None = None,
        current_date: datetime.datetime | None = None,
        entry_mode: DatePickerEntryMode | str | None = None,
        date_picker_mode: DatePickerMode | str | None = None,
        keyboard_type: str | None = None,
        help_text: str | None = None,
        cancel_text: str | None = None,
        confirm_text: str | None = None,
        error_format_text: str | None = None,
        error_invalid_text: str | None = None,
        field_hint_text: str | None = None,
        field_label_text: str | None = None,
        switch_to_calendar_icon: IconValue | None = None,
        switch_to_input_icon: IconValue | None = None,
        locale: Mapping[str, Any] | None = None,
        inset_padding: InsetsValue | None = None,
        visible: bool | None = None,
        disabled: bool | None = None,
        key: KeyValue | None = None,
        data: Any = None,
        on_change: EventHandler | None = None,
        on_dismiss: EventHandler | None = None,
        on_entry_mode_change: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    open: bool | None
    modal: bool | None
    barrier_color: ColorValue | None
    first_date: datetime.datetime | None
    last_date: datetime.datetime | None
    current_date: datetime.datetime | None
    entry_mode: DatePickerEntryMode | str | None
    date_picker_mode: DatePickerMode | str | None
    keyboard_type: str | None
    help_text: str | None
    cancel_text: str | None
    confirm_text: str | None
    error_format_text: str | None
    error_invalid_text: str | None
    field_hint_text: str | None
    field_label_text: str | None
    switch_to_calendar_icon: IconValue | None
    switch_to_input_icon: IconValue | None
    locale: Mapping[str, Any] | None
    inset_padding: InsetsValue | None
    visible: bool | None
    disabled: bool | None
    key: KeyValue | None
    value: datetime.datetime | None

class DateRangePicker(Control):
    def __init__(
        self,
        start_value: datetime.datetime | None = None,
        end_value: datetime.datetime | None = None,
        *,
        open: bool | None = None,
        modal: bool | None = None,
        barrier_color: ColorValue | None = None,
        first_date: datetime.datetime | None = None,
        last_date: datetime.datetime | None = None,
        current_date: datetime.datetime | None = None,
        entry_mode: DatePickerEntryMode | str | None = None,
        date_picker_mode: DatePickerMode | str | None = None,
        keyboard_type: str | None = None,
        help_text: str | None = None,
        cancel_text: str | None = None,
        confirm_text: str | None = None,
        save_text: str | None = None,
        error_format_text: str | None = None,
        error_invalid_text: str | None = None,
        error_invalid_range_text: str | None = None,
        field_start_hint_text: str | None = None,
        field_end_hint_text: str | None = None,
        field_start_label_text: str | None = None,
        field_end_label_text: str | None = None,
        switch_to_calendar_icon: IconValue | None = None,
        switch_to_input_icon: IconValue | None = None,
        locale: Mapping[str, Any] | None = None,
        inset_padding: InsetsValue | None = None,
        visible: bool | None = None,
        disabled: bool | None = None,
        key: KeyValue | None = None,
        data: Any = None,
        on_change: EventHandler | None = None,
        on_dismiss: EventHandler | None = None,
        on_entry_mode_change: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    open: bool | None
    modal: bool | None
    barrier_color: ColorValue | None
    first_date: datetime.datetime | None
    last_date: datetime.datetime | None
    current_date: datetime.datetime | None
    entry_mode: DatePickerEntryMode | str | None
    date_picker_mode: DatePickerMode | str | None
    keyboard_type: str | None
    help_text: str | None
    cancel_text: str | None
    confirm_text: str | None
    save_text: str | None
    error_format_text: str | None
    error_invalid_text: str | None
    error_invalid_range_text: str | None
    field_start_hint_text: str | None
    field_end_hint_text: str | None
    field_start_label_text: str | None
    field_end_label_text: str | None
    switch_to_calendar_icon: IconValue | None
    switch_to_input_icon: IconValue | None
    locale: Mapping[str, Any] | None
    inset_padding: InsetsValue | None
    visible: bool | None
    disabled: bool | None
    key: KeyValue | None
    start_value: datetime.datetime | None
    end_value: datetime.datetime | None

class TimePicker(Control):
    def __init__(
        self,
        value: datetime.time | None = None,
        *,
        open: bool | None = None,
        modal: bool | None = None,
        barrier_color: ColorValue | None = None,
        entry_mode: TimePickerEntryMode | str | None = None,
        hour_format: TimePickerHourFormat | str | None = None,
        help_text: str | None = None,
        cancel_text: str | None = None,
        confirm_text: str | None = None,
        hour_label_text: str | None = None,
        minute_label_text: str | None = None,
        error_invalid_text: str | None = None,
        switch_to_timer_icon: IconValue | None = None,
        switch_to_input_icon: IconValue | None = None,
        locale: Mapping[str, Any] | None = None,
        visible: bool | None = None,
        disabled: bool | None = None,
        key: KeyValue | None = None,
        data: Any = None,
        on_change: EventHandler | None = None,
        on_dismiss: EventHandler | None = None,
        on_entry_mode_change: EventHandler | None = None,
        **unknown: Never,
    ) -> None: ...
    open: bool | None
    modal: bool | None
    barrier_color: ColorValue | None
    entry_mode: TimePickerEntryMode | str | None
    hour_format: TimePickerHourFormat | str | None
    help_text: str | None
    cancel_text: str | None
    confirm_text: str | None
    hour_label_text: str | None
    minute_label_text: str | None
    error_invalid_text: str | None
    switch_to_timer_icon: IconValue | None
    switch_to_input_icon: IconValue | None
    locale: Mapping[str, Any] | None
    visible: bool | None
    disabled: bool | None
    key: KeyValue | None
    value: datetime.time | None
