/*
 * Shows a table whose apply resolves the look, the heading, the check-box column and the column
 * lines, and bumps a pass counter. Layout runs measure, cached per pass, for the natural column
 * widths and the row height, then arrange to place the column boxes, sizes the layers, and
 * placeRows builds a DataRowView only for rows near the viewport, reusing views keyed by their row
 * control. Vertical scrolling is body_, whose onScrolled reruns placeRows; sideways scrolling is
 * sideways_, which shifts the heading, rows and lines layers together. Control cells, measured
 * once built, may widen a column, which drops the cached measure and asks for a new layout. With
 * an unbounded height, a per-frame hook re-places the rows when the table moves in the window.
 */
#include "data_table_control.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>

#include "controls/paint/decoration_item.h"
#include "controls/paint/material_surface.h"
#include "controls/paint/qt_types.h"
#include "controls/scrolling/scroll_view_item.h"
#include "controls/scrolling/scrollbar_item.h"
#include "data_table_heading.h"
#include "layout/box_constraints.h"
#include "utils/parsers/numbers.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {

// Rows built beyond the viewport's edges, either side.
constexpr int kRowsAround = 6;
// Without a height of its own the table is as tall as its rows, and builds
// those that fall inside the window, with a wider margin for scrolling.
constexpr int kRowsAroundInWindow = 12;

}  // namespace

// Every child item hangs off root_ and is stacked by z: the decoration below, the rows in between,
// the column lines above them and the scrollbar on top.
DataTableControl::DataTableControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      root_(std::make_unique<ScrollViewItem>()),
      decoration_(new DecorationItem(root_.get())),
      headingLayer_(new QQuickItem(root_.get())),
      heading_(std::make_unique<DataHeadingView>(headingLayer_)),
      body_(this->control(), ScrollableControl::Mode::OwnViewport),
      rowsLayer_(new QQuickItem(body_.contentItem())),
      linesLayer_(new QQuickItem(root_.get())),
      sideBar_(new ScrollbarItem(root_.get())) {
    root_->setClip(true);
    root_->setHorizontal(true);
    decoration_->setZ(-1);
    body_.item()->setParentItem(root_.get());
    linesLayer_->setZ(1);
    sideBar_->setZ(2);
    body_.onScrolled = [this] { placeRows(); };
    sideways_.onChanged = [this] { placeSideways(); };
    sideBar_->onScrollTo = [this](double pixels) { sideways_.jumpTo(pixels); };
    // The wheel on the table goes to the sideways position, which answers whether it used the
    // delta.
    root_->onWheel = [this](double delta) { return sideways_.scrollByUser(delta); };
}

// Stops the frame hook and the scroll callbacks before any member goes, so placeRows or
// placeSideways cannot run on a table being destroyed.
DataTableControl::~DataTableControl() {
    watchWindow(false);
    sideways_.stop();
    sideways_.onChanged = nullptr;
    body_.onScrolled = nullptr;
    rows_.clear();
    heading_.reset();
}

QQuickItem* DataTableControl::item() const {
    return root_.get();
}

void DataTableControl::apply() {
    const DataTableProps& p = props();
    const theme::Theme& theme = *context().theme;
    look_ = dataTableLook(p, theme);
    // Horizontal lines, when given, replace the theme's divider, one pixel thick unless a width is
    // set.
    if (p.horizontalLines) {
        look_.divider = p.horizontalLines->color;
        look_.dividerThickness = lengthOr(p.horizontalLines->width, 1);
    }
    texts_.setFont(toQFont(look_.data));
    decoration_->setDecoration(look_.decoration);
    // A new pass drops the cached measure and makes every row view show its row again on the next
    // placeRows.
    ++pass_;

    ScrollableControl::Settings settings;
    settings.clip = p.clipBehavior.value_or(ClipBehavior::HardEdge);
    body_.update(context(), settings, Axis::Vertical);
    sideBar_->setStyle(scrollbarForMode(ScrollMode::Auto), Axis::Horizontal, context().rtl,
                       scrollbarColors(&theme));

    const bool anySelectable = std::any_of(p.rows.begin(), p.rows.end(),
                                           [](const ControlPtr& r) { return r->hasEventHandler("select_change"); });
    // The check-box column appears only when asked for and at least one row handles select_change.
    checkboxColumn_ = p.showCheckboxColumn && anySelectable;
    const bool disabled = control()->disabled();
    std::function<void()> selectAll;
    // The heading's select-all is left empty while the table is disabled or has no check boxes.
    if (checkboxColumn_ && !disabled) selectAll = [this] { this->selectAll(); };
    heading_->show(*this, p.columns, look_, {p.sortColumnIndex, p.sortAscending}, selectionState(),
                   std::move(selectAll));

    // Lines between columns, when asked for.
    const size_t lines = p.verticalLines && p.columns.size() > 1 ? p.columns.size() - 1 : 0;
    // One line between each pair of columns: four columns with vertical lines keep three line
    // items; without vertical lines all are deleted.
    while (columnLines_.size() > lines) {
        delete columnLines_.back();
        columnLines_.pop_back();
    }
    while (columnLines_.size() < lines) columnLines_.push_back(new DecorationItem(linesLayer_));
    if (p.verticalLines)
        for (DecorationItem* line : columnLines_) line->setDecoration(flatBox(p.verticalLines->color));
    markNeedsLayout();
}

// Counts only rows that handle select_change: with three such rows, one selected gives Dash, three
// give Ticked, none gives Empty, as does having no selectable row at all.
CheckState DataTableControl::selectionState() const {
    size_t selectable = 0, selected = 0;
    for (const ControlPtr& row : props().rows) {
        if (!row->hasEventHandler("select_change")) continue;
        ++selectable;
        if (parseBool(row->property("selected"), false)) ++selected;
    }
    if (selected == 0) return CheckState::Empty;
    return selected == selectable ? CheckState::Ticked : CheckState::Dash;
}

void DataTableControl::selectAll() {
    // A partly or wholly empty selection becomes all; a full one none.
    const bool select = selectionState() != CheckState::Ticked;
    // With a select_all handler the program gets one event with the wanted value and the rows are
    // left to it.
    if (props().onSelectAll) {
        control()->triggerEvent("select_all", Value(select));
        return;
    }
    // Without a handler each row is asked in turn, as if pressed.
    const std::vector<ControlPtr> rows = props().rows;
    for (const ControlPtr& row : rows) {
        // Only rows not yet at the wanted value are asked: selecting all with two of five selected
        // sends three events.
        if (row->hasEventHandler("select_change") && parseBool(row->property("selected"), false) != select)
            row->triggerEvent("select_change", Value(select));
    }
}

double DataTableControl::firstColumnStart() const {
    // With check boxes, the first column starts after the box and its margin on both sides.
    return checkboxColumn_ ? look_.checkboxMargin * 2 + kCheckSize : look_.margin;
}

void DataTableControl::measure() {
    // Runs once per apply pass unless placeRows has reset measuredPass_.
    if (measuredPass_ == pass_) return;
    measuredPass_ = pass_;
    const DataTableProps& p = props();
    const size_t n = p.columns.size();
    // Resizing keeps the widths of control cells built in earlier passes, while the natural widths
    // start again from them and the headings.
    controlWidths_.resize(n, 0);
    natural_.assign(n, 0);
    for (size_t i = 0; i < n; ++i) natural_[i] = std::max(heading_->width(i), controlWidths_[i]);
    for (const ControlPtr& row : p.rows) {
        const std::vector<ControlPtr> cells = row->children("cells");
        for (size_t i = 0; i < n && i < cells.size(); ++i) {
            const Value& content = cells[i]->property("content");
            // Cells that are not text count only through controlWidths_, once their controls are
            // built.
            if (!content.isText()) continue;
            // One pixel spare, so that the text item's own rounding never elides it.
            double width = texts_.of(content.text()) + 1;
            if (parseBool(cells[i]->property("show_edit_icon"), false)) width += kEditIconGap + kEditIconSize;
            natural_[i] = std::max(natural_[i], width);
        }
    }
    // Start, end margin, columns and the spacing between them: margin 24, no check boxes, columns
    // of 100 and 80 and spacing 56 give 24+100+56+80+24 = 284.
    double width = firstColumnStart() + look_.margin;
    for (size_t i = 0; i < n; ++i) width += natural_[i] + (i > 0 ? look_.columnSpacing : 0);
    tableWidth_ = width;
    // Text line height or the tallest control, kept between the look's minimum and maximum row
    // heights.
    rowHeight_ = std::clamp(std::max(texts_.lineHeight(), controlHeight_), look_.rowMinHeight, look_.rowMaxHeight);
}

void DataTableControl::arrange(double width) {
    const DataTableProps& p = props();
    const size_t n = natural_.size();
    contentWidth_ = std::max(width, tableWidth_);
    std::vector<double> widths = natural_;
    // A table wider than its natural width gives the rest to the first
    // column that is not numeric (the last when every one is).
    if (n > 0 && contentWidth_ > tableWidth_) {
        // Falls back to the last column; a natural width of 284 laid out at 400 gives the first
        // non-numeric column 116 more.
        size_t grows = n - 1;
        for (size_t i = 0; i < n; ++i) {
            if (!parseBool(p.columns[i]->property("numeric"), false)) {
                grows = i;
                break;
            }
        }
        widths[grows] += contentWidth_ - tableWidth_;
    }
    const bool rtl = context().rtl;
    // Right to left mirrors each box: a content width of 400, a left of 24 and a width of 100 give
    // an x of 276.
    auto x = [&](double left, double w) { return rtl ? contentWidth_ - left - w : left; };
    check_.shown = checkboxColumn_;
    check_.x = x(look_.checkboxMargin, kCheckSize);
    double left = firstColumnStart();
    boxes_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const bool numeric = parseBool(p.columns[i]->property("numeric"), false);
        // The box's flag is the numeric flag, inverted right to left.
        boxes_[i] = ColumnBox{x(left, widths[i]), widths[i], numeric != rtl};
        if (i + 1 < n && i < columnLines_.size()) {
            // The line sits midway through the spacing after the column; a width of 0 makes x()
            // mirror that point alone.
            const double lineX = x(left + widths[i] + look_.columnSpacing / 2, 0);
            const double thickness = lengthOr(p.verticalLines ? std::optional(p.verticalLines->width) : std::nullopt, 1);
            // Centred on that point, the line spans the table's full height.
            columnLines_[i]->setBox(QRectF(lineX - thickness / 2, 0, thickness, size_.height));
        }
        left += widths[i] + look_.columnSpacing;
    }
}

Size DataTableControl::layout(const BoxConstraints& c) {
    // A new layout pass makes every row in view place its cells again.
    ++layoutPass_;
    measure();
    const size_t rows = props().rows.size();
    const double rowsHeight = double(rows) * rowHeight_;
    // Unbounded, the table takes its natural width, or the minimum if that is wider.
    const double width = hasBoundedWidth(c) ? constrainWidth(c, tableWidth_) : std::max(c.minWidth, tableWidth_);
    boundedHeight_ = hasBoundedHeight(c);
    const double height = constrainHeight(c, look_.headingHeight + rowsHeight);
    size_ = Size{width, height};
    arrange(width);

    root_->setSize(QSizeF(width, height));
    decoration_->setBox(QRectF(0, 0, width, height));
    headingLayer_->setSize(QSizeF(contentWidth_, look_.headingHeight));
    heading_->place(boxes_, check_, contentWidth_, look_.headingHeight, context().rtl);
    // Rows scroll in the space under the heading; their scroll extent is the rows' height beyond
    // it, never negative.
    const double viewport = std::max(0.0, height - look_.headingHeight);
    body_.item()->setPosition(QPointF(0, look_.headingHeight));
    rowsLayer_->setSize(QSizeF(contentWidth_, rowsHeight));
    body_.setDimensions(Size{width, viewport}, std::max(0.0, rowsHeight - viewport));
    linesLayer_->setSize(QSizeF(contentWidth_, height));

    // The sideways extent is how far the content is wider than the table, and the bar shows only
    // when it is.
    sideways_.applyDimensions(width, std::max(0.0, contentWidth_ - width));
    sideBar_->setVisible(contentWidth_ > width);
    // The scrollbar is a fixed 8 pixels high along the bottom edge.
    const double bar = 8;
    sideBar_->setPosition(QPointF(0, height - bar));
    sideBar_->setSize(QSizeF(width, bar));
    sideBar_->setMetrics(Size{width, height}, sideways_.metrics(), false);
    placeSideways();
    placeRows();
    // The frame hook is needed only when the table is as tall as its rows.
    watchWindow(!boundedHeight_);
    return size_;
}

void DataTableControl::placeSideways() {
    const double offset = sideways_.pixels();
    const double range = sideways_.metrics().maxScrollExtent;
    // Right to left, the table's start is on the right: no offset shows it.
    const double x = context().rtl ? -(range - offset) : -offset;
    headingLayer_->setX(x);
    rowsLayer_->setX(x);
    linesLayer_->setX(x);
    sideBar_->setMetrics(size_, sideways_.metrics(), false);
}

// Keeps the rows from top to bottom: row height 48, scrolled 960 and a 480 viewport give 672 to
// 1728, so rows 14 to 35 have views.
void DataTableControl::placeRows() {
    const DataTableProps& p = props();
    const size_t n = p.rows.size();
    // Rows of no height show nothing.
    if (!(rowHeight_ > 0)) {
        rows_.clear();
        return;
    }
    const double scrolled = body_.position().pixels();
    double top = scrolled - kRowsAround * rowHeight_;
    double bottom = scrolled + std::max(0.0, size_.height - look_.headingHeight) + kRowsAround * rowHeight_;
    if (!boundedHeight_) {
        // As tall as its rows: those inside the window are the ones in view.
        if (QQuickWindow* window = root_->window()) {
            // Above the window's top the scene y is negative, and its negation is how much of the
            // table is hidden there.
            const double sceneY = body_.item()->mapToScene(QPointF(0, 0)).y();
            // Remembered so the frame hook can tell when the table has moved.
            watchedY_ = sceneY;
            top = std::max(top, -sceneY - kRowsAroundInWindow * rowHeight_);
            bottom = std::min(bottom, window->height() - sceneY + kRowsAroundInWindow * rowHeight_);
        }
    }
    // Both ends are clamped to the rows, the last never before the first.
    const size_t first = size_t(std::clamp(std::floor(top / rowHeight_), 0.0, double(n)));
    const size_t last = size_t(std::clamp(std::ceil(bottom / rowHeight_), double(first), double(n)));

    // Views outside the range are not moved here, so they are destroyed when rows_ is replaced.
    std::unordered_map<const Control*, std::unique_ptr<DataRowView>> kept;
    kept.reserve(last - first);
    const bool disabled = control()->disabled();
    bool grew = false;
    for (size_t i = first; i < last; ++i) {
        const ControlPtr& row = p.rows[i];
        std::unique_ptr<DataRowView> view;
        if (auto found = rows_.find(row.get()); found != rows_.end()) view = std::move(found->second);
        else view = std::make_unique<DataRowView>(rowsLayer_);
        // A row shows its data once per apply pass, not on every scroll.
        if (view->shownIn != pass_) {
            view->show(*this, row, look_, p.columns.size(), disabled);
            view->shownIn = pass_;
            // Cells holding controls widen their column (never narrow it while shown).
            for (size_t c = 0; c < controlWidths_.size(); ++c) {
                // A column grows only past both the widest control seen and its natural width, so
                // it never narrows while shown.
                if (auto w = view->controlWidth(c); w && *w > controlWidths_[c] && *w > natural_[c]) {
                    controlWidths_[c] = *w;
                    grew = true;
                }
            }
            // The control height only grows while the row height is below the look's maximum.
            if (double h = view->controlHeight(); h > controlHeight_ && rowHeight_ < look_.rowMaxHeight) {
                controlHeight_ = h;
                grew = true;
            }
        }
        // A row already in view keeps its layout while the table scrolls.
        const bool divider = i + 1 < n || p.showBottomBorder;
        // Placing again is needed only after a new layout, or when the divider changes, as it does
        // for a row that becomes or stops being the last.
        if (view->placedIn != layoutPass_ || view->dividerShown != divider) {
            view->place(boxes_, check_, contentWidth_, rowHeight_, divider, context().rtl);
            view->placedIn = layoutPass_;
            view->dividerShown = divider;
        }
        view->item()->setY(double(i) * rowHeight_);
        kept.emplace(row.get(), std::move(view));
    }
    rows_ = std::move(kept);
    // A wider column or taller row drops the cached measure and asks for layout, which then uses
    // the grown values.
    if (grew) {
        measuredPass_ = -1;
        markNeedsLayout();
    }
}

void DataTableControl::watchWindow(bool on) {
    QQuickWindow* window = root_->window();
    // Off, or not yet in a window, the hook is dropped.
    if (!on || !window) {
        QObject::disconnect(frames_);
        frames_ = {};
        return;
    }
    // Connects only once while on.
    if (frames_) return;
    // An enclosing scrollable moves the table without telling it: each
    // frame checks whether other rows have come into the window.
    frames_ = QObject::connect(window, &QQuickWindow::afterAnimating, root_.get(), [this] {
        if (body_.item()->mapToScene(QPointF(0, 0)).y() != watchedY_) placeRows();
    });
}

// Width is the natural table width; height is the heading plus every row, whatever the extent.
double DataTableControl::intrinsic(IntrinsicKind kind, double) {
    measure();
    if (measuresWidth(kind)) return tableWidth_;
    return look_.headingHeight + double(props().rows.size()) * rowHeight_;
}

}  // namespace zuna
