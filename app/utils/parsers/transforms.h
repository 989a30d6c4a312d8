#pragma once

#include <optional>
#include <string_view>

#include "enums.h"
#include "geometry.h"
#include "matrix4.h"

namespace zuna {

class Control;
class Value;

// What every transform property shares: whether pointer hits follow the
// transformed box, and how the transformed content is resampled.
struct TransformCommon {
    bool transformHitTests = true;
    std::optional<FilterQuality> filterQuality{};
    friend bool operator==(const TransformCommon&, const TransformCommon&) = default;
};

struct OffsetDetails {
    Offset offset{};
    TransformCommon common{};
    friend bool operator==(const OffsetDetails&, const OffsetDetails&) = default;
};

struct ScaleDetails {
    std::optional<double> scale{};
    std::optional<double> scaleX{};
    std::optional<double> scaleY{};
    Alignment alignment = Alignment::center();
    std::optional<Offset> origin{};
    TransformCommon common{};
    friend bool operator==(const ScaleDetails&, const ScaleDetails&) = default;
};

struct RotationDetails {
    double angle = 0;  // radians
    Alignment alignment = Alignment::center();
    std::optional<Offset> origin{};
    TransformCommon common{};
    friend bool operator==(const RotationDetails&, const RotationDetails&) = default;
};

struct FlipDetails {
    bool flipX = false;
    bool flipY = false;
    std::optional<Offset> origin{};
    TransformCommon common{};
    friend bool operator==(const FlipDetails&, const FlipDetails&) = default;
};

struct TransformDetails {
    Matrix4 matrix{};
    std::optional<Offset> origin{};
    std::optional<Alignment> alignment{};
    TransformCommon common{};
};

// [x, y] or a record with "x", "y" (0) and the common keys.
std::optional<OffsetDetails> parseOffsetDetails(const Value& value);
std::optional<OffsetDetails> getOffsetDetails(const Control& control, std::string_view name);

// A number scales uniformly about the centre; a record has "scale",
// "scale_x", "scale_y", "alignment" (centre), "origin" and the common keys.
std::optional<ScaleDetails> parseScale(const Value& value);
std::optional<ScaleDetails> getScale(const Control& control, std::string_view name);

// A number is an angle in radians about the centre; a record has "angle"
// (0), "alignment" (centre), "origin" and the common keys.
std::optional<RotationDetails> parseRotationDetails(const Value& value);
std::optional<RotationDetails> getRotationDetails(const Control& control, std::string_view name);

// A record with "flip_x", "flip_y" (false), "origin" and the common keys.
std::optional<FlipDetails> parseFlipDetails(const Value& value);
std::optional<FlipDetails> getFlipDetails(const Control& control, std::string_view name);

// A record with "matrix" (a matrix recording), "origin", "alignment" and the
// common keys. Raises ZunaError for a recording that cannot be replayed.
std::optional<TransformDetails> parseTransformDetails(const Value& value);
std::optional<TransformDetails> getTransformDetails(const Control& control, std::string_view name);

}  // namespace zuna
