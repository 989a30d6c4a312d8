/*
 * Draws the check box as scene-graph geometry. setLook and size changes call update, and
 * updatePaintNode then rebuilds a single mesh from the rounded box decoration plus the mark's
 * strokes, passing the previous node to meshNode.
 */
#include "check_box_item.h"

#include <algorithm>

#include "controls/paint/decoration_mesh.h"

namespace zuna {

CheckBoxItem::CheckBoxItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
}

void CheckBoxItem::setLook(const Look& look) {
    if (look == look_) return;
    look_ = look;
    update();
}

void CheckBoxItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A move without a resize keeps the current mesh, since the mesh is built only from the size.
    if (newGeometry.size() != oldGeometry.size()) update();
}

QSGNode* CheckBoxItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const double w = width(), h = height();
    DecorationMesh mesh;
    // A zero or negative size gives an empty mesh.
    if (w > 0 && h > 0) {
        BoxDecoration box;
        const bool round = look_.shape.kind == OutlinedBorder::Kind::Circle ||
                           look_.shape.kind == OutlinedBorder::Kind::Stadium;
        // Circle and Stadium round fully, so a 24 by 18 item gets a corner of 9; other shapes use
        // the top-left radius clamped to that same 9.
        const double corner = round ? std::min(w, h) / 2
                                    : std::clamp(look_.shape.radius.topLeft.x, 0.0, std::min(w, h) / 2);
        box.borderRadius = BorderRadius::all(Radius::circular(corner));
        if (look_.fill.a > 0) box.color = look_.fill;
        if (look_.side.style != BorderStyle::None && look_.side.width > 0) {
            BorderSide side = look_.side;
            // The width is capped at half the shorter side, so opposite edges of the outline
            // cannot overlap.
            side.width = std::min(side.width, std::min(w, h) / 2);
            side.strokeAlign = -1;
            box.border = Border{side, side, side, side};
        }
        mesh = decorationMesh(box, QSizeF(w, h));
        // The mark's strokes, in a box of 18 scaled to the item.
        const double s = std::min(w, h) / 18.0;
        if (look_.mark == Mark::Dash) {
            appendMesh(mesh, strokeMesh({{4.5 * s, 9 * s}, {13.5 * s, 9 * s}}, 2 * s, look_.markColor));
        } else if (look_.mark == Mark::Check) {
            appendMesh(mesh, strokeMesh({{3.8 * s, 9.2 * s}, {7.2 * s, 12.6 * s}, {14.2 * s, 5.6 * s}}, 2 * s,
                                        look_.markColor));
        }
    }
    return meshNode(old, mesh);
}

}  // namespace zuna
