/*
 * Keeps a wheel's row texts in lazily made TextBoxes. set() stores the content and look, then
 * refills every row already made; row() makes a box the first time an index is asked for and fills
 * it only then.
 */
#include "wheel_labels.h"

#include <QQuickItem>

namespace zuna {

void WheelLabels::set(Content content, const TextBox::Look& look, QColor faded) {
    content_ = std::move(content);
    look_ = look;
    faded_ = faded;
    rows_.forEach([this](int index, TextBox& box) {
        // Made rows at or beyond the new count are not refilled.
        if (index < content_.count) fill(index, box);
    });
}

void WheelLabels::fill(int index, TextBox& box) const {
    TextBox::Look look = look_;
    // Without a label function the row gets empty text.
    if (content_.available && !content_.available(index)) look.color = faded_;
    box.set(content_.label ? content_.label(index) : QString(), look);
}

QQuickItem* WheelLabels::row(int index, QQuickItem* parent, double width, double extent) {
    TextBox& box = rows_.obtain(index, [&] {
        auto made = std::make_unique<TextBox>(items_, parent);
        made->item()->setProperty("verticalAlignment", int(Qt::AlignVCenter));
        fill(index, *made);
        return made;
    });
    // The size is set on every call, for new and reused rows alike.
    box.item()->setSize(QSizeF(width, extent));
    return box.item();
}

}  // namespace zuna
