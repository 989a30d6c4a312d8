#pragma once

// The one place where our plain value types become Qt's.

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <string_view>

#include "utils/parsers/color.h"
#include "utils/parsers/geometry.h"

namespace zuna {

// The largest font size asked of Qt, in pixels: a glyph larger than any
// texture the window can show shows nothing more.
inline constexpr int kLargestFontPixels = 16384;

struct TextStyle;
enum class MouseCursor;

inline QColor toQColor(const Color& c) {
    return QColor::fromRgbF(float(c.r), float(c.g), float(c.b), float(c.a));
}

// A point of a box given as an alignment (-1..1 on each axis).
inline QPointF alignedPoint(const QRectF& rect, const Alignment& a) {
    return {rect.center().x() + a.x * rect.width() / 2, rect.center().y() + a.y * rect.height() / 2};
}

Qt::CursorShape toQtCursor(MouseCursor cursor);

// No installed font has a name this long; a longer one (a program's
// megabyte of text) would have the font matcher compare it against every
// font for each text that uses it, and is ignored.
inline constexpr size_t kLongestFontFamilyName = 256;
bool isFontFamilyName(std::string_view name);

// The font a text style asks for; unset fields keep the base font's.
QFont toQFont(const TextStyle& style, QFont base = QFont());

}  // namespace zuna
