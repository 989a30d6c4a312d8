#pragma once

#include <optional>
#include <string>

#include "controls/tabs/tabs_props.h"
#include "utils/parsers/text_style.h"
#include "utils/parsers/widget_state.h"
#include "utils/theme/component_themes.h"

namespace zuna {

namespace theme {
struct Theme;
}

// A tab bar's look: its properties over the theme's tab bar theme over the
// Material 3 defaults (a primary bar: the label-wide indicator with rounded
// top corners in the primary colour; a secondary bar: the tab-wide flat one).
struct TabBarLook {
    TextStyle selected, unselected;  // the labels, colours included
    theme::UnderlineTabIndicator indicator;
    TabBarIndicatorSize indicatorSize = TabBarIndicatorSize::Label;
    TabIndicatorAnimation animation = TabIndicatorAnimation::Elastic;
    EdgeInsets indicatorPadding;
    EdgeInsets labelPadding;
    Color dividerColor;
    double dividerHeight = 1;
    TabAlignment alignment = TabAlignment::Start;
    std::optional<WidgetStateValue<Color>> overlay;  // the program's
    Color primaryOverlay, quietOverlay;  // the defaults: over the selected tab, the others
    BorderRadius splashRadius;

    // The ink over a tab in these states.
    Color overlayFor(WidgetStates states) const;
};

TabBarLook tabBarLook(const TabBarProps& p, const theme::Theme& t);

// "BorderSide(color: #aarrggbb, width: w)", as the build's log line shows it.
std::string describeBorderSide(const BorderSide& side);

}  // namespace zuna
