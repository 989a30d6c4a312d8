/*
 * Holds what both slider controls share. It is the template item from the ItemFactory with a
 * SliderTrackItem child painted over it. It forwards hover and enabled changes as changed(). It
 * merges the active focus of the slider and any shared items into the one focused_ flag behind
 * "focus" and "blur", and it answers the "focus" method. apply maps a SliderRange onto the
 * template's from, to, stepSize and snapMode. layout uses a fixed height of 40.
 */
#include "slider_frame.h"

#include <QCursor>
#include <QQuickItem>
#include <cmath>

#include "controls/core/focus_method.h"
#include "controls/core/item_factory.h"
#include "controls/core/method_listener.h"
#include "controls/paint/qt_types.h"
#include "layout/box_constraints.h"
#include "slider_range.h"
#include "slider_track_item.h"
#include "utils/parsers/mouse_cursor.h"

namespace zuna {
namespace {

constexpr double kHeight = 40;
constexpr double kUnboundedWidth = 200;
constexpr int kSnapAlways = 1;  // the templates' SnapAlways

}  // namespace

SliderFrame::SliderFrame(ControlPtr control, ItemFactory& items, const QString& type, const std::string& owner)
    : control_(std::move(control)),
      slider_(items.create(type, nullptr, QStringLiteral("QtQuick.Templates as T"))),
      track_(new SliderTrackItem(slider_.get())) {
    QQuickItem* s = slider_.get();
    s->setProperty("hoverEnabled", true);
    // Padding of reach on both sides keeps the template's thumb centres 20 from each end, where
    // the track item draws them. The top and bottom padding are 0.
    s->setProperty("leftPadding", reach);
    s->setProperty("rightPadding", reach);
    s->setProperty("topPadding", 0);
    s->setProperty("bottomPadding", 0);
    connect(s, SIGNAL(hoveredChanged()), this, SIGNAL(changed()));
    connect(s, &QQuickItem::enabledChanged, this, &SliderFrame::changed);
    // The slider itself is always the first focus item, so focusTarget prefers the first item
    // added later by shareFocus.
    focusItems_.push_back(s);
    connect(s, &QQuickItem::activeFocusChanged, this, &SliderFrame::focusChanged);
    // The listener is kept in methods_ so the "focus" method stays answered for as long as the
    // frame lives.
    methods_ = answerFocusMethod(
        control_, [this] { focusTarget()->forceActiveFocus(Qt::OtherFocusReason); }, owner);
}

SliderFrame::~SliderFrame() {
    slider_->disconnect(this);
    for (QQuickItem* item : focusItems_) item->disconnect(this);
}

void SliderFrame::shareFocus(QQuickItem* item) {
    focusItems_.push_back(item);
    connect(item, &QQuickItem::activeFocusChanged, this, &SliderFrame::focusChanged);
}

QQuickItem* SliderFrame::focusTarget() const {
    return focusItems_.size() > 1 ? focusItems_[1] : focusItems_.front();
}

// Focus moving between a range's thumbs stays inside the control: Qt
// updates every item's focus before it signals, so no blur shows between.
void SliderFrame::focusChanged() {
    bool any = false;
    for (QQuickItem* item : focusItems_) any = any || item->hasActiveFocus();
    if (any == focused_) return;
    focused_ = any;
    // A disabled slider still updates focused_ and repaints, but sends no "focus" or "blur".
    if (slider_->isEnabled()) control_->triggerEvent(any ? "focus" : "blur");
    emit changed();
}

void SliderFrame::apply(const SliderRange& range, bool disabled, const Value& mouseCursor, bool autofocus) {
    QQuickItem* s = slider_.get();
    s->setProperty("from", range.lo);
    s->setProperty("to", range.hi);
    s->setProperty("stepSize", range.step());
    // With 0 divisions the step is 0 and snapMode is 0, so the thumb moves freely.
    s->setProperty("snapMode", range.divisions > 0 ? kSnapAlways : 0);
    s->setEnabled(!disabled);
    if (auto cursor = parseMouseCursor(mouseCursor)) s->setCursor(toQtCursor(*cursor));
    else s->setCursor(Qt::PointingHandCursor);
    // Autofocus fires once, on the first apply that asks for it, and not again on later applies.
    if (autofocus && !autofocused_) {
        autofocused_ = true;
        focusSoon(focusTarget());
    }
}

Size SliderFrame::layout(const BoxConstraints& constraints) {
    // An unbounded width falls back to 200. The height is always 40 before the constraints apply.
    const double width = std::isfinite(constraints.maxWidth) ? constraints.maxWidth : kUnboundedWidth;
    const Size size = constrain(constraints, Size{width, kHeight});
    // The track item starts bubbleRoom above the slider and is taller by the same amount. For a
    // height of 40 it sits at y −36 and is 76 tall.
    track_->setPosition(QPointF(0, -SliderTrackItem::bubbleRoom));
    track_->setSize(QSizeF(size.width, size.height + SliderTrackItem::bubbleRoom));
    return size;
}

double SliderFrame::intrinsic(IntrinsicKind kind) {
    // The minimum width is 2 × reach, 40. Any other width kind gives 200, and every height kind
    // gives 40.
    return measuresWidth(kind) ? (kind == IntrinsicKind::MinWidth ? 2 * reach : kUnboundedWidth) : kHeight;
}

}  // namespace zuna
