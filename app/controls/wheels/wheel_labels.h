#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "controls/text/text_box.h"
#include "lazy_rows.h"
#include "wheel.h"

namespace zuna {

class ItemFactory;

// A wheel's rows as plain texts, one per index, in one look; rows the
// wheel cannot rest on (a 31st of February) are drawn faded.
class WheelLabels final : public WheelRows {
public:
    explicit WheelLabels(ItemFactory& items) : items_(items) {}

    struct Content {
        int count = 0;
        std::function<QString(int index)> label;
        std::function<bool(int index)> available;  // unset: every row
    };
    // New texts and looks reach the rows in view at once.
    void set(Content content, const TextBox::Look& look, QColor faded);

    int rowCount() const override { return content_.count; }
    QQuickItem* row(int index, QQuickItem* parent, double width, double extent) override;
    void sweepRows() override { rows_.sweep(); }

private:
    void fill(int index, TextBox& box) const;

    ItemFactory& items_;
    Content content_;
    TextBox::Look look_;
    QColor faded_;
    LazyRows<int, TextBox> rows_;
};

}  // namespace zuna
