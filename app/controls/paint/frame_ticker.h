#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QQuickItem;

namespace zuna {

// Calls back once per frame of the item's window while it is wanted and the
// item is shown. It is an animation of Qt's, which Qt Quick advances with the
// window's frames, so a moving indicator moves at the display's rate instead
// of a timer's. While the item is hidden (itself or an ancestor) or out of a
// window it pauses, and its clock stands still.
class FrameTicker final : public QObject {
public:
    FrameTicker(QQuickItem& item, std::function<void()> onFrame);
    ~FrameTicker() override;

    void setWanted(bool wanted);
    bool wanted() const { return wanted_; }
    // Whether frames are coming now.
    bool ticking() const;
    // Milliseconds of ticking since the clock was last reset.
    qint64 elapsed() const;
    void resetClock();

private:
    class Animation;
    void refresh();

    QQuickItem& item_;
    std::function<void()> onFrame_;
    std::unique_ptr<Animation> animation_;
    bool wanted_ = false;
};

}  // namespace zuna
