"""The declared control classes: what they accept, refuse and send."""

import inspect
import typing

import pytest

import zuna
import zuna.types
from zuna import Card, CardVariant, Column, Control, Text, TextSpan


@pytest.mark.parametrize("attempt, message", [
    (lambda: Text("a", colr="red"), "unknown property 'colr' (did you mean 'color'?)"),
    (lambda: setattr(Text("a"), "colr", "red"), "unknown property 'colr' (did you mean 'color'?)"),
    (lambda: Text("a").colr, "unknown property 'colr' (did you mean 'color'?)"),
    (lambda: Text("a", on_tapp=print), "unknown property 'on_tapp' (did you mean 'on_tap'?)"),
    (lambda: Column(qqqqqq=1), "unknown property 'qqqqqq' (Column has no such property)"),
])
def test_a_misspelled_name_is_refused_with_the_nearest_one(attempt, message):
    with pytest.raises(zuna.UnknownPropertyError) as raised:
        attempt()
    assert str(raised.value) == message


def test_misspelled_names_fail_the_usual_python_checks():
    # A bad keyword is a TypeError and a missing attribute an AttributeError,
    # so hasattr() and the usual except clauses keep working.
    with pytest.raises(TypeError):
        Text(colr="red")
    assert not hasattr(Text("a"), "colr")


def test_controls_built_by_type_name_take_any_property():
    assert Control("Slider", value=3, anything=1).anything == 1


def test_an_enumeration_member_is_sent_as_its_wire_name(harness):
    card = Card(variant=CardVariant.FILLED)
    harness.add(card)
    assert harness.client(card).props["variant"] == "filled"
    card.variant = "outlined"       # the wire name itself is as good
    harness.update(card)
    assert harness.client(card).props["variant"] == "outlined"


def test_a_rarely_used_child_list_is_not_sent_empty(harness):
    text = Text("a")
    harness.add(text)
    assert "spans" not in harness.client(text).props
    text.spans = [TextSpan("b")]
    harness.update(text)
    assert [s.props["text"] for s in harness.client(text).props["spans"]] == ["b"]


def control_classes():
    return [getattr(zuna, n) for n in zuna.__all__
            if isinstance(getattr(zuna, n), type) and issubclass(getattr(zuna, n), Control)
            and getattr(zuna, n)._properties is not None]


@pytest.mark.parametrize("cls", control_classes(), ids=lambda c: c.__name__)
def test_every_class_signature_names_its_properties_with_hints_that_resolve(cls):
    # What help(), editors and type checkers show: each property and event a
    # parameter, each hint a name the package defines.
    params = inspect.signature(cls).parameters
    names = vars(zuna.types) | vars(zuna.generated) | {"Any": typing.Any}
    for name in cls._properties:
        if not name.startswith("_") and cls is not zuna.Page:
            assert name in params, name
    for event in cls._events:
        if cls is not zuna.Page:
            assert "on_" + event in params
    for param in params.values():
        if param.annotation is not inspect.Parameter.empty:
            eval(param.annotation, names)


def test_positional_arguments_are_checked():
    assert Text("a").value == "a"
    with pytest.raises(TypeError, match="1 positional argument"):
        Text("a", "b")
    with pytest.raises(TypeError, match="two values"):
        Text("a", value="b")


def test_an_ios_counterpart_is_its_original_plus_its_own_properties(harness):
    # "on_label_color" is a colour, not a handler, though it begins with "on_".
    switch = zuna.CupertinoSwitch(value=True, on_label_color="red", on_change=lambda e: None)
    assert isinstance(switch, zuna.Switch)
    assert switch.on_label_color == "red" and callable(switch.on_change)
    harness.add(switch)
    sent = harness.client(switch).props
    assert sent["on_label_color"] == "red" and sent["on_change"] is True
    assert "on_label_color" in inspect.signature(zuna.CupertinoSwitch).parameters
    # The original does not take what only the counterpart reads.
    with pytest.raises(zuna.UnknownPropertyError):
        zuna.Switch(on_label_color="red")
