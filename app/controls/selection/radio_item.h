#pragma once

#include <QQuickPaintedItem>

#include "utils/parsers/color.h"

namespace zuna {

// A radio's disc: a rim around a fill, with a dot in the middle while
// selected. Widths are fractions of the diameter, so the look scales.
class RadioItem final : public QQuickPaintedItem {
    Q_OBJECT
public:
    struct Look {
        Color ring;
        double ringWidth = 0.1;
        Color fill;  // inside the rim
        Color dot;
        double dotRadius = 0.25;
        bool selected = false;
        friend bool operator==(const Look&, const Look&) = default;
    };

    explicit RadioItem(QQuickItem* parent = nullptr);
    void setLook(const Look& look);
    void paint(QPainter* painter) override;

private:
    Look look_;
};

}  // namespace zuna
