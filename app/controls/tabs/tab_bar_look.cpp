/*
 * Resolves a tab bar's look from its properties, then the theme's tab bar theme, then the theme's
 * defaults, each field taking the first that is set. tabBarLook builds a TabBarLook from one set
 * of properties, and overlayFor then gives the ink over a tab for a set of widget states. A
 * secondary bar changes several fallbacks: its selected label and default selected overlay use the
 * on-surface colour, its indicator spans the whole tab by default, and a built underline gets no
 * rounded corners. describeBorderSide formats a border side for the log.
 */
#include "tab_bar_look.h"

#include <cstdio>

#include "utils/parsers/borders.h"
#include "utils/parsers/colors.h"
#include "utils/parsers/geometry_parsers.h"
#include "utils/parsers/numbers.h"
#include "utils/theme/component_defaults.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {
constexpr double kHoverOpacity = 0.08;
constexpr double kPressOpacity = 0.1;

// Only a map yields an indicator; any other value returns nothing, so the caller falls back. A
// missing key reads as an empty value, so each field takes its parser's fallback, and the border
// side keeps its default unless one parses.
std::optional<theme::UnderlineTabIndicator> parseIndicator(const Value& v, const theme::Theme& t) {
    if (!v.isMap()) return std::nullopt;
    theme::UnderlineTabIndicator indicator;
    const Map& m = v.map();
    auto field = [&](const char* name) -> const Value& {
        // One empty value shared by every lookup, so the returned reference stays valid after the
        // lambda returns.
        static const Value nil;
        const Value* f = m.find(name);
        return f ? *f : nil;
    };
    indicator.insets = parseEdgeInsets(field("insets"), EdgeInsets{});
    if (auto side = parseBorderSide(field("border_side"), &t)) indicator.borderSide = *side;
    indicator.borderRadius = parseBorderRadius(field("border_radius"));
    return indicator;
}
}  // namespace

Color TabBarLook::overlayFor(WidgetStates states) const {
    // A program overlay that resolves to a colour for these states wins outright.
    if (overlay) {
        if (auto c = overlay->resolve(states)) return *c;
    }
    // Otherwise the default: primary over a selected tab, quiet over the rest. Pressed outranks
    // hover and focus, so a selected, pressed tab gets primaryOverlay at alpha 0.1, and a tab in
    // none of these states gets a fully transparent colour.
    const Color base = states.contains(WidgetState::Selected) ? primaryOverlay : quietOverlay;
    if (states.contains(WidgetState::Pressed)) return base.withAlpha(kPressOpacity);
    if (states.contains(WidgetState::Hovered) || states.contains(WidgetState::Focused))
        return base.withAlpha(kHoverOpacity);
    return base.withAlpha(0);
}

TabBarLook tabBarLook(const TabBarProps& p, const theme::Theme& t) {
    const theme::TabBarTheme& given = t.components->tabBar;
    // given holds only what the theme set, while d fills the gaps with defaults. given is
    // consulted wherever an unset theme field must let a secondary-bar fallback through, as with
    // the selected label colour below.
    const theme::TabBarTheme d = theme::withDefaults(t, given);
    TabBarLook look;
    const bool secondary = p.secondary;
    const Color onSurface = t.scheme(ColorRole::OnSurface);

    const Color selectedColor =
        p.labelColor.value_or(given.labelColor.value_or(secondary ? onSurface : *d.labelColor));
    const Color unselectedColor = p.unselectedLabelColor.value_or(*d.unselectedLabelColor);
    look.selected = p.labelTextStyle.value_or(*d.labelTextStyle);
    // A colour inside the label style counts only when no labelColor is given. Otherwise the chain
    // of property, theme and default colour wins.
    look.selected.color = p.labelTextStyle && p.labelTextStyle->color && !p.labelColor
                              ? *p.labelTextStyle->color
                              : selectedColor;
    look.unselected = p.unselectedLabelTextStyle.value_or(*d.unselectedLabelTextStyle);
    look.unselected.color =
        p.unselectedLabelTextStyle && p.unselectedLabelTextStyle->color && !p.unselectedLabelColor
            ? *p.unselectedLabelTextStyle->color
            : unselectedColor;

    // The indicator: the property's record, else one of the bar's colour and
    // thickness; the theme's record only when the bar says nothing.
    const Color indicatorColor = p.indicatorColor.value_or(*d.indicatorColor);
    if (auto own = parseIndicator(p.indicator, t)) {
        look.indicator = *own;
    } else if (given.indicator && !p.indicatorColor) {
        look.indicator = *given.indicator;
    } else {
        // The built underline: indicatorThickness, or 2 when unset, is both the width and the
        // corner radius. For example, a thickness of 3 on a primary bar gives a side 3 wide with
        // its first two corners of radius 3, while a secondary bar leaves the radius unset.
        const double r = lengthOr(p.indicatorThickness, 2, 100);
        look.indicator.borderSide = BorderSide{indicatorColor, r};
        if (!secondary)
            look.indicator.borderRadius =
                BorderRadius{Radius::circular(r), Radius::circular(r), {}, {}};
    }
    look.indicatorSize = p.indicatorSize.value_or(
        given.indicatorSize.value_or(secondary ? TabBarIndicatorSize::Tab : *d.indicatorSize));
    look.animation = p.indicatorAnimation.value_or(*d.indicatorAnimation);
    look.indicatorPadding = p.indicatorPadding.value_or(EdgeInsets{});
    look.labelPadding = p.labelPadding.value_or(*d.labelPadding);
    look.dividerColor = p.dividerColor.value_or(*d.dividerColor);
    look.dividerHeight = lengthOr(p.dividerHeight, *d.dividerHeight, 100);
    // Every path's width, parsed and themed ones included, passes through lengthOr once more with
    // 2 as its fallback.
    look.indicator.borderSide.width = lengthOr(look.indicator.borderSide.width, 2, 100);
    // A scrollable bar defaults to Start and a fixed one to Fill, unless the theme sets an
    // alignment.
    look.alignment = p.tabAlignment.value_or(
        given.tabAlignment.value_or(p.scrollable ? TabAlignment::Start : TabAlignment::Fill));
    // The program's overlay first, then the theme's; with neither, overlayFor uses the two default
    // colours set below.
    look.overlay = parseWidgetStateColor(p.overlayColor, &t);
    if (!look.overlay && given.overlayColor) look.overlay = given.overlayColor;
    look.primaryOverlay = secondary ? onSurface : t.scheme(ColorRole::Primary);
    look.quietOverlay = onSurface;
    look.splashRadius =
        p.splashBorderRadius.value_or(given.splashBorderRadius.value_or(BorderRadius{}));
    return look;
}

std::string describeBorderSide(const BorderSide& side) {
    // snprintf cuts the text off at the buffer's size rather than writing past it.
    char text[80];
    std::snprintf(text, sizeof text, "BorderSide(color: #%08x, width: %.1f)", side.color.toArgb(),
                  side.width);
    return text;
}

}  // namespace zuna
