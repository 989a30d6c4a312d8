/*
 * Wraps a MenuButtonFace as a declared element whose item, layout and intrinsic sizes are the
 * face's. Each apply builds an entry with a "leading" part and hands the props' style, hover
 * handler, autofocus and label to the face.
 */
#include "menu_item_button_control.h"

#include "menu_button_face.h"

namespace zuna {

MenuItemButtonControl::MenuItemButtonControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context), face_(std::make_unique<MenuButtonFace>(*this, "MenuItemButton")) {
    // A face whose layout changed asks for the element to be laid out again.
    face_->onRelayout = [this] { markNeedsLayout(); };
}

MenuItemButtonControl::~MenuItemButtonControl() = default;

QQuickItem* MenuItemButtonControl::item() const {
    return face_->item();
}

void MenuItemButtonControl::apply() {
    const MenuItemButtonProps& p = props();
    MenuEntry entry;
    entry.leadingName = "leading";
    ButtonParts::Events events;
    events.hover = p.onHover;
    face_->apply(std::move(entry), p.style, events);
    face_->autofocus(p.autofocus);
    if (p.semanticsLabel) face_->setAccessibleName(QString::fromStdString(*p.semanticsLabel));
    markNeedsLayout();
}

Size MenuItemButtonControl::layout(const BoxConstraints& constraints) {
    return face_->layout(constraints);
}

double MenuItemButtonControl::intrinsic(IntrinsicKind kind, double extent) {
    return face_->intrinsic(kind, extent);
}

}  // namespace zuna
