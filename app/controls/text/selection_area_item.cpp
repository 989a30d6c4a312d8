/*
 * A focus-scope item that takes mouse presses away from the text edits beneath it and drives one
 * selection across all of them. A press clears the old selection, gathers the visible text edits
 * in reading order, and anchors at the nearest character. Each drag move then selects from the
 * anchor to the nearest place: partly in the end texts, wholly in the ones between. The selected
 * parts, joined by line feeds, are what copy puts on the clipboard and what report hands to
 * onChange whenever they change. texts_ holds QPointers, so texts deleted since collection are
 * skipped.
 */
#include "selection_area_item.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <limits>

namespace zuna {
namespace {

bool isTextEdit(const QQuickItem* item) {
    return item->inherits("QQuickTextEdit");
}

// A text edit's own children are not searched, and a hidden item's subtree is skipped entirely.
void findTexts(QQuickItem* item, std::vector<QPointer<QQuickItem>>& out) {
    for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible()) continue;
        if (isTextEdit(child))
            out.emplace_back(child);
        else
            findTexts(child, out);
    }
}

QRectF sceneRect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

int length(QQuickItem* text) {
    return text->property("length").toInt();
}

// Squared distance to the nearest edge, 0 inside, which is enough for comparing. From rect
// (0,0)-(10,10) to point (13,14), dx is 3 and dy is 4, giving 25.
double distance(const QRectF& rect, QPointF p) {
    const double dx = std::max({rect.left() - p.x(), 0.0, p.x() - rect.right()});
    const double dy = std::max({rect.top() - p.y(), 0.0, p.y() - rect.bottom()});
    return dx * dx + dy * dy;
}

}  // namespace

SelectionAreaItem::SelectionAreaItem() {
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setFlag(ItemIsFocusScope);
    setActiveFocusOnTab(false);
    // Lets childMouseEventFilter see presses meant for the texts inside.
    setFiltersChildMouseEvents(true);
}

// A press on a text is the area's: the text edits would otherwise take it
// (and the drag after it) for themselves.
bool SelectionAreaItem::childMouseEventFilter(QQuickItem* item, QEvent* event) {
    // Only presses on text edits are taken; other events and other children pass on.
    if (event->type() != QEvent::MouseButtonPress || !isTextEdit(item)) return false;
    mousePressEvent(static_cast<QMouseEvent*>(event));
    // The grab sends the drag that follows to this item instead of the text.
    grabMouse();
    return true;
}

void SelectionAreaItem::collectTexts() {
    texts_.clear();
    findTexts(this, texts_);
    for (QQuickItem* text : texts_) {
        // The area keeps the focus, and each text shows its part of the selection without it.
        text->setProperty("activeFocusOnPress", false);
        text->setProperty("persistentSelection", true);
    }
    // Reading order: by line, then from the start of the line.
    std::stable_sort(texts_.begin(), texts_.end(), [](const auto& a, const auto& b) {
        const QRectF ra = sceneRect(a), rb = sceneRect(b);
        // Boxes that overlap vertically count as one line and are ordered by their left edge; ties
        // keep the tree order.
        if (ra.bottom() <= rb.top()) return true;
        if (rb.bottom() <= ra.top()) return false;
        return ra.left() < rb.left();
    });
}

// The nearest text's character place for a point of the scene; beyond the
// text's box the text edit answers its nearest place.
SelectionAreaItem::Place SelectionAreaItem::placeAt(QPointF scene) const {
    Place best;
    double nearest = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < texts_.size(); ++i) {
        QQuickItem* text = texts_[i];
        if (!text) continue;
        const double d = distance(sceneRect(text), scene);
        // Strictly nearer only, so at equal distance the earlier text in reading order wins.
        if (d >= nearest) continue;
        nearest = d;
        const QPointF local = text->mapFromScene(scene);
        int position = 0;
        // positionAt answers the character place at that local point; if the call fails, position
        // stays 0.
        QMetaObject::invokeMethod(text, "positionAt", Q_RETURN_ARG(int, position),
                                  Q_ARG(qreal, local.x()), Q_ARG(qreal, local.y()));
        best = Place{int(i), position};
    }
    return best;
}

void SelectionAreaItem::select(Place from, Place to) {
    // The ends are ordered so that a drag backwards selects the same range as a drag forwards.
    const Place start = std::min(from, to), end = std::max(from, to);
    for (int i = 0; i < int(texts_.size()); ++i) {
        QQuickItem* text = texts_[i];
        if (!text) continue;
        if (i < start.text || i > end.text) {
            QMetaObject::invokeMethod(text, "deselect");
            continue;
        }
        // With start {1,4} and end {3,2}: text 0 is deselected, text 1 gets 4 to its length, text
        // 2 is whole, and text 3 gets 0 to 2.
        const int first = i == start.text ? start.position : 0;
        const int last = i == end.text ? end.position : length(text);
        QMetaObject::invokeMethod(text, "select", Q_ARG(int, first), Q_ARG(int, last));
    }
    report();
}

void SelectionAreaItem::selectAll() {
    collectTexts();
    if (texts_.empty()) return;
    // From the first character of the first text to the end of the last one.
    select(Place{0, 0}, Place{int(texts_.size()) - 1, length(texts_.back())});
}

void SelectionAreaItem::clear() {
    for (QQuickItem* text : texts_)
        if (text) QMetaObject::invokeMethod(text, "deselect");
    report();
}

QString SelectionAreaItem::selectedText() const {
    QStringList parts;
    for (QQuickItem* text : texts_) {
        // Empty parts are dropped, so the joined text has no blank lines for unselected texts.
        const QString part = text ? text->property("selectedText").toString() : QString();
        if (!part.isEmpty()) parts << part;
    }
    return parts.join('\n');
}

void SelectionAreaItem::copy() const {
    const QString text = selectedText();
    // With nothing selected, the clipboard keeps what it had.
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

void SelectionAreaItem::report() {
    const QString text = selectedText();
    // An empty selection is reported as nullopt, which the control sends as a nil value.
    const std::optional<QString> now = text.isEmpty() ? std::nullopt : std::optional(text);
    // Moves that leave the same text selected fire nothing.
    if (now == reported_) return;
    reported_ = now;
    if (onChange) onChange(now);
}

void SelectionAreaItem::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // The focus lets Copy and Select All reach keyPressEvent.
    forceActiveFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::RightButton) {
        // A right click leaves the selection in place, so the menu can copy it.
        if (onMenu) onMenu(event->scenePosition());
        return;
    }
    // A new press starts a new selection; the old one goes.
    clear();
    collectTexts();
    anchor_ = placeAt(event->scenePosition());
    pressed_ = true;
}

void SelectionAreaItem::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    // Needs a left press first, and texts to place the point in; otherwise placeAt would give an
    // empty Place.
    if (!pressed_ || !(event->buttons() & Qt::LeftButton) || texts_.empty()) return;
    select(anchor_, placeAt(event->scenePosition()));
}

void SelectionAreaItem::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else {
        // Other keys are ignored so that they travel on to the items above.
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace zuna
