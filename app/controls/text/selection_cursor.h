#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <optional>

#include "utils/parsers/color.h"

class QQuickItem;

namespace zuna {

class DecorationItem;

// The caret of a selectable text: shown where the user clicked while the
// text has the keyboard and nothing is selected, blinking every 500 ms.
class SelectionCursor : public QObject {
    Q_OBJECT
public:
    explicit SelectionCursor(QQuickItem* textItem);
    ~SelectionCursor() override;

    struct Look {
        Color color;
        double width = 2;
        std::optional<double> height;  // the line's height when unset
        bool operator==(const Look&) const = default;
    };
    void setLook(const Look& look);
    bool visible() const;

private slots:
    void place();

private:
    QQuickItem* text_;
    QPointer<DecorationItem> caret_;
    QTimer blink_;
    Look look_;
};

}  // namespace zuna
