#pragma once

#include <QQuickItem>
#include <functional>

namespace zuna {

// The viewport of a scrollable: holds the content (and the scrollbar above
// it) and turns mouse-wheel steps into scroll deltas along the axis. A step
// the scrollable cannot use goes on to whatever lies below, such as an
// enclosing scrollable.
class ScrollViewItem : public QQuickItem {
    Q_OBJECT
public:
    explicit ScrollViewItem(QQuickItem* parent = nullptr);

    // Answers whether the delta (logical pixels, positive towards the end
    // of the content) moved anything; unset, the item takes no wheel.
    std::function<bool(double delta)> onWheel;
    void setHorizontal(bool horizontal) { horizontal_ = horizontal; }

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    bool horizontal_ = false;
};

}  // namespace zuna
