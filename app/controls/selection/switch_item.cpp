/*
 * Paints a switch's rounded track, the mark on its empty side, and a round thumb whose place along
 * the track follows position_, a value from 0 to 1. setOn decides whether the thumb jumps or
 * slides: the first call places it at once, and later changes run slide_, whose valueChanged
 * handler writes position_ and repaints. setLook and setThumbImage repaint only when their input
 * differs. paint draws track, mark, shadow, thumb, glyph and image in that order, so each lies
 * over the one before.
 */
#include "switch_item.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "controls/display/icon_fonts.h"
#include "controls/paint/qt_types.h"

namespace zuna {

SwitchItem::SwitchItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    slide_.setDuration(150);
    slide_.setEasingCurve(QEasingCurve::OutCubic);
    // The animation holds no switch state of its own: each tick copies its value into position_
    // and asks for a repaint, so paint draws the current frame.
    QObject::connect(&slide_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        position_ = v.toDouble();
        update();
    });
}

void SwitchItem::setLook(const Look& look) {
    if (look == look_) return;
    look_ = look;
    update();
}

void SwitchItem::setThumbImage(const QImage& image) {
    // Copies of one QImage share a cacheKey, so setting the same picture again skips the repaint.
    if (image.cacheKey() == thumbImage_.cacheKey()) return;
    thumbImage_ = image;
    update();
}

void SwitchItem::setOn(bool on) {
    // Before the first call shown_ is false, so even an off value gets past this check and is
    // placed.
    if (shown_ && on == on_) return;
    on_ = on;
    const double target = on ? 1 : 0;
    if (!shown_) {
        shown_ = true;
        position_ = target;
        update();
        return;
    }
    // Starting from position_ rather than 0 or 1 lets a change made mid-slide turn back from where
    // the thumb is, e.g. turning off at 0.4 slides from 0.4 to 0 over the full 150 ms.
    slide_.stop();
    slide_.setStartValue(position_);
    slide_.setEndValue(target);
    slide_.start();
}

// The on and off marks sit in the middle of the half the thumb has left.
void SwitchItem::paintMarks(QPainter* painter) {
    const double w = width(), h = height();
    const Color& mark = on_ ? look_.onMark : look_.offMark;
    if (mark.a <= 0) return;
    // For a 52 by 32 track, (w - h) / 4 is 5: on puts the bar at x 21, halfway between the left
    // end's centre (16) and the middle (26); off puts the ring at x 31.
    const double x = on_ ? h / 2 + (w - h) / 4 : w - h / 2 - (w - h) / 4;
    const double size = h * 0.35;
    painter->setBrush(Qt::NoBrush);
    // The stroke scales with the height (about 2.7 for 32) but never drops below 1 pixel.
    painter->setPen(QPen(toQColor(mark), std::max(1.0, h / 12)));
    if (on_) painter->drawLine(QPointF(x, h / 2 - size / 2), QPointF(x, h / 2 + size / 2));
    else painter->drawEllipse(QPointF(x, h / 2), size / 2, size / 2);
}

void SwitchItem::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    const double w = width(), h = height();
    const double radius = h / 2;
    const double outline = look_.trackOutlineWidth;
    painter->setBrush(toQColor(look_.track));
    if (outline > 0 && look_.trackOutline.a > 0) {
        painter->setPen(QPen(toQColor(look_.trackOutline), outline));
        // Qt centres a stroke on its path, so insetting by half the pen width keeps the outline
        // inside the item; the corner radius shrinks by the same amount so the ends stay round.
        const QRectF inner(outline / 2, outline / 2, w - outline, h - outline);
        painter->drawRoundedRect(inner, radius - outline / 2, radius - outline / 2);
    } else {
        painter->setPen(Qt::NoPen);
        painter->drawRoundedRect(QRectF(0, 0, w, h), radius, radius);
    }
    paintMarks(painter);
    // The thumb's centre runs from one end's middle to the other's.
    const double d = std::min(look_.thumbDiameter, h);
    // For a 52 by 32 track the centre is at x 16 at position 0, 26 at 0.5 and 36 at 1.
    const QPointF centre(radius + (w - 2 * radius) * position_, h / 2);
    painter->setPen(Qt::NoPen);
    if (look_.thumbShadow.a > 0) {
        // A half-strength disc 1.5 pixels lower and a full one at the centre, each 0.5 wider than
        // the thumb, leave a rim and a drop around it.
        painter->setBrush(toQColor(look_.thumbShadow.withAlpha(look_.thumbShadow.a / 2)));
        painter->drawEllipse(centre + QPointF(0, 1.5), d / 2 + 0.5, d / 2 + 0.5);
        painter->setBrush(toQColor(look_.thumbShadow));
        painter->drawEllipse(centre, d / 2 + 0.5, d / 2 + 0.5);
    }
    painter->setBrush(toQColor(look_.thumb));
    painter->drawEllipse(centre, d / 2, d / 2);
    if (look_.thumbIcon) {
        // The icon fonts are registered before the glyph's family is looked up.
        registerIconFonts();
        const char32_t codePoint = look_.thumbIcon->codePoint;
        QFont font(QString::fromStdString(look_.thumbIcon->fontFamily));
        font.setPixelSize(16);
        // Without font merging Qt cannot draw the code point from some other font, so a family
        // lacking the glyph shows nothing in its place.
        font.setStyleStrategy(QFont::NoFontMerging);
        painter->setFont(font);
        painter->setPen(toQColor(look_.thumbIconColor));
        painter->drawText(QRectF(centre.x() - d / 2, centre.y() - d / 2, d, d), Qt::AlignCenter,
                          QString::fromUcs4(&codePoint, 1));
    }
    if (thumbImage_.isNull()) return;
    QPainterPath disc;
    disc.addEllipse(centre, d / 2, d / 2);
    // save and restore keep the disc clip from reaching anything painted later.
    painter->save();
    painter->setClipPath(disc);
    painter->drawImage(QRectF(centre.x() - d / 2, centre.y() - d / 2, d, d), thumbImage_);
    painter->restore();
}

}  // namespace zuna
