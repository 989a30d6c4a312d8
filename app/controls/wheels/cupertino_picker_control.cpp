/*
 * Shows each of the picker's controls as a row of one wheel, built lazily per control. apply sets
 * the wheel's shape, takes the control list, reconciles the optional selection-overlay control,
 * paints the frame and turns to the selected index. The wheel calls back through rowCount, row and
 * sweepRows to fetch rows, each a ControlHost in a slot laid out to the row's size. Rows get a
 * context whose theme carries the wheel's body font size. A settled row that differs from
 * selected_index is written back and reported as "change".
 */
#include "cupertino_picker_control.h"

#include <algorithm>
#include <cmath>

#include "controls/core/control_host.h"
#include "layout/box_constraints.h"
#include "utils/theme/theme.h"
#include "wheel_values.h"

namespace zuna {
namespace {
// Without a bounded width the picker takes this much.
constexpr double kDefaultWidth = 320;
}  // namespace

struct CupertinoPickerControl::Row {
    std::unique_ptr<QQuickItem> slot;
    std::unique_ptr<ControlHost> host;  // goes first: its item lies in the slot
};

// The wheel gets this as its row source and frame_.item() as its parent; frame_ is declared before
// wheel_, so it already exists.
CupertinoPickerControl::CupertinoPickerControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      wheel_(std::make_unique<Wheel>(static_cast<WheelRows&>(*this), frame_.item())) {
    wheel_->onSettled = [this](int index) { settled(index); };
}

// Members are destroyed in reverse order of declaration, so wheel_, declared last, would otherwise
// go first.
CupertinoPickerControl::~CupertinoPickerControl() {
    // The rows go before the wheel whose items hold them.
    rows_.clear();
    wheel_.reset();
}

QQuickItem* CupertinoPickerControl::item() const {
    return frame_.item();
}

void CupertinoPickerControl::apply() {
    const CupertinoPickerProps& p = props();
    const Control& c = *control();
    WheelShape shape;
    shape.itemExtent = positiveOr(c, "item_extent", p.itemExtent, 32);
    shape.diameterRatio = positiveOr(c, "diameter_ratio", p.diameterRatio, 1.07);
    shape.squeeze = positiveOr(c, "squeeze", p.squeeze, 1.45);
    shape.magnification = positiveOr(c, "magnification", p.magnification, 1);
    // A non-finite offAxisFraction becomes 0; any other value is held to -10..10.
    shape.offAxisFraction =
        std::isfinite(p.offAxisFraction) ? std::clamp(p.offAxisFraction, -10.0, 10.0) : 0;
    shape.useMagnifier = p.useMagnifier;
    shape.looping = p.looping;
    wheel_->setShape(shape);
    wheel_->setEnabled(!c.disabled());

    // Compared before controls_ is replaced: the same elements in the same order mean the wheel
    // keeps its rows.
    const bool newRows = p.controls != controls_;
    controls_ = p.controls;
    // Rows already built take the current rowContext, so a theme change reaches them without
    // rebuilding.
    rows_.forEach([this](const Control*, Row& row) { row.host->setContext(rowContext()); });
    overlay_.reconcile(p.selectionOverlay, context(), frame_.item(), host());
    if (overlay_) overlay_->item()->setZ(-0.5);  // over the background, under the rows
    // The frame's own band is shown only when there is no overlay control.
    frame_.setBandVisible(!overlay_);
    frame_.paint(context(), p.bgcolor, p.defaultSelectionOverlayBgcolor);
    if (newRows) wheel_->rowsChanged();
    const int n = int(controls_.size());
    // With no controls, nothing is shown as selected. Otherwise selected_index is held to 0..n-1,
    // so 7 with 5 controls shows row 4.
    if (n > 0) wheel_->show(int(clampLogged(c, "selected_index", p.selectedIndex, 0, n - 1)));
    markNeedsLayout();
}

Size CupertinoPickerControl::layout(const BoxConstraints& constraints) {
    const Size size = WheelFrame::pickerSize(constraints, kDefaultWidth);
    const double extent = wheel_->shape().itemExtent;
    frame_.layout(size, extent);
    if (overlay_) {
        const QRectF band = frame_.band();
        // The overlay is sized exactly to the band and placed at its corner.
        overlay_->layout(tight(Size{band.width(), band.height()}));
        overlay_->setOffset(Offset{band.x(), band.y()});
    }
    wheel_->layout(size);
    return size;
}

QQuickItem* CupertinoPickerControl::row(int index, QQuickItem* parent, double width,
                                        double extent) {
    const ControlPtr& control = controls_[size_t(index)];
    // Rows are kept per Control pointer, so a control that moves to another index reuses its host;
    // the maker runs only the first time.
    Row& r = rows_.obtain(control.get(), [&] {
        auto made = std::make_unique<Row>();
        made->slot = std::make_unique<QQuickItem>();
        made->slot->setParentItem(parent);
        made->host = std::make_unique<ControlHost>(control, rowContext(), made->slot.get(), host());
        return made;
    });
    r.slot->setSize(QSizeF(width, extent));
    const Size s = r.host->layout(loose(Size{width, extent}));
    // The content is centred in the slot: width 200 and extent 32 with 80×20 content give an
    // offset of (60, 6).
    r.host->setOffset(Offset{(width - s.width) / 2, (extent - s.height) / 2});
    return r.slot.get();
}

BuildContext CupertinoPickerControl::rowContext() {
    BuildContext c = context();
    // Without a theme, the context passes through unchanged.
    if (!c.theme) return c;
    // The derived theme is cached against the theme pointer it came from and rebuilt only when
    // that pointer changes.
    if (rowThemeFrom_ != c.theme) {
        // One derived theme per theme in force, so a re-render is no theme change.
        auto t = std::make_shared<theme::Theme>(*c.theme);
        t->textTheme[size_t(TextThemeSlot::BodyMedium)].fontSize = WheelFrame::kFontSize;
        rowTheme_ = std::move(t);
        rowThemeFrom_ = c.theme;
    }
    c.theme = rowTheme_;
    return c;
}

void CupertinoPickerControl::sweepRows() {
    rows_.sweep();
}

void CupertinoPickerControl::settled(int index) {
    // Settling on the row already in selected_index, or while disabled, writes and reports
    // nothing.
    if (index == props().selectedIndex || control()->disabled()) return;
    // Written back first (and re-rendered), so the program reads it in its handler.
    control()->updateProperties(Map{{"selected_index", int64_t(index)}}, true, true);
    control()->triggerEvent("change", Value(int64_t(index)));
}

}  // namespace zuna
