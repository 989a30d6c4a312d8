#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <functional>

#include "controls/paint/texture_bounds.h"

namespace zuna {

// The time above a Material clock dial, drawn in one item: the hour and the
// minute in boxes (the one the dial sets filled), and in 12-hour form the
// AM and PM toggle beside them. Presses choose what the dial sets, or the
// half of the day.
class TimeSelectorItem final : public BoundedPaintedItem {
    Q_OBJECT
public:
    static constexpr double kHeight = 80;

    struct Look {
        QFont digits, period;
        QColor box, onBox, chosenBox, onChosenBox, chosenPeriod, onChosenPeriod, text, outline;
        QString am, pm;
        bool operator==(const Look&) const = default;
    };
    struct State {
        int hour = 0;  // 0 to 23
        int minute = 0;
        bool twelve = true;
        bool minutes = false;     // the dial sets the minutes
        bool periodOnly = false;  // only AM and PM, beside typed fields
        bool operator==(const State&) const = default;
    };

    explicit TimeSelectorItem(QQuickItem* parent = nullptr);

    void setLook(const Look& look);
    void setState(const State& state);
    // Its width for the state's form.
    double naturalWidth() const;

    QRectF hourRect() const;
    QRectF minuteRect() const;
    QRectF amRect() const;
    QRectF pmRect() const;

    std::function<void(bool minutes)> onUnit;
    std::function<void(bool pm)> onPeriod;

    void paint(QPainter* painter) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintTime(QPainter& p, int shownHour);
    void paintPeriod(QPainter& p);

    Look look_;
    State state_;
};

}  // namespace zuna
