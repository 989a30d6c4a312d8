/*
 * Computes how a push button, a chip or a flat state-layer surface looks in a given set of
 * interaction states. materialLook builds the base look from the theme's colour scheme and text
 * theme. overlay copies whatever a ButtonStyle resolves for those states over a look.
 * ButtonLooks::at stacks the layers in a fixed order: the base, the theme's style, the element's
 * own adjustment, then its own style record. buttonBoxOf turns a look into layout inputs,
 * buttonStyleDefaults gives the fallbacks for a style record, and stateLayerLooks builds looks
 * that show states only through the overlay colour.
 */
#include "button_look.h"

#include "controls/core/state_resolve.h"
#include "utils/theme/component_themes.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {

// Alphas for the on-surface colour: 0.38 for disabled content, 0.12 for a disabled container or
// outline.
constexpr double kDisabledContent = 0.38;
constexpr double kDisabledContainer = 0.12;

// The state layer's strength: 8 % hovered, 10 % focused or pressed.
double stateLayerOpacity(WidgetStates states) {
    // Disabled beats every other state, and pressed or focused beats hovered.
    if (states.contains(WidgetState::Disabled)) return 0;
    if (states.contains(WidgetState::Pressed) || states.contains(WidgetState::Focused)) return 0.10;
    return states.contains(WidgetState::Hovered) ? 0.08 : 0;
}

}  // namespace

// The returned reference points into the theme's components, so it stays valid only while the
// theme does. Filled and tonal buttons share the filled entry. Elevated breaks out of the switch
// to the elevated entry.
const std::optional<ButtonStyle>& themedButtonStyle(const theme::Theme& t, ButtonVariant variant) {
    const theme::ComponentThemes& c = *t.components;
    switch (variant) {
        case ButtonVariant::Filled:
        case ButtonVariant::FilledTonal:
            return c.filledButton.style;
        case ButtonVariant::Outlined:
            return c.outlinedButton.style;
        case ButtonVariant::Text:
            return c.textButton.style;
        case ButtonVariant::Elevated:
            break;
    }
    return c.elevatedButton.style;
}

namespace {

// The Material Design 3 common buttons: 40 high, a stadium, the label in
// the theme's "label large" style; the older look is 36 high with corners
// of 4 and a raised primary surface.
ButtonLook materialLook(const theme::Theme& t, ButtonVariant variant, WidgetStates states, bool hasIcon) {
    const bool m3 = t.useMaterial3;
    const bool disabled = states.contains(WidgetState::Disabled);
    // Hover raises the elevation only while not pressed, so a pressed, hovered button drops back
    // to its resting elevation.
    const bool hovered = states.contains(WidgetState::Hovered) && !states.contains(WidgetState::Pressed);
    ButtonLook look;
    look.shadow = t.scheme(ColorRole::Shadow);
    look.textStyle = t.textStyle(TextThemeSlot::LabelLarge);
    look.shape.kind = m3 ? OutlinedBorder::Kind::Stadium : OutlinedBorder::Kind::RoundedRectangle;
    if (!m3) look.shape.radius = BorderRadius::all(Radius::circular(4));
    look.minimumSize = Size{64, m3 ? 40.0 : 36.0};
    const bool text = variant == ButtonVariant::Text;
    // With an icon the side it stands on is tighter.
    const double side = text ? 12 : (m3 ? 24 : 16);
    const double iconSide = text ? 12 : (m3 ? 16 : 12);
    // For an M3 filled button with an icon this gives insets of 16 and 24, and 24 and 24 without
    // one. A text button gets 12 and 12, or 12 and 16 with an icon.
    look.padding = EdgeInsets{hasIcon ? iconSide : side, 0, text && hasIcon ? 16 : side, 0};

    Color fg = t.scheme(ColorRole::Primary);
    std::optional<Color> bg;
    double elevation = 0, hoverElevation = 0;
    // Elevated is the M3 low surface at 1, rising to 3 on hover, or in the older look a primary
    // surface at 2, rising to 4. Filled and tonal rest flat and rise to 1 on hover. Outlined adds
    // a 1-wide outline side, and outlined and text set no background.
    switch (variant) {
        case ButtonVariant::Elevated:
            if (m3) {
                bg = t.scheme(ColorRole::SurfaceContainerLow);
                elevation = 1;
                hoverElevation = 3;
            } else {
                bg = t.scheme(ColorRole::Primary);
                fg = t.scheme(ColorRole::OnPrimary);
                elevation = 2;
                hoverElevation = 4;
            }
            break;
        case ButtonVariant::Filled:
            bg = t.scheme(ColorRole::Primary);
            fg = t.scheme(ColorRole::OnPrimary);
            hoverElevation = 1;
            break;
        case ButtonVariant::FilledTonal:
            bg = t.scheme(ColorRole::SecondaryContainer);
            fg = t.scheme(ColorRole::OnSecondaryContainer);
            hoverElevation = 1;
            break;
        case ButtonVariant::Outlined:
            look.shape.side = BorderSide{t.scheme(ColorRole::Outline), 1.0};
            break;
        case ButtonVariant::Text:
            break;
    }
    if (disabled) {
        const Color onSurface = t.scheme(ColorRole::OnSurface);
        look.foreground = onSurface.withAlpha(kDisabledContent);
        // Only variants that set bg get the faded on-surface fill; outlined and text keep the
        // default Color.
        look.background = bg ? onSurface.withAlpha(kDisabledContainer) : Color{};
        look.elevation = 0;
        if (variant == ButtonVariant::Outlined) look.shape.side.color = onSurface.withAlpha(kDisabledContainer);
    } else {
        look.foreground = fg;
        look.background = bg.value_or(Color{});
        look.elevation = hovered ? hoverElevation : elevation;
    }
    look.icon = look.foreground;
    // The overlay scales fg's own alpha, not the disabled foreground's, by the state-layer
    // strength. An opaque primary therefore gets a tenth of its alpha while pressed or focused,
    // and none while disabled.
    look.overlay = fg.withAlpha(fg.a * stateLayerOpacity(states));
    return look;
}


// Takes each aspect the style sets for these states over the look.
void overlay(ButtonLook& look, const ButtonStyle& s, WidgetStates states) {
    // A foreground colour also sets the icon, so an iconColor resolved on the next line overrides
    // only the icon.
    if (auto v = resolveFor(s.foregroundColor, states)) look.foreground = look.icon = *v;
    if (auto v = resolveFor(s.iconColor, states)) look.icon = *v;
    if (auto v = resolveFor(s.backgroundColor, states)) look.background = *v;
    if (auto v = resolveFor(s.overlayColor, states)) look.overlay = *v;
    if (auto v = resolveFor(s.shadowColor, states)) look.shadow = *v;
    if (auto v = resolveFor(s.elevation, states)) look.elevation = *v;
    if (auto v = resolveFor(s.iconSize, states)) look.iconSize = *v;
    if (auto v = resolveFor(s.padding, states)) look.padding = *v;
    if (auto v = resolveFor(s.side, states)) look.shape.side = *v;
    if (auto v = resolveFor(s.shape, states)) {
        const BorderSide side = look.shape.side;
        look.shape = *v;
        // A shape record without a side keeps the side the look has.
        if (look.shape.side == BorderSide::none()) look.shape.side = side;
    }
    // A text style merges into the current one, so fields it leaves unset keep the base label
    // style.
    if (auto v = resolveFor(s.textStyle, states)) look.textStyle = look.textStyle.mergedWith(*v);
    if (auto v = resolveFor(s.minimumSize, states)) look.minimumSize = *v;
    if (auto v = resolveFor(s.maximumSize, states)) look.maximumSize = *v;
    if (auto v = resolveFor(s.fixedSize, states)) look.fixedSize = *v;
    // Alignment does not vary by state and is taken whenever the style sets it.
    if (s.alignment) look.alignment = *s.alignment;
}

}  // namespace

ButtonLooks::ButtonLooks(std::shared_ptr<const theme::Theme> theme, Base material,
                         const std::optional<ButtonStyle>* themed, Adjust own, std::optional<ButtonStyle> style)
    : theme_(std::move(theme)),
      material_(std::move(material)),
      themed_(themed),
      own_(std::move(own)),
      style_(std::move(style)) {}

ButtonLook ButtonLooks::at(WidgetStates states) const {
    ButtonLook look = material_(states);
    // themed_ may be null or point to an empty optional, and either skips the theme layer. Each
    // later step overwrites the earlier ones, so the style record wins over the own adjustment,
    // which wins over the theme.
    if (themed_ && *themed_) overlay(look, **themed_, states);
    if (own_) own_(look, states);
    if (style_) overlay(look, *style_, states);
    return look;
}

ButtonBox buttonBoxOf(const ButtonLook& look, double gap) {
    ButtonBox box;
    box.padding = look.padding;
    box.minimumSize = look.minimumSize;
    box.maximumSize = look.maximumSize;
    box.fixedSize = look.fixedSize;
    box.alignment = look.alignment;
    box.gap = gap;
    return box;
}

// The theme is captured by shared pointer, so the returned function keeps it alive after the
// caller drops its copy.
ButtonLooks::Base materialButtonLook(std::shared_ptr<const theme::Theme> theme, ButtonVariant variant,
                                     bool hasIcon) {
    return [theme = std::move(theme), variant, hasIcon](WidgetStates states) {
        return materialLook(*theme, variant, states, hasIcon);
    };
}

// Without arguments the foreground falls back to primary, the background to surface and the
// elevation to 1. The overlay is primary at alpha 0.08, there is no side, and the padding is 8 in
// the first and third insets.
ButtonStyleDefaults buttonStyleDefaults(const theme::Theme& theme, std::optional<Color> color,
                                        std::optional<Color> bgcolor, std::optional<double> elevation) {
    ButtonStyleDefaults d;
    d.foregroundColor = color.value_or(theme.scheme(ColorRole::Primary));
    d.backgroundColor = bgcolor.value_or(theme.scheme(ColorRole::Surface));
    d.overlayColor = theme.scheme(ColorRole::Primary).withAlpha(0.08);
    d.shadowColor = theme.scheme(ColorRole::Shadow);
    d.elevation = elevation.value_or(1.0);
    d.padding = EdgeInsets{8, 0, 8, 0};
    d.side = BorderSide::none();
    OutlinedBorder shape;
    shape.kind = theme.useMaterial3 ? OutlinedBorder::Kind::Stadium : OutlinedBorder::Kind::RoundedRectangle;
    if (!theme.useMaterial3) shape.radius = BorderRadius::all(Radius::circular(4));
    d.shape = shape;
    return d;
}

std::unique_ptr<ButtonLooks> stateLayerLooks(std::shared_ptr<const theme::Theme> theme, const StateLayers& layers) {
    // An empty static optional passed as the themed style, so the theme layer is skipped. Being
    // static, it outlives every ButtonLooks that points at it.
    static const std::optional<ButtonStyle> noThemedStyle;
    return std::make_unique<ButtonLooks>(
        std::move(theme),
        [layers](WidgetStates states) {
            ButtonLook b;
            b.background = layers.background;
            b.shape = layers.shape;
            // Pressed beats focused, which beats hovered; with none of them the overlay is
            // Color::fromArgb(0). No own adjustment or style record is added.
            b.overlay = states.contains(WidgetState::Pressed)   ? layers.pressed
                        : states.contains(WidgetState::Focused) ? layers.focus
                        : states.contains(WidgetState::Hovered) ? layers.hover
                                                                : Color::fromArgb(0);
            return b;
        },
        &noThemedStyle, nullptr, std::nullopt);
}

}  // namespace zuna
