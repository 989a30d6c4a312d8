/*
 * Gathers the frame's value settings in one struct so the decorator can be driven from any
 * control's props through InputDecoration::of. The decorator uses the optional colours and widths
 * as overrides of its theme-derived defaults, and parses the three Value fields as box constraints
 * when laying out.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "models/value.h"
#include "utils/parsers/color.h"
#include "utils/parsers/enums.h"
#include "utils/parsers/geometry.h"
#include "utils/parsers/text_style.h"

namespace zuna {

// The frame's settings that are values; its texts, icons and controls
// (label, helper, error, prefix, suffix, counter, icons) the decorator
// reads from the control by name.
struct InputDecoration {
    FormFieldBorder border = FormFieldBorder::Outline;
    // Unset optionals mean the decorator picks a colour or width from the theme and the field's
    // state.
    std::optional<Color> borderColor;
    std::optional<double> borderWidth;
    std::optional<BorderRadius> borderRadius;
    std::optional<Color> focusedBorderColor;
    std::optional<double> focusedBorderWidth;
    std::optional<Color> bgcolor, focusedBgcolor, fillColor, hoverColor, focusColor;
    // Only a filled frame, or an underline, puts the floating label inside the container.
    bool filled = false;
    std::optional<TextStyle> labelStyle, hintStyle, helperStyle, errorStyle, prefixStyle, suffixStyle, counterStyle;
    std::optional<std::string> hintText;
    std::optional<int64_t> hintMaxLines, helperMaxLines, errorMaxLines;
    // Kept as raw values; the decorator parses them and falls back to its defaults when they do
    // not parse.
    Value prefixIconConstraints, suffixIconConstraints, sizeConstraints;
    std::optional<EdgeInsets> contentPadding;
    // Narrows the default padding from 16 to 12 at the sides and roughly halves it at top and
    // bottom.
    bool dense = false;
    bool collapsed = false;
    bool alignLabelWithHint = false;

    // From any props struct with the decoration's fields.
    template <typename P>
    static InputDecoration of(const P& p) {
        // Aggregate initialisation is positional, so this list must follow the member order above
        // exactly; a new field has to be added here in the same place.
        return InputDecoration{p.border,          p.borderColor,   p.borderWidth,     p.borderRadius,
                               p.focusedBorderColor, p.focusedBorderWidth, p.bgcolor,   p.focusedBgcolor,
                               p.fillColor,       p.hoverColor,    p.focusColor,      p.filled,
                               p.labelStyle,      p.hintStyle,     p.helperStyle,     p.errorStyle,
                               p.prefixStyle,     p.suffixStyle,   p.counterStyle,    p.hintText,
                               p.hintMaxLines,    p.helperMaxLines, p.errorMaxLines,  p.prefixIconConstraints,
                               p.suffixIconConstraints, p.sizeConstraints, p.contentPadding, p.dense,
                               p.collapsed,       p.alignLabelWithHint};
    }
};

}  // namespace zuna
