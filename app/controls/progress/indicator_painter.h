#pragma once

#include <QColor>
#include <QRectF>
#include <cstdint>
#include <optional>

#include "utils/parsers/geometry.h"

class QPainter;

namespace zuna {

// How a bar is drawn: its active part over its track, and, in the newer
// Material look, a gap between them and a dot at the track's end.
struct BarLook {
    QColor active, track, stop;
    double gap = 0;
    bool stopDot = false;
    double stopRadius = 2;
    BorderRadius radius{};  // of each part
    bool rtl = false;       // fills from the right
    friend bool operator==(const BarLook&, const BarLook&) = default;
};

// How a ring is drawn: its line `strokeWidth` wide centred on the circle
// inscribed in the box when strokeAlign is 0, inside it at -1, outside at 1.
struct RingLook {
    QColor active, track;
    double strokeWidth = 4;
    double strokeAlign = 0;
    double gap = 0;  // along the circle, between the arc and the track
    Qt::PenCapStyle cap = Qt::FlatCap;
    friend bool operator==(const RingLook&, const RingLook&) = default;
};

// A value fills that fraction; none draws the moving state of moment `ms`.
void paintBar(QPainter& painter, const QRectF& rect, const BarLook& look,
              std::optional<double> value, int64_t ms);
void paintRing(QPainter& painter, const QRectF& box, const RingLook& look,
               std::optional<double> value, int64_t ms);
// How far a ring's line reaches outside its box.
double ringOverhang(const RingLook& look);

// The iOS spinner around the box's centre: its ticks fade behind the
// brightest one, which moves on with time; a progress shows that fraction of
// the ticks, all bright and still.
void paintActivity(QPainter& painter, const QRectF& box, double radius, const QColor& color,
                   std::optional<double> progress, int64_t ms);

}  // namespace zuna
