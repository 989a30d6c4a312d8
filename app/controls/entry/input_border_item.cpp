/*
 * Draws a text field's container as mesh geometry: a fill, then either an underline strip along
 * the bottom or an outline with an optional gap in its top edge. setLook and size changes only
 * schedule a repaint; updatePaintNode rebuilds the whole mesh from the stored Look each time it
 * runs.
 */
#include "input_border_item.h"

#include <algorithm>

#include "controls/paint/decoration_mesh.h"

namespace zuna {

InputBorderItem::InputBorderItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
}

void InputBorderItem::setLook(const Look& look) {
    // Equal looks are skipped, so a caller may set the look on every animation tick without
    // forcing a repaint.
    if (look == look_) return;
    look_ = look;
    update();
}

void InputBorderItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The mesh is in item coordinates, so only a size change needs a new one; a move alone does
    // not.
    if (newGeometry.size() != oldGeometry.size()) update();
}

QSGNode* InputBorderItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const QSizeF box = size();
    DecorationMesh mesh;
    if (!box.isEmpty()) {
        // An underlined box rounds its top corners only.
        BorderRadius radius = look_.radius;
        if (look_.kind == FormFieldBorder::Underline) radius.bottomLeft = radius.bottomRight = Radius{};
        // A fully transparent fill adds no triangles; the border is still drawn.
        if (look_.fill.a > 0) {
            BoxDecoration fill;
            fill.color = look_.fill;
            fill.borderRadius = radius;
            mesh = decorationMesh(fill, box);
        }
        const BorderSide& side = look_.side;
        if (look_.kind == FormFieldBorder::Underline && side.style != BorderStyle::None && side.width > 0) {
            // The strip is capped at half the height: a 10-high box with an 8-wide side gets a
            // 5-high strip from y 5 to 10.
            const double w = std::min(side.width, box.height() / 2);
            BoxDecoration line;
            line.color = side.color;
            DecorationMesh underline = decorationMesh(line, QSizeF(box.width(), w));
            for (auto& v : underline.vertices) v.y += float(box.height() - w);
            appendMesh(mesh, underline);
        } else if (look_.kind == FormFieldBorder::Outline) {
            appendMesh(mesh, outlineMesh(box, radius, side, look_.gapStart, look_.gapEnd));
        }
    }
    // An empty box still goes through meshNode, with an empty mesh.
    return meshNode(old, mesh);
}

}  // namespace zuna
