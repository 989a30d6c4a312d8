#include "button_control.h"

#include <QQuickItem>
#include <QTimer>

#include "button_frame.h"
#include "controls/core/item_factory.h"
#include "controls/core/method_listener.h"
#include "controls/core/open_link.h"
#include "layout/box_constraints.h"
#include "layout/button_layout.h"
#include "press_behaviour.h"
#include "utils/parsers/links.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {

ButtonBox boxOf(const ButtonLook& look) {
    ButtonBox box;
    box.padding = look.padding;
    box.minimumSize = look.minimumSize;
    box.maximumSize = look.maximumSize;
    box.fixedSize = look.fixedSize;
    box.alignment = look.alignment;
    return box;
}

// The parts of a look that change the button's size or its label's layout.
bool sameLayout(const ButtonLook& a, const ButtonLook& b) {
    return a.padding == b.padding && a.minimumSize == b.minimumSize && a.maximumSize == b.maximumSize &&
           a.fixedSize == b.fixedSize && a.alignment == b.alignment && a.textStyle == b.textStyle &&
           a.iconSize == b.iconSize;
}

}  // namespace

ButtonControl::ButtonControl(ControlPtr control, const BuildContext& context, ButtonVariant variant)
    : DeclaredElement(std::move(control), context),
      variant_(variant),
      press_(std::make_unique<PressBehaviour>(*context.items)),
      frame_(std::make_unique<ButtonFrame>(press_->item())) {
    press_->setFeedback(frame_->ink());
    const std::weak_ptr<Control> weak = this->control();
    methods_ = std::make_unique<MethodListener>(
        this->control(),
        MethodListener::Methods{{"focus", MethodListener::now([this](const Value&) { press_->requestFocus(); })}},
        MethodListener::Options{"Unknown Button method: ", "Button"});
}

ButtonControl::~ButtonControl() = default;

QQuickItem* ButtonControl::item() const {
    return press_->item();
}

void ButtonControl::apply() {
    const ButtonProps& p = props();
    const bool hasContent = !control()->property("content").isNil();
    const bool hasIcon = !control()->property("icon").isNil();
    if (hasIcon && !hasContent) {
        // Nothing else is shown: the error says what is missing.
        icon_.clear();
        label_.clear();
        looks_.reset();
        frame_->setLook(ButtonFrame::Look{});
        frame_->setFocusRing(false, Color{});
        error_.show(*this, press_->item(), "Error displaying Button",
                    "\"icon\" must be specified together with \"content\"");
        press_->setEnabled(false);
        markNeedsLayout();
        return;
    }
    error_.clear();
    const theme::Theme& theme = *context().theme;
    // The framework's own style, when it set one, wins over the program's.
    const Value* internalStyle = p.internals.isMap() ? p.internals.map().find("style") : nullptr;
    const Value& style = internalStyle && !internalStyle->isNil() ? *internalStyle : p.style;
    looks_ = std::make_unique<ButtonLooks>(
        variant_, parseButtonStyle(style, &theme, ButtonLooks::ownDefaults(theme, p.color, p.bgcolor, p.elevation)),
        theme, hasIcon);
    press_->setEnabled(!control()->disabled());
    bindBehaviour();
    look_ = looks_->at(press_->states());
    buildContent();
    showStates();
    if (p.autofocus && !autofocused_) {
        autofocused_ = true;
        // After the first frame, when the button is in the window.
        QTimer::singleShot(0, press_.get(), [press = press_.get()] { press->requestFocus(); });
    }
    markNeedsLayout();
}

void ButtonControl::bindBehaviour() {
    const ButtonProps& p = props();
    const std::weak_ptr<Control> weak = control();
    PressBehaviour::Handlers h;
    h.states = [this] { showStates(); };
    if (control()->disabled()) {
        press_->setHandlers(std::move(h));
        return;
    }
    const auto url = parseUrl(p.url);
    h.click = [weak, url] {
        if (url) openLink(*url);
        if (auto c = weak.lock()) c->triggerEvent("click");
    };
    if (p.onLongPress) {
        h.longPress = [weak] {
            if (auto c = weak.lock()) c->triggerEvent("long_press");
        };
    }
    // An outlined button with an icon keeps its hovering to itself.
    const bool quietHover = variant_ == ButtonVariant::Outlined && !control()->property("icon").isNil();
    if (p.onHover && !quietHover) {
        h.hover = [weak](bool inside) {
            if (auto c = weak.lock()) c->triggerEvent("hover", Value(inside));
        };
    }
    h.focus = [weak](bool focused) {
        if (auto c = weak.lock()) c->triggerEvent(focused ? "focus" : "blur");
    };
    press_->setHandlers(std::move(h));
}

void ButtonControl::buildContent() {
    TextStyle labelStyle = look_.textStyle;
    labelStyle.color = look_.foreground;
    label_.buildTextOrWidget(*this, frame_->content(), "content", labelStyle);
    const std::optional<Color> iconColor = props().iconColor ? props().iconColor : std::optional(look_.icon);
    icon_.buildIconOrWidget(*this, frame_->content(), "icon", iconColor, look_.iconSize);
    const Value& content = control()->property("content");
    press_->setAccessibleName(content.isText() ? QString::fromUtf8(content.text().data(), qsizetype(content.text().size()))
                                               : QString());
}

void ButtonControl::showStates() {
    if (!looks_) return;
    const WidgetStates states = press_->states();
    const ButtonLook next = looks_->at(states);
    const bool relayout = !sameLayout(next, look_);
    const bool recolour = next.foreground != look_.foreground || next.icon != look_.icon;
    look_ = next;
    const theme::Theme& theme = *context().theme;
    ButtonFrame::Look frame;
    frame.background = look_.background;
    frame.elevation = look_.elevation;
    frame.shadow = look_.shadow;
    frame.shape = look_.shape;
    frame.clip = props().clipBehavior.value_or(ClipBehavior::None) != ClipBehavior::None;
    // The ink's highlights are the overlays of the states they stand for.
    frame.ink.hover = looks_->at({WidgetState::Hovered}).overlay;
    frame.ink.highlight = looks_->at({WidgetState::Pressed}).overlay;
    frame.ink.splash = frame.ink.highlight;
    frame_->setLook(frame);
    frame_->setFocusRing(states.contains(WidgetState::Focused), theme.scheme(ColorRole::Secondary));
    if (recolour || relayout) buildContent();
    if (relayout) markNeedsLayout();
}

Size ButtonControl::layout(const BoxConstraints& constraints) {
    if (error_) {
        const Size size = error_.layout(constraints);
        error_.setOffset(Offset{0, 0});
        return size;
    }
    const Size size = layoutButton(boxOf(look_), icon_ ? &icon_ : nullptr, label_ ? &label_ : nullptr,
                                   constraints, context().rtl);
    frame_->place(size);
    return size;
}

double ButtonControl::intrinsic(IntrinsicKind kind, double extent) {
    return buttonIntrinsic(boxOf(look_), icon_ ? &icon_ : nullptr, label_ ? &label_ : nullptr, kind, extent);
}

}  // namespace zuna
