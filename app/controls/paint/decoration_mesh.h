#pragma once

#include <QSGGeometry>
#include <QSizeF>
#include <vector>

#include "utils/parsers/decoration.h"

class QSGNode;

namespace zuna {

// Triangles with a colour at each corner, indexed: the scene-graph form of a
// box decoration that needs no painting.
struct DecorationMesh {
    std::vector<QSGGeometry::ColoredPoint2D> vertices;
    std::vector<quint16> indices;
};

// Whether the decoration can be drawn as a mesh: a colour, corners, a
// uniform border inside the edge and a few shadows of normal blur. Gradients,
// images, blend modes and other borders and shadows are painted.
bool drawnAsMesh(const BoxDecoration& d);

// The mesh of such a decoration on a box of that size at the origin: its
// shadows (list order, bottom first), then the fill and border, each edge
// with a half-pixel fading fringe that smooths it without blurring.
DecorationMesh decorationMesh(const BoxDecoration& d, QSizeF size);

// The outline of a box of that size and corners, stroked inside its edge,
// open along the top edge between gapStart and gapEnd (from the left; no gap
// when empty): a text field's outline round its floating label.
DecorationMesh outlineMesh(QSizeF size, const BorderRadius& radius, const BorderSide& side, double gapStart,
                           double gapEnd);

// Straight strokes through the points, of that width with square ends, each
// edge with the fading fringe: a check mark or a dash.
DecorationMesh strokeMesh(const std::vector<QPointF>& points, double width, Color color);

// Adds the second mesh on top of the first.
void appendMesh(DecorationMesh& to, const DecorationMesh& mesh);

// The scene-graph node that draws the mesh, reusing old (a node this made).
// An empty mesh keeps the old node, empty: deleting a node the window still
// tracks (an item hidden in the same frame) corrupts its scene graph.
QSGNode* meshNode(QSGNode* old, const DecorationMesh& mesh);

}  // namespace zuna
