#pragma once

#include <cstdint>
#include <functional>

#include "controls/paint/frame_ticker.h"
#include "controls/paint/texture_bounds.h"

namespace zuna {

// A painted indicator that can move: draws itself through its painter with
// the milliseconds it has been moving, once per frame while it moves and
// is shown.
class IndicatorItem final : public BoundedPaintedItem {
public:
    using Painter = std::function<void(QPainter& painter, const QRectF& bounds, int64_t ms)>;

    explicit IndicatorItem(QQuickItem* parent = nullptr);

    void setPainter(Painter painter);
    void setMoving(bool moving);
    bool moving() const { return ticker_.wanted(); }
    // Whether frames are coming now (moving and shown).
    bool ticking() const { return ticker_.ticking(); }

    void paint(QPainter* painter) override;

private:
    Painter painter_;
    FrameTicker ticker_;
};

}  // namespace zuna
