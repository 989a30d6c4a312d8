/*
 * Builds a button from declared props: its looks, its events and a content of icon and label.
 * apply() either shows an error when an icon comes without content, or binds events and looks to
 * the button parts and rebuilds the content. When the parts report a change of look, the content
 * is rebuilt, and laid out again if asked. layout() places the error or the content, and
 * intrinsic() asks the content.
 */
#include "button_control.h"

#include "button_parts.h"
#include "utils/theme/theme.h"

namespace zuna {

namespace {
// Space between the icon and the label.
constexpr double kIconGap = 8;
}

ButtonControl::ButtonControl(ControlPtr control, const BuildContext& context, ButtonVariant variant)
    : DeclaredElement(std::move(control), context),
      variant_(variant),
      parts_(std::make_unique<ButtonParts>(this->control(), *context.items, "Button")),
      content_(std::make_unique<IconLabel>()) {
    // Fired by the parts when their look changes; only changes that need it cost a relayout.
    parts_->onLookChanged([this](bool relayout) {
        buildContent();
        if (relayout) markNeedsLayout();
    });
}

ButtonControl::~ButtonControl() = default;

QQuickItem* ButtonControl::item() const {
    return parts_->item();
}

void ButtonControl::apply() {
    const ButtonProps& p = props();
    const bool hasContent = !control()->property("content").isNil();
    const bool hasIcon = !control()->property("icon").isNil();
    // Marked before branching, since both the error and the normal path change the size.
    markNeedsLayout();
    if (hasIcon && !hasContent) {
        // Nothing else is shown: the error says what is missing.
        content_->clear();
        parts_->clearLooks();
        // No events are bound and the disabled flag is set, so the error cannot be clicked.
        parts_->bind({}, true);
        error_.show(*this, parts_->item(), "Error displaying Button",
                    "\"icon\" must be specified together with \"content\"");
        return;
    }
    error_.clear();
    const theme::ThemePtr& theme = context().theme;
    // The framework's own style, when it set one, wins over the program's.
    const Value* internalStyle = p.internals.isMap() ? p.internals.map().find("style") : nullptr;
    const Value& style = internalStyle && !internalStyle->isNil() ? *internalStyle : p.style;
    // Layers the look from the variant's material look, the theme's button style and the style
    // parsed over defaults built from colour, bgcolor and elevation.
    auto looks = std::make_unique<ButtonLooks>(
        theme, materialButtonLook(theme, variant_, hasIcon), &themedButtonStyle(*theme, variant_), nullptr,
        parseButtonStyle(style, theme.get(), buttonStyleDefaults(*theme, p.color, p.bgcolor, p.elevation)));
    ButtonParts::Events events;
    events.url = parseUrl(p.url);
    events.longPress = p.onLongPress;
    // An outlined button with an icon keeps its hovering to itself.
    events.hover = p.onHover && !(variant_ == ButtonVariant::Outlined && hasIcon);
    parts_->bind(events, control()->disabled());
    // Any clip behaviour other than none turns clipping on.
    parts_->setLooks(std::move(looks), p.clipBehavior.value_or(ClipBehavior::None) != ClipBehavior::None,
                     theme->scheme(ColorRole::Secondary));
    parts_->autofocus(p.autofocus);
    buildContent();
}

void ButtonControl::buildContent() {
    content_->build(*this, *parts_, props().iconColor);
}

Size ButtonControl::layout(const BoxConstraints& constraints) {
    // While the error shows it takes the whole layout, at the origin.
    if (error_) {
        const Size size = error_.layout(constraints);
        error_.setOffset(Offset{0, 0});
        return size;
    }
    // In right-to-left, the flag is passed so the content can mirror the icon and label.
    return content_->layout(*parts_, constraints, kIconGap, context().rtl);
}

double ButtonControl::intrinsic(IntrinsicKind kind, double extent) {
    // Asks the content with the same icon gap that layout uses.
    return content_->intrinsic(*parts_, kIconGap, kind, extent);
}

}  // namespace zuna
