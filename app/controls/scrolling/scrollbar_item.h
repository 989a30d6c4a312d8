#pragma once

#include <QColor>
#include "controls/paint/texture_bounds.h"
#include <QTimer>
#include <functional>

#include "scroll_position.h"
#include "scrollbar_config.h"
#include "utils/parsers/geometry.h"

namespace zuna {

namespace theme {
struct Theme;
}

// The scrollbar we draw over a scrollable, along one edge of its viewport:
// a thumb sized by the visible share of the content, over an optional track.
// An interactive bar takes the mouse: dragging the thumb scrolls, a press on
// the track pages towards the press.
class ScrollbarItem : public BoundedPaintedItem {
    Q_OBJECT
public:
    explicit ScrollbarItem(QQuickItem* parent = nullptr);

    struct Colors {
        QColor thumb, thumbHovered, thumbDragged, track, trackBorder;
    };
    void setStyle(const ScrollbarConfig& config, Axis axis, bool rtl, const Colors& colors);
    void setMetrics(Size viewport, const ScrollMetrics& metrics, bool reverse);
    // The content moved: a bar that shows only while scrolling shows now.
    void flash();

    // Where the user wants the scrollable to be.
    std::function<void(double pixels)> onScrollTo;

    bool thumbShown() const;
    QRectF thumbRect() const;  // in the bar's coordinates
    void paint(QPainter* painter) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    void place();
    void refresh();
    double along(QPointF p) const;
    double trackLength() const;
    double travel() const;  // how far the thumb can move

    ScrollbarConfig config_;
    Axis axis_ = Axis::Vertical;
    bool rtl_ = false;
    bool reverse_ = false;
    Colors colors_;
    Size viewport_{};
    ScrollMetrics metrics_;
    bool flashing_ = false;
    bool hovered_ = false;
    bool dragging_ = false;
    double dragStart_ = 0;
    double dragStartPixels_ = 0;
    QTimer fade_;
};

// The bar's colours: the theme's scrollbar theme over on-surface tints.
ScrollbarItem::Colors scrollbarColors(const theme::Theme* theme);

}  // namespace zuna
