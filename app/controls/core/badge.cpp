#include "badge.h"

#include <cmath>

#include <QQuickItem>

#include "controls/paint/decoration_item.h"
#include "layout/box_constraints.h"
#include "utils/parsers/colors.h"
#include "utils/parsers/geometry_parsers.h"
#include "utils/parsers/numbers.h"
#include "utils/parsers/text_style.h"

namespace zuna {
namespace {
// How far a badge reaches over the element's corner when the badge gives
// no offset: the pill 12 pixels in and 4 above, the dot just inside.
constexpr Offset kLargeOverlap{-12, -4};
constexpr Offset kSmallOverlap{-6, 0};
}  // namespace

BadgeElement::BadgeElement(ControlPtr badge, const BuildContext& context)
    : Element(std::move(badge), context), root_(std::make_unique<QQuickItem>()), box_(new DecorationItem(root_.get())) {
    root_->setZ(1);  // over the element it marks
}

BadgeElement::~BadgeElement() = default;

ControlPtr BadgeElement::badgeControl(const Value& value, const BadgeElement* current) {
    if (value.isControl()) return value.controlPtr();
    // A label alone: the badge made for the last one (id 0) takes the new text.
    const bool made = current && current->control()->id() == 0;
    ControlPtr badge = made ? current->control() : std::make_shared<Control>(0, "Badge", nullptr, nullptr);
    badge->update(Map{{"label", value.isText() ? value : Value(value.toString())}}, false);
    return badge;
}

void BadgeElement::update() {
    const Control& c = *control();
    const ThemeLookup* theme = context().theme.get();
    // Sizes that no badge can have (negative, NaN, infinite) give the default.
    const auto size = [&c](const char* name, double fallback) {
        const double v = getDouble(c, name, fallback);
        return std::isfinite(v) && v >= 0 ? v : fallback;
    };
    smallSize_ = size("small_size", 6);
    largeSize_ = size("large_size", 16);
    padding_ = getEdgeInsets(c, "padding", EdgeInsets{4, 0, 4, 0});
    alignment_ = getAlignment(c, "alignment").value_or(Alignment{1, -1});
    offset_ = getOffset(c, "offset");
    const bool visible = getBool(c, "label_visible", true);
    root_->setVisible(visible);

    color_ = getColor(c, "bgcolor", theme).value_or(theme ? *theme->schemeColor(ColorRole::Error) : Color::fromArgb(0xFFB3261E));

    // The label in the small label style, in the badge's text colour.
    TextStyle style = theme && theme->textThemeStyle(TextThemeSlot::LabelSmall) ? *theme->textThemeStyle(TextThemeSlot::LabelSmall)
                                                                                  : TextStyle{};
    if (auto own = getTextStyle(c, "text_style", theme)) style = style.mergedWith(*own);
    style.color = getColor(c, "text_color", theme).value_or(theme ? *theme->schemeColor(ColorRole::OnError) : Color::fromArgb(0xFFFFFFFF));
    label_.buildTextOrWidget(*this, root_.get(), "label", style);
    showsLabel_ = !label_.empty();
    markNeedsLayout();
}

Size BadgeElement::layout(const BoxConstraints&) {
    if (!showsLabel_) {
        size_ = Size{smallSize_, smallSize_};
    } else {
        const Size label = label_.layout(loose(Size{kUnbounded, largeSize_}));
        size_ = Size{std::max(largeSize_, label.width + padding_.left + padding_.right), largeSize_};
        label_.setOffset(Offset{(size_.width - label.width) / 2, (size_.height - label.height) / 2});
    }
    if (!std::isfinite(size_.width) || !std::isfinite(size_.height)) size_ = Size{};  // an infinite padding
    // A pill, or a dot: round ends whatever the size.
    BoxDecoration shape;
    shape.color = color_;
    shape.borderRadius = BorderRadius::all(Radius::circular(size_.height / 2));
    box_->setDecoration(shape);
    box_->setBox(QRectF(0, 0, size_.width, size_.height));
    root_->setSize(QSizeF(size_.width, size_.height));
    return size_;
}

void BadgeElement::place(const QRectF& element) {
    const bool rtl = context().rtl;
    // The alignment's point of the element, its x mirrored right to left.
    const double ax = rtl ? -alignment_.x : alignment_.x;
    const QPointF anchor(element.x() + (1 + ax) / 2 * element.width(), element.y() + (1 + alignment_.y) / 2 * element.height());
    const Offset shift = offset_.value_or(showsLabel_ ? kLargeOverlap : kSmallOverlap);
    // Right to left the badge reaches in from the other side.
    const double x = rtl ? anchor.x() - shift.x - size_.width : anchor.x() + shift.x;
    const QPointF at(x, anchor.y() + shift.y);
    root_->setPosition(std::isfinite(at.x()) && std::isfinite(at.y()) ? at : element.topLeft());
}

}  // namespace zuna
