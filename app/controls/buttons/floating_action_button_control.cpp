/*
 * Builds a floating action button from its props, the theme's button theme and the Material
 * defaults, and installs that state-dependent look in ButtonParts; IconLabel builds and lays out
 * the icon and label. The button needs an icon or content. Without either, apply clears the
 * content, looks and events, and shows a message through ErrorSlot, whose size layout then returns
 * instead. Having both makes the button extended, which switches it to the extended size limits
 * and padding.
 */
#include "floating_action_button_control.h"

#include "button_parts.h"
#include "utils/parsers/mouse_cursor.h"
#include "utils/theme/component_defaults.h"
#include "utils/theme/component_themes.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {

// A mini button is a fixed 40 square with corners of 12, unless the props give a shape.
constexpr double kMiniSide = 40;
constexpr double kMiniRadius = 12;

// The look in each state: the button's own properties, else the theme's
// button theme, else the Material Design 3 defaults.
ButtonLooks::Base fabLook(std::shared_ptr<const theme::Theme> theme, const FloatingActionButtonProps& p,
                          bool extended) {
    // The lambda dereferences every field of t without checking, so it relies on withDefaults to
    // have filled each one.
    const theme::FloatingActionButtonTheme t = theme::withDefaults(*theme, theme->components->floatingActionButton);
    return [theme, t, p, extended](WidgetStates states) {
        ButtonLook look;
        const Color fg = p.foregroundColor.value_or(*t.foregroundColor);
        look.foreground = look.icon = fg;
        look.background = p.bgcolor.value_or(*t.bgcolor);
        look.shadow = theme->scheme(ColorRole::Shadow);
        look.shape = p.shape.value_or(*t.shape);
        look.iconSize = *t.iconSize;
        look.textStyle = *t.textStyle;
        const bool disabled = states.contains(WidgetState::Disabled);
        double elevation = p.elevation.value_or(*t.elevation);
        // Elevation and overlay rank the states differently: hover beats focus for elevation, but
        // focus beats hover for the overlay.
        if (disabled) elevation = p.disabledElevation.value_or(*t.disabledElevation);
        else if (states.contains(WidgetState::Pressed)) elevation = p.highlightElevation.value_or(*t.highlightElevation);
        else if (states.contains(WidgetState::Hovered)) elevation = p.hoverElevation.value_or(*t.hoverElevation);
        else if (states.contains(WidgetState::Focused)) elevation = p.focusElevation.value_or(*t.focusElevation);
        look.elevation = elevation;
        // A disabled button gets a transparent overlay; the rest state sets none, leaving the
        // default.
        if (disabled) {
            look.overlay = Color{};
        } else if (states.contains(WidgetState::Pressed)) {
            look.overlay = p.splashColor.value_or(*t.splashColor);
        } else if (states.contains(WidgetState::Focused)) {
            look.overlay = p.focusColor.value_or(*t.focusColor);
        } else if (states.contains(WidgetState::Hovered)) {
            look.overlay = p.hoverColor.value_or(*t.hoverColor);
        }
        const BoxConstraints limits = extended ? *t.extendedSizeConstraints : *t.sizeConstraints;
        look.minimumSize = Size{limits.minWidth, limits.minHeight};
        look.maximumSize = Size{limits.maxWidth, limits.maxHeight};
        if (extended) look.padding = *t.extendedPadding;
        // Mini is ignored for an extended button, which keeps its extended limits.
        if (p.mini && !extended) {
            look.minimumSize = look.maximumSize = Size{kMiniSide, kMiniSide};
            if (!p.shape) look.shape.radius = BorderRadius::all(Radius::circular(kMiniRadius));
        }
        return look;
    };
}

}  // namespace

FloatingActionButtonControl::FloatingActionButtonControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      parts_(std::make_unique<ButtonParts>(this->control(), *context.items, "FloatingActionButton")),
      content_(std::make_unique<IconLabel>()) {
    parts_->onLookChanged([this](bool relayout) {
        buildContent();
        if (relayout) markNeedsLayout();
    });
}

FloatingActionButtonControl::~FloatingActionButtonControl() = default;

QQuickItem* FloatingActionButtonControl::item() const {
    return parts_->item();
}

void FloatingActionButtonControl::apply() {
    const FloatingActionButtonProps& p = props();
    const theme::ThemePtr& theme = context().theme;
    markNeedsLayout();
    // Presence is checked on the raw properties, so an icon or content of any value counts.
    const bool hasIcon = !control()->property("icon").isNil();
    const bool hasContent = !control()->property("content").isNil();
    if (!hasIcon && !hasContent) {
        content_->clear();
        parts_->clearLooks();
        // Bound with no events and disabled, so the button in its error state does not respond.
        parts_->bind({}, true);
        error_.show(*this, parts_->item(),
                    "FloatingActionButton has nothing to display. Provide at minimum one of these: icon, content");
        return;
    }
    error_.clear();
    // The gap between icon and label is read from the themed defaults on every apply, so a theme
    // change reaches the next layout.
    gap_ = *theme::withDefaults(*theme, theme->components->floatingActionButton).iconLabelSpacing;
    ButtonParts::Events events;
    events.url = parseUrl(p.url);
    parts_->bind(events, control()->disabled());
    // The extended look is chosen only when there are both an icon and content. Clipping is on
    // unless clipBehavior is None, and the scheme's secondary colour is passed along.
    parts_->setLooks(std::make_unique<ButtonLooks>(theme, fabLook(theme, p, hasIcon && hasContent), nullptr,
                                                   nullptr, std::nullopt),
                     p.clipBehavior != ClipBehavior::None, theme->scheme(ColorRole::Secondary));
    parts_->setCursor(parseMouseCursor(p.mouseCursor));
    parts_->autofocus(p.autofocus);
    buildContent();
}

void FloatingActionButtonControl::buildContent() {
    content_->build(*this, *parts_);
}

Size FloatingActionButtonControl::layout(const BoxConstraints& constraints) {
    // In the error state only the message is laid out, at the origin, and the content is skipped.
    if (error_) {
        const Size size = error_.layout(constraints);
        error_.setOffset(Offset{0, 0});
        return size;
    }
    return content_->layout(*parts_, constraints, gap_, context().rtl);
}

double FloatingActionButtonControl::intrinsic(IntrinsicKind kind, double extent) {
    return content_->intrinsic(*parts_, gap_, kind, extent);
}

}  // namespace zuna
