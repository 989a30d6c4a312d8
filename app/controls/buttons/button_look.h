#pragma once

#include <optional>

#include "utils/parsers/borders.h"
#include "utils/parsers/button_style.h"
#include "utils/parsers/color.h"
#include "utils/parsers/geometry.h"
#include "utils/parsers/text_style.h"
#include "utils/parsers/widget_state.h"

namespace zuna {

namespace theme {
struct Theme;
}

// The Material push buttons, from the most to the least prominent surface.
enum class ButtonVariant { Elevated, Filled, FilledTonal, Outlined, Text };

// How a button is drawn in one set of interaction states.
struct ButtonLook {
    Color foreground;
    Color background;
    Color overlay;  // the state layer over the surface in these states
    Color shadow;
    Color icon;
    double elevation = 0;
    double iconSize = 18;
    EdgeInsets padding;
    OutlinedBorder shape;  // with the outline's side
    TextStyle textStyle;
    Size minimumSize;
    Size maximumSize{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    std::optional<Size> fixedSize;
    Alignment alignment{0, 0};
    friend bool operator==(const ButtonLook&, const ButtonLook&) = default;
};

// Where each aspect of a button's look comes from, first to last: its own
// style record (whose unmatched states fall back to the button's "color",
// "bgcolor" and "elevation"), the theme's style for the variant, then the
// Material Design 3 look (the older look when the theme asks for it).
class ButtonLooks {
public:
    ButtonLooks(ButtonVariant variant, std::optional<ButtonStyle> own, const theme::Theme& theme,
                bool hasIcon);

    ButtonLook at(WidgetStates states) const;

    // The button's own record's defaults: what its unmatched states resolve to.
    static ButtonStyleDefaults ownDefaults(const theme::Theme& theme, std::optional<Color> color,
                                           std::optional<Color> bgcolor, std::optional<double> elevation);

private:
    ButtonVariant variant_;
    std::optional<ButtonStyle> own_;
    const std::optional<ButtonStyle>* themed_;
    const theme::Theme& theme_;
    bool hasIcon_;
};

}  // namespace zuna
