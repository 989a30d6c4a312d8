#pragma once

#include <QQuickPaintedItem>

#include "utils/parsers/color.h"

namespace zuna {

// A radio's ring, with the dot inside while selected.
class RadioItem final : public QQuickPaintedItem {
    Q_OBJECT
public:
    struct Look {
        Color color;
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
