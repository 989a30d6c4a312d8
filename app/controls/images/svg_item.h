#pragma once

#include <memory>
#include <optional>

#include "controls/paint/texture_bounds.h"
#include "utils/parsers/effects.h"
#include "utils/parsers/enums.h"

class QSvgRenderer;

namespace zuna {

// Draws a parsed SVG picture fitted into the item's box, optionally tinted:
// the colour is blended onto the drawn picture (srcIn keeps its shape and
// takes the colour).
class SvgItem final : public BoundedPaintedItem {
public:
    explicit SvgItem(QQuickItem* parent = nullptr);
    ~SvgItem() override;

    void setRenderer(std::shared_ptr<QSvgRenderer> renderer);
    void setLook(BoxFit fit, const std::optional<ColorFilter>& tint);
    // The picture's own size in logical pixels (its view box, else its size).
    QSizeF naturalSize() const;
    void paint(QPainter* painter) override;

private:
    std::shared_ptr<QSvgRenderer> renderer_;
    BoxFit fit_ = BoxFit::Contain;
    std::optional<ColorFilter> tint_;
};

}  // namespace zuna
