/*
 * Runs the "ContextMenu" control. The area feeds button presses to openByButton, and the "open"
 * method feeds openByProgram. Both end in open, which builds the popup entries, remembers the
 * opening in shown_ and shows the menu. The popup's onChosen and onClosed callbacks report
 * "select" or "dismiss" with event data built from shown_. apply rebuilds the content and sets
 * which buttons the area takes.
 */
#include "context_menu_control.h"

#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <cmath>

#include "context_menu_area.h"
#include "controls/core/control_host.h"
#include "layout/box_constraints.h"
#include "menu_look.h"
#include "menu_popup.h"
#include "utils/error.h"
#include "utils/parsers/geometry_parsers.h"

namespace zuna {
namespace {

// Buttons other than these three get no name, so openByButton turns them away.
const char* buttonName(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return "primary";
        case Qt::RightButton: return "secondary";
        case Qt::MiddleButton: return "tertiary";
        default: return nullptr;
    }
}

const char* triggerName(ContextMenuTrigger trigger) {
    switch (trigger) {
        case ContextMenuTrigger::Down: return "down";
        case ContextMenuTrigger::LongPress: return "longPress";
        default: return "disabled";
    }
}

Value point(QPointF p) {
    return Value(Map{{"x", p.x()}, {"y", p.y()}});
}

}  // namespace

ContextMenuControl::ContextMenuControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      area_(std::make_unique<ContextMenuArea>()),
      menu_(std::make_unique<MenuPopup>(*this)),
      methods_(this->control(),
               {{"open", MethodListener::now([this](const Value& args) { openByProgram(args); })}},
               {.unknown = "Unsupported method: "}) {
    // The answer tells the area whether to keep the press from the content.
    area_->onPress = [this](Qt::MouseButton button, bool longPress, QPointF scene, QPointF global) {
        return openByButton(button, longPress, scene, global);
    };
    menu_->onChosen = [this](int index) {
        // An index outside the entries built by the last opening is ignored.
        if (index < 0 || size_t(index) >= items_.items.size()) return;
        const ControlPtr item = items_.items[size_t(index)];
        // The item gets its "click" before the menu's "select".
        clickPopupMenuItem(item);
        Value data = eventData(shown_);
        // The item's id is sent as a string, and its position in the list as "idx".
        data.map().set("id", std::to_string(item->id()));
        data.map().set("idx", int64_t(index));
        this->control()->triggerEvent("select", data);
    };
    menu_->onClosed = [this] {
        // A close that follows a choice is already reported as "select".
        if (!menu_->closingByChoice()) this->control()->triggerEvent("dismiss", eventData(shown_));
    };
}

ContextMenuControl::~ContextMenuControl() {
    // The popup, which holds a reference to this control, goes first, and then the content goes
    // while the area still exists.
    menu_.reset();
    content_ = ChildHost();
}

QQuickItem* ContextMenuControl::item() const {
    return area_.get();
}

void ContextMenuControl::apply() {
    const ContextMenuProps& p = props();
    // The content is required; without it apply throws and nothing is reconciled.
    if (!p.content) throw ZunaError("ContextMenu.content must be visible");
    content_.reconcile(p.content, context(), area_.get(), host());
    // Where the content takes no press, the area takes those of the buttons that open on one.
    Qt::MouseButtons buttons;
    if (p.primaryTrigger != ContextMenuTrigger::Disabled) buttons |= Qt::LeftButton;
    if (p.secondaryTrigger != ContextMenuTrigger::Disabled) buttons |= Qt::RightButton;
    if (p.tertiaryTrigger != ContextMenuTrigger::Disabled) buttons |= Qt::MiddleButton;
    // A disabled control takes no button itself, and openByButton refuses it as well.
    area_->setButtons(control()->disabled() ? Qt::NoButton : buttons);
    menu_->setLook(popupMenuLook(context()));
    markNeedsLayout();
}

bool ContextMenuControl::openByButton(Qt::MouseButton button, bool longPress, QPointF scene, QPointF global) {
    const ContextMenuProps& p = props();
    const char* name = buttonName(button);
    if (!name || control()->disabled()) return false;
    // Any button that is not left or right here is the middle one, because buttonName has already
    // turned the rest away.
    const ContextMenuTrigger trigger = button == Qt::LeftButton    ? p.primaryTrigger
                                       : button == Qt::RightButton ? p.secondaryTrigger
                                                                   : p.tertiaryTrigger;
    // The press must match its button's trigger. Example: with the secondary trigger set to
    // longPress, the right press itself returns false, and the area's timer later calls again with
    // longPress true, which opens the menu.
    if (trigger != (longPress ? ContextMenuTrigger::LongPress : ContextMenuTrigger::Down)) return false;
    const std::vector<ControlPtr>& items = button == Qt::LeftButton    ? p.primaryItems
                                           : button == Qt::RightButton ? p.secondaryItems
                                                                       : p.tertiaryItems;
    open(Opening{name, triggerName(trigger), scene, global, area_->mapFromScene(scene), 0}, items);
    return true;
}

void ContextMenuControl::openByProgram(const Value& args) {
    QQuickWindow* window = area_->window();
    if (!window || area_->width() <= 0 || area_->height() <= 0)
        throw ZunaError("ContextMenu render box is not ready to display a menu.");
    QPointF local(area_->width() / 2, area_->height() / 2);
    // A global position, when it parses, wins over a local one; with neither, the menu opens at
    // the centre.
    if (auto global = parseOffset(argument(args, "global_position"))) {
        local = area_->mapFromGlobal(QPointF(global->x, global->y));
    } else if (auto given = parseOffset(argument(args, "local_position"))) {
        local = QPointF(given->x, given->y);
    }
    // A point that is no number opens at the centre.
    if (!std::isfinite(local.x()) || !std::isfinite(local.y())) local = QPointF(area_->width() / 2, area_->height() / 2);
    // A program opening has no button or trigger, and it uses the menu's general items instead of
    // a button's items.
    open(Opening{"", "", area_->mapToScene(local), area_->mapToGlobal(local), local, 0}, props().items);
}

void ContextMenuControl::open(Opening opening, const std::vector<ControlPtr>& items) {
    // One menu at a time: an open one closes (and says so) first.
    if (menu_->isOpen()) menu_->close();
    items_ = popupMenuItems(items, context());
    opening.count = int(items_.entries.size());
    shown_ = opening;
    // With nothing to show, the opening is reported at once as a dismissal, and no menu appears.
    if (items_.entries.empty()) {
        control()->triggerEvent("dismiss", eventData(shown_));
        return;
    }
    menu_->setEntries(items_.entries);
    menu_->openAt(area_.get(), opening.scene, true);
}

Value ContextMenuControl::eventData(const Opening& opening) const {
    // Empty names, which only a program opening has, are sent as null.
    return Value(Map{{"b", opening.button.empty() ? Value() : Value(opening.button)},
                     {"tr", opening.trigger.empty() ? Value() : Value(opening.trigger)},
                     {"ic", int64_t(opening.count)},
                     {"g", point(opening.global)},
                     {"l", point(opening.local)}});
}

Size ContextMenuControl::layout(const BoxConstraints& constraints) {
    return area_->layoutOver(content_.get(), constraints);
}

double ContextMenuControl::intrinsic(IntrinsicKind kind, double extent) {
    ControlHost* content = content_.get();
    // Without content the intrinsic size is 0.
    return content ? intrinsicOf(*content, kind, extent) : 0;
}

}  // namespace zuna
