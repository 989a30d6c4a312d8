/*
 * Builds the element behind the "CupertinoContextMenu" control. It pairs a press area that hosts
 * the content with a sheet that lists the control's CupertinoContextMenuAction entries. The area's
 * press handler decides whether a press opens the sheet. open() takes a snapshot of the actions
 * into shown_, and the index the sheet reports is looked up in that same snapshot to send "click".
 * While the sheet is open, apply() reads the actions again so the sheet shows their current
 * properties, and closes it when the control is disabled or no actions remain.
 */
#include "cupertino_context_menu_control.h"

#include <QQuickItem>

#include "context_menu_area.h"
#include "controls/core/control_host.h"
#include "cupertino_menu_sheet.h"
#include "layout/box_constraints.h"
#include "utils/debug_log.h"
#include "utils/error.h"

namespace zuna {

CupertinoContextMenuControl::CupertinoContextMenuControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      area_(std::make_unique<ContextMenuArea>()),
      sheet_(std::make_unique<CupertinoMenuSheet>(*this)) {
    area_->onPress = [this](Qt::MouseButton button, bool longPress, QPointF, QPointF) {
        // A long press of the left button or a short press of the right one opens the menu; a left
        // tap or a right long press does not.
        const bool opens = (button == Qt::LeftButton && longPress) || (button == Qt::RightButton && !longPress);
        return opens && !this->control()->disabled() && open();
    };
    sheet_->onChosen = [this](int index) {
        // The sheet's rows were built from shown_, so the index is checked against that snapshot
        // rather than against the current props.
        if (index >= 0 && size_t(index) < shown_.size()) shown_[size_t(index)]->triggerEvent("click");
    };
}

CupertinoContextMenuControl::~CupertinoContextMenuControl() {
    // The sheet is released before content_ is cleared, so it is gone while the content it
    // pictures and the element it refers to still exist.
    sheet_.reset();
    content_ = ChildHost();
}

QQuickItem* CupertinoContextMenuControl::item() const {
    return area_.get();
}

std::vector<ControlPtr> CupertinoContextMenuControl::actions() const {
    std::vector<ControlPtr> out;
    for (const ControlPtr& c : props().actions) {
        if (c->type() != "CupertinoContextMenuAction") continue;
        c->setNotifyParent(true);
        out.push_back(c);
    }
    return out;
}

void CupertinoContextMenuControl::apply() {
    const CupertinoContextMenuProps& p = props();
    if (!p.content) throw ZunaError("CupertinoContextMenu.content must be visible");
    content_.reconcile(p.content, context(), area_.get(), host());
    // A disabled menu accepts no buttons, so its area receives no presses at all.
    area_->setButtons(control()->disabled() ? Qt::NoButton : Qt::LeftButton | Qt::RightButton);
    if (sheet_->isOpen()) {
        shown_ = actions();
        if (control()->disabled() || shown_.empty()) sheet_->close();
        else sheet_->setActions(shown_);
    }
    markNeedsLayout();
}

bool CupertinoContextMenuControl::open() {
    // Returning false tells the area that no sheet opened, so the press is not treated as handled.
    if (sheet_->isOpen() || !content_) return false;
    shown_ = actions();
    if (shown_.empty()) {
        debugLog("CupertinoContextMenu(" + std::to_string(control()->id()) + ") has no actions to show");
        return false;
    }
    sheet_->open(content_->item(), shown_);
    return sheet_->isOpen();
}

Size CupertinoContextMenuControl::layout(const BoxConstraints& constraints) {
    return area_->layoutOver(content_.get(), constraints);
}

double CupertinoContextMenuControl::intrinsic(IntrinsicKind kind, double extent) {
    ControlHost* content = content_.get();
    return content ? intrinsicOf(*content, kind, extent) : 0;
}

}  // namespace zuna
