#pragma once

#include <QPainterPath>
#include <vector>

#include "controls/paint/texture_bounds.h"
#include "utils/parsers/color.h"
#include "utils/parsers/shadows.h"

namespace zuna {

// A surface of any outline (a bottom bar with its notch): the outline
// filled with a colour over soft copies of itself for its shadows.
class NotchedSurface final : public BoundedPaintedItem {
    Q_OBJECT
public:
    explicit NotchedSurface(QQuickItem* parent = nullptr);

    void set(const QPainterPath& outline, Color color, std::vector<BoxShadow> shadows);
    const QPainterPath& outline() const { return outline_; }
    void paint(QPainter* painter) override;

private:
    QPainterPath outline_;
    Color color_;
    std::vector<BoxShadow> shadows_;
};

}  // namespace zuna
