/*
 * Joins a press behaviour, which owns the button's item and reports its interaction states, to a
 * ButtonFrame drawn under that item. bind turns clicks, long presses, hover and focus into control
 * events and sends every state change to showStates. setLooks stores the looks, and showStates
 * computes the look for the current states. It pushes colours, ink overlays and the focus ring to
 * the frame, then tells the owner through onLookChanged when colours or layout changed. IconLabel
 * builds the icon and label under the frame's content, lays them out with the look's box, and
 * places the frame at the resulting size.
 */
#include "button_parts.h"

#include <QQuickItem>

#include "button_frame.h"
#include "controls/core/open_link.h"
#include "controls/paint/qt_types.h"
#include "controls/core/element.h"
#include "layout/button_layout.h"
#include "press_behaviour.h"

namespace zuna {
namespace {

// The parts of a look that change the button's size or its label's layout.
bool sameLayout(const ButtonLook& a, const ButtonLook& b) {
    // Only these fields feed buttonBoxOf or the content's measured size. Colours, shape, elevation
    // and opacity are left out, so changing them never asks for a relayout.
    return a.padding == b.padding && a.minimumSize == b.minimumSize && a.maximumSize == b.maximumSize &&
           a.fixedSize == b.fixedSize && a.alignment == b.alignment && a.textStyle == b.textStyle &&
           a.iconSize == b.iconSize;
}

}  // namespace

// press_ is declared before frame_, so the press item exists when the frame creates its parts
// under it.
ButtonParts::ButtonParts(ControlPtr control, ItemFactory& items, const std::string& methodOwner)
    : control_(std::move(control)),
      press_(std::make_unique<PressBehaviour>(items)),
      frame_(std::make_unique<ButtonFrame>(press_->item())) {
    // The frame's ink item is handed to the press behaviour as its feedback.
    press_->setFeedback(frame_->ink());
    press_->answerFocusMethod(control_, methodOwner);
}

ButtonParts::~ButtonParts() = default;

QQuickItem* ButtonParts::item() const {
    return press_->item();
}

QQuickItem* ButtonParts::content() const {
    return frame_->content();
}

void ButtonParts::bind(const Events& events, bool disabled) {
    press_->setEnabled(!disabled);
    // Handlers hold a weak pointer, so one that runs after the control is gone sends nothing.
    const std::weak_ptr<Control> weak = control_;
    PressBehaviour::Handlers h;
    // The states handler is installed even for a disabled button, so its look keeps following the
    // press behaviour's states.
    h.states = [this] { showStates(); };
    if (!disabled) {
        // The URL opens first. onClick, when set, replaces the "click" event.
        h.click = [weak, url = events.url, onClick = events.onClick] {
            if (url) openLink(*url);
            if (onClick) onClick();
            else if (auto c = weak.lock()) c->triggerEvent("click");
        };
        if (events.longPress) {
            h.longPress = [weak] {
                if (auto c = weak.lock()) c->triggerEvent("long_press");
            };
        }
        if (events.hover) {
            h.hover = [weak](bool inside) {
                if (auto c = weak.lock()) c->triggerEvent("hover", Value(inside));
            };
        }
        // Focus and blur are reported only for an enabled button, since a disabled one gets no
        // handlers but the states one.
        h.focus = [weak](bool focused) {
            if (auto c = weak.lock()) c->triggerEvent(focused ? "focus" : "blur");
        };
    }
    press_->setHandlers(std::move(h));
    // Shows the look for the states as they stand after setEnabled.
    showStates();
}

void ButtonParts::setLooks(std::unique_ptr<ButtonLooks> looks, bool clip, Color focusRing) {
    looks_ = std::move(looks);
    clip_ = clip;
    ring_ = focusRing;
    // look_ is set before showStates, which then finds nothing changed and never calls changed_.
    // The owner must build its content itself after setLooks.
    look_ = looks_->at(states());
    showStates();
}

void ButtonParts::clearLooks() {
    looks_.reset();
    // With looks_ gone, showStates returns at once until setLooks is called again.
    look_ = ButtonLook{};
    frame_->setLook(ButtonFrame::Look{});
    frame_->setFocusRing(false, Color{});
}

void ButtonParts::setSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    showStates();
}

void ButtonParts::setCursor(std::optional<MouseCursor> cursor) {
    press_->setCursor(cursor ? std::optional(toQtCursor(*cursor)) : std::nullopt);
}

void ButtonParts::setAccessibleName(const QString& name) {
    press_->setAccessibleName(name);
}

void ButtonParts::autofocus(bool on) {
    press_->autofocus(on);
}

WidgetStates ButtonParts::states() const {
    WidgetStates s = press_->states();
    // Selected comes from the element, not from the press behaviour, and is added on top of its
    // states.
    if (selected_) s.add(WidgetState::Selected);
    return s;
}

void ButtonParts::showStates() {
    if (!looks_) return;
    const WidgetStates now = states();
    const ButtonLook next = looks_->at(now);
    // Compared with the previous look before it is replaced, to tell the owner what it must redo.
    const bool relayout = !sameLayout(next, look_);
    const bool recolour = next.foreground != look_.foreground || next.icon != look_.icon;
    look_ = next;
    ButtonFrame::Look frame;
    frame.background = look_.background;
    frame.elevation = look_.elevation;
    frame.shadow = look_.shadow;
    frame.shape = look_.shape;
    frame.clip = clip_;
    frame.opacity = look_.opacity;
    // The ink's highlights are the overlays of the states they stand for.
    WidgetStates hovered = now, pressed = now;
    hovered.add(WidgetState::Hovered);
    hovered.remove(WidgetState::Pressed);
    pressed.add(WidgetState::Pressed);
    frame.ink.hover = looks_->at(hovered).overlay;
    frame.ink.highlight = looks_->at(pressed).overlay;
    // The splash uses the same colour as the pressed highlight.
    frame.ink.splash = frame.ink.highlight;
    frame_->setLook(frame);
    frame_->setFocusRing(now.contains(WidgetState::Focused), ring_);
    // changed_ gets true whenever the layout changed, even if colours changed too.
    if ((recolour || relayout) && changed_) changed_(relayout);
}

void ButtonParts::place(Size size) {
    frame_->place(size);
}

// The label always takes the look's foreground, while iconColor, when given, replaces the look's
// icon colour.
void IconLabel::build(const Element& owner, ButtonParts& parts, std::optional<Color> iconColor) {
    const ButtonLook& look = parts.look();
    TextStyle labelStyle = look.textStyle;
    labelStyle.color = look.foreground;
    label_.buildTextOrWidget(owner, parts.content(), "content", labelStyle);
    icon_.buildIconOrWidget(owner, parts.content(), "icon", iconColor.value_or(look.icon), look.iconSize);
    const Value& content = owner.control()->property("content");
    // Only a text content gives an accessible name; widget content gives an empty one.
    const std::string_view text = content.isText() ? content.text() : std::string_view();
    parts.setAccessibleName(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

void IconLabel::clear() {
    icon_.clear();
    label_.clear();
}

Size IconLabel::layout(ButtonParts& parts, const BoxConstraints& constraints, double gap, bool rtl) {
    // Absent slots go in as null, so layoutButton sees only the parts that exist.
    const Size size = layoutButton(buttonBoxOf(parts.look(), gap), icon_ ? &icon_ : nullptr,
                                   label_ ? &label_ : nullptr, constraints, rtl);
    // Each layout also redraws the frame at the new size.
    parts.place(size);
    return size;
}

double IconLabel::intrinsic(const ButtonParts& parts, double gap, IntrinsicKind kind, double extent) {
    return buttonIntrinsic(buttonBoxOf(parts.look(), gap), icon_ ? &icon_ : nullptr, label_ ? &label_ : nullptr,
                           kind, extent);
}

}  // namespace zuna
