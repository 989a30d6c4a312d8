#pragma once

#include <QQuickPaintedItem>
#include <optional>

#include "utils/parsers/decoration.h"

namespace zuna {

// Paints a box decoration under its siblings. The item covers the box plus
// what shadows and outer borders need, so nothing is cut at its edge.
class DecorationItem : public QQuickPaintedItem {
    Q_OBJECT
public:
    explicit DecorationItem(QQuickItem* parent = nullptr);
    // Repaints only when the decoration really changed.
    void setDecoration(const std::optional<BoxDecoration>& decoration);
    // Where the box itself lies, in the parent's coordinates.
    void setBox(const QRectF& box);
    void paint(QPainter* painter) override;

private:
    void place();

    std::optional<BoxDecoration> decoration_;
    QRectF box_;
    double overhang_ = 0;
};

}  // namespace zuna
