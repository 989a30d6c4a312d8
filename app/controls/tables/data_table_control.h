#pragma once

#include <QMetaObject>
#include <memory>
#include <unordered_map>
#include <vector>

#include "controls/core/declared_element.h"
#include "controls/scrolling/scroll_position.h"
#include "controls/scrolling/scrollable_control.h"
#include "controls/tables/tables_props.h"
#include "data_table_look.h"
#include "data_table_row.h"
#include "text_widths.h"

namespace zuna {

class DataHeadingView;
class DecorationItem;
class ScrollbarItem;
class ScrollViewItem;

// "DataTable": rows of cells under a heading of columns. Only the rows in
// view (and a few either side) have items, so a table of many thousand rows
// scrolls smoothly; the heading stays while the rows scroll under it, and a
// table wider than its place scrolls sideways, heading and rows together.
// Each column is as wide as its widest heading or cell (texts measured in
// every row, controls once built); extra width goes to the first column that
// is not numeric. The table never changes its own properties: a press on a
// row, a check box or a heading asks the program, which answers by setting
// "selected", "sort_column_index" and "sort_ascending".
class DataTableControl final : public DeclaredElement<DataTableProps> {
public:
    DataTableControl(ControlPtr control, const BuildContext& context);
    ~DataTableControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;
    std::optional<std::string> buildLogName() const override { return "DataTableControl"; }

protected:
    void apply() override;
    // Columns, rows and cells are parts: their changes come as the table's.
    bool alwaysApply() const override { return true; }
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    // Each column's natural width, and the table's.
    void measure();
    // Where the first column starts: after the margin, or the check boxes.
    double firstColumnStart() const;
    // The columns' places for the table's width.
    void arrange(double width);
    // Builds and places the rows in view, drops the others.
    void placeRows();
    void placeSideways();
    void watchWindow(bool on);
    CheckState selectionState() const;
    void selectAll();

    std::unique_ptr<ScrollViewItem> root_;  // takes the sideways wheel
    DecorationItem* decoration_;
    QQuickItem* headingLayer_;
    std::unique_ptr<DataHeadingView> heading_;
    ScrollableControl body_;
    QQuickItem* rowsLayer_;
    QQuickItem* linesLayer_;
    std::vector<DecorationItem*> columnLines_;
    ScrollPosition sideways_;
    ScrollbarItem* sideBar_;

    DataTableLook look_;
    TextWidths texts_;
    std::vector<double> natural_;        // each column's natural width
    std::vector<double> controlWidths_;  // the widest control cell built, per column
    double controlHeight_ = 0;           // the tallest control cell built
    double tableWidth_ = 0;              // natural
    double contentWidth_ = 0;            // as laid out: at least the table's width
    double rowHeight_ = 48;
    Size size_{};
    std::vector<ColumnBox> boxes_;
    CheckPlace check_;
    bool checkboxColumn_ = false;
    bool boundedHeight_ = true;
    int pass_ = 0;
    int measuredPass_ = -1;
    int layoutPass_ = 0;

    std::unordered_map<const Control*, std::unique_ptr<DataRowView>> rows_;
    QMetaObject::Connection frames_;
    double watchedY_ = 0;
};

}  // namespace zuna
