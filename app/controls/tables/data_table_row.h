#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "controls/paint/pointer_item.h"
#include "data_table_look.h"
#include "models/control.h"

class QQuickItem;

namespace zuna {

class CheckBoxItem;
class ContentSlot;
class DecorationItem;
class Element;

// Where a column lies across a table, in the table's coordinates (mirrored
// already in right-to-left tables), and which side its content keeps to.
struct ColumnBox {
    double x = 0;
    double width = 0;
    bool alignRight = false;
};

// The check box place of a table with a check-box column.
struct CheckPlace {
    bool shown = false;
    double x = 0;  // the box's left edge
};

// The check box of a row or of the heading: ticked, empty, or (the heading
// of a partly selected table) a dash; disabled when nothing answers it.
enum class CheckState { Empty, Ticked, Dash };
void showCheck(CheckBoxItem& box, const DataTableLook& look, CheckState state, bool enabled);
inline constexpr double kCheckSize = 18;
// The pencil after an editable cell, and the gap before it.
inline constexpr double kEditIconSize = 18;
inline constexpr double kEditIconGap = 8;

// The items of one data row while it is in view: its background, which
// takes the row's presses and hover and draws its state colour and divider,
// the check box, and one place per cell (with its own presses when the cell
// listens for any).
class DataRowView final : public PointerFeedback {
public:
    explicit DataRowView(QQuickItem* parent);
    ~DataRowView() override;
    DataRowView(const DataRowView&) = delete;
    DataRowView& operator=(const DataRowView&) = delete;

    QQuickItem* item() const;
    // Shows the row's properties and its cells, one per column (missing
    // cells leave their column empty).
    void show(const Element& owner, const ControlPtr& row, const DataTableLook& look, size_t columns, bool disabled);
    // Lays the row out, with a divider along its foot or not.
    void place(const std::vector<ColumnBox>& columns, const CheckPlace& check, double width, double height,
               bool divider, bool rtl);
    // How wide a cell holding a control wants to be (nothing for a text cell).
    std::optional<double> controlWidth(size_t column);
    // How tall the tallest cell holding a control wants to be.
    double controlHeight();

    // Which pass of the table showed the row last, and which layout placed it.
    int shownIn = -1;
    int placedIn = -1;
    bool dividerShown = false;

    void pressed(QPointF) override;
    void released() override;
    void hovered(bool inside) override;

private:
    struct Cell;
    void recolour();

    ControlPtr row_;
    const DataTableLook* look_ = nullptr;
    std::optional<WidgetStateValue<Color>> color_;
    bool selected_ = false;
    bool hovered_ = false, pressed_ = false;
    std::unique_ptr<PointerItem> item_;
    DecorationItem* fill_;
    DecorationItem* divider_;
    CheckBoxItem* check_;
    std::unique_ptr<PointerItem> checkPress_;  // over a listening first cell's press area
    std::vector<std::unique_ptr<Cell>> cells_;
};

}  // namespace zuna
