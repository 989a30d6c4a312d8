/*
 * Filters the root item's events to drive keyboard focus among destinations reached only through
 * the Owner callbacks, so nothing about them is stored here. Focus coming in lands on the selected
 * destination or the first enabled one; arrows and Home or End skip disabled ones; Enter or Space
 * picks. The ring is a decoration under ringParent, and refresh shows it only while the focus came
 * from the keyboard and the focused index is still in range. Owners call refresh after each layout
 * so the ring follows the cells.
 */
#include "destination_keys.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QQuickItem>

#include "controls/paint/decoration_item.h"
#include "controls/paint/material_surface.h"

namespace zuna {
namespace {
constexpr double kRingWidth = 2;
constexpr double kRingGap = 2;  // between the ring and the state layer
}  // namespace

DestinationKeys::DestinationKeys(QQuickItem* root, QQuickItem* ringParent, Owner owner)
    : root_(root), ring_(new DecorationItem(ringParent)), owner_(std::move(owner)) {
    ring_->setZ(2);
    ring_->setVisible(false);
    root_->setActiveFocusOnTab(true);
    root_->installEventFilter(this);
}

DestinationKeys::~DestinationKeys() {
    root_->removeEventFilter(this);
    // The ring is deleted here rather than left to its Qt parent.
    delete ring_;
}

void DestinationKeys::setRingColor(Color color) {
    ringColor_ = color;
    refresh();
}

std::optional<int> DestinationKeys::step(int from, int direction) const {
    const int n = owner_.count();
    // Scans from the index after from and skips disabled ones; from may be -1 or n to start at an
    // end. With 5 destinations and 1 disabled, step(0, 1) gives 2 and step(-1, 1) gives 0.
    for (int i = from + direction; i >= 0 && i < n; i += direction)
        if (owner_.enabled(i)) return i;
    return std::nullopt;
}

void DestinationKeys::moveTo(std::optional<int> index) {
    focused_ = index;
    refresh();
}

void DestinationKeys::refresh() {
    // The count check matters because destinations may have been removed since one was focused.
    const bool show =
        keyboard_ && root_->hasActiveFocus() && focused_ && *focused_ < owner_.count();
    ring_->setVisible(show);
    if (!show) return;
    const QRectF r = owner_.ringRect(*focused_).adjusted(-kRingGap, -kRingGap, kRingGap, kRingGap);
    ring_->setDecoration(flatBox(Color::fromArgb(0), owner_.ringRadius(*focused_) + kRingGap,
                                 BorderSide{ringColor_, kRingWidth}));
    ring_->setBox(r);
}

bool DestinationKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != root_) return false;
    switch (event->type()) {
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // A mouse focus keeps the ring hidden until a key is pressed.
            keyboard_ = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
            // The focus starts on the selected destination, else on the first one that takes it.
            std::optional<int> start = owner_.selected();
            if (!start || !owner_.enabled(*start)) start = step(-1, 1);
            moveTo(start);
            // Focus events still pass on to the root.
            return false;
        }
        case QEvent::FocusOut:
            keyboard_ = false;
            refresh();
            return false;
        case QEvent::KeyPress:
            break;
        default:
            return false;
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    const int n = owner_.count();
    // -1 means nothing is focused, so forward starts at the first destination.
    const int at = focused_.value_or(-1);
    std::optional<int> next;
    bool handled = true;
    // Right to left, Left moves forward, so each arrow goes the way it points.
    const int forward = vertical_ ? Qt::Key_Down : (rtl_ ? Qt::Key_Left : Qt::Key_Right);
    const int backward = vertical_ ? Qt::Key_Up : (rtl_ ? Qt::Key_Right : Qt::Key_Left);
    if (key == forward)
        next = step(at, 1);
    else if (key == backward)
        next = step(at < 0 ? n : at, -1);
    else if (key == Qt::Key_Home)
        next = step(-1, 1);
    else if (key == Qt::Key_End)
        next = step(n, -1);
    else if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        keyboard_ = true;
        // Enter picks only a focused, enabled destination in range; the key is consumed either
        // way.
        if (focused_ && *focused_ < n && owner_.enabled(*focused_)) owner_.pick(*focused_);
        refresh();
        return true;
    } else {
        handled = false;
    }
    if (!handled) return false;
    keyboard_ = true;
    // The owner brings the destination into view before the ring moves to it.
    if (next && owner_.reveal) owner_.reveal(*next);
    if (next)
        moveTo(next);
    else
        refresh();
    return true;
}

}  // namespace zuna
