#pragma once

#include <QObject>
#include <QPointF>
#include <functional>
#include <string>

#include "utils/parsers/text_selection.h"

class QQuickItem;

namespace zuna {

// Watches a selectable text item: a click that selects nothing is a tap,
// and every new selection is reported once with what caused it ("tap",
// "doubleTap", "drag", "keyboard", or "unknown").
class SelectionEvents : public QObject {
    Q_OBJECT
public:
    explicit SelectionEvents(QQuickItem* textItem);

    std::function<void()> onTap;
    std::function<void(const TextSelection& selection, const std::string& cause)> onSelectionChange;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void selectionMoved();

private:
    void report();

    QQuickItem* item_;
    std::string cause_ = "unknown";
    QPointF pressedAt_;
    bool dragged_ = false;
    bool reportQueued_ = false;
    int start_ = 0, end_ = 0;  // as last reported
};

}  // namespace zuna
