#include "decoration_item.h"

#include <QPainter>
#include "controls/paint/texture_bounds.h"
#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>
#include <cmath>

#include "box_outline.h"
#include "box_painter.h"
#include "decoration_image.h"
#include "image_cache.h"
#include "provided_image.h"

namespace zuna {

// The painted fallback, covering the box plus what shadows and outer
// borders need.
class PaintedDecoration final : public BoundedPaintedItem {
public:
    using BoundedPaintedItem::BoundedPaintedItem;
    BoxDecoration decoration;
    double overhang = 0;
    // The decoration image's pixels, loaded again only when its source
    // changes; one from the network shows once it has arrived.
    void setImage(const std::optional<DecorationImage>& image, ImageCache* images) {
        image_.set(image ? std::optional<ImageProvider>(image->image) : std::nullopt, images);
    }
    void paint(QPainter* painter) override {
        const QRectF box(QPointF(overhang, overhang), size() - QSizeF(2 * overhang, 2 * overhang));
        const QImage& pixels = image_.image();
        if (!box.isEmpty()) paintBoxDecoration(*painter, box, decoration, pixels.isNull() ? nullptr : &pixels);
    }

private:
    ProvidedImage image_{[this] { update(); }};
};

namespace {

bool isPlain(const BoxDecoration& d) {
    if (!d.shadows.empty() || d.gradient || d.image || d.backgroundBlendMode) return false;
    if (!d.border) return true;
    const Border& b = *d.border;
    return b.top == b.right && b.top == b.bottom && b.top == b.left && b.top.strokeAlign == -1.0;
}

using Vertex = QSGGeometry::ColoredPoint2D;

void put(std::vector<Vertex>& v, QPointF p, const QColor& c) {
    Vertex vertex;
    // The material takes premultiplied colours.
    const double a = c.alphaF();
    vertex.set(float(p.x()), float(p.y()), uchar(std::lround(c.red() * a)), uchar(std::lround(c.green() * a)),
               uchar(std::lround(c.blue() * a)), uchar(c.alpha()));
    v.push_back(vertex);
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

// Triangles between two outlines of the same length, coloured per side.
void band(std::vector<Vertex>& v, const std::vector<QPointF>& a, const QColor& ca, const std::vector<QPointF>& b,
          const QColor& cb) {
    const size_t n = a.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        put(v, a[i], ca), put(v, b[i], cb), put(v, a[j], ca);
        put(v, a[j], ca), put(v, b[i], cb), put(v, b[j], cb);
    }
}

void fill(std::vector<Vertex>& v, const std::vector<QPointF>& pts, const QColor& c) {
    QPointF centre;
    for (const auto& p : pts) centre += p;
    centre /= double(pts.size());
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) put(v, centre, c), put(v, pts[i], c), put(v, pts[(i + 1) % n], c);
}

QColor transparent(QColor c) {
    c.setAlpha(0);
    return c;
}

}  // namespace

DecorationItem::DecorationItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
}

DecorationItem::~DecorationItem() = default;

void DecorationItem::setDecoration(const std::optional<BoxDecoration>& decoration) {
    if (decoration == decoration_) return;
    decoration_ = decoration;
    plain_ = !decoration_ || isPlain(*decoration_);
    overhang_ = decoration_ && !plain_ ? decorationOverhang(*decoration_) : 0;
    setVisible(decoration_.has_value());
    if (!plain_) {
        if (!painted_) {
            painted_ = new PaintedDecoration(this);
            painted_->setAntialiasing(true);
        }
        painted_->decoration = *decoration_;
        painted_->setImage(decoration_->image, images_);
        painted_->overhang = overhang_;
        painted_->update();
    } else if (painted_) {
        delete painted_;
        painted_ = nullptr;
    }
    place();
    update();
}

void DecorationItem::setImageCache(ImageCache* images) {
    images_ = images;
}

void DecorationItem::setBox(const QRectF& box) {
    if (box == box_) return;
    box_ = box;
    place();
    update();
}

void DecorationItem::place() {
    setPosition(box_.topLeft());
    setSize(box_.size());
    if (painted_) {
        painted_->setPosition(QPointF(-overhang_, -overhang_));
        painted_->setSize(box_.size() + QSizeF(2 * overhang_, 2 * overhang_));
        painted_->update();
    }
}

QSGNode* DecorationItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (!decoration_ || !plain_ || box_.isEmpty()) {
        delete old;
        return nullptr;
    }
    const BoxDecoration& d = *decoration_;
    QRectF rect(QPointF(0, 0), box_.size());
    BorderRadius radius = d.borderRadius.value_or(BorderRadius{});
    if (d.shape == BoxShape::Circle) {
        const double side = std::min(rect.width(), rect.height());
        rect = QRectF(rect.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
        radius = BorderRadius::all(Radius::circular(side / 2));
    }
    const std::vector<QPointF> outline = boxOutline(rect, radius);
    // Half a pixel of fading fringe on each edge smooths it without blurring.
    constexpr double kFringe = 0.5;
    std::vector<Vertex> v;
    v.reserve(outline.size() * 24);
    const QColor fillColor = d.color ? QColor::fromRgbF(float(d.color->r), float(d.color->g), float(d.color->b),
                                                        float(d.color->a))
                                     : QColor(Qt::transparent);
    const BorderSide* side = d.border && d.border->top.style != BorderStyle::None && d.border->top.width > 0
                                 ? &d.border->top
                                 : nullptr;
    const std::vector<QPointF> inner = offsetOutline(outline, -kFringe);
    const std::vector<QPointF> outer = offsetOutline(outline, kFringe);
    if (side) {
        const QColor borderColor = QColor::fromRgbF(float(side->color.r), float(side->color.g), float(side->color.b),
                                                    float(side->color.a));
        const std::vector<QPointF> ring = boxOutline(rect.adjusted(side->width, side->width, -side->width, -side->width),
                                                     insetRadius(radius, side->width), &radius);
        if (ring.size() == outline.size()) {
            const std::vector<QPointF> ringInner = offsetOutline(ring, -kFringe);
            const std::vector<QPointF> ringOuter = offsetOutline(ring, kFringe);
            if (fillColor.alpha() > 0) {
                fill(v, ringInner, fillColor);
                band(v, ringInner, fillColor, ringOuter, borderColor);
            } else {
                band(v, ringInner, transparent(borderColor), ringOuter, borderColor);
            }
            band(v, ringOuter, borderColor, inner, borderColor);
            band(v, inner, borderColor, outer, transparent(borderColor));
        }
    } else if (fillColor.alpha() > 0) {
        fill(v, inner, fillColor);
        band(v, inner, fillColor, outer, transparent(fillColor));
    }

    auto* node = static_cast<QSGGeometryNode*>(old);
    if (!node) {
        node = new QSGGeometryNode();
        node->setMaterial(new QSGVertexColorMaterial());
        node->setFlag(QSGNode::OwnsMaterial);
        node->setFlag(QSGNode::OwnsGeometry);
    }
    auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), int(v.size()));
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    std::copy(v.begin(), v.end(), geometry->vertexDataAsColoredPoint2D());
    node->setGeometry(geometry);
    node->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
    return node;
}

}  // namespace zuna
