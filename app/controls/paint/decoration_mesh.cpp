#include "decoration_mesh.h"

#include <QColor>
#include <QRectF>
#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>
#include <algorithm>
#include <cmath>

#include "box_outline.h"

namespace zuna {
namespace {

// Each shadow costs some hundred vertices; a program asking for more than
// this many gets them painted.
constexpr size_t kMostMeshShadows = 8;

// A blurred edge as rings at these distances from the outline (in sigmas,
// outwards) with these shares of the shadow's colour: equal steps of the
// Gaussian's integral, so that straight lines between rings stay close to it.
// Every vertex costs memory several times over on its way to the screen, so
// the rings are few and their corners coarser than a sharp edge's: a blurred
// corner shows neither.
constexpr double kRingAt[] = {-2.2, -0.43, 0.43, 2.2};
constexpr double kRingShare[] = {1, 2.0 / 3, 1.0 / 3, 0};
constexpr double kCoarserCorners = 6;

QColor toQColor(const Color& c, double share = 1) {
    return QColor::fromRgbF(float(c.r), float(c.g), float(c.b), float(c.a * share));
}

QColor transparent(QColor c) {
    c.setAlpha(0);
    return c;
}

// Radii of a box grown by d on every side (shrunk for a negative d).
BorderRadius grownRadius(const BorderRadius& radius, double d) {
    if (d <= 0) return insetRadius(radius, -d);
    BorderRadius r = radius;
    for (Radius* c : {&r.topLeft, &r.topRight, &r.bottomLeft, &r.bottomRight}) {
        c->x += d;
        c->y += d;
    }
    return r;
}

// Points pushed out (or in, for a negative d) along their outline's normal.
std::vector<QPointF> offsetOutline(const std::vector<QPointF>& pts, double d) {
    std::vector<QPointF> out(pts.size());
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        const QPointF prev = pts[(i + n - 1) % n], next = pts[(i + 1) % n];
        QPointF tangent = next - prev;
        const double len = std::hypot(tangent.x(), tangent.y());
        if (len > 0) tangent /= len;
        // Clockwise outline in screen coordinates: the outward normal is (ty, -tx).
        out[i] = pts[i] + QPointF(tangent.y(), -tangent.x()) * d;
    }
    return out;
}

// Outlines of one length as rings of vertices, joined by bands of triangles.
class MeshBuilder {
public:
    explicit MeshBuilder(DecorationMesh& mesh) : mesh_(mesh) {}

    // Adds the ring; returns its first vertex.
    quint16 ring(const std::vector<QPointF>& pts, const QColor& c) {
        const auto first = quint16(mesh_.vertices.size());
        for (const QPointF& p : pts) put(p, c);
        n_ = pts.size();
        return first;
    }
    // Joins two rings; the segment from point `open` to the next is left out.
    void band(quint16 a, quint16 b, size_t open = SIZE_MAX) {
        for (size_t i = 0; i < n_; ++i) {
            if (i == open) continue;
            const auto j = (i + 1) % n_;
            triangle(a + i, b + i, a + j);
            triangle(a + j, b + i, b + j);
        }
    }
    // Fills the ring from its centre, in the ring's colour.
    void fill(quint16 a, const std::vector<QPointF>& pts, const QColor& c) {
        QPointF centre;
        for (const auto& p : pts) centre += p;
        centre /= double(pts.size());
        const auto middle = quint16(mesh_.vertices.size());
        put(centre, c);
        for (size_t i = 0; i < n_; ++i) triangle(middle, a + i, a + (i + 1) % n_);
    }

private:
    void put(QPointF p, const QColor& c) {
        QSGGeometry::ColoredPoint2D v;
        // The material takes premultiplied colours.
        const double a = c.alphaF();
        v.set(float(p.x()), float(p.y()), uchar(std::lround(c.red() * a)), uchar(std::lround(c.green() * a)),
              uchar(std::lround(c.blue() * a)), uchar(c.alpha()));
        mesh_.vertices.push_back(v);
    }
    void triangle(size_t a, size_t b, size_t c) {
        mesh_.indices.insert(mesh_.indices.end(), {quint16(a), quint16(b), quint16(c)});
    }

    DecorationMesh& mesh_;
    size_t n_ = 0;
};

// The sigma of the Gaussian a blur radius stands for.
double sigmaOf(double blurRadius) {
    return blurRadius > 0 ? blurRadius * 0.57735 + 0.5 : 0;
}

// An opaque box hides its shadow's middle: the innermost ring, when it lies
// inside the box, needs no filling (a form of buttons fills far fewer pixels).
void addShadow(MeshBuilder& mesh, const QRectF& box, const BorderRadius& radius, const BoxShadow& s,
               bool opaqueBox) {
    const QRectF rect =
        box.translated(s.offset.x, s.offset.y).adjusted(-s.spreadRadius, -s.spreadRadius, s.spreadRadius, s.spreadRadius);
    if (rect.width() <= 0 || rect.height() <= 0) return;
    const BorderRadius base = grownRadius(radius, s.spreadRadius);
    const double sigma = sigmaOf(s.blurRadius);
    if (sigma <= 0) {
        const std::vector<QPointF> pts = boxOutline(rect, base);
        const std::vector<QPointF> outer = offsetOutline(pts, 0.5);
        const QColor c = toQColor(s.color);
        const quint16 in = mesh.ring(pts, c);
        mesh.fill(in, pts, c);
        mesh.band(in, mesh.ring(outer, transparent(c)));
        return;
    }
    // Corners too big for the box are scaled down first, so that every ring
    // fits its own and all have the same number of points.
    BorderRadius fitted = base;
    const double scale = cornerScale(rect, base);
    for (Radius* c : {&fitted.topLeft, &fitted.topRight, &fitted.bottomLeft, &fitted.bottomRight}) {
        c->x *= scale;
        c->y *= scale;
    }
    // Inner rings stop short of the middle of a small box.
    const double deepest = std::min(rect.width(), rect.height()) / 2 - 0.01;
    BorderRadius split = grownRadius(fitted, kRingAt[std::size(kRingAt) - 1] * sigma);
    for (Radius* c : {&split.topLeft, &split.topRight, &split.bottomLeft, &split.bottomRight}) {
        c->x /= kCoarserCorners;
        c->y /= kCoarserCorners;
    }
    std::vector<std::vector<QPointF>> rings;
    for (double at : kRingAt) {
        const double d = std::max(at * sigma, -deepest);
        rings.push_back(boxOutline(rect.adjusted(-d, -d, d, d), grownRadius(fitted, d), &split));
        if (rings.back().size() != rings.front().size()) return;
    }
    const double reach = std::max(std::abs(s.offset.x), std::abs(s.offset.y)) + s.spreadRadius + 1;
    const bool hidden = opaqueBox && std::min(-kRingAt[0] * sigma, deepest) >= reach;
    quint16 previous = 0;
    for (size_t k = 0; k < rings.size(); ++k) {
        const QColor c = toQColor(s.color, kRingShare[k]);
        const quint16 ring = mesh.ring(rings[k], c);
        if (k == 0 && !hidden) mesh.fill(ring, rings[k], c);
        else mesh.band(previous, ring);
        previous = ring;
    }
}

// The top edge runs from the last point of the top-left corner to the first
// of the top-right one; the gap's ends go in between, on every ring alike.
size_t insertGap(std::vector<QPointF>& pts, size_t topLeftEnd, double from, double to) {
    const double y = pts[topLeftEnd].y();
    const double left = pts[topLeftEnd].x(), right = pts[topLeftEnd + 1].x();
    const double a = std::clamp(from, left, right), b = std::clamp(to, left, right);
    pts.insert(pts.begin() + std::ptrdiff_t(topLeftEnd) + 1, {QPointF(a, y), QPointF(b, y)});
    return topLeftEnd + 1;
}

}  // namespace

DecorationMesh outlineMesh(QSizeF size, const BorderRadius& radius, const BorderSide& side, double gapStart,
                           double gapEnd) {
    DecorationMesh out;
    const QRectF rect(QPointF(0, 0), size);
    const double w = std::min(side.width, std::min(size.width(), size.height()) / 2);
    if (side.style == BorderStyle::None || !(w > 0) || rect.isEmpty()) return out;
    const BorderRadius fitted = [&] {
        BorderRadius r = radius;
        const double scale = cornerScale(rect, radius);
        for (Radius* c : {&r.topLeft, &r.topRight, &r.bottomLeft, &r.bottomRight}) {
            c->x *= scale;
            c->y *= scale;
        }
        return r;
    }();
    constexpr double kFringe = 0.5;
    const std::vector<QPointF> edge = boxOutline(rect, fitted);
    const std::vector<QPointF> ring = boxOutline(rect.adjusted(w, w, -w, -w), insetRadius(fitted, w), &fitted);
    if (ring.size() != edge.size()) return out;
    std::vector<std::vector<QPointF>> rings = {offsetOutline(ring, -kFringe), offsetOutline(ring, kFringe),
                                               offsetOutline(edge, -kFringe), offsetOutline(edge, kFringe)};
    size_t open = SIZE_MAX;
    if (gapEnd > gapStart) {
        // The longest step along the top; every ring has it at the same index.
        size_t topLeftEnd = SIZE_MAX;
        double longest = 0;
        for (size_t i = 0; i + 1 < edge.size(); ++i) {
            const double step = edge[i + 1].x() - edge[i].x();
            const bool alongTop = std::abs(edge[i].y()) < 1e-6 && std::abs(edge[i + 1].y()) < 1e-6;
            if (alongTop && step > longest) topLeftEnd = i, longest = step;
        }
        if (topLeftEnd != SIZE_MAX) {
            for (auto& r : rings) open = insertGap(r, topLeftEnd, gapStart, gapEnd);
        }
    }
    const QColor c = toQColor(side.color);
    MeshBuilder mesh(out);
    const quint16 innerFringe = mesh.ring(rings[0], transparent(c));
    const quint16 inner = mesh.ring(rings[1], c);
    const quint16 outer = mesh.ring(rings[2], c);
    const quint16 outerFringe = mesh.ring(rings[3], transparent(c));
    mesh.band(innerFringe, inner, open);
    mesh.band(inner, outer, open);
    mesh.band(outer, outerFringe, open);
    return out;
}

DecorationMesh strokeMesh(const std::vector<QPointF>& points, double width, Color color) {
    DecorationMesh out;
    MeshBuilder mesh(out);
    const QColor c = toQColor(color);
    constexpr double kFringe = 0.5;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        QPointF along = points[i + 1] - points[i];
        const double length = std::hypot(along.x(), along.y());
        if (!(length > 0) || !(width > 0)) continue;
        along /= length;
        const QPointF across(-along.y(), along.x());
        const QPointF a = points[i] - along * (width / 2), b = points[i + 1] + along * (width / 2);
        // Clockwise on screen, as the fringe's outward normal expects.
        const std::vector<QPointF> box = {a - across * (width / 2), b - across * (width / 2), b + across * (width / 2),
                                          a + across * (width / 2)};
        const std::vector<QPointF> inner = offsetOutline(box, -kFringe);
        const quint16 core = mesh.ring(inner, c);
        mesh.fill(core, inner, c);
        mesh.band(core, mesh.ring(offsetOutline(box, kFringe), transparent(c)));
    }
    return out;
}

void appendMesh(DecorationMesh& to, const DecorationMesh& mesh) {
    const auto base = quint16(to.vertices.size());
    to.vertices.insert(to.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    for (quint16 i : mesh.indices) to.indices.push_back(quint16(base + i));
}

QSGNode* meshNode(QSGNode* old, const DecorationMesh& mesh) {
    if (mesh.indices.empty() && !old) return nullptr;
    auto* node = static_cast<QSGGeometryNode*>(old);
    if (!node) {
        node = new QSGGeometryNode();
        node->setMaterial(new QSGVertexColorMaterial());
        node->setFlag(QSGNode::OwnsMaterial);
        node->setFlag(QSGNode::OwnsGeometry);
    }
    auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), int(mesh.vertices.size()),
                                     int(mesh.indices.size()), QSGGeometry::UnsignedShortType);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    std::copy(mesh.vertices.begin(), mesh.vertices.end(), geometry->vertexDataAsColoredPoint2D());
    std::copy(mesh.indices.begin(), mesh.indices.end(), geometry->indexDataAsUShort());
    node->setGeometry(geometry);
    node->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
    return node;
}

bool drawnAsMesh(const BoxDecoration& d) {
    if (d.gradient || d.image || d.backgroundBlendMode || d.shadows.size() > kMostMeshShadows) return false;
    for (const BoxShadow& s : d.shadows) {
        if (s.blurStyle != BlurStyle::Normal) return false;
    }
    if (!d.border) return true;
    const Border& b = *d.border;
    return b.top == b.right && b.top == b.bottom && b.top == b.left && b.top.strokeAlign == -1.0;
}

DecorationMesh decorationMesh(const BoxDecoration& d, QSizeF size) {
    DecorationMesh out;
    MeshBuilder mesh(out);
    QRectF rect(QPointF(0, 0), size);
    BorderRadius radius = d.borderRadius.value_or(BorderRadius{});
    if (d.shape == BoxShape::Circle) {
        const double side = std::min(rect.width(), rect.height());
        rect = QRectF(rect.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
        radius = BorderRadius::all(Radius::circular(side / 2));
    }
    const bool opaque = d.color && d.color->a >= 1;
    for (const BoxShadow& s : d.shadows) addShadow(mesh, rect, radius, s, opaque);

    const std::vector<QPointF> outline = boxOutline(rect, radius);
    constexpr double kFringe = 0.5;
    const QColor fillColor = d.color ? toQColor(*d.color) : QColor(Qt::transparent);
    const BorderSide* side = d.border && d.border->top.style != BorderStyle::None && d.border->top.width > 0
                                 ? &d.border->top
                                 : nullptr;
    const std::vector<QPointF> inner = offsetOutline(outline, -kFringe);
    const std::vector<QPointF> outer = offsetOutline(outline, kFringe);
    if (side) {
        const QColor borderColor = toQColor(side->color);
        const std::vector<QPointF> ring = boxOutline(rect.adjusted(side->width, side->width, -side->width, -side->width),
                                                     insetRadius(radius, side->width), &radius);
        if (ring.size() != outline.size()) return out;
        const std::vector<QPointF> ringInner = offsetOutline(ring, -kFringe);
        const quint16 ringOuter = mesh.ring(offsetOutline(ring, kFringe), borderColor);
        if (fillColor.alpha() > 0) {
            const quint16 filled = mesh.ring(ringInner, fillColor);
            mesh.fill(filled, ringInner, fillColor);
            mesh.band(filled, ringOuter);
        } else {
            mesh.band(mesh.ring(ringInner, transparent(borderColor)), ringOuter);
        }
        const quint16 edge = mesh.ring(inner, borderColor);
        mesh.band(ringOuter, edge);
        mesh.band(edge, mesh.ring(outer, transparent(borderColor)));
    } else if (fillColor.alpha() > 0) {
        const quint16 filled = mesh.ring(inner, fillColor);
        mesh.fill(filled, inner, fillColor);
        mesh.band(filled, mesh.ring(outer, transparent(fillColor)));
    }
    return out;
}

}  // namespace zuna
