/*
 * A tab bar inside a horizontally scrolling view. apply() finds the enclosing Tabs control and
 * follows its link, or shows an error when there is none. It keeps one Cell per tab, each with a
 * pointer area, ink and a child host placed in a strip that scrolls inside root_. layout()
 * measures the tabs, sizes them by alignment and records each tab's and label's span, which
 * paint() uses to draw the indicator and keyboard focus ring. The link's callbacks re-lay out,
 * repaint or scroll the selected tab into view. position_ changes move the strip through
 * placeStrip(), and an event filter routes keys and focus changes.
 */
#include "tab_bar_control.h"

#include <QCursor>
#include <QKeyEvent>
#include <QQuickItem>
#include <algorithm>
#include <cmath>

#include "controls/core/control_host.h"
#include "controls/paint/decoration_item.h"
#include "controls/paint/ink_item.h"
#include "controls/paint/material_surface.h"
#include "controls/paint/pointer_item.h"
#include "controls/paint/qt_types.h"
#include "controls/scrolling/scroll_view_item.h"
#include "layout/box_constraints.h"
#include "tab_control.h"
#include "utils/debug_log.h"
#include "utils/event_watch.h"
#include "utils/parsers/mouse_cursor.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {
// The smallest tab height; tabHeight() never returns less.
constexpr double kTabHeight = 46;
// Used only for scrollable bars with start-offset alignment.
constexpr double kStartOffset = 52;     // the first tab's inset with "startOffset"
// Duration handed to position_.animateTo() when the selected tab changes.
constexpr int64_t kRevealUs = 300'000;  // a scrolled bar brings the selected tab to the middle
constexpr double kFocusRingWidth = 2;
}  // namespace

// One tab's place: its pointer area, the ink under its content, its host.
struct TabBarControl::Cell {
    // Created under strip_ in apply(); the ink is a child of the pointer item.
    PointerItem* pointer;
    InkItem* ink;
    ChildHost tab;
    bool hovered = false;
};

// Link callbacks: replaced tabs re-lay out, a moving value repaints the indicator, and a new index
// scrolls that tab into view with animation.
TabBarControl::TabBarControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      tabs_({.replaced = [this] { markNeedsLayout(); },
             .value = [this] { paint(); },
             .index = [this] { revealSelected(true); }}),
      root_(std::make_unique<ScrollViewItem>()),
      strip_(new QQuickItem(root_.get())),
      divider_(new DecorationItem(root_.get())),
      indicator_(new DecorationItem(strip_)),
      focusRing_(new DecorationItem(strip_)) {
    root_->setHorizontal(true);
    root_->setClip(true);
    root_->setActiveFocusOnTab(true);
    // Stacking: the strip is above the divider, and within the strip the indicator is above the
    // tabs and the focus ring above the indicator.
    strip_->setZ(1);
    indicator_->setZ(2);
    focusRing_->setZ(3);
    // The ring stays hidden until arrow keys show it.
    focusRing_->setVisible(false);
    position_.onChanged = [this] { placeStrip(); };
    root_->onWheel = [this](double delta) {
        // Wheel input moves the strip only for scrollable bars; the return value tells the view
        // whether it was used.
        return props().scrollable && position_.scrollByUser(delta);
    };
    root_->onDrag = {[this] { position_.beginDrag(); },
                     [this](double delta) { position_.dragBy(delta); },
                     [this](double velocity) { position_.endDrag(velocity); }};
    // Focus in starts the ring at the selected tab, and both focus in and focus out repaint so the
    // ring follows focus.
    keys_ = std::make_unique<EventWatch>([this](QObject*, QEvent* event) {
        if (event->type() == QEvent::KeyPress)
            return keyPressed(static_cast<QKeyEvent*>(event)->key());
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            if (event->type() == QEvent::FocusIn && controller())
                focusIndex_ = controller()->index();
            paint();
        }
        return false;
    });
    root_->installEventFilter(keys_.get());
}

// Teardown order: the filter and scroll callback are removed and the controller unfollowed first,
// so no key, scroll or link callback can reach this object while its cells are destroyed.
TabBarControl::~TabBarControl() {
    root_->removeEventFilter(keys_.get());
    position_.stop();
    position_.onChanged = nullptr;
    tabs_.follow(nullptr);
    cells_.clear();
}

QQuickItem* TabBarControl::item() const {
    return root_.get();
}

TabController* TabBarControl::controller() const {
    return tabs_.controller();
}

bool TabBarControl::tabDisabled(int index) const {
    const auto& tabs = props().tabs;
    // Out-of-range indices count as enabled.
    return index >= 0 && size_t(index) < tabs.size() && tabs[size_t(index)]->disabled();
}

void TabBarControl::apply() {
    const TabBarProps& p = props();
    TabsControl* tabs = TabsControl::enclosing(*this);
    // Following nullptr drops any earlier link when the bar is no longer inside a Tabs control.
    tabs_.follow(tabs ? tabs->link() : nullptr);
    if (!tabs) {
        cells_.clear();
        error_.show(*this, root_.get(), "TabBar must be used within a Tabs control");
        markNeedsLayout();
        return;
    }
    error_.clear();
    look_ = tabBarLook(p, *context().theme);
    debugLog("TabBar indicator: " + describeBorderSide(look_.indicator.borderSide));

    const bool barDisabled = control()->disabled();
    std::optional<MouseCursor> cursor = parseMouseCursor(p.mouseCursor);
    while (cells_.size() > p.tabs.size())
        cells_.pop_back();
    for (size_t i = 0; i < p.tabs.size(); ++i) {
        // Cells are reused by index; only new tabs get a pointer item, with its ink below the tab
        // content.
        if (i == cells_.size()) {
            auto cell = std::make_unique<Cell>();
            cell->pointer = new PointerItem(strip_);
            cell->ink = new InkItem(cell->pointer);
            cell->ink->setZ(-1);
            cells_.push_back(std::move(cell));
        }
        Cell& cell = *cells_[i];
        const ControlPtr& tab = p.tabs[i];
        tab->setNotifyParent(true);
        cell.tab.reconcile(tab, context(), cell.pointer, host());
        const int index = int(i);
        PointerItem::Handlers handlers;
        // A disabled bar takes no pointer input at all.
        if (!barDisabled) {
            handlers.tap = [this, index] { tapped(index); };
            handlers.hover = [this, index](bool inside) { hovered(index, inside); };
        }
        cell.pointer->setHandlers(std::move(handlers));
        // With no feedback, disabled tabs and disabled bars show no ink.
        cell.pointer->setFeedback(barDisabled || tabDisabled(index) ? nullptr : cell.ink);
        // An explicit mouse cursor is used even on disabled tabs.
        if (cursor)
            cell.pointer->setCursor(QCursor(toQtCursor(*cursor)));
        else
            cell.pointer->setClickCursor(!barDisabled && !tabDisabled(index));
        cell.ink->setShape(look_.splashRadius, false);
    }
    // Resetting the cached index forces styleLabels() to restyle every tab with the new look.
    styledIndex_ = -1;
    styleLabels();
    markNeedsLayout();
}

void TabBarControl::tapped(int index) {
    // A pointer tap takes focus but hides the ring, which only keyboard moves show; focus follows
    // even onto a disabled tab.
    root_->forceActiveFocus(Qt::MouseFocusReason);
    focusRing_->setVisible(false);
    focusIndex_ = index;
    TabController* c = controller();
    // A disabled tab never becomes the selected one.
    if (!c || tabDisabled(index)) return;
    control()->triggerEvent("click", Value(int64_t(index)));
    c->animateTo(index, c->duration(), Curve::Ease);
}

void TabBarControl::hovered(int index, bool inside) {
    // The hover flag is kept even for disabled tabs, but they send no event.
    if (size_t(index) < cells_.size()) cells_[size_t(index)]->hovered = inside;
    if (tabDisabled(index)) return;
    control()->triggerEvent("hover", Value(Map{{"hovering", inside}, {"index", int64_t(index)}}));
}

bool TabBarControl::keyPressed(int key) {
    const int n = int(cells_.size());
    if (n == 0 || control()->disabled()) return false;
    const bool rtl = context().rtl;
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        // Right moves forward in LTR and back in RTL; Left the opposite. The index is clamped at
        // both ends rather than wrapping.
        const int step = (key == Qt::Key_Right) != rtl ? 1 : -1;
        focusIndex_ = std::clamp(focusIndex_ + step, 0, n - 1);
        focusRing_->setVisible(true);
        paint();
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        // Enter, Return and Space activate the focused tab just as a tap would.
        tapped(std::clamp(focusIndex_, 0, n - 1));
        return true;
    }
    return false;
}

// The selected tab (the one the indicator is nearest to) gets the selected style.
void TabBarControl::styleLabels() {
    const TabController* c = controller();
    // The value is rounded to the nearest tab, 1.4 to 1 and 1.5 to 2, and labels are restyled only
    // when that tab changes.
    const int selected = c ? int(std::lround(c->value())) : -1;
    if (selected == styledIndex_) return;
    styledIndex_ = selected;
    for (size_t i = 0; i < cells_.size(); ++i) {
        if (!cells_[i]->tab) continue;
        const bool on = int(i) == selected;
        if (auto* tab = dynamic_cast<TabControl*>(cells_[i]->tab->element()))
            tab->setLabelStyle(on ? look_.selected : look_.unselected);
        WidgetStates states;
        if (on) states.add(WidgetState::Selected);
        WidgetStates hover = states, press = states;
        hover.add(WidgetState::Hovered);
        press.add(WidgetState::Pressed);
        cells_[i]->ink->setLook(
            {look_.overlayFor(press), look_.overlayFor(press), look_.overlayFor(hover)});
    }
}

// The tallest tab's preferred height, or for other controls their loose layout height, but never
// below 46.
double TabBarControl::tabHeight() {
    double height = kTabHeight;
    for (auto& cell : cells_) {
        if (!cell->tab) continue;
        if (auto* tab = dynamic_cast<TabControl*>(cell->tab->element())) {
            height = std::max(height, tab->preferredHeight());
        } else {
            height =
                std::max(height, cell->tab->layout(loose(Size{kUnbounded, kUnbounded})).height);
        }
    }
    return height;
}

Size TabBarControl::layout(const BoxConstraints& constraints) {
    strip_->setVisible(!error_);
    divider_->setVisible(!error_);
    // With no Tabs control, only the error is shown and sized.
    if (error_) {
        const Size size = error_.layout(constraints);
        error_.setOffset(Offset{0, 0});
        root_->setSize(QSizeF(size.width, size.height));
        return size;
    }
    const TabBarProps& p = props();
    const EdgeInsets& pad = look_.labelPadding;
    const double weight = look_.indicator.borderSide.width;
    const double tabH = tabHeight();
    // The indicator's weight is added below the tabs, e.g. 46 + 2 = 48.
    height_ = tabH + weight;
    const size_t n = cells_.size();
    std::vector<Size> content(n);
    std::vector<double> widths(n);
    double total = 0;
    for (size_t i = 0; i < n; ++i) {
        if (cells_[i]->tab) content[i] = cells_[i]->tab->layout(loose(Size{kUnbounded, tabH}));
        // Each tab's width is its content plus the left and right label padding.
        widths[i] = content[i].width + pad.left + pad.right;
        total += widths[i];
    }
    const bool bounded = std::isfinite(constraints.maxWidth);
    double lead = 0;
    if (p.scrollable && look_.alignment == TabAlignment::StartOffset) lead = kStartOffset;
    // An unbounded width gives a bar exactly as wide as its tabs plus any lead.
    viewport_ = constrainWidth(constraints, bounded ? constraints.maxWidth : total + lead);
    // Example: viewport 300 with 4 fixed tabs gives 75 each, whatever their content.
    if (!p.scrollable && look_.alignment == TabAlignment::Fill && n > 0) {
        // Fixed tabs share the width evenly; content wider than its share is squeezed.
        for (size_t i = 0; i < n; ++i)
            widths[i] = viewport_ / double(n);
        total = viewport_;
    } else if (look_.alignment == TabAlignment::Center && total < viewport_) {
        // Example: viewport 400 with tabs totalling 250 gives lead 75.
        lead = (viewport_ - total) / 2;
    }
    // The strip is never narrower than the viewport; scrolling is possible only when it is wider.
    stripWidth_ = std::max(viewport_, lead + total);
    const bool rtl = context().rtl;
    tabSpans_.assign(n, {});
    labelSpans_.assign(n, {});
    double x = lead;
    for (size_t i = 0; i < n; ++i) {
        const double w = widths[i];
        // RTL mirrors within the strip: strip 400, x 75, w 100 gives left 225.
        const double left = rtl ? stripWidth_ - x - w : x;
        Cell& cell = *cells_[i];
        cell.pointer->setPosition(QPointF(left, 0));
        cell.pointer->setSize(QSizeF(w, height_));
        cell.ink->setSize(QSizeF(w, height_));
        if (cell.tab) {
            const double inner = std::max(0.0, w - pad.left - pad.right);
            // Content wider than its share is laid out again at exactly the inner width; otherwise
            // its loose size stands.
            const Size s = content[i].width > inner
                               ? cell.tab->layout(tight(Size{inner, content[i].height}))
                               : content[i];
            // Content is centred in the space left after the padding on its leading side, which is
            // the right pad in RTL.
            const double cx = (rtl ? pad.right : pad.left) + (inner - s.width) / 2;
            cell.tab->setOffset(Offset{cx, (tabH - s.height) / 2});
            // Spans are in strip coordinates, as paint() and revealSelected() expect.
            labelSpans_[i] = {left + cx, left + cx + s.width};
        }
        tabSpans_[i] = {left, left + w};
        x += w;
    }
    strip_->setSize(QSizeF(stripWidth_, height_));
    divider_->setDecoration(flatBox(look_.dividerColor));
    divider_->setBox(QRectF(0, height_ - look_.dividerHeight, viewport_, look_.dividerHeight));
    divider_->setVisible(look_.dividerHeight > 0);
    // The scroll extent is how far the strip overhangs the viewport, or 0.
    position_.applyDimensions(viewport_, std::max(0.0, stripWidth_ - viewport_));
    root_->setSize(QSizeF(viewport_, height_));
    placeStrip();
    // A fresh layout jumps straight to the selected tab without animation.
    revealSelected(false);
    paint();
    return constrain(constraints, Size{viewport_, height_});
}

void TabBarControl::placeStrip() {
    const double pixels = position_.pixels();
    // In RTL the strip's right edge meets the viewport's at offset 0: viewport 300, strip 500
    // gives x −200, rising as pixels grow.
    strip_->setX(context().rtl ? viewport_ - stripWidth_ + pixels : -pixels);
}

void TabBarControl::revealSelected(bool animate) {
    const TabController* c = controller();
    // Nothing to reveal when every tab fits, or when the index has no span.
    if (!c || stripWidth_ <= viewport_ || size_t(c->index()) >= tabSpans_.size()) return;
    const TabSpan& span = tabSpans_[size_t(c->index())];
    const double centre = (span.left + span.right) / 2;
    const double fromStart = context().rtl ? stripWidth_ - centre : centre;
    // Example: LTR, strip 800, viewport 300, tab centre 500 gives 350, within the allowed 0 to
    // 500.
    const double target = std::clamp(fromStart - viewport_ / 2, 0.0, stripWidth_ - viewport_);
    // Moves under half a pixel are skipped.
    if (std::abs(target - position_.pixels()) < 0.5) return;
    if (animate)
        position_.animateTo(target, kRevealUs, Curve::Ease);
    else
        position_.jumpTo(target);
}

void TabBarControl::paint() {
    const TabController* c = controller();
    if (!c || error_ || cells_.empty()) {
        indicator_->setVisible(false);
        focusRing_->setVisible(false);
        return;
    }
    styleLabels();
    // The indicator spans either the whole tab or only its label, by the look's indicator size.
    const auto& spans = look_.indicatorSize == TabBarIndicatorSize::Tab ? tabSpans_ : labelSpans_;
    // No indicator when the controller's value lies past the last span.
    const bool shown = c->value() < double(spans.size()) && !spans.empty();
    indicator_->setVisible(shown);
    if (shown) {
        // indicatorSpan() takes the controller's value and the look's animation setting; its span
        // is then narrowed by the indicator padding and insets.
        TabSpan span = indicatorSpan(spans, c->value(), look_.animation);
        const EdgeInsets& pad = look_.indicatorPadding;
        const EdgeInsets& in = look_.indicator.insets;
        span.left += pad.left + in.left;
        span.right -= pad.right + in.right;
        const double weight = look_.indicator.borderSide.width;
        // The indicator is drawn as a filled box of the border side's weight, its foot at the
        // bottom padding and inset.
        const double bottom = height_ - pad.bottom - in.bottom;
        BoxDecoration line = flatBox(look_.indicator.borderSide.color);
        line.borderRadius = look_.indicator.borderRadius;
        indicator_->setDecoration(line);
        indicator_->setBox(
            QRectF(span.left, bottom - weight, std::max(0.0, span.right - span.left), weight));
    }
    // The ring needs both keyboard focus and a key move since the last tap or focus change.
    const bool ring = root_->hasActiveFocus() && focusRing_->isVisible() &&
                      size_t(focusIndex_) < tabSpans_.size();
    if (ring) {
        const TabSpan& span = tabSpans_[size_t(focusIndex_)];
        BoxDecoration d;
        const BorderSide side{context().theme->scheme(ColorRole::Secondary), kFocusRingWidth};
        d.border = Border{side, side, side, side};
        d.borderRadius = BorderRadius::all(Radius::circular(8));
        focusRing_->setDecoration(d);
        // The ring is inset 2 pixels inside the tab's span and the bar's height.
        focusRing_->setBox(QRectF(span.left + 2, 2, span.right - span.left - 4, height_ - 4));
    } else {
        focusRing_->setVisible(false);
    }
}

double TabBarControl::intrinsic(IntrinsicKind kind, double extent) {
    // Height queries return the tallest tab plus the indicator weight, whatever the extent.
    if (!measuresWidth(kind)) return tabHeight() + look_.indicator.borderSide.width;
    double total = 0;
    // Width is the sum of the tabs' intrinsic widths plus label padding; any lead or even share
    // from layout() is not counted.
    for (auto& cell : cells_) {
        if (cell->tab)
            total += cell->tab->maxIntrinsicWidth(extent) + look_.labelPadding.left +
                     look_.labelPadding.right;
    }
    return total;
}

}  // namespace zuna
