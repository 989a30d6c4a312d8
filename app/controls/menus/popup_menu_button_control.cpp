/*
 * Drives the "PopupMenuButton" control. ButtonParts draws the pressable face, and a MenuPopup
 * shows the items. apply() rebuilds the button's look, binds a click to openMenu() and rebuilds
 * the face; it then converts the items into menu entries and passes the menu its look and entries.
 * The menu's callbacks turn a chosen index back into an item control and send the events: "click"
 * to the item and "select" to the button, or "cancel" when the menu closes without a choice.
 */
#include "popup_menu_button_control.h"

#include <QQuickItem>

#include "controls/buttons/button_parts.h"
#include "controls/buttons/icon_button_look.h"
#include "controls/core/builtin_icons.h"
#include "layout/box_constraints.h"
#include "layout/button_layout.h"
#include "menu_look.h"
#include "menu_popup.h"
#include "utils/parsers/button_style.h"
#include "utils/theme/component_themes.h"
#include "utils/theme/theme.h"

namespace zuna {

PopupMenuButtonControl::PopupMenuButtonControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      parts_(std::make_unique<ButtonParts>(this->control(), *context.items, "PopupMenuButton")),
      menu_(std::make_unique<MenuPopup>(*this)) {
    // A look change always rebuilds the face, but asks for layout only when the parts report that
    // the size may change.
    parts_->onLookChanged([this](bool relayout) {
        buildFace();
        if (relayout) markNeedsLayout();
    });
    menu_->onChosen = [this](int index) {
        // An index outside the items is ignored, so a stale index sends nothing.
        if (index < 0 || size_t(index) >= items_.items.size()) return;
        // items_.items runs in step with the entries the menu was given, so the menu's index picks
        // the same control.
        const ControlPtr item = items_.items[size_t(index)];
        clickPopupMenuItem(item);
        // "select" follows the item's "click" and carries the item's id as text.
        this->control()->triggerEvent("select", Value(std::to_string(item->id())));
    };
    // The menu closes before onChosen is called, so closingByChoice() is what tells a choice apart
    // from a cancel here.
    menu_->onClosed = [this] {
        if (!menu_->closingByChoice()) this->control()->triggerEvent("cancel");
    };
}

// The menu goes first; then the face's content is cleared while parts_, whose content item it
// lives in, still exists.
PopupMenuButtonControl::~PopupMenuButtonControl() {
    menu_.reset();
    face_.clear();
}

QQuickItem* PopupMenuButtonControl::item() const {
    return parts_->item();
}

void PopupMenuButtonControl::apply() {
    const PopupMenuButtonProps& p = props();
    const theme::ThemePtr& theme = context().theme;
    const bool hasContent = !p.content.isNil();
    // The three dots, or a content, in an icon button's round (or plain) press area.
    auto own = [p, hasContent](ButtonLook& look, WidgetStates) {
        if (p.iconColor) look.foreground = look.icon = *p.iconColor;
        if (p.iconSize) look.iconSize = *p.iconSize;
        // Without a padding prop, the press area has 8 on every side.
        look.padding = p.padding.value_or(EdgeInsets::all(8));
        // A content face gets a rounded rectangle in place of the icon button's default shape.
        if (hasContent) look.shape.kind = OutlinedBorder::Kind::RoundedRectangle;
    };
    auto looks = std::make_unique<ButtonLooks>(
        theme, materialIconButtonLook(theme, IconButtonVariant::Standard, false), &theme->components->iconButton.style,
        own, parseButtonStyle(p.style, theme.get(), iconButtonStyleDefaults(*theme)));
    parts_->setLooks(std::move(looks), false, theme->scheme(ColorRole::Secondary));
    ButtonParts::Events events;
    events.onClick = [this] { openMenu(); };
    // Rebinding on each apply keeps the click and the disabled state in line with the current
    // props.
    parts_->bind(events, control()->disabled());
    buildFace();

    // The items are rebuilt on every apply, since their changes arrive as the button's own.
    items_ = popupMenuItems(p.items, context());
    MenuLook look = popupMenuLook(context());
    if (p.bgcolor) look.surface.color = *p.bgcolor;
    if (p.shadowColor) look.surface.shadowColor = *p.shadowColor;
    // A negative elevation is clamped to 0.
    if (p.elevation) look.surface.elevation = std::max(0.0, *p.elevation);
    if (p.shape) look.surface.shape = *p.shape;
    if (p.menuPadding) look.padding = *p.menuPadding;
    menu_->setLook(std::move(look));
    // No row is marked as the current value.
    menu_->setEntries(items_.entries);
    markNeedsLayout();
}

void PopupMenuButtonControl::buildFace() {
    const ButtonLook& look = parts_->look();
    // The face is, in order of priority, the content, then the icon property, then the three-dots
    // icon.
    if (!props().content.isNil()) face_.buildTextOrWidget(*this, parts_->content(), "content");
    else if (!props().icon.isNil()) face_.buildIconOrWidget(*this, parts_->content(), "icon", look.icon, look.iconSize);
    else face_.showIcon(*this, parts_->content(), Value(kMoreVertIcon), look.icon, look.iconSize);
    parts_->setAccessibleName(QStringLiteral("Show menu"));
}

void PopupMenuButtonControl::openMenu() {
    // A press on an already open menu does nothing, so "open" is not sent twice.
    if (menu_->isOpen()) return;
    // The position comes from the prop, then the theme, and is Over when neither sets one.
    const PopupMenuPosition position = props().menuPosition.value_or(
        context().theme->components->popupMenu.menuPosition.value_or(PopupMenuPosition::Over));
    // The menu takes the focus, so it is modal while open.
    menu_->open(parts_->item(), position == PopupMenuPosition::Over ? MenuPopup::Placement::Over
                                                                    : MenuPopup::Placement::Below,
                true);
    // "open" is sent only when the menu did open; open() may fail, for example when the button is
    // in no window.
    if (menu_->isOpen()) control()->triggerEvent("open");
}

Size PopupMenuButtonControl::layout(const BoxConstraints& constraints) {
    const Size size = layoutButton(buttonBoxOf(parts_->look(), 0), &face_, nullptr, constraints, context().rtl);
    parts_->place(size);
    return size;
}

double PopupMenuButtonControl::intrinsic(IntrinsicKind kind, double extent) {
    return buttonIntrinsic(buttonBoxOf(parts_->look(), 0), &face_, nullptr, kind, extent);
}

}  // namespace zuna
