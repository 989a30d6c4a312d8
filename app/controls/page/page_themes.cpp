#include "page_themes.h"

#include "utils/parsers/animation.h"
#include "utils/theme/theme_parse.h"
#include "utils/theme/theme_value.h"

namespace zuna {
namespace {
constexpr Duration kThemeAnimation{200'000};
}  // namespace

PageThemes::PageThemes(QQuickItem& page) : fade_(page) {}

theme::ThemePtr PageThemes::update(Control& page, const PageProps& props,
                                   const AssetLocation& assets, bool darkPlatform) {
    build(props, assets);
    cache(page);
    darkPlatform_ = darkPlatform;
    const std::optional<ThemeMode> mode = props.themeMode;
    const bool light =
        mode == ThemeMode::Light || ((!mode || mode == ThemeMode::System) && !darkPlatform_);
    theme::ThemePtr theme = light ? light_ : dark_;
    show(props, theme);
    return theme;
}

void PageThemes::build(const PageProps& props, const AssetLocation& assets) {
    const Value& record = props.theme;
    const Value& darkRecord = props.darkTheme;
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

void PageThemes::show(const PageProps& props, const theme::ThemePtr& theme) {
    if (shown_ && theme != shown_) {
        const auto style =
            parseAnimationStyle(props.themeAnimationStyle).value_or(AnimationStyle{});
        fade_.start(style.duration.value_or(kThemeAnimation), style.curve.value_or(Curve::Linear));
    }
    shown_ = theme;
}

}  // namespace zuna
