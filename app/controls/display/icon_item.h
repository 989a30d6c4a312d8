#pragma once

#include <QColor>
#include "controls/paint/texture_bounds.h"
#include <optional>
#include <vector>

#include "utils/parsers/icons.h"
#include "utils/parsers/shadows.h"

namespace zuna {

// One glyph of an icon font, centred in a square of the icon's size.
class IconItem : public BoundedPaintedItem {
    Q_OBJECT
public:
    struct Look {
        std::optional<IconGlyph> glyph;  // nothing leaves the square empty
        double size = 24;
        QColor color;
        std::vector<BoxShadow> shadows;
        bool mirrored = false;  // a direction-dependent glyph in right-to-left text
        bool operator==(const Look&) const = default;
    };

    explicit IconItem(QQuickItem* parent = nullptr);
    // Repaints only when the look really changed.
    void setLook(const Look& look);
    const Look& look() const { return look_; }
    void paint(QPainter* painter) override;

private:
    Look look_;
};

}  // namespace zuna
