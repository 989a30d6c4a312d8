import zuna
from zuna import Card, Container, Icon, ResponsiveRow, Text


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


def test_container_sends_its_ink_and_animation(harness):
    box = Container(Text("a"), ink=True, ink_color="primary", on_click=lambda e: None,
                    animate={"duration": 300, "curve": "easeOut"}, on_animation_end=lambda e: None)
    harness.add(box)
    props = harness.client(box).props
    assert (props["ink"], props["ink_color"]) == (True, "primary")
    assert props["animate"] == {"duration": 300, "curve": "easeOut"}
    assert props["on_click"] is True and props["on_animation_end"] is True
    box.animate = 500
    box.ink = False
    harness.update(box)
    harness.assert_in_step(box)
    assert harness.client(box).props["animate"] == 500
