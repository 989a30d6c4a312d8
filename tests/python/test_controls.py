import pytest
from conftest import Harness

import zuna
from zuna import Column, Control, Text


def test_generic_control_needs_a_type_name():
    with pytest.raises(TypeError):
        Control()
    assert Control("Slider", value=3).value == 3


def test_python_side_attributes_are_not_sent(harness):
    text = Text("a")
    text.data = {"sku": 42}           # declared Python property
    text._cache = object()            # private attribute
    harness.add(text)
    assert harness.client(text).props == {"value": "a"}
    assert text.data == {"sku": 42}


def test_deleting_a_property_removes_it(harness):
    text = Text("a", tooltip="t")
    harness.add(text)
    del text.tooltip
    harness.update(text)
    assert "tooltip" not in harness.client(text).props


def test_none_in_a_child_list_property_means_empty(harness):
    column = Column([Text("a")])
    harness.add(column)
    column.controls = None
    harness.update(column)
    assert harness.client(column).props["controls"] == []
    column.controls.append(Text("b"))          # still a tracked list
    harness.update(column)
    harness.assert_in_step(column)


def test_assigned_list_is_copied_into_a_tracked_list(harness):
    mine = [Text("a")]
    column = Column(mine)
    harness.add(column)
    assert column.controls is not mine
    column.controls.append(Text("b"))
    harness.update(column)
    harness.assert_in_step(column)


def test_page_controls_are_the_first_views(harness):
    harness.page.controls = [Text("a")]
    harness.update(harness.page)
    assert harness.page.views[0].controls[0].value == "a"
    harness.assert_in_step()


def test_a_control_cannot_move_to_another_session():
    first, second = Harness(), Harness()
    text = Text("a")
    first.add(text)
    second.page.controls.append(text)
    with pytest.raises(RuntimeError):
        second.page.update()


def test_event_reaches_the_page_through_the_control(harness):
    text = Text("a")
    harness.add(text)
    assert zuna.ControlEvent(text, "click", None).page is harness.page


def test_generic_list_that_starts_empty_is_tracked(harness):
    card = Control("Card", rows=[])
    harness.add(card)
    card.rows.append(Text("a"))
    harness.update(card)
    harness.assert_in_step(card)


def test_write_back_into_an_empty_list_property(harness):
    chips = Control("Chips", selected=[])
    harness.add(chips)
    harness.write_back(chips, {"selected": ["a"]})
    assert chips.selected == ["a"]
    assert harness.update(chips) is None
