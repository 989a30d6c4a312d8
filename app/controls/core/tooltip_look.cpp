/*
 * Turns a "tooltip" value, either a text or a record, into a TooltipLook over the theme's tooltip
 * theme and its defaults. The message comes from the text itself or from the record's "message".
 * The record's parsed fields replace the theme's. A "bgcolor" or "decoration" swaps in a bubble
 * built by ownBubble, and any field still unset takes a fixed default.
 */
#include "tooltip_look.h"

#include "utils/debug_log.h"
#include "utils/parsers/colors.h"
#include "utils/parsers/numbers.h"
#include "utils/parsers/record.h"
#include "utils/theme/component_defaults.h"
#include "utils/theme/component_theme_parse.h"
#include "zuna_backend.h"

namespace zuna {
namespace {

std::chrono::milliseconds millis(const std::optional<Duration>& d, std::chrono::milliseconds fallback) {
    // Microseconds are truncated to milliseconds, so 1500 µs gives 1 ms; an absent duration keeps
    // the fallback.
    return d ? std::chrono::milliseconds(d->microseconds / 1000) : fallback;
}

// With "bgcolor" or "decoration" the bubble starts from a rounded box of
// that colour, and the decoration's own fields replace its parts.
BoxDecoration ownBubble(const Value& record, const DecorationContext& context, bool dark) {
    BoxDecoration box;
    // The default fill depends on brightness, and a parsed "bgcolor" then replaces it.
    box.color = dark ? Color{0.9, 1, 1, 1} : Color::fromArgb(0xff616161).withAlpha(0.9);
    if (auto bg = parseColor(field(record, "bgcolor"), context.theme)) box.color = bg;
    box.borderRadius = BorderRadius::all(Radius::circular(4));
    const auto given = parseBoxDecoration(field(record, "decoration"), context);
    // A decoration that is absent or does not parse leaves the coloured rounded box.
    if (!given) return box;
    if (given->color) box.color = given->color;
    if (given->gradient) box.gradient = given->gradient;
    if (given->image) box.image = given->image;
    if (given->border) box.border = given->border;
    if (given->borderRadius) box.borderRadius = given->borderRadius;
    if (!given->shadows.empty()) box.shadows = given->shadows;
    if (given->backgroundBlendMode) box.backgroundBlendMode = given->backgroundBlendMode;
    // A circle shape drops the corner radius and keeps the circle as the outline.
    if (given->shape == BoxShape::Circle) {
        box.shape = BoxShape::Circle;
        box.borderRadius.reset();
    }
    return box;
}

}  // namespace

TooltipLook resolveTooltipLook(const Value& tooltip, const BuildContext& context) {
    TooltipLook look;
    // Text and nil values give a nil record, so every field lookup below finds nothing.
    const Value record = tooltip.isMap() ? tooltip : Value();
    look.message = tooltip.isText() ? std::string(tooltip.text()) : textOf(field(record, "message"));
    // Without a theme, only the message is set and everything else keeps the struct's defaults.
    if (!context.theme) return look;
    const theme::Theme& theme = *context.theme;
    const auto& options = context.session->options();
    const AssetLocation assets{options.pageUri.toStdString(), options.assetsDir.toStdString()};
    theme::TooltipTheme t = theme::withDefaults(theme, theme.components->tooltip);
    // The theme's text style is taken before the record is parsed, so the record's style can later
    // be merged over it.
    const TextStyle themeText = t.textStyle.value_or(TextStyle{});
    // A failing record value (a gradient colour that does not parse) keeps
    // the theme's bubble rather than losing the tooltip.
    try {
        t = theme::parseTooltipRecord(record, theme::RecordContext{context.theme, assets}, std::move(t));
        // The own bubble applies only when the record names "bgcolor" or "decoration" itself;
        // otherwise the parsed decoration stands.
        if (record.isMap() && (record.map().contains("bgcolor") || record.map().contains("decoration"))) {
            t.decoration = ownBubble(record, DecorationContext{&theme, assets}, theme.brightness == Brightness::Dark);
        }
    } catch (const std::exception& e) {
        // The error is logged and resolving continues with whatever t holds.
        debugLog(std::string("Tooltip: ") + e.what());
    }
    look.box = t.decoration.value_or(BoxDecoration{});
    // The record's text style changes only what it sets.
    look.text = themeText.mergedWith(t.textStyle.value_or(TextStyle{}));
    look.textAlign = t.textAlign.value_or(TextAlign::Start);
    look.padding = t.padding.value_or(EdgeInsets{});
    look.margin = t.margin.value_or(EdgeInsets{});
    look.constraints = t.sizeConstraints.value_or(BoxConstraints{});
    look.verticalOffset = t.verticalOffset.value_or(24);
    look.preferBelow = t.preferBelow.value_or(true);
    // An unset duration keeps the TooltipLook default, for example 800 ms for the wait.
    look.wait = millis(t.waitDuration, look.wait);
    look.show = millis(t.showDuration, look.show);
    look.exit = millis(t.exitDuration, look.exit);
    look.trigger = t.triggerMode.value_or(TooltipTriggerMode::LongPress);
    // "tap_to_dismiss" and "mouse_cursor" are read only from the record, never from the theme.
    look.tapToDismiss = parseBool(field(record, "tap_to_dismiss"), true);
    look.cursor = parseMouseCursor(field(record, "mouse_cursor"));
    return look;
}

}  // namespace zuna
