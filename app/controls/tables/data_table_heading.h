#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data_table_row.h"

class QQuickItem;

namespace zuna {

class Element;

// The heading row of a data table: each column's label, the sort arrow on
// the sorted column, the presses that ask the program to sort, the columns'
// tooltips and the check box that selects every row.
class DataHeadingView {
public:
    explicit DataHeadingView(QQuickItem* parent);
    ~DataHeadingView();
    DataHeadingView(const DataHeadingView&) = delete;
    DataHeadingView& operator=(const DataHeadingView&) = delete;

    QQuickItem* item() const;

    struct Sorting {
        std::optional<int64_t> column;
        bool ascending = false;
    };
    void show(const Element& owner, const std::vector<ControlPtr>& columns, const DataTableLook& look,
              Sorting sorting, CheckState all, std::function<void()> selectAll);
    void place(const std::vector<ColumnBox>& columns, const CheckPlace& check, double width, double height,
               bool rtl);
    // The width a column's heading takes: its label and the arrow's place.
    double width(size_t column);
    size_t size() const { return headings_.size(); }

private:
    struct Heading;

    std::unique_ptr<PointerItem> item_;
    DecorationItem* fill_;
    DecorationItem* divider_;
    CheckBoxItem* check_;
    std::unique_ptr<PointerItem> checkPress_;
    std::vector<std::unique_ptr<Heading>> headings_;
    const DataTableLook* look_ = nullptr;
};

}  // namespace zuna
