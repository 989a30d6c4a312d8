/*
 * Paints a BoxDecoration with QPainter in a fixed order of layers: shadows, then the colour fill,
 * a gradient over it, the image, and the border last. Every layer uses the shape that
 * decorationShape derives from the circle flag or the corner radii. Gradients place their points
 * by the spec's alignments within the rect, and sweeps are converted to Qt's counter-clockwise
 * conical gradient. decorationOverhang reports how far shadows and outside strokes reach past the
 * rect, so that the caller can size its item before painting.
 */
#include "box_painter.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "box_outline.h"
#include "decoration_image.h"
#include "qt_types.h"

namespace zuna {
namespace {

bool hasRadius(const BorderRadius& r) {
    // A box counts as rounded when any corner has a positive horizontal radius; the vertical radii
    // are not consulted.
    return r.topLeft.x > 0 || r.topRight.x > 0 || r.bottomLeft.x > 0 || r.bottomRight.x > 0;
}

QGradient::Spread spreadOf(TileMode mode) {
    switch (mode) {
        case TileMode::Repeated: return QGradient::RepeatSpread;
        case TileMode::Mirror: return QGradient::ReflectSpread;
        default: return QGradient::PadSpread;
    }
}

void setStops(QGradient& g, const Gradient& spec) {
    const size_t n = spec.colors.size();
    for (size_t i = 0; i < n; ++i) {
        // Missing stops are spread evenly: three colours with no stops land at 0, 0.5 and 1, and a
        // single colour sits at 0. Given stops outside 0..1 are clamped into it.
        const double stop = i < spec.stops.size() ? spec.stops[i] : (n == 1 ? 0.0 : double(i) / double(n - 1));
        g.setColorAt(std::clamp(stop, 0.0, 1.0), toQColor(spec.colors[i]));
    }
    g.setSpread(spreadOf(spec.tileMode));
}

QBrush gradientBrush(const QRectF& rect, const Gradient& spec) {
    const double shortest = std::min(rect.width(), rect.height());
    switch (spec.kind) {
        case Gradient::Kind::Linear: {
            QLinearGradient g(alignedPoint(rect, spec.begin), alignedPoint(rect, spec.end));
            setStops(g, spec);
            return g;
        }
        case Gradient::Kind::Radial: {
            const QPointF c = alignedPoint(rect, spec.center);
            const QPointF f = spec.focal ? alignedPoint(rect, *spec.focal) : c;
            // Radii are fractions of the shortest side; far beyond the box they
            // only overflow the painter's arithmetic.
            constexpr double kLargestRadius = 1e4;
            // Both radii are fractions of the shorter side: a radius of 0.5 in a 200×100 box gives
            // 50.
            QRadialGradient g(c, std::min(spec.radius, kLargestRadius) * shortest, f,
                              std::min(spec.focalRadius, kLargestRadius) * shortest);
            setStops(g, spec);
            return g;
        }
        case Gradient::Kind::Sweep: {
            // Qt sweeps counter-clockwise from 3 o'clock; ours clockwise.
            // Only where the start lies on the circle matters, so a huge angle
            // is taken as the same angle within one turn.
            const double start = std::remainder(spec.startAngle, 2 * std::numbers::pi);
            // The start is negated and converted to degrees because Qt's angle runs
            // counter-clockwise.
            QConicalGradient g(alignedPoint(rect, spec.center), -start * 180 / std::numbers::pi);
            QGradientStops stops;
            const size_t n = spec.colors.size();
            // Finite angles may still span more than a double holds.
            const double span = std::isfinite(spec.endAngle - spec.startAngle)
                                    ? (spec.endAngle - spec.startAngle) / (2 * std::numbers::pi)
                                    : 1.0;
            // The span is in turns, so a half-circle sweep gives 0.5. When the angle difference
            // overflows to infinity, the span falls back to one full turn.
            for (size_t i = 0; i < n; ++i) {
                const double t = i < spec.stops.size() ? spec.stops[i] : (n == 1 ? 0.0 : double(i) / double(n - 1));
                // Each colour goes to 1 − t·span of Qt's counter-clockwise turn, so that the
                // colours run clockwise. For a full turn, t = 0.25 lands at 0.75; positions that
                // are not finite collapse to 0.
                const double at = 1.0 - t * span;
                stops.append({std::isfinite(at) ? std::clamp(at, 0.0, 1.0) : 0.0, toQColor(spec.colors[i])});
            }
            // The mirrored positions come out descending, and Qt expects its stops in ascending
            // order.
            std::reverse(stops.begin(), stops.end());
            g.setStops(stops);
            return g;
        }
    }
    // A kind outside the switch yields a default brush, which paints nothing.
    return {};
}

void paintShadow(QPainter& p, const QPainterPath& shape, const BoxShadow& s) {
    // A soft edge from stacked translucent copies: cheap, and close to a
    // Gaussian for the small radii that elevation uses.
    const QPainterPath base = shape.translated(s.offset.x, s.offset.y);
    const double blur = std::max(0.0, s.blurRadius);
    // Example: blur 6 gives int(4) = 4 copies. No blur gives a single copy grown by the spread
    // alone.
    const int steps = blur <= 0 ? 1 : std::clamp(int(blur / 1.5), 2, 12);
    QColor color = toQColor(s.color);
    const double alpha = color.alphaF();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < steps; ++i) {
        // grow runs from spread + blur/2 down in equal steps. With blur 6 and 4 steps it takes
        // spread + 3, + 1.5, + 0 and − 1.5.
        const double grow = s.spreadRadius + blur * (double(steps - i) / steps - 0.5);
        QPainterPathStroker stroker;
        // The stroke is centred on the path, so a width of twice |grow| moves the edge by grow on
        // each side.
        stroker.setWidth(std::abs(grow) * 2);
        stroker.setJoinStyle(Qt::RoundJoin);
        QPainterPath path = base;
        if (grow > 0) path = base.united(stroker.createStroke(base));
        else if (grow < 0) path = base.subtracted(stroker.createStroke(base));
        // Each copy adds alpha/steps, so the middle, covered by every copy, is darkest, and the
        // edge fades out.
        color.setAlphaF(float(alpha / steps));
        p.setBrush(color);
        p.drawPath(path);
    }
}

void paintBorder(QPainter& p, const QRectF& rect, const BoxDecoration& d) {
    const Border& b = *d.border;
    // Only four equal sides take the single-stroke path; any difference falls through to the
    // per-side bands below.
    const bool uniform = b.top == b.right && b.top == b.bottom && b.top == b.left;
    if (uniform) {
        const BorderSide& s = b.top;
        if (s.style == BorderStyle::None || s.width <= 0) return;
        // The pen is centred on its line: move the line half a width inwards
        // for a stroke inside the edge (-1), outwards for one outside (1).
        const double shift = s.width / 2 * (-s.strokeAlign);
        // Example: width 4 and strokeAlign −1 give shift 2, so the line moves 2 inwards and the
        // 4-wide pen covers exactly the inner 4 units. strokeAlign 0 leaves the line on the edge.
        QRectF line = rect.adjusted(shift, shift, -shift, -shift);
        QPainterPath path;
        if (d.shape == BoxShape::Circle) {
            path.addEllipse(line);
        } else if (d.borderRadius && hasRadius(*d.borderRadius)) {
            BorderRadius r = *d.borderRadius;
            // The radii shrink by the same shift, so the stroke's curve stays concentric with the
            // box. A negative shift, for an outside stroke, grows them.
            for (Radius* c : {&r.topLeft, &r.topRight, &r.bottomLeft, &r.bottomRight}) {
                c->x = std::max(0.0, c->x - shift);
                c->y = std::max(0.0, c->y - shift);
            }
            path = roundedBoxPath(line, r);
        } else {
            path.addRect(line);
        }
        p.setBrush(Qt::NoBrush);
        // Flat caps and miter joins keep the corners of square boxes sharp.
        p.setPen(QPen(toQColor(s.color), s.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawPath(path);
        return;
    }
    // Sides of different widths or colours: each side is a band inside the box.
    p.setPen(Qt::NoPen);
    // The bands take no account of strokeAlign, radii or the circle shape. Where they meet at the
    // corners, the left and right bands, painted last, cover the top and bottom ones.
    auto band = [&](const BorderSide& s, QRectF r) {
        if (s.style == BorderStyle::None || s.width <= 0) return;
        p.setBrush(toQColor(s.color));
        p.drawRect(r);
    };
    band(b.top, QRectF(rect.left(), rect.top(), rect.width(), b.top.width));
    band(b.bottom, QRectF(rect.left(), rect.bottom() - b.bottom.width, rect.width(), b.bottom.width));
    band(b.left, QRectF(rect.left(), rect.top(), b.left.width, rect.height()));
    band(b.right, QRectF(rect.right() - b.right.width, rect.top(), b.right.width, rect.height()));
}

}  // namespace

// Starts where the top-left arc ends and goes clockwise on screen. Each arcTo sweeps −90° over an
// ellipse twice the scaled radius across; scaling by cornerScale keeps opposite arcs from
// crossing.
QPainterPath roundedBoxPath(const QRectF& rect, const BorderRadius& radius) {
    QPainterPath path;
    if (!hasRadius(radius)) {
        path.addRect(rect);
        return path;
    }
    const double scale = cornerScale(rect, radius);
    const auto tl = radius.topLeft, tr = radius.topRight, bl = radius.bottomLeft, br = radius.bottomRight;
    const double l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
    path.moveTo(l + tl.x * scale, t);
    path.lineTo(r - tr.x * scale, t);
    path.arcTo(QRectF(r - 2 * tr.x * scale, t, 2 * tr.x * scale, 2 * tr.y * scale), 90, -90);
    path.lineTo(r, b - br.y * scale);
    path.arcTo(QRectF(r - 2 * br.x * scale, b - 2 * br.y * scale, 2 * br.x * scale, 2 * br.y * scale), 0, -90);
    path.lineTo(l + bl.x * scale, b);
    path.arcTo(QRectF(l, b - 2 * bl.y * scale, 2 * bl.x * scale, 2 * bl.y * scale), 270, -90);
    path.lineTo(l, t + tl.y * scale);
    path.arcTo(QRectF(l, t, 2 * tl.x * scale, 2 * tl.y * scale), 180, -90);
    path.closeSubpath();
    return path;
}

QPainterPath decorationShape(const QRectF& rect, const BoxDecoration& d) {
    if (d.shape == BoxShape::Circle) {
        QPainterPath path;
        const double side = std::min(rect.width(), rect.height());
        // A circle takes the largest centred square, so a 200×100 rect gives a circle 100 across,
        // centred in it.
        path.addEllipse(QRectF(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side));
        return path;
    }
    // Without radii the default BorderRadius fails hasRadius, giving a plain rectangle.
    return roundedBoxPath(rect, d.borderRadius.value_or(BorderRadius{}));
}

double decorationOverhang(const BoxDecoration& d) {
    double reach = 0;
    for (const auto& s : d.shadows) {
        // The reach sums both offsets, a bound at least as large as either offset alone. Example:
        // offset (3, 4), blur 8 and spread 2 give 17; a negative spread adds nothing.
        reach = std::max(reach, std::abs(s.offset.x) + std::abs(s.offset.y) + s.blurRadius + std::max(0.0, s.spreadRadius));
    }
    if (d.border) {
        for (const auto* s : {&d.border->top, &d.border->right, &d.border->bottom, &d.border->left}) {
            // A side reaches width·(1 + strokeAlign)/2 outside the box: nothing for an inside
            // stroke (−1), half the width when centred (0), all of it outside (1).
            reach = std::max(reach, s->width * (1 + s->strokeAlign) / 2);
        }
    }
    // Rounded up to whole units, so the grown item covers all of it.
    return std::ceil(reach);
}

void paintBoxDecoration(QPainter& p, const QRectF& rect, const BoxDecoration& d, const QImage* image) {
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPainterPath shape = decorationShape(rect, d);
    // Shadows go first, so that the fill is painted over them.
    for (const auto& s : d.shadows) paintShadow(p, shape, s);
    p.setPen(Qt::NoPen);
    if (d.color) {
        p.setBrush(toQColor(*d.color));
        p.drawPath(shape);
    }
    if (d.gradient && !d.gradient->colors.empty()) {
        p.save();
        if (d.gradient->rotation) {
            const QPointF c = rect.center();
            p.translate(c);
            // The rotation, in radians brought within one turn, turns the painter about the box
            // centre. The shape is then mapped through the inverse transform so that it lands
            // where it was on screen, and only the gradient appears turned.
            p.rotate(std::remainder(*d.gradient->rotation, 2 * std::numbers::pi) * 180 / std::numbers::pi);
            p.translate(-c);
            p.setBrush(gradientBrush(rect, *d.gradient));
            p.drawPath(p.transform().inverted().map(shape));
        } else {
            p.setBrush(gradientBrush(rect, *d.gradient));
            p.drawPath(shape);
        }
        // Restoring drops the rotation before the image and border are painted.
        p.restore();
    }
    // The image is painted only when the caller supplied pixels and the decoration names an image.
    if (image && d.image) paintDecorationImage(p, rect, shape, *image, *d.image);
    if (d.border) paintBorder(p, rect, d);
}

}  // namespace zuna
