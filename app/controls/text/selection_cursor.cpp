/*
 * Draws a blinking caret over a selectable text item. The constructor puts a decoration on the
 * text item and calls place whenever the cursor rectangle, the selected text or the focus changes.
 * place either shows the caret and restarts the blink timer, or hides it.
 */
#include "selection_cursor.h"

#include <QQuickItem>

#include "controls/paint/decoration_item.h"

namespace zuna {
namespace {
constexpr int kBlinkMs = 500;
}

// Parented to the text item, so the cursor is deleted along with it.
SelectionCursor::SelectionCursor(QQuickItem* textItem)
    : QObject(textItem), text_(textItem), caret_(new DecorationItem(textItem)) {
    caret_->setZ(1);
    blink_.setInterval(kBlinkMs);
    // Each tick flips the caret, so it is on for 500 ms and off for 500 ms.
    connect(&blink_, &QTimer::timeout, this, [this] { caret_->setVisible(!caret_->isVisible()); });
    connect(textItem, SIGNAL(cursorRectangleChanged()), this, SLOT(place()));
    connect(textItem, SIGNAL(selectedTextChanged()), this, SLOT(place()));
    connect(textItem, SIGNAL(activeFocusChanged(bool)), this, SLOT(place()));
    place();
}

SelectionCursor::~SelectionCursor() {
    delete caret_;  // unless it went with the text item already
}

void SelectionCursor::setLook(const Look& look) {
    if (look == look_) return;
    look_ = look;
    BoxDecoration box;
    box.color = look.color;
    caret_->setDecoration(box);
    place();
}

bool SelectionCursor::visible() const {
    // True while the caret is shown and blinking, whichever blink phase it is in.
    return blink_.isActive();
}

void SelectionCursor::place() {
    const bool collapsed = text_->property("selectedText").toString().isEmpty();
    const bool on = text_->hasActiveFocus() && collapsed;
    if (!on) {
        blink_.stop();
        caret_->setVisible(false);
        return;
    }
    const QRectF line = text_->property("cursorRectangle").toRectF();
    const double height = look_.height.value_or(line.height());
    // Centred on the line, as wide as asked, just left of the character.
    caret_->setBox(QRectF(line.x(), line.y() + (line.height() - height) / 2, look_.width, height));
    caret_->setVisible(true);
    blink_.start();  // restarts: the caret stays on while it moves
}

}  // namespace zuna
