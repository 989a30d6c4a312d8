/*
 * Builds and lays out the heading row of a data table. show() keeps one Heading per column,
 * dropping or adding at the end, and reads each column's properties. It gives each heading a press
 * item that sends a "sort" event, and builds the heading's label, arrow and tooltip inside that
 * press item. place() then positions everything from column boxes computed elsewhere, and width()
 * reports what a column's heading wants. look_ is stored by show() and read by place(), so the
 * look passed to show() has to stay alive while the view is placed.
 */
#include "data_table_heading.h"

#include <QQuickItem>

#include "controls/core/builtin_icons.h"
#include "utils/theme/record_context.h"
#include "utils/parsers/colors.h"
#include "controls/core/content_slot.h"
#include "controls/core/element.h"
#include "controls/core/state_resolve.h"
#include "controls/core/tooltip.h"
#include "controls/paint/decoration_item.h"
#include "controls/paint/material_surface.h"
#include "controls/selection/check_box_item.h"
#include "layout/box_constraints.h"

namespace zuna {
namespace {

// The sort arrow's side; width() and place() reserve kArrowGap + kArrowSize = 20 beside a label
// for it.
constexpr double kArrowSize = 18;
constexpr double kArrowGap = 2;

}  // namespace

// One column's heading. Its label, arrow and tooltip are attached to press, which is itself a
// child of the row's item.
struct DataHeadingView::Heading {
    ContentSlot label, arrow;
    std::unique_ptr<PointerItem> press;  // takes the label's items
    Tooltip tooltip;
    bool sortable = false;
    bool sorted = false;
    std::optional<MainAxisAlignment> alignment;
    // Members are destroyed in reverse order, so press would go before label and arrow; clearing
    // them first removes their items while their parent still exists.
    ~Heading() {
        label.clear();
        arrow.clear();
    }
};

DataHeadingView::DataHeadingView(QQuickItem* parent)
    : item_(std::make_unique<PointerItem>(parent)),
      fill_(new DecorationItem(item_.get())),
      divider_(new DecorationItem(item_.get())),
      check_(new CheckBoxItem(item_.get())),
      checkPress_(std::make_unique<PointerItem>(item_.get())) {
    // Over the first heading's press area, which reaches into the margin.
    checkPress_->setZ(1);
}

// Headings go first, while item_, the parent of their press items, still exists.
DataHeadingView::~DataHeadingView() {
    headings_.clear();
}

QQuickItem* DataHeadingView::item() const {
    return item_.get();
}

void DataHeadingView::show(const Element& owner, const std::vector<ControlPtr>& columns, const DataTableLook& look,
                           Sorting sorting, CheckState all, std::function<void()> selectAll) {
    look_ = &look;
    // The heading colour is resolved with no widget states; a missing colour gives a transparent
    // fill.
    fill_->setDecoration(flatBox(resolveFor(look.headingColor, {}).value_or(Color::fromArgb(0))));
    divider_->setDecoration(flatBox(look.divider));
    // The check box is drawn enabled only when there is a selectAll callback to answer it.
    showCheck(*check_, look, all, bool(selectAll));
    PointerItem::Handlers checkHandlers;
    checkHandlers.tap = std::move(selectAll);
    // The click cursor shows only when a select-all handler was given, since an empty
    // std::function moved in leaves tap empty.
    checkPress_->setClickCursor(bool(checkHandlers.tap));
    checkPress_->setHandlers(std::move(checkHandlers));

    while (headings_.size() > columns.size()) headings_.pop_back();
    // Existing headings are reused in place; only new ones get a fresh press item under item_.
    while (headings_.size() < columns.size()) {
        auto heading = std::make_unique<Heading>();
        heading->press = std::make_unique<PointerItem>(item_.get());
        headings_.push_back(std::move(heading));
    }
    const bool disabled = owner.control()->disabled();
    for (size_t i = 0; i < columns.size(); ++i) {
        Heading& h = *headings_[i];
        DataColumnProps c;
        readProps(*columns[i], propsContext(owner.context()), c);
        // A column is sortable only if it has an onSort handler and the table is not disabled.
        h.sortable = c.onSort && !disabled;
        h.sorted = sorting.column && *sorting.column == int64_t(i);
        h.alignment = c.headingRowAlignment;
        // Numeric columns with no alignment of their own keep to the end.
        if (!h.alignment && c.numeric) h.alignment = MainAxisAlignment::End;
        PointerItem::Handlers handlers;
        if (h.sortable) {
            // The tap closure holds only a weak reference, so it does nothing once the column
            // control is gone.
            const std::weak_ptr<Control> weak = columns[i];
            // The sorted column turns round; another starts ascending.
            const bool ascending = h.sorted ? !sorting.ascending : true;
            // Example: column 2 currently sorted ascending sends {"ci": 2, "asc": false}; tapping
            // column 3 instead sends {"ci": 3, "asc": true}.
            handlers.tap = [weak, i, ascending] {
                if (auto column = weak.lock())
                    column->triggerEvent("sort", Value(Map{{"ci", int64_t(i)}, {"asc", ascending}}));
            };
        }
        h.press->setHandlers(std::move(handlers));
        h.press->setClickCursor(h.sortable);
        h.label.readFrom(columns[i]);
        h.label.setMaxLines(1);
        // The label is built inside the press item, on one line, in the heading text style.
        h.label.buildTextOrWidget(owner, h.press.get(), "label", look.heading);
        if (h.sorted) {
            // One upward icon serves both directions; it is rotated 180 degrees about its centre
            // when descending.
            h.arrow.showIcon(owner, h.press.get(), Value(kArrowUpwardIcon), look.icon, kArrowSize);
            if (QQuickItem* arrow = h.arrow.item()) {
                arrow->setTransformOrigin(QQuickItem::Center);
                arrow->setRotation(sorting.ascending ? 0 : 180);
            }
        } else {
            // With no arrow item, place() reserves no arrow room for this heading.
            h.arrow.clear();
        }
        // Only the tooltip's message is shown over a heading.
        Value tooltip = c.tooltip;
        // A map without a "message" entry leaves no tooltip.
        if (tooltip.isMap()) {
            const Value* message = tooltip.map().find("message");
            tooltip = message ? *message : Value();
        }
        h.tooltip.update(tooltip, h.press.get(), owner.context());
    }
}

// Sortable but unsorted columns reserve arrow room too, so a column's width stays the same
// whichever column is sorted. Example: label 80 wide, sortable → 80 + 2 + 18 = 100.
double DataHeadingView::width(size_t column) {
    if (column >= headings_.size()) return 0;
    Heading& h = *headings_[column];
    return h.label.maxIntrinsicWidth(kUnbounded) + (h.sortable || h.sorted ? kArrowGap + kArrowSize : 0);
}

void DataHeadingView::place(const std::vector<ColumnBox>& columns, const CheckPlace& check, double width,
                            double height, bool rtl) {
    item_->setSize(QSizeF(width, height));
    fill_->setBox(QRectF(0, 0, width, height));
    // Before show() there is no look, and a 1-pixel divider is assumed.
    const double thickness = look_ ? look_->dividerThickness : 1;
    divider_->setVisible(thickness > 0);
    divider_->setBox(QRectF(0, height - thickness, width, thickness));
    check_->setVisible(check.shown);
    checkPress_->setVisible(check.shown);
    if (check.shown) {
        check_->setPosition(QPointF(check.x, (height - kCheckSize) / 2));
        check_->setSize(QSizeF(kCheckSize, kCheckSize));
        // A finger-sized target round the box.
        checkPress_->setPosition(QPointF(check.x - 11, (height - 40) / 2));
        checkPress_->setSize(QSizeF(kCheckSize + 22, 40));
    }
    // Only columns that have both a heading and a box are placed.
    for (size_t i = 0; i < headings_.size() && i < columns.size(); ++i) {
        Heading& h = *headings_[i];
        const ColumnBox& box = columns[i];
        // The press area takes half the spacing either side, as the cell's padding.
        const double pad = look_ ? look_->columnSpacing / 2 : 0;
        // Label and arrow offsets are relative to this press item, which is why x() below adds
        // pad.
        h.press->setPosition(QPointF(box.x - pad, 0));
        h.press->setSize(QSizeF(box.width + 2 * pad, height));
        // Room is kept only when an arrow item exists, unlike width(), which also counts unsorted
        // sortable columns.
        const double arrowPlace = h.arrow ? kArrowGap + kArrowSize : 0;
        // The label gets the column width less the arrow room, never below zero.
        const Size label = h.label.layout(loose(Size{std::max(0.0, box.width - arrowPlace), height}));
        const double used = label.width + arrowPlace;
        // Where the label and arrow start, in reading order, within the column.
        double start = 0;
        switch (h.alignment.value_or(MainAxisAlignment::Start)) {
            // Example: box 120, label 60, arrow 20, used 80: End starts at 40, Center at 20. A
            // label wider than its box gives a negative start.
            case MainAxisAlignment::End: start = box.width - used; break;
            case MainAxisAlignment::Center:
            case MainAxisAlignment::SpaceAround:
            case MainAxisAlignment::SpaceEvenly: start = (box.width - used) / 2; break;
            default: break;
        }
        // The arrow comes before a label at the end (numbers), after one at the start.
        const bool arrowFirst = h.alignment == MainAxisAlignment::End;
        // Example: End alignment, start 40: arrow at 40, label at 60.
        const double labelStart = arrowFirst ? start + arrowPlace : start;
        const double arrowStart = arrowFirst ? start : start + label.width + kArrowGap;
        // s is measured from the reading start. In RTL it is mirrored within the box: box 120, pad
        // 28, s 0, w 60 gives 28 + 60 = 88.
        auto x = [&](double s, double w) { return pad + (rtl ? box.width - s - w : s); };
        h.label.setOffset(Offset{x(labelStart, label.width), (height - label.height) / 2});
        if (h.arrow) {
            // The arrow is laid out at its fixed size and centred vertically like the label.
            h.arrow.layout(loose(Size{kArrowSize, kArrowSize}));
            h.arrow.setOffset(Offset{x(arrowStart, kArrowSize), (height - kArrowSize) / 2});
        }
    }
}

}  // namespace zuna
