#pragma once

#include <QElapsedTimer>
#include <QQuickItem>
#include <functional>

#include "utils/parsers/animation.h"

class QVariantAnimation;

namespace zuna {

// The moving part of a sheet along the window's foot: it slides up into
// its resting place when shown and down out of the window when closed, and
// while draggable follows the pointer down. Let go past half its height,
// or flung down, it asks to be dismissed; otherwise it springs back.
class SheetPanel final : public QQuickItem {
public:
    struct Motion {
        Curve curve = Curve::EaseOutCubic, reverseCurve = Curve::EaseInCubic;
        int inMs = 250, outMs = 200;
    };

    explicit SheetPanel(QQuickItem* parent);
    ~SheetPanel() override;

    // Where it rests, its top at y; the slide or drag under way is kept.
    void setRest(double x, double y);
    void setMotion(const Motion& motion) { motion_ = motion; }
    const Motion& motion() const { return motion_; }
    void setDraggable(bool draggable) { draggable_ = draggable; }
    // Nothing painted behind the content: a press that reaches the panel
    // itself is a press beside the content, as on the barrier.
    void setSeeThrough(bool seeThrough) { seeThrough_ = seeThrough; }
    void slideIn();
    void slideOut();
    // How far below its resting place it is now.
    double drop() const { return drop_; }

    // A drag down let go far or fast enough.
    std::function<void()> onDragDismiss;
    // A press on a see-through panel that nothing inside took.
    std::function<void()> onBarePress;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseUngrabEvent() override;

private:
    void setDrop(double drop);
    void animateTo(double drop, int ms, Curve curve);
    void settleDrag(double velocity);

    QVariantAnimation* slide_;
    Motion motion_;
    double restY_ = 0;
    double drop_ = 0;
    double from_ = 0, to_ = 0;
    Curve curve_ = Curve::Linear;
    bool draggable_ = false;
    bool seeThrough_ = false;
    bool dragging_ = false;
    double grabY_ = 0, grabDrop_ = 0;
    double lastY_ = 0, velocity_ = 0;
    QElapsedTimer lastMove_;
};

}  // namespace zuna
