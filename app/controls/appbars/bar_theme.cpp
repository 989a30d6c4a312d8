/*
 * Derives a child theme that carries a bar's foreground colour and optional text style, and caches
 * it. The cache is kept while the source theme object, the colour and the style all stay equal, so
 * repeated builds hand children the same theme pointer.
 */
#include "bar_theme.h"

#include "utils/theme/theme.h"

namespace zuna {

BuildContext ForegroundTheme::contextFor(const BuildContext& context,
                                         std::optional<Color> foreground,
                                         const std::optional<TextStyle>& text) {
    // With nothing to override, or no theme to copy, children share the caller's context as it is.
    if ((!foreground && !text) || !context.theme) return context;
    // The source theme is compared by pointer, so a new theme object rebuilds the copy even if its
    // contents are equal.
    if (from_ != context.theme || color_ != foreground || text_ != text) {
        auto t = std::make_shared<theme::Theme>(*context.theme);
        if (foreground) {
            const uint32_t argb = foreground->toArgb();
            t->colorScheme[ColorRole::OnSurface] = argb;
            t->colorScheme[ColorRole::OnSurfaceVariant] = argb;
            // Every text theme slot takes the foreground colour.
            for (TextStyle& style : t->textTheme)
                style.color = *foreground;
        }
        // A text's default style is the body style.
        if (text) t->textTheme[size_t(TextThemeSlot::BodyMedium)] = *text;
        derived_ = std::move(t);
        from_ = context.theme;
        color_ = foreground;
        text_ = text;
    }
    BuildContext c = context;
    c.theme = derived_;
    return c;
}

}  // namespace zuna
