#pragma once

#include <QRectF>
#include <memory>

#include "content_slot.h"
#include "element.h"
#include "utils/parsers/geometry.h"

class QQuickItem;

namespace zuna {

class DecorationItem;

// A badge over the corner of an element: a small dot, or a pill with a
// label (a text or a control), in the theme's error colours unless the badge
// says otherwise. Its control is a "Badge", or a plain one made for a value
// that is only a label.
class BadgeElement final : public Element {
public:
    BadgeElement(ControlPtr badge, const BuildContext& context);
    ~BadgeElement() override;

    // The badge control for a "badge" value: the control it holds, or one
    // whose label is the value's text (the current badge's, when it made one).
    static ControlPtr badgeControl(const Value& value, const BadgeElement* current);

    QQuickItem* item() const override { return root_.get(); }
    void update() override;
    Size layout(const BoxConstraints& constraints) override;
    // Over the corner of the element's box (in the parent's coordinates).
    void place(const QRectF& element);

private:
    std::unique_ptr<QQuickItem> root_;
    DecorationItem* box_;
    ContentSlot label_;
    bool showsLabel_ = false;
    double smallSize_ = 6, largeSize_ = 16;
    EdgeInsets padding_{4, 0, 4, 0};
    Alignment alignment_{1, -1};
    std::optional<Offset> offset_;
    Color color_;
    Size size_{};
};

}  // namespace zuna
