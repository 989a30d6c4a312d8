#pragma once

#include <QObject>

class QQuickItem;

namespace zuna {

// Scrolls what a drawer or a rail holds with the mouse wheel when it is
// taller than the control: the content item moves up by the offset, which
// stays between 0 and the overflow.
class WheelScroll final : public QObject {
public:
    // Listens to the wheel over `view`, moves `content`.
    WheelScroll(QQuickItem* view, QQuickItem* content);
    ~WheelScroll() override;

    // After a layout: how tall the content and the view are. Off, the
    // content stays at the top.
    void setExtent(double content, double view, bool on = true);
    double offset() const { return offset_; }
    // Scrolls the least that shows content from top to bottom.
    void reveal(double top, double bottom);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();

    QQuickItem* view_;
    QQuickItem* content_;
    double offset_ = 0;
    double overflow_ = 0;
};

}  // namespace zuna
