#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "layout/button_layout.h"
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
    double opacity = 1;  // of the whole button (iOS-style buttons fade while pressed)
    friend bool operator==(const ButtonLook&, const ButtonLook&) = default;
};

// Where each aspect of a button's look comes from, last wins: the Material
// Design 3 look of its kind (the older look when the theme asks for it),
// the theme's style for the kind, the button's own properties, then its own
// style record (whose unmatched states fall back to the button's defaults).
class ButtonLooks {
public:
    using Base = std::function<ButtonLook(WidgetStates)>;
    using Adjust = std::function<void(ButtonLook&, WidgetStates)>;

    // themed points into the theme, which the looks keep alive.
    ButtonLooks(std::shared_ptr<const theme::Theme> theme, Base material,
                const std::optional<ButtonStyle>* themed, Adjust own, std::optional<ButtonStyle> style);

    ButtonLook at(WidgetStates states) const;

private:
    std::shared_ptr<const theme::Theme> theme_;
    Base material_;
    const std::optional<ButtonStyle>* themed_;
    Adjust own_;
    std::optional<ButtonStyle> style_;
};

// The box a look gives a button's content, with that gap between icon and label.
ButtonBox buttonBoxOf(const ButtonLook& look, double gap);

// The push buttons' Material look of a variant, with or without an icon.
ButtonLooks::Base materialButtonLook(std::shared_ptr<const theme::Theme> theme, ButtonVariant variant,
                                     bool hasIcon);
// The theme's style for a push button variant.
const std::optional<ButtonStyle>& themedButtonStyle(const theme::Theme& theme, ButtonVariant variant);
// A push button's style record's defaults: what its unmatched states resolve to.
ButtonStyleDefaults buttonStyleDefaults(const theme::Theme& theme, std::optional<Color> color,
                                        std::optional<Color> bgcolor, std::optional<double> elevation);

// A flat pressable surface that shows its states only as a layer over it:
// list rows and the pressable parts of list rows.
struct StateLayers {
    Color background;
    OutlinedBorder shape;
    Color hover, focus, pressed;
};
std::unique_ptr<ButtonLooks> stateLayerLooks(std::shared_ptr<const theme::Theme> theme, const StateLayers& layers);

}  // namespace zuna
