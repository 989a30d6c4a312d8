#pragma once

#include <memory>
#include <optional>

#include "controls/core/build_context.h"
#include "utils/parsers/color.h"
#include "utils/parsers/text_style.h"

namespace zuna {

// The context of a bar's child controls when the bar gives them its own
// foreground colour (the theme in force with its on-surface colours and
// text colours set to it) or its own text style (a title control's texts
// take it as their default). Made once per theme, colour and style, so that
// a rebuild is no theme change.
class ForegroundTheme {
public:
    BuildContext contextFor(const BuildContext& context, std::optional<Color> foreground,
                            const std::optional<TextStyle>& text = std::nullopt);

private:
    theme::ThemePtr from_;
    std::optional<Color> color_;
    std::optional<TextStyle> text_;
    theme::ThemePtr derived_;
};

}  // namespace zuna
