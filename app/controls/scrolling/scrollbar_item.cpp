/*
 * Paints a scrollbar strip along one edge of its parent viewport and turns mouse input on it into
 * target offsets. setStyle and setMetrics store the configuration and the position's metrics, then
 * re-place and repaint the bar. The thumb shows while it is configured always visible, or while it
 * is flashing, hovered or dragged, and a single-shot timer ends a flash. Thumb drags and track
 * presses report the wanted offset through onScrollTo and leave the scrolling itself to the owner.
 */
#include "scrollbar_item.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "controls/paint/qt_types.h"
#include "utils/theme/component_themes.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {
// Keeps the thumb over very long content large enough to grab.
constexpr double kMinThumbLength = 18;
constexpr int kShowAfterScrollMs = 600;
// Share of the viewport a press on the track pages by.
constexpr double kTrackPage = 0.8;
}  // namespace

ScrollbarItem::ScrollbarItem(QQuickItem* parent) : BoundedPaintedItem(parent) {
    setAntialiasing(true);
    fade_.setSingleShot(true);
    fade_.setInterval(kShowAfterScrollMs);
    // Each flash restarts this single-shot timer, so the thumb stays until one interval after the
    // last movement.
    connect(&fade_, &QTimer::timeout, this, [this] {
        flashing_ = false;
        refresh();
    });
}

void ScrollbarItem::setStyle(const ScrollbarConfig& config, Axis axis, bool rtl,
                             const Colors& colors) {
    config_ = config;
    axis_ = axis;
    rtl_ = rtl;
    colors_ = colors;
    // Hover is tracked only for a bar that can be used and has a thickness.
    setAcceptHoverEvents(config.interactive && config.thickness > 0);
    place();
    refresh();
}

void ScrollbarItem::setMetrics(Size viewport, const ScrollMetrics& metrics, bool reverse) {
    viewport_ = viewport;
    metrics_ = metrics;
    reverse_ = reverse;
    place();
    refresh();
}

void ScrollbarItem::flash() {
    // A bar that is always shown needs no fade.
    if (config_.thumbVisibility) return;
    flashing_ = true;
    fade_.start();
    refresh();
}

void ScrollbarItem::place() {
    const double t = config_.thickness;
    // By default a vertical bar sits on the right, or on the left in right-to-left layouts, and a
    // horizontal bar sits at the bottom.
    const auto edge = config_.orientation.value_or(
        axis_ == Axis::Horizontal
            ? ScrollbarOrientation::Bottom
            : (rtl_ ? ScrollbarOrientation::Left : ScrollbarOrientation::Right));
    const double w = viewport_.width, h = viewport_.height;
    QRectF strip;
    switch (edge) {
        case ScrollbarOrientation::Left:
            strip = QRectF(0, 0, t, h);
            break;
        case ScrollbarOrientation::Right:
            strip = QRectF(w - t, 0, t, h);
            break;
        case ScrollbarOrientation::Top:
            strip = QRectF(0, 0, w, t);
            break;
        case ScrollbarOrientation::Bottom:
            strip = QRectF(0, h - t, w, t);
            break;
    }
    // The strip is in the parent viewport's coordinates: a 300×400 viewport with thickness 8 on
    // the right gives x 292, y 0, size 8×400.
    setPosition(strip.topLeft());
    setSize(strip.size());
}

void ScrollbarItem::refresh() {
    const bool shown = thumbShown();
    // Buttons are refused while the thumb is hidden or the bar is not interactive, so presses fall
    // through to the content.
    setAcceptedMouseButtons(shown && config_.interactive ? Qt::LeftButton : Qt::NoButton);
    update();
}

bool ScrollbarItem::thumbShown() const {
    // Without thickness or anything to scroll, the thumb is hidden whatever the other flags say.
    if (config_.thickness <= 0 || metrics_.maxScrollExtent <= 0) return false;
    return config_.thumbVisibility || flashing_ || hovered_ || dragging_;
}

double ScrollbarItem::trackLength() const {
    return axis_ == Axis::Horizontal ? width() : height();
}

double ScrollbarItem::travel() const {
    return trackLength() - (axis_ == Axis::Horizontal ? thumbRect().width() : thumbRect().height());
}

double ScrollbarItem::along(QPointF p) const {
    return axis_ == Axis::Horizontal ? p.x() : p.y();
}

QRectF ScrollbarItem::thumbRect() const {
    const double track = trackLength();
    const double content = metrics_.viewportDimension + metrics_.maxScrollExtent;
    // Thumb length follows the visible share of the content. Example: track 400, viewport 400 and
    // max extent 1200 give share 0.25 and length 100; pixels 600 with min 0 gives fraction 0.5 and
    // start 150.
    const double share = content > 0 ? metrics_.viewportDimension / content : 1;
    const double length = std::min(track, std::max(kMinThumbLength, track * share));
    const double range = metrics_.maxScrollExtent - metrics_.minScrollExtent;
    // The clamp keeps an overscrolled offset from moving the thumb off the track.
    double fraction =
        range > 0 ? std::clamp((metrics_.pixels - metrics_.minScrollExtent) / range, 0.0, 1.0) : 0;
    // A reversed scrollable starts at its far end.
    if (reverse_) fraction = 1 - fraction;
    const double start = (track - length) * fraction;
    return axis_ == Axis::Horizontal ? QRectF(start, 0, length, height())
                                     : QRectF(0, start, width(), length);
}

void ScrollbarItem::paint(QPainter* painter) {
    if (!thumbShown()) return;
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = boundingRect();
    // The track fills the whole bar, under the thumb.
    if (config_.trackVisibility) {
        painter->setPen(QPen(colors_.trackBorder, 1));
        painter->setBrush(colors_.track);
        painter->drawRect(bounds);
    }
    painter->setPen(Qt::NoPen);
    // Dragged takes precedence over hovered.
    painter->setBrush(dragging_  ? colors_.thumbDragged
                      : hovered_ ? colors_.thumbHovered
                                 : colors_.thumb);
    painter->drawRoundedRect(thumbRect(), config_.radius, config_.radius);
}

void ScrollbarItem::mousePressEvent(QMouseEvent* event) {
    if (!thumbShown() || !config_.interactive) {
        event->ignore();
        return;
    }
    const double at = along(event->position());
    const QRectF thumb = thumbRect();
    const double thumbStart = axis_ == Axis::Horizontal ? thumb.left() : thumb.top();
    const double thumbEnd = axis_ == Axis::Horizontal ? thumb.right() : thumb.bottom();
    // A press on the thumb starts a drag from the current offset; a press anywhere else pages by
    // 80% of the viewport, so a 500-long viewport moves by 400.
    if (at >= thumbStart && at <= thumbEnd) {
        dragging_ = true;
        dragStart_ = at;
        dragStartPixels_ = metrics_.pixels;
        update();
    } else if (onScrollTo) {
        // In a reversed scrollable the thumb runs backwards, so a press past its end pages towards
        // the start.
        const bool towardsEnd = (at > thumbEnd) != reverse_;
        const double page = metrics_.viewportDimension * kTrackPage;
        onScrollTo(metrics_.pixels + (towardsEnd ? page : -page));
    }
    // The press is accepted even when it only pages, so this item keeps the mouse until release.
    event->accept();
}

void ScrollbarItem::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_ || !onScrollTo) return;
    const double moved = along(event->position()) - dragStart_;
    const double room = travel();
    // A thumb that fills the whole track has no travel, so the move is dropped rather than divided
    // by zero.
    if (room <= 0) return;
    // The offset is recomputed from the drag's start rather than summed per move. Example: range
    // 1200 and travel 300 give 4 pixels per pixel, so moving 30 gives the start offset + 120.
    const double perPixel = (metrics_.maxScrollExtent - metrics_.minScrollExtent) / room;
    onScrollTo(dragStartPixels_ + (reverse_ ? -moved : moved) * perPixel);
}

void ScrollbarItem::mouseReleaseEvent(QMouseEvent*) {
    // A release and a lost grab end the drag the same way.
    mouseUngrabEvent();
}

void ScrollbarItem::mouseUngrabEvent() {
    if (!dragging_) return;
    dragging_ = false;
    // Ending a drag flashes, so the thumb fades after the interval rather than at once.
    flash();
    refresh();
}

void ScrollbarItem::hoverEnterEvent(QHoverEvent*) {
    hovered_ = true;
    refresh();
}

void ScrollbarItem::hoverLeaveEvent(QHoverEvent*) {
    hovered_ = false;
    // Leaving also flashes, so the thumb lingers for the fade interval.
    flash();
    refresh();
}

ScrollbarItem::Colors scrollbarColors(const theme::Theme* theme) {
    const Color onSurface =
        theme ? theme->scheme(ColorRole::OnSurface) : Color::fromArgb(0xff1d1b20);
    // The defaults tint on-surface with rising alpha for thumb, hovered and dragged, then fainter
    // ones for track and track border.
    ScrollbarItem::Colors colors{
        toQColor(onSurface.withAlpha(0.3)), toQColor(onSurface.withAlpha(0.5)),
        toQColor(onSurface.withAlpha(0.6)), toQColor(onSurface.withAlpha(0.05)),
        toQColor(onSurface.withAlpha(0.1))};
    // Each theme colour replaces its default only where it resolves for that state.
    if (!theme || !theme->components) return colors;
    const auto& own = theme->components->scrollbar;
    if (own.thumbColor) {
        if (auto c = own.thumbColor->resolve({})) colors.thumb = toQColor(*c);
        if (auto c = own.thumbColor->resolve({WidgetState::Hovered}))
            colors.thumbHovered = toQColor(*c);
        if (auto c = own.thumbColor->resolve({WidgetState::Dragged}))
            colors.thumbDragged = toQColor(*c);
    }
    if (own.trackColor) {
        if (auto c = own.trackColor->resolve({})) colors.track = toQColor(*c);
    }
    if (own.trackBorderColor) {
        if (auto c = own.trackBorderColor->resolve({})) colors.trackBorder = toQColor(*c);
    }
    return colors;
}


}  // namespace zuna
