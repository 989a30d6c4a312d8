#include "icon_item.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "controls/paint/qt_types.h"
#include "icon_fonts.h"
#include "utils/parsers/numbers.h"

namespace zuna {

IconItem::IconItem(QQuickItem* parent) : BoundedPaintedItem(parent) {
    registerIconFonts();
    setAntialiasing(true);
}

void IconItem::setLook(const Look& look) {
    if (look == look_) return;
    look_ = look;
    update();
}

namespace {

// A soft shadow from a few translucent copies around the offset; enough for
// the small blur radii icons use.
void paintGlyphShadow(QPainter& p, const QRectF& box, const QString& glyph,
                      const BoxShadow& shadow) {
    const double blur = std::max(0.0, shadow.blurRadius);
    // Clamped before the conversion: a huge blur would overflow an int.
    const int rings = blur <= 0 ? 0 : int(std::clamp(blur / 2, 1.0, 4.0));
    QColor color = toQColor(shadow.color);
    const double alpha = color.alphaF();
    const int copies = 1 + rings * 4;
    color.setAlphaF(float(alpha / std::max(1, copies / 2)));
    p.setPen(color);
    const QPointF offset(shadow.offset.x, shadow.offset.y);
    p.drawText(box.translated(offset), Qt::AlignCenter, glyph);
    for (int r = 1; r <= rings; ++r) {
        const double d = blur * r / (rings * 2.0);
        for (const QPointF& step : {QPointF(d, 0), QPointF(-d, 0), QPointF(0, d), QPointF(0, -d)}) {
            p.drawText(box.translated(offset + step), Qt::AlignCenter, glyph);
        }
    }
}

}  // namespace

void IconItem::paint(QPainter* painter) {
    if (!look_.glyph || look_.size <= 0) return;
    const char32_t codePoint = look_.glyph->codePoint;
    const QString glyph = QString::fromUcs4(&codePoint, 1);
    QFont font(QString::fromStdString(look_.glyph->fontFamily));
    font.setPixelSize(roundedInt(look_.size, 1, kLargestFontPixels));
    // A glyph the family lacks must not be drawn from some other font.
    font.setStyleStrategy(QFont::NoFontMerging);
    painter->setFont(font);
    const QRectF box(0, 0, width(), height());
    if (look_.mirrored) {
        painter->translate(box.width(), 0);
        painter->scale(-1, 1);
    }
    for (const BoxShadow& shadow : look_.shadows)
        paintGlyphShadow(*painter, box, glyph, shadow);
    painter->setPen(look_.color);
    painter->drawText(box, Qt::AlignCenter, glyph);
}

}  // namespace zuna
