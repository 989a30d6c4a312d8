/*
 * Builds a picker's own button from ButtonParts over a private control whose type, "TextButton" or
 * "IconButton", follows the kind. restyle takes the looks from the owner's theme, and showContent
 * redraws the label, property icon or fallback glyph into the parts' content slot whenever the
 * label, icon or look changes. A click calls onPress instead of sending an event. size measures
 * the button through layoutButton, and place applies that size at a position.
 */
#include "picker_button.h"

#include <QQuickItem>

#include "controls/buttons/button_parts.h"
#include "controls/buttons/icon_button_look.h"
#include "controls/core/element.h"
#include "layout/box_constraints.h"
#include "layout/button_layout.h"
#include "utils/theme/component_themes.h"

namespace zuna {

PickerButton::PickerButton(const Element& owner, Kind kind, QQuickItem* parent)
    : owner_(owner),
      kind_(kind),
      control_(std::make_shared<Control>(0, kind == Kind::Text ? "TextButton" : "IconButton",
                                         nullptr, nullptr)),
      parts_(std::make_unique<ButtonParts>(control_, *owner.context().items,
                                           kind == Kind::Text ? "TextButton" : "IconButton")) {
    // The parts' item is parented first, so it is in the picker's item tree before any look or
    // content is set on it.
    parts_->item()->setParentItem(parent);
    restyle();
    ButtonParts::Events events;
    // onPress is read at each click rather than captured here, so an owner such as PickerShell can
    // assign it after construction.
    events.onClick = [this] {
        if (onPress) onPress();
    };
    parts_->bind(events, false);
    // The look callback is registered after the first restyle, so the first content comes from
    // setLabel or setIcon; every later look change, such as a new theme, redraws the content in
    // the new colours and icon size.
    parts_->onLookChanged([this](bool) { showContent(); });
}

PickerButton::~PickerButton() = default;

void PickerButton::restyle() {
    const theme::ThemePtr& theme = owner_.context().theme;
    auto material = kind_ == Kind::Text
                        ? materialButtonLook(theme, ButtonVariant::Text, false)
                        : materialIconButtonLook(theme, IconButtonVariant::Standard, false);
    // Text buttons take their theme override through themedButtonStyle, and icon buttons take
    // theirs from the theme's iconButton component style.
    const std::optional<ButtonStyle>* themed = kind_ == Kind::Text
                                                   ? &themedButtonStyle(*theme, ButtonVariant::Text)
                                                   : &theme->components->iconButton.style;
    parts_->setLooks(
        std::make_unique<ButtonLooks>(theme, std::move(material), themed, nullptr, std::nullopt),
        false, theme->scheme(ColorRole::Secondary));
}

QQuickItem* PickerButton::item() const {
    return parts_->item();
}

void PickerButton::setLabel(const QString& label) {
    label_ = label;
    parts_->setAccessibleName(label);
    showContent();
}

void PickerButton::setIcon(std::string_view property, int64_t fallbackGlyph) {
    property_ = std::string(property);
    glyph_ = fallbackGlyph;
    showContent();
}

// The text kind draws the label in the look's text style, recoloured with the look's foreground.
// The icon kind builds the owner's property when it is non-nil, and otherwise shows the fallback
// glyph at the look's icon colour and size.
void PickerButton::showContent() {
    const ButtonLook& look = parts_->look();
    if (kind_ == Kind::Text) {
        TextStyle style = look.textStyle;
        style.color = look.foreground;
        content_.showText(owner_, parts_->content(), label_, style);
    } else if (!owner_.control()->property(property_).isNil()) {
        content_.buildIconOrWidget(owner_, parts_->content(), property_, look.icon, look.iconSize);
    } else {
        content_.showIcon(owner_, parts_->content(), Value(glyph_), look.icon, look.iconSize);
    }
}

// A hidden button is also disabled, so it takes no presses or keyboard focus while out of sight.
void PickerButton::setVisible(bool visible) {
    parts_->item()->setVisible(visible);
    parts_->item()->setEnabled(visible);
}

bool PickerButton::isVisible() const {
    return parts_->item()->isVisible();
}

void PickerButton::focus() {
    parts_->item()->forceActiveFocus(Qt::OtherFocusReason);
}

// Loose, unbounded constraints make this the button's natural size, laid out in the owner's text
// direction.
Size PickerButton::size() {
    return layoutButton(buttonBoxOf(parts_->look(), 0), nullptr, &content_,
                        loose(Size{kUnbounded, kUnbounded}), owner_.context().rtl);
}

// The parts are laid out to the measured size before the item is moved and sized, so the content
// and the item agree.
Size PickerButton::place(QPointF at) {
    const Size s = size();
    parts_->place(s);
    parts_->item()->setPosition(at);
    parts_->item()->setSize(QSizeF(s.width, s.height));
    return s;
}

}  // namespace zuna
