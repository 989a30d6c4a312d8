/*
 * Drives a per-frame callback from a never-ending Qt animation, running it only while it is wanted
 * and its item and the item's window are both visible. The constructor wires the item's visibility
 * and window changes, and the window's own visibility, to refresh(), which setWanted() also calls.
 * refresh() starts, resumes or pauses the animation, so elapsed() is the animation's current time
 * and counts only time spent ticking.
 */
#include "frame_ticker.h"

#include <QAbstractAnimation>
#include <QQuickItem>
#include <QQuickWindow>

namespace zuna {

class FrameTicker::Animation final : public QAbstractAnimation {
public:
    explicit Animation(FrameTicker& ticker) : ticker_(ticker) {}
    int duration() const override { return -1; }  // runs until stopped

protected:
    // The frame's time is ignored; a callback that needs it reads elapsed().
    void updateCurrentTime(int) override { ticker_.onFrame_(); }

private:
    FrameTicker& ticker_;
};

FrameTicker::FrameTicker(QQuickItem& item, std::function<void()> onFrame)
    : item_(item), onFrame_(std::move(onFrame)), animation_(std::make_unique<Animation>(*this)) {
    // The item's "visible" is its effective visibility: an ancestor hidden
    // hides it too.
    connect(&item_, &QQuickItem::visibleChanged, this, &FrameTicker::refresh);
    connect(&item_, &QQuickItem::windowChanged, this, [this](QQuickWindow* window) {
        // UniqueConnection keeps a window the item returns to from being connected twice.
        if (window)
            connect(window, &QWindow::visibleChanged, this, &FrameTicker::refresh,
                    Qt::UniqueConnection);
        refresh();
    });
    if (QQuickWindow* window = item_.window()) {
        connect(window, &QWindow::visibleChanged, this, &FrameTicker::refresh);
    }
}

FrameTicker::~FrameTicker() {
    animation_->stop();
}

void FrameTicker::setWanted(bool wanted) {
    if (wanted == wanted_) return;
    wanted_ = wanted;
    refresh();
}

bool FrameTicker::ticking() const {
    return animation_->state() == QAbstractAnimation::Running;
}

qint64 FrameTicker::elapsed() const {
    return animation_->currentTime();
}

void FrameTicker::resetClock() {
    animation_->setCurrentTime(0);
}

void FrameTicker::refresh() {
    const bool shown = item_.isVisible() && item_.window() && item_.window()->isVisible();
    const bool run = wanted_ && shown;
    switch (animation_->state()) {
        case QAbstractAnimation::Stopped:
            if (run) animation_->start();
            break;
        case QAbstractAnimation::Paused:
            if (run) animation_->resume();
            break;
        case QAbstractAnimation::Running:
            // Paused rather than stopped, so the current time holds and resume() carries on from
            // it.
            if (!run) animation_->pause();
            break;
    }
}

}  // namespace zuna
