/*
 * Shows a list of MenuEntry rows on an OverlayPanel. open opens the panel and makes the surface's
 * items once; build makes one MenuRow per entry, anew only when the count changes; place then
 * sizes and positions the surface for the placement and sets the scroll. Pointer taps and hovers
 * on rows and keys from the panel end in highlight and choose, which report through onHighlighted
 * and onChosen; hovers also go to onHover and the panel's closing to onClosed. The selected and
 * highlighted rows are shown as shaded layers under the rows, and setLook or setEntries rebuild at
 * once while open.
 */
#include "menu_popup.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>

#include "controls/core/element.h"
#include "controls/paint/decoration_item.h"
#include "controls/paint/pointer_item.h"
#include "menu_row.h"
#include "overlay_panel.h"

namespace zuna {
namespace {
constexpr double kWindowEdge = 8;  // the menu keeps this far from the window's edges
constexpr double kScrollBarWidth = 4;
}  // namespace

// The top and height are those of the last layout; scrolling, highlighting and the layers read
// them.
struct MenuPopup::Row {
    explicit Row(QQuickItem* parent) : parts(parent) {}
    MenuRow parts;
    double top = 0, height = 0;
};

MenuPopup::MenuPopup(const Element& owner) : owner_(owner), panel_(std::make_unique<OverlayPanel>()) {
    // A key goes to onKey when it is set (as the cascade sets it on its first level), else to this
    // popup's own handling; the wheel scrolls by the amount the panel gives.
    panel_->onKey = [this](QKeyEvent* key) { return onKey ? onKey(key) : handleKey(key); };
    panel_->onWheel = [this](double by) { scrollTo(scroll_ + by); };
    panel_->onClosed = [this] {
        if (onClosed) onClosed();
    };
}

MenuPopup::~MenuPopup() {
    // The owner is going: no callbacks into it from the closing.
    onChosen = nullptr;
    onClosed = nullptr;
    onHover = nullptr;
    onHighlighted = nullptr;
    panel_->close();
    // The rows before the panel's items they live in.
    rows_.clear();
    panel_.reset();
}

// Null while closed.
QQuickItem* MenuPopup::surface() const {
    return isOpen() ? panel_->surface() : nullptr;
}

bool MenuPopup::isOpen() const {
    return panel_->isOpen();
}

void MenuPopup::setLook(MenuLook look) {
    look_ = std::move(look);
    if (isOpen()) build();
}

void MenuPopup::setEntries(std::vector<MenuEntry> entries, int selected) {
    entries_ = std::move(entries);
    // A selection out of range means none. A highlight beyond the new entries is dropped, but one
    // still in range keeps its index even when it names another entry now.
    selected_ = selected >= 0 && size_t(selected) < entries_.size() ? selected : -1;
    if (highlighted_ >= int(entries_.size())) highlighted_ = -1;
    if (isOpen()) build();
}

void MenuPopup::open(QQuickItem* anchor, Placement placement, bool takeFocus) {
    // If the panel does not open, nothing else changes.
    if (!panel_->open(anchor, takeFocus)) return;
    placement_ = placement;
    // The surface's items are made once and kept across openings. The two layers are column_'s
    // first children, so the rows made later draw over them and scroll with them.
    if (!background_) {
        QQuickItem* surface = panel_->surface();
        background_ = new DecorationItem(surface);
        viewport_ = new QQuickItem(surface);
        viewport_->setClip(true);
        column_ = new QQuickItem(viewport_);
        selectedLayer_ = new DecorationItem(column_);
        highlightLayer_ = new DecorationItem(column_);
        scrollBar_ = new DecorationItem(surface);
    }
    // A menu over its selected row, or one that takes the focus, starts on the selected row; any
    // other starts with nothing highlighted.
    highlighted_ = placement == Placement::OverSelected || takeFocus ? selected_ : -1;
    build();
}

void MenuPopup::openAt(QQuickItem* anchor, QPointF scenePoint, bool takeFocus) {
    point_ = scenePoint;
    open(anchor, Placement::AtPoint, takeFocus);
}

void MenuPopup::close() {
    panel_->close();
}

void MenuPopup::build() {
    // Rows are remade only when the count changes; otherwise each shows its new entry. Each
    // handler captures its index, so a tap chooses whatever entry is at that place.
    if (rows_.size() != entries_.size()) {
        rows_.clear();
        for (size_t i = 0; i < entries_.size(); ++i) {
            auto row = std::make_unique<Row>(column_);
            PointerItem::Handlers handlers;
            const int index = int(i);
            handlers.tap = [this, index] { choose(index); };
            handlers.hover = [this, index](bool inside) {
                if (inside && choosable(index)) highlight(index);
                else if (!inside && highlighted_ == index) highlight(-1);
                // onHover hears every row, choosable or not; the check skips an index beyond the
                // current entries.
                if (onHover && size_t(index) < entries_.size()) onHover(index, inside);
            };
            row->parts.item()->setHandlers(std::move(handlers));
            row->parts.item()->setAcceptHoverEvents(true);
            rows_.push_back(std::move(row));
        }
    }
    for (size_t i = 0; i < rows_.size(); ++i) {
        rows_[i]->parts.show(owner_, entries_[i], look_);
        // Disabled rows and dividers take no pointer input.
        rows_[i]->parts.item()->setEnabled(entries_[i].enabled && !entries_[i].divider);
    }
    place();
}

double MenuPopup::naturalWidth() {
    double widest = 0;
    for (const auto& row : rows_) widest = std::max(widest, row->parts.naturalWidth(look_));
    return widest + look_.padding.left + look_.padding.right;
}

// Stacks the rows from 0 in a column as wide as the surface less its side padding; contentHeight_
// is the sum of the heights the rows report.
void MenuPopup::layoutRows(double width) {
    const double rowWidth = std::max(0.0, width - look_.padding.left - look_.padding.right);
    double y = 0;
    const bool rtl = owner_.context().rtl;
    for (const auto& row : rows_) {
        row->top = y;
        row->height = row->parts.layout(rowWidth, look_, rtl);
        row->parts.item()->setPosition(QPointF(0, y));
        y += row->height;
    }
    contentHeight_ = y;
    column_->setSize(QSizeF(rowWidth, y));
}

void MenuPopup::place() {
    QQuickItem* anchorItem = panel_->anchor();
    // Without an anchor the menu closes.
    if (!anchorItem) {
        close();
        return;
    }
    const QSizeF area = panel_->area()->size();
    const QRectF anchor = anchorItem->mapRectToScene(QRectF(0, 0, anchorItem->width(), anchorItem->height()));
    const EdgeInsets& pad = look_.padding;

    // Width: fixed, or the widest row, at least the least width and (but
    // beside it) the anchor's.
    const double anchorWidth = placement_ == Placement::Beside ? 0 : anchor.width();
    double width = look_.width ? *look_.width : std::max({naturalWidth(), look_.minWidth, anchorWidth});
    if (look_.maxWidth) width = std::min(width, *look_.maxWidth);
    // Example: natural 150, least 112, anchor 200 and max 280 give 200; in a window 180 wide it
    // becomes 164, the window less 8 on either side.
    width = std::clamp(width, 0.0, std::max(0.0, area.width() - 2 * kWindowEdge));
    layoutRows(width);

    // The rows plus the padding above and below, capped by maxHeight and then by the window less
    // its two margins.
    double wanted = contentHeight_ + pad.top + pad.bottom;
    if (look_.maxHeight) wanted = std::min(wanted, std::max(0.0, *look_.maxHeight));
    const double room = std::max(0.0, area.height() - 2 * kWindowEdge);
    double height = std::min(wanted, room);
    double y;
    double scroll = 0;
    if (placement_ == Placement::OverSelected) {
        // The selected row (else the first) lies over the anchor.
        const int over = std::max(selected_, 0);
        const double rowTop = over < int(rows_.size()) ? rows_[size_t(over)]->top : 0;
        const double rowHeight = over < int(rows_.size()) ? rows_[size_t(over)]->height : look_.rowHeight;
        // Example: target 60, pad top 8, row top 92 give ideal -40; the clamp moves y to 8, so
        // scroll is 8 + 8 + 92 - 60 = 48 and the row still lies over the anchor. A negative
        // scroll, from y pushed up, is clamped to 0 by scrollTo.
        const double target = anchor.center().y() - rowHeight / 2;
        const double ideal = target - pad.top - rowTop;
        y = std::clamp(ideal, kWindowEdge, std::max(kWindowEdge, area.height() - kWindowEdge - height));
        scroll = y + pad.top + rowTop - target;
    } else if (placement_ == Placement::Beside) {
        // The first row level with the anchor, moved up as far as it takes to fit.
        y = std::clamp(anchor.top() - pad.top, kWindowEdge, std::max(kWindowEdge, area.height() - kWindowEdge - height));
    } else {
        // Below the anchor's foot, its top or the point; above it when there is more room there.
        const double from = placement_ == Placement::AtPoint ? point_.y()
                            : placement_ == Placement::Over  ? anchor.top()
                                                             : anchor.bottom();
        const double upTo = placement_ == Placement::AtPoint ? point_.y() : anchor.top();
        const double below = area.height() - kWindowEdge - from;
        const double above = upTo - kWindowEdge;
        // Goes above only when the menu does not fit below and above has more room; the height
        // then shrinks to the room on the chosen side. Example: wanted 300, below 200, above 400:
        // 300 high, ending at the anchor's top or the point.
        if (wanted > below && above > below) {
            height = std::min(wanted, std::max(0.0, above));
            y = upTo - height;
        } else {
            height = std::min(wanted, std::max(0.0, below));
            y = from;
        }
    }
    const bool rtl = owner_.context().rtl;
    // The menu's start edge lines up with the anchor's, or with the point; in right-to-left that
    // is its right edge.
    double x = placement_ == Placement::AtPoint ? (rtl ? point_.x() - width : point_.x())
                                                : (rtl ? anchor.right() - width : anchor.left());
    if (placement_ == Placement::Beside) {
        // Towards the end edge; the other way when that side has no room and the other has more.
        const double after = rtl ? anchor.left() - kWindowEdge : area.width() - kWindowEdge - anchor.right();
        const double before = rtl ? area.width() - kWindowEdge - anchor.right() : anchor.left() - kWindowEdge;
        const bool flip = width > after && before > after;
        // rtl != flip: the menu goes on the right when left-to-right and not flipped, or
        // right-to-left and flipped.
        x = rtl != flip ? anchor.left() - width : anchor.right();
    }
    // The shift comes after placing, and the result is then held within the window's margins
    // again.
    x += shift_.x();
    y += shift_.y();
    x = std::clamp(x, kWindowEdge, std::max(kWindowEdge, area.width() - kWindowEdge - width));
    y = std::clamp(y, kWindowEdge, std::max(kWindowEdge, area.height() - kWindowEdge - height));

    QQuickItem* surface = panel_->surface();
    surface->setPosition(QPointF(x, y));
    surface->setSize(QSizeF(width, height));
    background_->setDecoration(surfaceDecoration(look_.surface, Size{width, height}));
    background_->setBox(QRectF(0, 0, width, height));
    const double viewHeight = std::max(0.0, height - pad.top - pad.bottom);
    viewport_->setPosition(QPointF(pad.left, pad.top));
    viewport_->setSize(QSizeF(std::max(0.0, width - pad.left - pad.right), viewHeight));
    scroll_ = -1;  // forces the scroll below to place the rows
    scrollTo(scroll);
    // Highlighting again scrolls the highlighted row into view over the scroll just set.
    if (highlighted_ >= 0) highlight(highlighted_);
    showLayers();
}

// Clamps the offset to between 0 and the content less the view; an unchanged offset does nothing.
// The thumb is the view's share of the track, at least 24 px, and moves along the track in
// proportion to the scroll. Example: view 200, content 800: most 600, thumb 50, and at scroll 300
// its top is the viewport's y plus 75.
void MenuPopup::scrollTo(double offset) {
    const double viewHeight = viewport_->height();
    const double most = std::max(0.0, contentHeight_ - viewHeight);
    const double next = std::clamp(offset, 0.0, most);
    if (next == scroll_) return;
    scroll_ = next;
    column_->setY(-scroll_);
    const bool scrolls = most > 0;
    scrollBar_->setVisible(scrolls);
    if (scrolls) {
        const double track = viewHeight;
        const double thumb = std::max(24.0, track * viewHeight / contentHeight_);
        const double top = viewport_->y() + (track - thumb) * (scroll_ / most);
        // The bar sits 2 px inside the end edge, which is the left one in right-to-left.
        const double x = owner_.context().rtl ? 2 : panel_->surface()->width() - kScrollBarWidth - 2;
        scrollBar_->setDecoration(flatBox(look_.label.color.value_or(Color::fromArgb(0xff000000)).withAlpha(0.3),
                                       kScrollBarWidth / 2));
        scrollBar_->setBox(QRectF(x, top, kScrollBarWidth, thumb));
    }
}

// Any index out of range, -1 included, clears the highlight. The layers are shown again on each
// call, but onHighlighted fires only on a change.
void MenuPopup::highlight(int index) {
    const int before = highlighted_;
    highlighted_ = index >= 0 && size_t(index) < rows_.size() ? index : -1;
    if (highlighted_ >= 0) {
        // Into view, by as little as it takes.
        const Row& row = *rows_[size_t(highlighted_)];
        const double view = viewport_->height();
        if (row.top < scroll_) scrollTo(row.top);
        else if (row.top + row.height > scroll_ + view) scrollTo(row.top + row.height - view);
    }
    showLayers();
    if (highlighted_ != before && onHighlighted) onHighlighted(highlighted_);
}

// False when closed or when the highlighted row cannot be chosen.
bool MenuPopup::chooseHighlighted() {
    if (!isOpen() || !choosable(highlighted_)) return false;
    choose(highlighted_);
    return true;
}

QQuickItem* MenuPopup::rowItem(int index) const {
    return isOpen() && index >= 0 && size_t(index) < rows_.size() ? rows_[size_t(index)]->parts.item() : nullptr;
}

void MenuPopup::showLayers() {
    auto layer = [this](DecorationItem* item, int index, Color color) {
        const bool shown = index >= 0 && size_t(index) < rows_.size();
        item->setVisible(shown);
        if (!shown) return;
        const Row& row = *rows_[size_t(index)];
        item->setDecoration(flatBox(color));
        item->setBox(QRectF(0, row.top, column_->width(), row.height));
    };
    // A highlighted chosen row keeps the chosen shade alone: layered, the
    // two would darken it past either.
    layer(selectedLayer_, selected_, look_.selected);
    layer(highlightLayer_, highlighted_ == selected_ ? -1 : highlighted_, look_.highlight);
}

// Dividers and disabled entries are never choosable, so taps, Enter and the arrows all pass over
// them.
bool MenuPopup::choosable(int index) const {
    return index >= 0 && size_t(index) < entries_.size() && entries_[size_t(index)].enabled &&
           !entries_[size_t(index)].divider;
}

void MenuPopup::choose(int index) {
    if (!choosable(index)) return;
    // The callbacks may replace the entries or drop the menu's owner: what
    // they need is copied first.
    auto chosen = onChosen;
    // A row that closes the menu closes it before onChosen runs, with choosing_ set across the
    // close.
    if (!entries_[size_t(index)].keepsOpen) {
        choosing_ = true;
        close();
        choosing_ = false;
    }
    if (chosen) chosen(index);
}

// Steps by delta, wrapping, to the next choosable entry, trying each at most once, and leaves the
// highlight as it is when none is choosable. From -1 the first entry tried is the first going
// forward or the last going back. Example: with 5 entries, from 4 and delta 1, it tries 0, then 1
// and so on.
void MenuPopup::step(int from, int delta) {
    const int n = int(entries_.size());
    if (n == 0) return;
    int i = from;
    for (int tries = 0; tries < n; ++tries) {
        i = i < 0 ? (delta > 0 ? 0 : n - 1) : ((i + delta) % n + n) % n;
        if (choosable(i)) {
            highlight(i);
            return;
        }
    }
}

bool MenuPopup::opensOnKey(int key) {
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down ||
           key == Qt::Key_Up;
}

bool MenuPopup::handleKey(QKeyEvent* key) {
    if (!isOpen()) return false;
    const int n = int(entries_.size());
    // A page is the rows that fit in the view less one, at least one, counted in rowHeight.
    // Example: view 400, rows 48: 8 - 1 = 7.
    const int page = std::max(1, int(viewport_->height() / std::max(1.0, look_.rowHeight)) - 1);
    switch (key->key()) {
        case Qt::Key_Down: step(highlighted_, 1); return true;
        case Qt::Key_Up: step(highlighted_, -1); return true;
        case Qt::Key_Home: step(-1, 1); return true;
        case Qt::Key_End: step(-1, -1); return true;
        case Qt::Key_PageDown:
            // Lands a page on, at most on the last row; a row that cannot be chosen there steps
            // forward, wrapping, to the next that can.
            highlight(std::min(n - 1, std::max(highlighted_, 0) + page));
            if (highlighted_ >= 0 && !choosable(highlighted_)) step(highlighted_, 1);
            return true;
        case Qt::Key_PageUp:
            highlight(std::max(0, highlighted_ - page));
            if (highlighted_ >= 0 && !choosable(highlighted_)) step(highlighted_, -1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // With nothing highlighted Enter is not taken.
            if (highlighted_ < 0) return false;
            choose(highlighted_);
            return true;
        case Qt::Key_Space:
            // Space chooses only in a menu that has the focus; otherwise the key is left alone.
            if (!panel_->takesFocus() || highlighted_ < 0) return false;
            choose(highlighted_);
            return true;
        case Qt::Key_Escape: close(); return true;
        case Qt::Key_Tab:
        // Returns false so the Tab still moves the focus on.
        case Qt::Key_Backtab: close(); return false;
        default: return panel_->takesFocus();  // a menu with the focus keeps every key from the page
    }
}

}  // namespace zuna
