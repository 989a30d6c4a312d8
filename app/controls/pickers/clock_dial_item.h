#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <functional>

#include "controls/paint/texture_bounds.h"

namespace zuna {

// A Material clock dial, drawn in one item: the hours (12 round the face,
// or 24 on two rings) or the minutes in fives, and a hand from the centre
// to the value with a disc on its end. A press, and a drag after it, set
// the value under the pointer; the release ends the choice.
class ClockDialItem final : public BoundedPaintedItem {
    Q_OBJECT
public:
    static constexpr double kDiameter = 256;

    enum class Unit { Hours12, Hours24, Minutes };
    struct Look {
        QFont numbers;
        QColor face, text, hand, onHand;
        bool operator==(const Look&) const = default;
    };

    explicit ClockDialItem(QQuickItem* parent = nullptr);

    void setLook(const Look& look);
    // Hours12 shows 1 to 12 (a value of 0 is 12); Hours24 0 to 23.
    void setValue(Unit unit, int value);
    Unit unit() const { return unit_; }
    int value() const { return value_; }
    // Where a value's number stands on the face, in the item.
    QPointF pointFor(Unit unit, int value) const;

    // The value under the pointer, while pressed or dragged.
    std::function<void(int value)> onChange;
    std::function<void()> onRelease;

    void paint(QPainter* painter) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int valueAt(QPointF at) const;
    void pick(QPointF at);

    Look look_;
    Unit unit_ = Unit::Hours12;
    int value_ = 0;
};

}  // namespace zuna
