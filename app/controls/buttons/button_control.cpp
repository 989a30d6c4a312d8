#include "button_control.h"

#include "button_parts.h"
#include "layout/box_constraints.h"
#include "layout/button_layout.h"
#include "utils/theme/theme.h"

namespace zuna {

namespace {
constexpr double kIconGap = 8;
}

ButtonControl::ButtonControl(ControlPtr control, const BuildContext& context, ButtonVariant variant)
    : DeclaredElement(std::move(control), context),
      variant_(variant),
      parts_(std::make_unique<ButtonParts>(this->control(), *context.items, "Button")) {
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
    markNeedsLayout();
    if (hasIcon && !hasContent) {
        // Nothing else is shown: the error says what is missing.
        icon_.clear();
        label_.clear();
        parts_->clearLooks();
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
    auto looks = std::make_unique<ButtonLooks>(
        theme, materialButtonLook(theme, variant_, hasIcon), &themedButtonStyle(*theme, variant_), nullptr,
        parseButtonStyle(style, theme.get(), buttonStyleDefaults(*theme, p.color, p.bgcolor, p.elevation)));
    ButtonParts::Events events;
    events.url = parseUrl(p.url);
    events.longPress = p.onLongPress;
    // An outlined button with an icon keeps its hovering to itself.
    events.hover = p.onHover && !(variant_ == ButtonVariant::Outlined && hasIcon);
    parts_->bind(events, control()->disabled());
    parts_->setLooks(std::move(looks), p.clipBehavior.value_or(ClipBehavior::None) != ClipBehavior::None,
                     theme->scheme(ColorRole::Secondary));
    parts_->autofocus(p.autofocus);
    buildContent();
}

void ButtonControl::buildContent() {
    const ButtonLook& look = parts_->look();
    TextStyle labelStyle = look.textStyle;
    labelStyle.color = look.foreground;
    label_.buildTextOrWidget(*this, parts_->content(), "content", labelStyle);
    icon_.buildIconOrWidget(*this, parts_->content(), "icon", props().iconColor.value_or(look.icon), look.iconSize);
    const Value& content = control()->property("content");
    const std::string_view text = content.isText() ? content.text() : std::string_view();
    parts_->setAccessibleName(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

Size ButtonControl::layout(const BoxConstraints& constraints) {
    if (error_) {
        const Size size = error_.layout(constraints);
        error_.setOffset(Offset{0, 0});
        return size;
    }
    const Size size = layoutButton(buttonBoxOf(parts_->look(), kIconGap), icon_ ? &icon_ : nullptr,
                                   label_ ? &label_ : nullptr, constraints, context().rtl);
    parts_->place(size);
    return size;
}

double ButtonControl::intrinsic(IntrinsicKind kind, double extent) {
    return buttonIntrinsic(buttonBoxOf(parts_->look(), kIconGap), icon_ ? &icon_ : nullptr,
                           label_ ? &label_ : nullptr, kind, extent);
}

}  // namespace zuna
