/*
 * Reads the properties that visible controls share into a CommonProps. It also answers questions
 * about the control's internals map. A base wrapper stops after opacity, rtl and the two expand
 * values; a layout wrapper also reads size, placement, transforms and size reporting.
 */
#include "common_props.h"

#include "models/control.h"
#include "utils/parsers/geometry_parsers.h"
#include "utils/parsers/numbers.h"

namespace zuna {

bool internalsFlag(const Control& control, std::string_view name) {
    const Map* internals = control.internals();
    // Missing internals, a missing name and a value that is not a boolean all read as false.
    if (!internals) return false;
    const Value* v = internals->find(name);
    return v && v->isBool() && v->asBool();
}

bool skipsProperty(const Control& control, std::string_view name) {
    const Map* internals = control.internals();
    if (!internals) return false;
    const Value* skip = internals->find("skip_properties");
    // Anything but a list skips nothing, and entries in the list that are not text are ignored.
    if (!skip || !skip->isList()) return false;
    for (const Value& v : skip->list()) {
        if (v.isText() && v.text() == name) return true;
    }
    return false;
}

std::optional<int> readExpand(const Control& control) {
    const Value& v = control.property("expand");
    // For example, true gives 1, false gives 0 and 3 gives 3. Nil, or a value that parseInt
    // rejects, gives nothing.
    if (v.isBool()) return v.asBool() ? 1 : 0;
    if (v.isNil()) return std::nullopt;
    if (auto i = parseInt(v)) return int(*i);
    return std::nullopt;
}

CommonProps readCommonProps(const Control& c, bool layoutWrapper) {
    CommonProps p;
    p.opacity = getDouble(c, "opacity");
    p.rtl = getBool(c, "rtl", false);
    p.expand = readExpand(c);
    p.expandLoose = getBool(c, "expand_loose", false);
    if (!layoutWrapper) return p;
    // Width, height, margin and scale can be withheld through the internals' skip list. A withheld
    // one stays unset, just as if the control had left it out.
    if (!skipsProperty(c, "width")) p.width = getDouble(c, "width");
    if (!skipsProperty(c, "height")) p.height = getDouble(c, "height");
    p.aspectRatio = getDouble(c, "aspect_ratio");
    p.align = getAlignment(c, "align");
    if (!skipsProperty(c, "margin")) p.margin = getEdgeInsets(c, "margin");
    p.rotate = getRotationDetails(c, "rotate");
    if (!skipsProperty(c, "scale")) p.scale = getScale(c, "scale");
    p.flip = getFlipDetails(c, "flip");
    p.transform = getTransformDetails(c, "transform");
    p.offset = getOffsetDetails(c, "offset");
    p.left = getDouble(c, "left");
    p.top = getDouble(c, "top");
    p.right = getDouble(c, "right");
    p.bottom = getDouble(c, "bottom");
    // Size changes are reported only when the control has a "size_change" handler. The interval
    // defaults to 10 milliseconds.
    p.reportsSize = c.hasEventHandler("size_change");
    p.sizeChangeIntervalMs = int(getInt(c, "size_change_interval", 10));
    return p;
}

}  // namespace zuna
