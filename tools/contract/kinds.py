"""The value kinds a declared property can have.

Each kind names the Python type hint the generated class shows and the C++
field type of the typed props struct. A kind whose C++ type is `Value` is
kept as sent and parsed by the element itself (records with rules of their
own: tooltips, badges, keys; and whatever loads images, which needs the
page's asset location); every other C++ type has a reader in
app/controls/core/props_reader.h.
"""

from typing import NamedTuple


class Kind(NamedTuple):
    python: str          # type hint of the keyword argument
    cpp: str             # C++ field type (optional unless a default is given)
    doc: str             # how the docstring names the kind


KINDS = {
    "bool": Kind("bool", "bool", "bool"),
    "int": Kind("int", "int64_t", "int"),
    "number": Kind("float", "double", "number"),
    "string": Kind("str", "std::string", "text"),
    "color": Kind("ColorValue", "Color", "colour"),
    "insets": Kind("InsetsValue", "EdgeInsets", "insets"),
    "alignment": Kind("AlignmentValue", "Alignment", "alignment"),
    "border_radius": Kind("BorderRadiusValue", "BorderRadius", "corner radii"),
    "border": Kind("Mapping[str, Any]", "Value", "border"),
    "border_side": Kind("Mapping[str, Any]", "BorderSide", "border side"),
    "outlined_border": Kind("Mapping[str, Any]", "OutlinedBorder", "outlined shape"),
    "text_style": Kind("TextStyleValue", "TextStyle", "text style"),
    "shadows": Kind("ShadowsValue", "std::vector<BoxShadow>", "shadows"),
    "gradient": Kind("Mapping[str, Any]", "Value", "gradient"),
    "decoration_image": Kind("Mapping[str, Any]", "Value", "decoration image"),
    "blur": Kind("BlurValue", "Value", "blur"),
    "color_filter": Kind("Mapping[str, Any]", "Value", "colour filter"),
    "duration": Kind("DurationValue", "Value", "duration"),
    "curve": Kind("str", "Value", "curve"),
    "animation": Kind("AnimationValue", "Value", "implicit animation"),
    "offset": Kind("OffsetValue", "Value", "offset"),
    "size": Kind("SizeValue", "Value", "size"),
    "rotation": Kind("RotationValue", "Value", "rotation"),
    "scale": Kind("ScaleValue", "Value", "scale"),
    "offset_fraction": Kind("OffsetValue", "Value", "offset in fractions of the size"),
    "flip": Kind("Mapping[str, Any]", "Value", "flip"),
    "transform": Kind("Mapping[str, Any]", "Value", "transform"),
    "mouse_cursor": Kind("str", "Value", "mouse cursor"),
    # A value, or a map from interaction state ("hovered", "pressed", ...) and "default" to one.
    "state_color": Kind("StateColorValue", "Value", "colour, or map from state to colour"),
    "state_border_side": Kind("Mapping[str, Any]", "Value", "border side, or map from state to one"),
    "state_number": Kind("StateNumberValue", "Value", "number, or map from state to number"),
    "button_style": Kind("ButtonStyleValue", "Value", "button style"),
    "tooltip": Kind("TooltipValue", "Value", "tooltip"),
    "badge": Kind("BadgeValue", "Value", "badge"),
    "expand": Kind("bool | int", "Value", "flex factor"),
    "icon": Kind("IconValue", "Value", "icon"),
    "text_or_control": Kind("str | Control", "Value", "text or control"),
    "key": Kind("KeyValue", "Value", "key"),
    "url": Kind("UrlValue", "Value", "link"),
    "responsive_number": Kind("ResponsiveNumber", "Value", "number or map by breakpoint"),
    "scroll_mode": Kind("ScrollValue", "Value", "scroll mode"),
    "theme": Kind("Mapping[str, Any]", "Value", "theme record"),
    "box_constraints": Kind("Mapping[str, Any]", "Value", "size constraints"),
    "map": Kind("Mapping[str, Any]", "Value", "record"),
    "list": Kind("Sequence[Any]", "Value", "list"),
    "any": Kind("Any", "Value", "any value"),
    "bytes": Kind("bytes", "Value", "bytes"),
    # Extension values, kept as sent: an instant, and a wall-clock time without a date.
    "datetime": Kind("datetime.datetime", "Value", "date-time"),
    "time_of_day": Kind("datetime.time", "Value", "time of day"),
    # Children: a control, or a list of controls, held by the property.
    "control": Kind("Control", "ControlPtr", "control"),
    "controls": Kind("Sequence[Control]", "std::vector<ControlPtr>", "list of controls"),
    # One of an enumeration's wire names (app/utils/parsers/enums.h).
    "enum": Kind("", "", "one of"),
}
