#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "utils/parsers/curves.h"

namespace zuna {

// What a scrollable reports to whoever listens to its scrolling.
enum class ScrollNotificationKind { Start, Update, End, User, Overscroll };
inline constexpr int kScrollNotificationKinds = 5;

// Forward: towards the start (the offset shrinks); reverse: towards the end.
enum class UserScrollDirection { Idle, Forward, Reverse };

struct ScrollMetrics {
    double pixels = 0;
    double minScrollExtent = 0;
    double maxScrollExtent = 0;
    double viewportDimension = 0;
};

struct ScrollNotification {
    ScrollNotificationKind kind = ScrollNotificationKind::Update;
    ScrollMetrics metrics;
    double scrollDelta = 0;                                     // Update
    UserScrollDirection direction = UserScrollDirection::Idle;  // User
    double overscroll = 0;                                      // Overscroll
    double velocity = 0;                                        // Overscroll
};

// The offset of one scrollable along its axis and the range its last layout
// gave it. Jumps, animations and the user's wheel move it, each reported as
// the sequence of notifications a scroll listener expects: start, updates,
// end (and the user's direction around a wheel step).
class ScrollPosition {
public:
    ScrollPosition();
    ~ScrollPosition();
    ScrollPosition(const ScrollPosition&) = delete;
    ScrollPosition& operator=(const ScrollPosition&) = delete;

    double pixels() const { return metrics_.pixels; }
    const ScrollMetrics& metrics() const { return metrics_; }
    bool hasDimensions() const { return hasDimensions_; }
    bool isAnimating() const { return animation_ && animation_->isActive(); }

    // The layout's answer. An offset beyond the new range is pulled back
    // into it (reported as an update).
    void applyDimensions(double viewportDimension, double maxScrollExtent);
    // Moves by a layout's correction without telling anyone: what is on
    // screen stays where it is.
    void correctBy(double delta);

    void jumpTo(double pixels);
    // Below one millisecond this is a jump.
    void animateTo(double pixels, int64_t durationUs, Curve curve);
    // A wheel step by the user; at an edge it is an overscroll instead.
    // False when the offset did not move, so that the step can go on to an
    // enclosing scrollable.
    bool scrollByUser(double delta);
    // The user's drag: a start, moves by the finger's delta along the axis
    // (positive towards the end), then the release, whose velocity (pixels
    // per second towards the end) flings the content on until it slows down.
    void beginDrag();
    void dragBy(double delta);
    void endDrag(double velocity);
    // A release that settles the content at an offset of the caller's
    // choosing (a page), still as the end of the same drag.
    void endDragAt(double pixels, int64_t durationUs, Curve curve);
    bool isDragging() const { return dragging_; }
    void stop();

    // Every change of the offset, however it came about.
    std::function<void()> onChanged;
    std::function<void(const ScrollNotification&)> onNotification;

private:
    void notify(ScrollNotification notification);
    void notify(ScrollNotificationKind kind);
    // Where the user's delta takes the offset; nothing, after reporting an
    // overscroll, when it cannot move.
    std::optional<double> userTarget(double delta);
    // A move in one step: start, one update of delta, end.
    void notifyJump(double delta);
    void setDirection(UserScrollDirection direction);
    // Sets the offset within the range; answers the change.
    double setPixels(double pixels);
    void startAnimation(double pixels, int64_t durationUs, Curve curve, bool announce);
    void tick();
    void finishAnimation();

    ScrollMetrics metrics_;
    bool hasDimensions_ = false;
    UserScrollDirection direction_ = UserScrollDirection::Idle;
    bool dragging_ = false;
    bool flinging_ = false;

    std::unique_ptr<QTimer> animation_;  // made by the first animation
    QElapsedTimer clock_;
    double from_ = 0, to_ = 0;
    int64_t durationUs_ = 0;
    Curve curve_ = Curve::Ease;
};

}  // namespace zuna
