#pragma once

#include "controls/paint/ink_item.h"
#include "utils/parsers/borders.h"
#include "utils/parsers/color.h"
#include "utils/parsers/geometry.h"

class QQuickItem;

namespace zuna {

class DecorationItem;

// The painted parts of a pressable Material surface, bottom to top: its
// fill and shadow, the state layer and ripples, the content, its outline
// and the ring that shows keyboard focus just outside it.
class ButtonFrame {
public:
    struct Look {
        Color background;
        double elevation = 0;
        Color shadow;
        OutlinedBorder shape;  // with the outline's side
        InkItem::Look ink;
        bool clip = false;  // the content is cut at the box
        double opacity = 1;
        friend bool operator==(const Look&, const Look&) = default;
    };

    // Builds the parts under parent, which owns them.
    explicit ButtonFrame(QQuickItem* parent);

    // Where the content's items go.
    QQuickItem* content() const { return content_; }
    InkItem* ink() const { return ink_; }

    void setLook(const Look& look);
    // The ring's colour, shown while on.
    void setFocusRing(bool on, Color color);
    // Draws every part for a box of that size at the parent's origin.
    void place(Size size);

private:
    DecorationItem* surface_;
    InkItem* ink_;
    QQuickItem* content_;
    DecorationItem* outline_;
    DecorationItem* ring_;
    Look look_;
    bool ringOn_ = false;
    Color ringColor_;
    Size size_;
};

}  // namespace zuna
