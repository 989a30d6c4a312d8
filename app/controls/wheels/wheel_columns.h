#pragma once

#include <QRectF>
#include <functional>
#include <memory>
#include <vector>

#include "utils/parsers/geometry.h"
#include "wheel.h"
#include "wheel_labels.h"

class QQuickItem;

namespace zuna {

class ItemFactory;

// Wheels of plain labels side by side, as the date and timer pickers show
// them: each column as wide as its widest label, the row of them placed in
// the picker's box by an alignment.
class WheelColumns {
public:
    WheelColumns(ItemFactory& items, QQuickItem* parent);
    ~WheelColumns();

    // Makes that many columns; the first ones that exist stay as they are.
    void resize(size_t count);
    size_t size() const { return columns_.size(); }
    WheelLabels& labels(size_t column) { return *columns_[column]->labels; }
    Wheel& wheel(size_t column) { return *columns_[column]->wheel; }
    // The widest of the samples in the look, plus room on either side.
    static double widthFor(const TextBox::Look& look, const std::vector<QString>& samples);
    // The wheel's width, and room after it for a caption (the timer's units).
    void setWidth(size_t column, double width, double trailing = 0) {
        columns_[column]->width = width;
        columns_[column]->trailing = trailing;
    }
    // Where a column's caption room lies after the last layout.
    QRectF trailing(size_t column) const { return columns_[column]->trailingBox; }
    double naturalWidth() const;
    // Places the columns in a box of that size, the first at the right when
    // the picker reads right to left; they shrink alike when the box is narrower.
    void layout(Size size, Alignment alignment, bool rtl);

    // The user brought a column's wheel to rest on that row.
    std::function<void(size_t column, int index)> onSettled;

private:
    struct Column {
        std::unique_ptr<WheelLabels> labels;
        std::unique_ptr<Wheel> wheel;
        double width = 0;
        double trailing = 0;
        QRectF trailingBox;
        ~Column();
    };
    ItemFactory& items_;
    QQuickItem* parent_;
    std::vector<std::unique_ptr<Column>> columns_;
};

}  // namespace zuna
