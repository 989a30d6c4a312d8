import zuna
from zuna import Card, Icon, ResponsiveRow, Text


def test_card_keeps_its_margin_from_the_common_wrapper(harness):
    card = Card(Text("a"), margin=8)
    harness.add(card)
    props = harness.client(card).props
    assert props["margin"] == 8
    assert props["_internals"] == {"skip_properties": ["margin"]}


def test_responsive_row_children_are_a_tracked_list(harness):
    row = ResponsiveRow([Text("a", col=6)], columns={"": 12, "md": 6})
    harness.add(row)
    row.controls.append(Text("b", col={"xs": 12, "md": 3}))
    harness.update(row)
    harness.assert_in_step(row)


def test_icon_sends_its_number_as_icon(harness):
    icon = Icon(zuna.Icons.ABC, color="primary")
    harness.add(icon)
    assert harness.client(icon).props == {"icon": 0x10000, "color": "primary"}


def test_every_box_type_is_exported():
    for name in ("Card", "Divider", "VerticalDivider", "SafeArea", "Placeholder", "RotatedBox",
                 "TransparentPointer", "ResponsiveRow"):
        assert getattr(zuna, name)._type == name
