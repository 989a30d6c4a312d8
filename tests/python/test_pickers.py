"""The pickers' dates and times travel as extension values: the program
sets them as datetime and time objects, the client's write-back of the
chosen value lands in the control before its change handler runs."""

import datetime

from zuna import DatePicker, DateRangePicker, TimePicker
from zuna.packets import Action, encode_message

UTC = datetime.timezone.utc


def _event(harness, control, name, data=None):
    harness.session.handle_packet(encode_message(
        Action.CONTROL_EVENT, {"target": control.id, "name": name, "data": data}))


def test_a_chosen_date_is_written_back_before_the_change_handler_runs(harness):
    seen = []
    picker = DatePicker(value=datetime.datetime(2024, 3, 5, tzinfo=UTC),
                        first_date=datetime.datetime(2024, 1, 1, tzinfo=UTC), open=True,
                        on_change=lambda e: seen.append((e.data, e.control.value, e.control.open)))
    harness.add(picker)
    assert harness.client(picker).props["value"] == datetime.datetime(2024, 3, 5, tzinfo=UTC)
    chosen = datetime.datetime(2024, 3, 14, tzinfo=UTC)
    harness.write_back(picker, {"value": chosen, "open": False})
    _event(harness, picker, "change", chosen)
    assert seen == [(chosen, chosen, False)]
    # Opening it again is a patch of "open" alone.
    picker.open = True
    assert harness.update(picker) is not None
    harness.assert_in_step(picker)


def test_a_range_and_a_time_of_day_round_trip(harness):
    start, end = datetime.datetime(2024, 3, 11, tzinfo=UTC), datetime.datetime(2024, 3, 15, tzinfo=UTC)
    pickers = DateRangePicker(start_value=start, end_value=end), TimePicker(value=datetime.time(9, 5), hour_format="h24")
    harness.add(*pickers)
    harness.assert_in_step()
    harness.write_back(pickers[1], {"value": datetime.time(23, 7)})
    assert pickers[1].value == datetime.time(23, 7)
    assert harness.client(pickers[1]).props["hour_format"] == "h24"
