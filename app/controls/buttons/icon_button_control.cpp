/*
 * Builds an icon button from its declared properties. apply gathers four layers into one
 * ButtonLooks: the variant's Material look, the theme's icon button style, the button's own colour
 * and size properties, and an optional internal style record. It then binds the events, or shows
 * an error when there is nothing to show. buildIcon fills the single content slot in the current
 * look's icon colour and size, and ButtonParts calls it again on every look change. layout and
 * intrinsic measure that one slot inside the look's box, or the error while one is shown.
 */
#include "icon_button_control.h"

#include "button_parts.h"
#include "layout/box_constraints.h"
#include "layout/button_layout.h"
#include "utils/parsers/geometry_parsers.h"
#include "utils/theme/component_themes.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {

// The button's own colour and size properties over the theme's look.
ButtonLooks::Adjust ownLook(const IconButtonProps& p) {
    // Parsed once per apply; the closure holds its own copies of the props and the limits, so it
    // can resolve looks long after this call returns.
    const auto limits = parseBoxConstraints(p.sizeConstraints);
    return [p, limits](ButtonLook& look, WidgetStates states) {
        const bool disabled = states.contains(WidgetState::Disabled);
        // Colour precedence: disabledColor while disabled, else selectedIconColor while selected,
        // else iconColor. An unset property leaves the base look's colour, so a disabled button
        // with only iconColor set keeps the base disabled colour.
        if (disabled && p.disabledColor) {
            look.foreground = look.icon = *p.disabledColor;
        } else if (!disabled && states.contains(WidgetState::Selected) && p.selectedIconColor) {
            look.foreground = look.icon = *p.selectedIconColor;
        } else if (!disabled && p.iconColor) {
            look.foreground = look.icon = *p.iconColor;
        }
        // Only one overlay applies, pressed before focused before hovered: a pressed and hovered
        // button with both colours set gets highlightColor.
        if (states.contains(WidgetState::Pressed) && p.highlightColor) look.overlay = *p.highlightColor;
        else if (states.contains(WidgetState::Focused) && p.focusColor) look.overlay = *p.focusColor;
        else if (states.contains(WidgetState::Hovered) && p.hoverColor) look.overlay = *p.hoverColor;
        if (p.padding) look.padding = *p.padding;
        if (p.alignment) look.alignment = *p.alignment;
        if (p.iconSize) look.iconSize = *p.iconSize;
        // Size constraints replace the minimum and the maximum size together.
        if (limits) {
            look.minimumSize = Size{limits->minWidth, limits->minHeight};
            look.maximumSize = Size{limits->maxWidth, limits->maxHeight};
        }
    };
}

}  // namespace

IconButtonControl::IconButtonControl(ControlPtr control, const BuildContext& context, IconButtonVariant variant)
    : DeclaredElement(std::move(control), context),
      variant_(variant),
      parts_(std::make_unique<ButtonParts>(this->control(), *context.items, "IconButton")) {
    // A look change rebuilds the icon so it takes the new icon colour and size; layout is redone
    // only when ButtonParts reports that the change can affect size.
    parts_->onLookChanged([this](bool relayout) {
        buildIcon();
        if (relayout) markNeedsLayout();
    });
}

IconButtonControl::~IconButtonControl() = default;

QQuickItem* IconButtonControl::item() const {
    return parts_->item();
}

void IconButtonControl::apply() {
    const IconButtonProps& p = props();
    const theme::ThemePtr& theme = context().theme;
    markNeedsLayout();
    // A "style" record in internals becomes a further layer, parsed against the icon button
    // defaults; without one that layer is nullopt.
    const Value* internalStyle = p.internals.isMap() ? p.internals.map().find("style") : nullptr;
    // A button toggles only when selected is given at all, even as false; this selects the quieter
    // unselected colours of the Material look.
    const bool toggles = p.selected.has_value();
    auto looks = std::make_unique<ButtonLooks>(
        theme, materialIconButtonLook(theme, variant_, toggles), &theme->components->iconButton.style, ownLook(p),
        internalStyle ? parseButtonStyle(*internalStyle, theme.get(), iconButtonStyleDefaults(*theme))
                      : std::nullopt);
    parts_->setSelected(p.selected.value_or(false));
    parts_->setLooks(std::move(looks), false, theme->scheme(ColorRole::Secondary));
    // The icon is built before the check, because an empty slot after building is how a button
    // with neither icon nor content is detected.
    buildIcon();
    if (icon_.empty()) {
        // With nothing to show, the looks are cleared and the button is bound with no events and
        // disabled, and the error stands in its place.
        parts_->clearLooks();
        parts_->bind({}, true);
        error_.show(*this, parts_->item(), "IconButton must have either icon or a visible content specified.");
        return;
    }
    error_.clear();
    ButtonParts::Events events;
    events.url = parseUrl(p.url);
    events.longPress = p.onLongPress;
    events.hover = p.onHover;
    parts_->bind(events, control()->disabled());
    parts_->setCursor(parseMouseCursor(p.mouseCursor));
    parts_->autofocus(p.autofocus);
}

void IconButtonControl::buildIcon() {
    const IconButtonProps& p = props();
    const ButtonLook& look = parts_->look();
    // The selected icon is used only when the button is selected and a selected_icon is given;
    // otherwise icon, and with no icon the "content" text or control.
    const bool selected = p.selected.value_or(false) && !p.selectedIcon.isNil();
    if (!p.icon.isNil() || selected) {
        icon_.buildIconOrWidget(*this, parts_->content(), selected ? "selected_icon" : "icon", look.icon,
                                look.iconSize);
    } else {
        icon_.buildTextOrWidget(*this, parts_->content(), "content");
    }
}

Size IconButtonControl::layout(const BoxConstraints& constraints) {
    // While an error is shown, it takes the whole layout and sits at the origin.
    if (error_) {
        const Size size = error_.layout(constraints);
        error_.setOffset(Offset{0, 0});
        return size;
    }
    // The icon is the only content, so no label is passed and the icon-to-label gap is 0.
    const Size size = layoutButton(buttonBoxOf(parts_->look(), 0), &icon_, nullptr, constraints, context().rtl);
    parts_->place(size);
    return size;
}

double IconButtonControl::intrinsic(IntrinsicKind kind, double extent) {
    return buttonIntrinsic(buttonBoxOf(parts_->look(), 0), &icon_, nullptr, kind, extent);
}

}  // namespace zuna
