/*
 * Reads transform properties (offset, scale, rotation, flip and a full matrix) into the detail
 * structs of transforms.h. Each get* function fetches the named property with propertyValue and
 * passes it to the matching parse* function. The parse functions accept a bare list or number as a
 * shorthand, and otherwise a record whose shared keys go through the common, origin and alignment
 * helpers. A value of any other kind gives nothing.
 */
#include "transforms.h"

#include "geometry_parsers.h"
#include "models/value.h"
#include "numbers.h"
#include "parse_enum.h"
#include "record.h"

namespace zuna {

namespace {

// A missing transform_hit_tests reads as true, matching the struct's default; filter_quality goes
// through parseEnum with no default of its own.
TransformCommon common(const Value& record) {
    return {parseBool(field(record, "transform_hit_tests"), true),
            parseEnum<FilterQuality>(field(record, "filter_quality"))};
}

std::optional<Offset> origin(const Value& record) {
    return parseOffset(field(record, "origin"));
}

// Scale and rotation fall back to the centre when the record has no alignment, while
// parseTransformDetails calls parseAlignment without a default so its alignment can stay empty.
Alignment alignment(const Value& record) {
    return parseAlignment(field(record, "alignment"), Alignment::center());
}

}  // namespace

// A list is a bare offset and keeps the default common values (hit tests on, no filter quality); a
// list that parseOffset rejects gives nothing rather than a zero offset.
std::optional<OffsetDetails> parseOffsetDetails(const Value& value) {
    if (value.isList()) {
        auto offset = parseOffset(value);
        if (!offset) return std::nullopt;
        return OffsetDetails{*offset, {}};
    }
    if (!value.isMap()) return std::nullopt;
    return OffsetDetails{*parseOffset(value), common(value)};
}

std::optional<OffsetDetails> getOffsetDetails(const Control& control, std::string_view name) {
    return parseOffsetDetails(propertyValue(control, name));
}

// A bare number fills only scale and leaves scaleX, scaleY, origin and common at their defaults;
// in a record, parseDouble is called without a default, so each of the three factors stays empty
// when its key is missing.
std::optional<ScaleDetails> parseScale(const Value& value) {
    ScaleDetails s;
    if (value.isNumber()) {
        s.scale = value.asNumber();
        return s;
    }
    if (!value.isMap()) return std::nullopt;
    s.scale = parseDouble(field(value, "scale"));
    s.scaleX = parseDouble(field(value, "scale_x"));
    s.scaleY = parseDouble(field(value, "scale_y"));
    s.alignment = alignment(value);
    s.origin = origin(value);
    s.common = common(value);
    return s;
}

std::optional<ScaleDetails> getScale(const Control& control, std::string_view name) {
    return parseScale(propertyValue(control, name));
}

// Unlike parseScale, a record without angle reads as 0 radians, so the angle is never empty; for
// example, the number 3.14159 gives about a half turn about the centre.
std::optional<RotationDetails> parseRotationDetails(const Value& value) {
    RotationDetails r;
    if (value.isNumber()) {
        r.angle = value.asNumber();
        return r;
    }
    if (!value.isMap()) return std::nullopt;
    r.angle = parseDouble(field(value, "angle"), 0);
    r.alignment = alignment(value);
    r.origin = origin(value);
    r.common = common(value);
    return r;
}

std::optional<RotationDetails> getRotationDetails(const Control& control, std::string_view name) {
    return parseRotationDetails(propertyValue(control, name));
}

// Flips have no shorthand and only a record is read. Each missing axis is false, so an empty
// record still yields a value that flips nothing.
std::optional<FlipDetails> parseFlipDetails(const Value& value) {
    if (!value.isMap()) return std::nullopt;
    return FlipDetails{parseBool(field(value, "flip_x"), false),
                       parseBool(field(value, "flip_y"), false), origin(value), common(value)};
}

std::optional<FlipDetails> getFlipDetails(const Control& control, std::string_view name) {
    return parseFlipDetails(propertyValue(control, name));
}

// The matrix key is read as a recording and replayed into a Matrix4 at once, so a recording that
// cannot be replayed raises ZunaError out of this call, before origin or alignment are read.
std::optional<TransformDetails> parseTransformDetails(const Value& value) {
    if (!value.isMap()) return std::nullopt;
    return TransformDetails{Matrix4Recording::fromJson(field(value, "matrix")).replay(),
                            origin(value), parseAlignment(field(value, "alignment")),
                            common(value)};
}

std::optional<TransformDetails> getTransformDetails(const Control& control, std::string_view name) {
    return parseTransformDetails(propertyValue(control, name));
}

}  // namespace zuna
