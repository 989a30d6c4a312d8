/*
 * Builds the SelectionArea element around a SelectionAreaItem. The item's selection changes reach
 * the program as "change" events, and its right clicks open a popup menu that is made on first use
 * and whose entries call copy and select-all on the item. holds tells a text whether any of its
 * ancestor controls is a SelectionArea.
 */
#include "selection_area_control.h"

#include "controls/menus/menu_look.h"
#include "controls/menus/menu_popup.h"
#include "selection_area_item.h"
#include "utils/error.h"

namespace zuna {

SelectionAreaControl::SelectionAreaControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context) {
    auto area = std::make_unique<SelectionAreaItem>();
    area->onChange =
        [weak = std::weak_ptr<Control>(this->control())](const std::optional<QString>& text) {
            if (auto c = weak.lock())
                c->triggerEvent("change", text ? Value(text->toStdString()) : Value());
        };
    area->onMenu = [this](QPointF scene) { openMenu(scene); };
    root_ = std::move(area);
}

SelectionAreaControl::~SelectionAreaControl() = default;

SelectionAreaItem* SelectionAreaControl::area() const {
    return static_cast<SelectionAreaItem*>(root_.get());
}

bool SelectionAreaControl::holds(const Control& text) {
    for (ControlPtr up = text.parent(); up; up = up->parent())
        if (up->type() == "SelectionArea") return true;
    return false;
}

void SelectionAreaControl::apply() {
    // Thrown before updateContent, so an area without content builds no child.
    if (!props().content) throw ZunaError("SelectionArea.content must be provided and visible");
    updateContent();
}

void SelectionAreaControl::openMenu(QPointF scene) {
    if (!menu_) {
        menu_ = std::make_unique<MenuPopup>(*this);
        // The indices follow the entry order given to setEntries below: 0 is Copy and 1 is Select
        // all.
        menu_->onChosen = [this](int index) {
            if (index == 0) area()->copy();
            if (index == 1) area()->selectAll();
        };
    }
    menu_->setLook(popupMenuLook(context()));
    MenuEntry copy;
    copy.label = QStringLiteral("Copy");
    // The entries are rebuilt on every open, so Copy is enabled only when something is selected
    // right now.
    copy.enabled = !area()->selectedText().isEmpty();
    MenuEntry all;
    all.label = QStringLiteral("Select all");
    menu_->setEntries({copy, all});
    menu_->openAt(area(), scene, true);
}

}  // namespace zuna
