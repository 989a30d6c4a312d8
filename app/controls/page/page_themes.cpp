#include "page_themes.h"

#include "utils/parsers/animation.h"
#include "utils/theme/theme_parse.h"
#include "utils/theme/theme_value.h"

namespace zuna {
namespace {
constexpr Duration kThemeAnimation{200'000};
}  // namespace

PageThemes::PageThemes(QQuickItem& page) : fade_(page) {}

theme::ThemePtr PageThemes::update(Control& page, const AssetLocation& assets, bool darkPlatform) {
    build(page, assets);
    cache(page);
    darkPlatform_ = darkPlatform;
    const auto mode = theme::getThemeMode(page);
    const bool light =
        mode == ThemeMode::Light || ((!mode || mode == ThemeMode::System) && !darkPlatform_);
    theme::ThemePtr theme = light ? light_ : dark_;
    show(page, theme);
    return theme;
}

void PageThemes::build(const Control& page, const AssetLocation& assets) {
    const Value& record = page.property("theme");
    const Value& darkRecord = page.property("dark_theme");
    // Each theme is built again only when its own record changed, so that the
    // other keeps its identity: no fade, cache write or rebuild for it.
    const bool newLight = !light_ || record != themeRecord_;
    if (newLight) light_ = theme::parseTheme(record, assets, Brightness::Light);
    if (!dark_ || darkRecord != darkRecord_ || (darkRecord.isNil() && newLight)) {
        dark_ =
            theme::parseTheme(darkRecord.isNil() ? record : darkRecord, assets, Brightness::Dark);
    }
    themeRecord_ = record;
    darkRecord_ = darkRecord;
}

// Client-only properties that hold the built themes; written only when the
// theme object changed, and without a notification, so never a rebuild.
void PageThemes::cache(Control& page) {
    Map changed;
    if (theme::themeOf(page.property("_lightTheme")) != light_) {
        changed.append("_lightTheme", theme::themeValue(light_));
    }
    if (theme::themeOf(page.property("_darkTheme")) != dark_) {
        changed.append("_darkTheme", theme::themeValue(dark_));
    }
    if (!changed.empty()) page.updateProperties(changed, false, false);
}

void PageThemes::show(const Control& page, const theme::ThemePtr& theme) {
    if (shown_ && theme != shown_) {
        const auto style =
            getAnimationStyle(page, "theme_animation_style").value_or(AnimationStyle{});
        fade_.start(style.duration.value_or(kThemeAnimation), style.curve.value_or(Curve::Linear));
    }
    shown_ = theme;
}

}  // namespace zuna
