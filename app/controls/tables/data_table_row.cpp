/*
 * Shows one data row's background, check box and cells, and keeps the row's fill colour in step
 * with selection, hover and press. show() reads the row's properties and wires taps to a
 * "select_change" event and long presses to "long_press". The same tap goes to the check box's
 * wider press area. Cells are built column by column, each inside its own press item when it
 * listens for any press. place() lays everything out from the column boxes, and controlWidth() and
 * controlHeight() report sizes for cells whose content has a host. The view is its own pointer
 * feedback, so presses and hover end in recolour().
 */
#include "data_table_row.h"

#include <QQuickItem>

#include "controls/core/builtin_icons.h"
#include "utils/theme/record_context.h"
#include "utils/parsers/colors.h"
#include "controls/core/content_slot.h"
#include "controls/core/element.h"
#include "controls/core/tap_details.h"
#include "controls/paint/decoration_item.h"
#include "controls/paint/material_surface.h"
#include "controls/selection/check_box_item.h"
#include "layout/box_constraints.h"
#include "utils/parsers/numbers.h"

namespace zuna {
// Disabled boxes draw at 38% opacity. An empty box is a 2-pixel outline with no fill; ticked and
// dash boxes are filled with no outline, and their mark colour is not dimmed.
void showCheck(CheckBoxItem& box, const DataTableLook& look, CheckState state, bool enabled) {
    CheckBoxItem::Look l;
    l.shape.radius = BorderRadius::all(Radius::circular(2));
    const double alpha = enabled ? 1 : 0.38;
    if (state == CheckState::Empty) {
        l.side = BorderSide{look.checkOutline.withAlpha(look.checkOutline.a * alpha), 2};
        l.fill = Color::fromArgb(0);
    } else {
        l.mark = state == CheckState::Ticked ? CheckBoxItem::Mark::Check : CheckBoxItem::Mark::Dash;
        l.fill = look.checkFill.withAlpha(look.checkFill.a * alpha);
        l.markColor = look.checkMark;
        l.side = BorderSide::none();
    }
    box.setLook(l);
}

// Content and edit items may live inside press, which is declared after them and so destroyed
// before them; the destructor clears them first.
struct DataRowView::Cell {
    ContentSlot content, edit;
    std::unique_ptr<PointerItem> press;  // only while the cell listens for presses
    bool showsEdit = false;
    ~Cell() {
        // Their items may live in the press item.
        content.clear();
        edit.clear();
    }
};

DataRowView::DataRowView(QQuickItem* parent)
    : item_(std::make_unique<PointerItem>(parent)),
      fill_(new DecorationItem(item_.get())),
      divider_(new DecorationItem(item_.get())),
      check_(new CheckBoxItem(item_.get())),
      checkPress_(std::make_unique<PointerItem>(item_.get())) {
    // Press and hover on the row background and on the check area report back here, so either one
    // tints the row.
    item_->setFeedback(this);
    // Above the cells' press items at z 1, so the check area wins where it overlaps a listening
    // first cell.
    checkPress_->setZ(2);
    checkPress_->setFeedback(this);
}

// Cells and the check press area go while item_, their parent, still exists.
DataRowView::~DataRowView() {
    cells_.clear();
    checkPress_.reset();
}

QQuickItem* DataRowView::item() const {
    return item_.get();
}

void DataRowView::show(const Element& owner, const ControlPtr& row, const DataTableLook& look, size_t columns,
                       bool disabled) {
    row_ = row;
    look_ = &look;
    DataRowProps p;
    readProps(*row, propsContext(owner.context()), p);
    color_ = parseWidgetStateColor(p.color, owner.context().theme.get());
    selected_ = p.selected;
    const bool selectable = p.onSelectChange && !disabled;

    const std::weak_ptr<Control> weak = row;
    PointerItem::Handlers h;
    if (selectable) {
        h.tap = [weak] {
            // The value sent is the inverse of the row's "selected" property read at tap time, so
            // a row with no such property sends true.
            if (auto r = weak.lock()) r->triggerEvent("select_change", Value(!parseBool(r->property("selected"), false)));
        };
    }
    if (p.onLongPress && !disabled) {
        h.longPress = [weak] {
            if (auto r = weak.lock()) r->triggerEvent("long_press");
        };
    }
    PointerItem::Handlers check;
    // The check area copies the row's tap, so tapping the box toggles selection just as tapping
    // the row does.
    check.tap = h.tap;
    checkPress_->setHandlers(std::move(check));
    checkPress_->setClickCursor(selectable);
    item_->setHandlers(std::move(h));
    item_->setClickCursor(selectable);
    showCheck(*check_, look, selected_ ? CheckState::Ticked : CheckState::Empty, selectable);
    divider_->setDecoration(flatBox(look.divider));

    const std::vector<ControlPtr> cells = row->children("cells");
    while (cells_.size() > columns) cells_.pop_back();
    while (cells_.size() < columns) cells_.push_back(std::make_unique<Cell>());
    for (size_t i = 0; i < columns; ++i) {
        Cell& cell = *cells_[i];
        // Columns beyond the row's cells are emptied, and so are null cells.
        const ControlPtr source = i < cells.size() ? cells[i] : nullptr;
        if (!source) {
            cell.content.clear();
            cell.edit.clear();
            cell.press.reset();
            continue;
        }
        DataCellProps c;
        readProps(*source, propsContext(owner.context()), c);
        // A disabled table makes every cell non-listening, so its presses fall through to the row.
        const bool listens = !disabled && (c.onTap || c.onDoubleTap || c.onLongPress || c.onTapCancel || c.onTapDown);
        // Gaining or losing the press item changes the parent of the cell's items, so content and
        // edit are cleared and rebuilt below under the new parent.
        if (listens && !cell.press) {
            cell.content.clear();
            cell.edit.clear();
            cell.press = std::make_unique<PointerItem>(item_.get());
            cell.press->setZ(1);
        } else if (!listens && cell.press) {
            cell.content.clear();
            cell.edit.clear();
            cell.press.reset();
        }
        if (cell.press) {
            const std::weak_ptr<Control> cellWeak = source;
            auto send = [cellWeak](const char* name) {
                return [cellWeak, name] {
                    if (auto s = cellWeak.lock()) s->triggerEvent(name);
                };
            };
            PointerItem::Handlers ch;
            // A cell that listens for any press takes the taps from its row.
            ch.tap = c.onTap ? send("tap") : std::function<void()>([] {});
            if (c.onDoubleTap) ch.doubleTap = send("double_tap");
            if (c.onLongPress) ch.longPress = send("long_press");
            if (c.onTapCancel) ch.tapCancel = send("tap_cancel");
            if (c.onTapDown) {
                ch.tapDown = [cellWeak](QPointF local, QPointF global) {
                    if (auto s = cellWeak.lock()) s->triggerEvent("tap_down", tapDownData(local, global));
                };
            }
            cell.press->setHandlers(std::move(ch));
            // Only tap and double-tap show the click cursor; long press, cancel or tap-down alone
            // do not.
            cell.press->setClickCursor(c.onTap || c.onDoubleTap);
        }
        QQuickItem* parent = cell.press ? cell.press.get() : item_.get();
        cell.content.readFrom(source);
        cell.content.setMaxLines(1);
        // Placeholder cells use the dimmed placeholder style.
        cell.content.buildTextOrWidget(owner, parent, "content", c.placeholder ? look.placeholder : look.data);
        cell.showsEdit = c.showEditIcon;
        if (c.showEditIcon) cell.edit.showIcon(owner, parent, Value(kEditIcon), look.icon, kEditIconSize);
        else cell.edit.clear();
    }
    // The colour, selection and look may all have changed, so the fill is repainted.
    recolour();
}

void DataRowView::place(const std::vector<ColumnBox>& columns, const CheckPlace& check, double width,
                        double height, bool divider, bool rtl) {
    item_->setSize(QSizeF(width, height));
    fill_->setBox(QRectF(0, 0, width, height));
    const double thickness = look_ ? look_->dividerThickness : 1;
    divider_->setVisible(divider && thickness > 0);
    divider_->setBox(QRectF(0, height - thickness, width, thickness));
    check_->setVisible(check.shown);
    checkPress_->setVisible(check.shown);
    if (check.shown) {
        check_->setPosition(QPointF(check.x, (height - kCheckSize) / 2));
        check_->setSize(QSizeF(kCheckSize, kCheckSize));
        // The check area spans the whole row height and 11 pixels beyond each side of the box.
        checkPress_->setPosition(QPointF(check.x - 11, 0));
        checkPress_->setSize(QSizeF(kCheckSize + 22, height));
    }
    for (size_t i = 0; i < cells_.size() && i < columns.size(); ++i) {
        Cell& cell = *cells_[i];
        const ColumnBox& box = columns[i];
        // Room for the edit pencil: 8 + 18 = 26, or nothing.
        const double editWidth = cell.showsEdit ? kEditIconGap + kEditIconSize : 0;
        const Size size = cell.content.layout(loose(Size{std::max(0.0, box.width - editWidth), height}));
        // Inside a listening cell, its items are placed in the press item.
        double origin = 0;
        if (cell.press) {
            // The press area takes half the spacing either side, as the cell's padding.
            const double pad = look_ ? look_->columnSpacing / 2 : 0;
            cell.press->setPosition(QPointF(box.x - pad, 0));
            cell.press->setSize(QSizeF(box.width + 2 * pad, height));
            // Offsets below are in table coordinates, so the press item's left edge is subtracted
            // when items live inside it.
            origin = box.x - pad;
        }
        // Example: box x 100, width 120, content 50, LTR. Right aligned gives 100 + 120 − 50 − 26
        // = 144 with the pencil at 202; left aligned gives 100 with the pencil at 158. In RTL the
        // pencil goes before the content: right aligned 170, pencil 144.
        const double contentX = box.alignRight ? box.x + box.width - size.width - (rtl ? 0 : editWidth)
                                               : box.x + (rtl ? editWidth : 0);
        cell.content.setOffset(Offset{contentX - origin, (height - size.height) / 2});
        if (cell.showsEdit) {
            cell.edit.layout(loose(Size{kEditIconSize, kEditIconSize}));
            const double editX = rtl ? contentX - editWidth : contentX + size.width + kEditIconGap;
            cell.edit.setOffset(Offset{editX - origin, (height - kEditIconSize) / 2});
        }
    }
}

// Nothing when the column has no cell, or when the cell's content has no host.
std::optional<double> DataRowView::controlWidth(size_t column) {
    if (column >= cells_.size()) return std::nullopt;
    Cell& cell = *cells_[column];
    if (!cell.content.host()) return std::nullopt;
    return cell.content.maxIntrinsicWidth(kUnbounded) + (cell.showsEdit ? kEditIconGap + kEditIconSize : 0);
}

// Zero when no cell's content has a host.
double DataRowView::controlHeight() {
    double tallest = 0;
    for (auto& cell : cells_) {
        if (cell->content.host()) tallest = std::max(tallest, cell->content.maxIntrinsicHeight(kUnbounded));
    }
    return tallest;
}

void DataRowView::recolour() {
    // Before show() there is no look to colour from.
    if (!look_) return;
    WidgetStates states;
    if (selected_) states.add(WidgetState::Selected);
    if (hovered_) states.add(WidgetState::Hovered);
    if (pressed_) states.add(WidgetState::Pressed);
    fill_->setDecoration(flatBox(rowColorFor(*look_, color_, states)));
}

// Each of these three hooks records the state and repaints the fill at once.
void DataRowView::pressed(QPointF) {
    pressed_ = true;
    recolour();
}

void DataRowView::released() {
    pressed_ = false;
    recolour();
}

void DataRowView::hovered(bool inside) {
    hovered_ = inside;
    recolour();
}

}  // namespace zuna
