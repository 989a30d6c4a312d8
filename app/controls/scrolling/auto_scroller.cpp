#include "auto_scroller.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "scroll_position.h"

namespace zuna {
namespace {
// Within this distance of the end the view counts as at the end.
constexpr double kAtEndSlack = 40;
// Below this a change of position or extent is rounding, not movement.
constexpr double kEpsilon = 0.5;
}  // namespace

AutoScroller::AutoScroller(ScrollPosition& position) : position_(position) {}

AutoScroller::~AutoScroller() {
    *alive_ = false;
}

void AutoScroller::configure(bool on, const ImplicitAnimation& animation) {
    on_ = on;
    animation_ = animation;
}

void AutoScroller::built() {
    if (on_ && atEnd_) scheduleScrollToEnd();
}

void AutoScroller::positionChanged() {
    const ScrollMetrics& m = position_.metrics();
    if (m.pixels < lastPixels_ - kEpsilon) atEnd_ = false;
    if (m.maxScrollExtent - m.pixels <= kAtEndSlack) atEnd_ = true;
    lastPixels_ = m.pixels;
}

void AutoScroller::dimensionsChanged() {
    const double max = position_.metrics().maxScrollExtent;
    const bool grew = max > lastMaxExtent_ + kEpsilon;
    lastMaxExtent_ = max;
    if (on_ && grew && atEnd_) scheduleScrollToEnd();
}

void AutoScroller::scheduleScrollToEnd() {
    if (pending_) return;
    pending_ = true;
    // Queued behind the build owner's pass, so the new extent is known.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, alive = alive_] {
            if (*alive) scrollToEnd();
        },
        Qt::QueuedConnection);
}

void AutoScroller::scrollToEnd() {
    pending_ = false;
    if (!on_) return;
    position_.animateTo(position_.metrics().maxScrollExtent, animation_.duration.microseconds,
                        animation_.curve);
}

}  // namespace zuna
