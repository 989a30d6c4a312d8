#pragma once

#include <QColor>
#include "controls/paint/texture_bounds.h"

namespace zuna {

// A box outline crossed by its two diagonals: where content is yet to come.
class PlaceholderItem : public BoundedPaintedItem {
    Q_OBJECT
public:
    explicit PlaceholderItem(QQuickItem* parent = nullptr);
    void setStroke(const QColor& color, double width);
    void paint(QPainter* painter) override;

private:
    QColor color_;
    double width_ = 0;
};

}  // namespace zuna
