#pragma once

#include <QQuickItem>
#include <algorithm>
#include <chrono>
#include <vector>

#include "controls/scrolling/scroll_view_item.h"
#include "support/log_capture.h"
#include "ui/boxes/box_fixture.h"

namespace zuna::test {

// A window with a wheel picker in it, and the user's hand on its wheels.
class WheelFixture : public BoxFixture {
protected:
    // The picker's wheels in the window, left to right.
    std::vector<QRectF> wheels(int64_t id) const {
        std::vector<QRectF> found;
        for (QQuickItem* child : element(id)->item()->childItems())
            if (qobject_cast<ScrollViewItem*>(child))
                found.push_back(
                    child->mapRectToScene(QRectF(0, 0, child->width(), child->height())));
        std::sort(found.begin(), found.end(),
                  [](const QRectF& a, const QRectF& b) { return a.x() < b.x(); });
        return found;
    }
    // Notches of the mouse wheel over a point (positive turns to later rows), then time to come to
    // rest.
    void turn(QPointF at, double notches) {
        for (int i = 0; i < std::abs(int(notches)); ++i)
            wheel(*window, at, notches > 0 ? 1 : -1);
        rest();
    }
    void rest() {
        runFor(std::chrono::milliseconds(800));
        settle();
    }
    // A mouse drag that stops before it lets go, so that it lets go at rest
    // whatever the machine's speed (a drag that lets go moving glides on).
    void dragAndHold(QPointF from, QPointF to) {
        mouse(*window, QEvent::MouseButtonPress, from);
        for (int step = 1; step <= 6; ++step) {
            mouse(*window, QEvent::MouseMove, from + (to - from) * step / 6.0);
            runFor(std::chrono::milliseconds(16));
        }
        runFor(std::chrono::milliseconds(200));
        mouse(*window, QEvent::MouseMove, to);
        mouse(*window, QEvent::MouseButtonRelease, to);
    }
    // Properties the program sets, values of any kind.
    void set(int64_t id, const Map& props) {
        session().controlIndex().get(id)->update(props, true);
        settle();
    }
};

}  // namespace zuna::test
