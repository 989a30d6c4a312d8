#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "controls/scrolling/scroll_position.h"
#include "layout/layout_box.h"

class QQuickItem;

namespace zuna {

class ScrollViewItem;

// What a wheel shows on its rows. Rows are built when they turn into view
// and dropped when they have turned out of it.
class WheelRows {
public:
    virtual ~WheelRows() = default;
    virtual int rowCount() const = 0;
    // The item of row `index` (0 ≤ index < rowCount()), made under parent
    // when new and laid out as a box of width × extent with its own top left
    // at (0, 0). The wheel places and transforms it, so it must be the
    // source's own item, not a control's.
    virtual QQuickItem* row(int index, QQuickItem* parent, double width, double extent) = 0;
    // Rows not asked for since the last sweep may go.
    virtual void sweepRows() = 0;
};

// How the rows sit on the wheel.
struct WheelShape {
    double itemExtent = 32;
    double diameterRatio = 1.07;
    double squeeze = 1.45;
    double magnification = 1;
    double offAxisFraction = 0;
    bool useMagnifier = false;
    bool looping = false;
    bool operator==(const WheelShape&) const = default;
};

// One wheel: rows on a cylinder seen from the front, the chosen one in the
// middle. A mouse wheel notch or an arrow key turns it a row, a click turns
// the clicked row to the middle, a drag turns it with the pointer and, on
// release, glides on and settles on a row; each movement eases to rest. The row it comes to rest on
// by the user's hand is reported. Only the rows on the front half of the cylinder are built.
class Wheel {
public:
    Wheel(WheelRows& rows, QQuickItem* parent);
    ~Wheel();
    Wheel(const Wheel&) = delete;
    Wheel& operator=(const Wheel&) = delete;

    QQuickItem* item() const;
    void setShape(const WheelShape& shape);
    const WheelShape& shape() const { return shape_; }
    void setEnabled(bool enabled);

    // The row in the middle (nearest to it while turning).
    int selected() const;
    // The program's choice: shown at once unless the user is turning the wheel.
    void show(int index);
    // Turns to the row with the eased animation, reporting nothing (a date
    // the user left out of range goes back into it).
    void turnTo(int index);
    // The rows changed in number or content: lay out again, keeping the row.
    void rowsChanged();

    // Places the rows in a box of that size.
    void layout(Size size);

    // The user brought the wheel to rest on that row.
    std::function<void(int index)> onSettled;

private:
    void turnBy(int rows);
    void settleFrom(double projected, double velocity);
    double pixelsOf(int index) const;
    int indexAt(double pixels) const;
    void placeRows();
    void notified(const ScrollNotification& n);
    bool key(int key);
    void clicked(double y);
    int count() const { return rows_.rowCount(); }

    WheelRows& rows_;
    std::unique_ptr<ScrollViewItem> root_;
    QQuickItem* content_;
    ScrollPosition position_;
    WheelShape shape_;
    Size size_{};
    bool laidOut_ = false;
    int laidCount_ = -1;
    std::optional<int> pending_;    // the row the next layout puts in the middle
    std::optional<double> target_;  // the row a running turn heads for
    double wheelDelta_ = 0;         // turned by a wheel but not yet a whole row
    bool userTurning_ = false;      // the running movement is the user's: its rest is reported
    bool placing_ = false;
    std::unique_ptr<QObject> hand_;
    // Where the rows in view were drawn: their row along the wheel and their middle.
    struct PlacedRow {
        int64_t virtualRow;
        double y;
    };
    std::vector<PlacedRow> placed_;
};

}  // namespace zuna
