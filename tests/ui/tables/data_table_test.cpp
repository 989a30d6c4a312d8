// The data table: rows built only while in view under a heading that stays,
// columns sized and aligned, and the presses that ask the program to select
// and sort (the table itself never changes).
#include "ui/boxes/box_fixture.h"
#include "ui/scrolling/pointer.h"

namespace zuna::test {
namespace {

// Row i has id 100 + i; its first cell holds a Text control of id 10000 + i.
std::string rowsJson(int count, const std::string& rowProps = "") {
    std::string rows;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        if (!rows.empty()) rows += ",";
        rows += R"({"_c": "DataRow", "_i": )" + std::to_string(100 + i) + rowProps + R"(, "cells": [)" +
                R"({"_c": "DataCell", "_i": )" + std::to_string(20000 + 3 * i) +
                R"(, "content": {"_c": "Text", "_i": )" + std::to_string(10000 + i) + R"(, "value": "Item )" + n +
                R"("}}, {"_c": "DataCell", "_i": )" + std::to_string(20001 + 3 * i) + R"(, "content": ")" +
                std::to_string(i % 7 + 1) + R"("}, {"_c": "DataCell", "_i": )" + std::to_string(20002 + 3 * i) +
                R"(, "content": ")" + std::to_string(i * 13 % 1000) + R"(.50"}]})";
    }
    return rows;
}

const char* kColumns = R"("columns": [
    {"_c": "DataColumn", "_i": 50, "label": {"_c": "Text", "_i": 60, "value": "Item"}},
    {"_c": "DataColumn", "_i": 51, "label": {"_c": "Text", "_i": 61, "value": "Qty"}, "numeric": true,
     "on_sort": true},
    {"_c": "DataColumn", "_i": 52, "label": {"_c": "Text", "_i": 62, "value": "Price"}, "numeric": true,
     "on_sort": true}])";

class DataTableTest : public BoxFixture {
protected:
    void showTable(const std::string& tableProps, const std::string& rows) {
        showInView(R"([{"_c": "DataTable", "_i": 5, )" + tableProps + (tableProps.empty() ? "" : ", ") + kColumns +
                       R"(, "rows": [)" + rows + "]}]",
                   R"("padding": 0, "bgcolor": "#ffffff")");
    }
};

TEST_F(DataTableTest, OnlyTheRowsInViewAreBuiltAndTheHeadingStaysWhileTheyScroll) {
    showTable(R"("height": 400)", rowsJson(10000));
    ASSERT_TRUE(host(10000));
    EXPECT_FALSE(host(10100)) << "a row far below the viewport has no items";
    const QRectF heading = geometry(60);
    // Heading 56, rows 48: the first row's text sits in the row under it.
    EXPECT_NEAR(geometry(10000).center().y() - geometry(5).top(), 56 + 24, 1);

    wheel(*window, in(5, 100, 200), 100);
    settle();
    EXPECT_EQ(geometry(60), heading);
    EXPECT_FALSE(host(10000));
    // A hundred notches of 48 pixels' worth scroll well past the first rows.
    int shown = 0;
    for (int i = 0; i < 10000; i += 1) shown += host(10000 + i) ? 1 : 0;
    EXPECT_LT(shown, 30);
    EXPECT_GT(shown, 5);
}

TEST_F(DataTableTest, ColumnsFitTheirWidestCellAndNumbersKeepToTheEnd) {
    showTable("", rowsJson(3) + R"(, {"_c": "DataRow", "_i": 200, "cells": [
        {"_c": "DataCell", "_i": 201, "content": {"_c": "Text", "_i": 202, "value": "A much longer item name"}},
        {"_c": "DataCell", "_i": 203, "content": {"_c": "Text", "_i": 204, "value": "12"}},
        {"_c": "DataCell", "_i": 205, "content": {"_c": "Text", "_i": 206, "value": "1234.50"}}]})");
    // The first column starts after the margin, and is as wide as its widest cell.
    EXPECT_EQ(geometry(10000).left() - geometry(5).left(), 24);
    EXPECT_EQ(geometry(202).left() - geometry(5).left(), 24);
    // The second starts one spacing after the widest cell of the first;
    // its numbers end where its widest number ends.
    EXPECT_NEAR(geometry(204).right(), geometry(5).left() + 24 + geometry(202).width() + 56 +
                                           std::max(geometry(204).width(), 30.0), 12);
    // The table is no wider than its columns and margins.
    EXPECT_LT(geometry(5).width(), 600);
}

TEST_F(DataTableTest, PressesAskTheProgramToSelectAndSort) {
    showTable(R"("show_checkbox_column": true, "on_select_all": true)",
              rowsJson(2, R"(, "on_select_change": true)") + R"(, {"_c": "DataRow", "_i": 300, "cells": [
                  {"_c": "DataCell", "_i": 301, "content": "Gift card"}]})");
    const double firstRow = 56 + 24, thirdRow = 56 + 48 * 2 + 24;
    shot("data_table_selection");
    click(in(5, 200, firstRow));
    click(in(5, 200, thirdRow));
    EXPECT_EQ(sent->eventsOf(100, "select_change"), (std::vector<Value>{Value(true)}));
    EXPECT_TRUE(sent->eventsOf(300, "select_change").empty()) << "a row without a handler is not selectable";

    // The heading's check box: none selected yet, so all.
    click(in(5, 12 + 9, 28));
    EXPECT_EQ(sent->eventsOf(5, "select_all"), (std::vector<Value>{Value(true)}));

    // A sortable heading: ascending first, then the other way once sorted.
    click(geometry(61).center());
    change(5, R"({"sort_column_index": 2, "sort_ascending": true})");
    click(geometry(62).center());
    const std::vector<Value> sorts = sent->eventsOf(std::nullopt, "sort");
    ASSERT_EQ(sorts.size(), 2u);
    EXPECT_EQ(sorts[1], Value(Map{{"ci", int64_t(2)}, {"asc", false}}));
    EXPECT_EQ(sent->eventsOf(51, "sort"), (std::vector<Value>{Value(Map{{"ci", int64_t(1)}, {"asc", true}})}));
}

TEST_F(DataTableTest, WithoutASelectAllHandlerEachRowIsAsked) {
    showTable(R"("show_checkbox_column": true)",
              rowsJson(3, R"(, "on_select_change": true)"));
    change(101, R"({"selected": true})");
    // A flag of the wrong kind reads as unset, in a press as in a build.
    change(102, R"({"selected": "yes"})");
    click(in(5, 12 + 9, 28));
    EXPECT_EQ(sent->eventsOf(100, "select_change"), (std::vector<Value>{Value(true)}));
    EXPECT_TRUE(sent->eventsOf(101, "select_change").empty()) << "already selected";
    EXPECT_EQ(sent->eventsOf(102, "select_change"), (std::vector<Value>{Value(true)}));
}

TEST_F(DataTableTest, ACellThatListensTakesItsPressesFromTheRow) {
    showTable("", R"({"_c": "DataRow", "_i": 100, "on_select_change": true, "cells": [
        {"_c": "DataCell", "_i": 101, "content": "Espresso", "on_tap": true, "on_double_tap": true,
         "show_edit_icon": true},
        {"_c": "DataCell", "_i": 102, "content": "2"}, {"_c": "DataCell", "_i": 103, "content": "4.80"}]})");
    const QPointF cell = in(5, 30, 56 + 24);
    click(cell);
    runFor(std::chrono::milliseconds(400));
    click(cell);
    click(cell);
    EXPECT_EQ(sent->eventsOf(101, "tap").size(), 2u);
    EXPECT_EQ(sent->eventsOf(101, "double_tap").size(), 1u);
    EXPECT_TRUE(sent->eventsOf(100, "select_change").empty());
}

TEST_F(DataTableTest, AWideTableScrollsSidewaysHeadingAndRowsTogether) {
    showInView(R"([{"_c": "Container", "_i": 4, "width": 200, "height": 300, "content":
        {"_c": "DataTable", "_i": 5, )" + std::string(kColumns) + R"(, "rows": [)" + rowsJson(3) + "]}}]");
    const double headingX = geometry(60).left();
    const double cellX = geometry(10000).left();
    QWheelEvent sideways(in(5, 100, 100), window->mapToGlobal(in(5, 100, 100)), QPoint(), QPoint(0, -240),
                         Qt::NoButton, Qt::ShiftModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window.get(), &sideways);
    settle();
    EXPECT_LT(geometry(60).left(), headingX);
    EXPECT_EQ(geometry(60).left() - headingX, geometry(10000).left() - cellX);
    shot("data_table_sideways");
}

}  // namespace
}  // namespace zuna::test
