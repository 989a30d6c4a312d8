#pragma once

#include <optional>

#include "utils/parsers/geometry.h"
#include "utils/parsers/transforms.h"

namespace zuna {

class Control;

// The properties every visible control shares, read once per rebuild.
// Which of them apply depends on the element's wrapper.
struct CommonProps {
    std::optional<double> opacity;
    bool rtl = false;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> aspectRatio;
    std::optional<Alignment> align;
    std::optional<EdgeInsets> margin;
    std::optional<RotationDetails> rotate;
    std::optional<ScaleDetails> scale;
    std::optional<OffsetDetails> offset;
    std::optional<FlipDetails> flip;
    std::optional<TransformDetails> transform;
    // Absolute position inside a positioning parent.
    std::optional<double> left, top, right, bottom;
    bool positioned() const { return left || top || right || bottom; }
    // Flex factor under a parent that shares out space; 0 is inflexible.
    std::optional<int> expand;
    bool expandLoose = false;
    bool reportsSize = false;
    int sizeChangeIntervalMs = 10;
};

// The base wrapper reads opacity, right-to-left and expand only.
CommonProps readCommonProps(const Control& control, bool layoutWrapper);

// "expand": true is 1, false 0, anything else read as an integer; nothing
// when it gives none.
std::optional<int> readExpand(const Control& control);

// Whether the control's internals carry the flag set to true.
bool internalsFlag(const Control& control, std::string_view name);
// Whether the property is in the internals' "skip_properties".
bool skipsProperty(const Control& control, std::string_view name);

}  // namespace zuna
