/*
 * Keeps a row of wheel columns, each owning its labels and the wheel that reads them, and lays
 * them side by side. resize adds or drops columns at the end and wires each new wheel's rest to
 * onSettled with its column index. setWidth gives each column its widths. layout places wheels and
 * caption rooms left to right, or mirrored for right to left, shrinking them alike when the box is
 * narrow.
 */
#include "wheel_columns.h"

#include <QFontMetricsF>
#include <QQuickItem>
#include <algorithm>

namespace zuna {
namespace {
constexpr double kColumnPadding = 10;  // on either side of a column's widest label
}

WheelColumns::Column::~Column() {
    // The wheel holds a reference to the labels, so it must go first.
    wheel.reset();  // asks its labels for nothing more
    labels.reset();
}

WheelColumns::WheelColumns(ItemFactory& items, QQuickItem* parent)
    : items_(items), parent_(parent) {}

WheelColumns::~WheelColumns() = default;

void WheelColumns::resize(size_t count) {
    columns_.resize(std::min(count, columns_.size()));
    while (columns_.size() < count) {
        auto column = std::make_unique<Column>();
        column->labels = std::make_unique<WheelLabels>(items_);
        column->wheel = std::make_unique<Wheel>(*column->labels, parent_);
        const size_t at = columns_.size();
        // The index is captured when the column is made; columns are only added or removed at the
        // end, so it stays correct.
        column->wheel->onSettled = [this, at](int index) {
            if (onSettled) onSettled(at, index);
        };
        columns_.push_back(std::move(column));
    }
}

double WheelColumns::widthFor(const TextBox::Look& look, const std::vector<QString>& samples) {
    const QFontMetricsF metrics(look.font);
    double widest = 0;
    for (const QString& s : samples)
        widest = std::max(widest, metrics.horizontalAdvance(s));
    return std::ceil(widest) + 2 * kColumnPadding;
}

double WheelColumns::naturalWidth() const {
    double total = 0;
    for (const auto& c : columns_)
        total += c->width + c->trailing;
    return total;
}

void WheelColumns::layout(Size size, Alignment alignment, bool rtl) {
    const double natural = naturalWidth();
    // For example, a natural width of 300 in a 240 box scales everything by 0.8; a wider box keeps
    // a scale of 1.
    const double scale = natural > size.width && natural > 0 ? size.width / natural : 1;
    // The spare width is split by alignment.x from −1 to 1; 100 spare at x = 0 starts at 50.
    double x = (size.width - natural * scale) * (1 + alignment.x) / 2;
    for (size_t i = 0; i < columns_.size(); ++i) {
        const auto& c = columns_[rtl ? columns_.size() - 1 - i : i];
        const double w = c->width * scale, t = c->trailing * scale;
        // The caption follows the wheel in the reading direction.
        c->wheel->item()->setPosition(QPointF(rtl ? x + t : x, 0));
        c->wheel->layout(Size{w, size.height});
        c->trailingBox = QRectF(rtl ? x : x + w, 0, t, size.height);
        x += w + t;
    }
}

}  // namespace zuna
