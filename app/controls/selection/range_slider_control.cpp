/*
 * Builds the two-thumb slider on a SliderFrame over the "T.RangeSlider" template. The template's
 * "first" and "second" nodes report moves, presses, positions and hover. The slots turn these into
 * the stored "start_value" and "end_value", the "change", "change_start" and "change_end" events,
 * and a fresh track look. apply pushes the props into the template and repaints through show.
 * layout sets each handle's y, and placeHandles sets each handle's x from its node's visual
 * position. held_ remembers whether either thumb is held, so the start and end events go out once
 * per hold and not once per thumb.
 */
#include "range_slider_control.h"

#include <QQuickItem>
#include <algorithm>

#include "slider_frame.h"
#include "slider_look.h"
#include "slider_range.h"
#include "slider_track_item.h"

namespace zuna {

RangeSliderControl::RangeSliderControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      frame_(std::make_unique<SliderFrame>(this->control(), *context.items, QStringLiteral("T.RangeSlider"),
                                           "RangeSlider")) {
    QQuickItem* s = frame_->item();
    // Each node gets its own focusable handle item. The node is told about it through its "handle"
    // property, and shareFocus makes its keyboard focus count as the control's.
    for (int i = 0; i < 2; ++i) {
        // The template finds the thumb a press lands on, and the focused
        // thumb the keys move, through these items.
        QQuickItem* handle = new QQuickItem(s);
        handle->setActiveFocusOnTab(true);
        // The handle is a square of 2 × reach, 40 by 40, centred on the thumb once placeHandles
        // and layout have positioned it.
        handle->setSize(QSizeF(2 * SliderFrame::reach, 2 * SliderFrame::reach));
        handles_[i] = handle;
        QObject* n = node(i);
        n->setProperty("handle", QVariant::fromValue(handle));
        connect(n, SIGNAL(moved()), this, SLOT(moved()));
        connect(n, SIGNAL(pressedChanged()), this, SLOT(pressedChanged()));
        connect(n, SIGNAL(visualPositionChanged()), this, SLOT(show()));
        connect(n, SIGNAL(hoveredChanged()), this, SLOT(show()));
        frame_->shareFocus(handle);
    }
    // Each handle's x depends on the slider's width, so a resize has to move the handles again.
    connect(s, &QQuickItem::widthChanged, this, &RangeSliderControl::placeHandles);
    connect(frame_.get(), &SliderFrame::changed, this, &RangeSliderControl::show);
}

RangeSliderControl::~RangeSliderControl() {
    // Cuts every connection to this object before its members go, so no node or item signal
    // reaches a slot while the control is being destroyed.
    for (int i = 0; i < 2; ++i) node(i)->disconnect(this);
    frame_->item()->disconnect(this);
}

QObject* RangeSliderControl::node(int index) const {
    // Index 0 reads the template's "first" node; any other index reads "second".
    return frame_->item()->property(index == 0 ? "first" : "second").value<QObject*>();
}

QQuickItem* RangeSliderControl::item() const {
    return frame_->item();
}

void RangeSliderControl::apply() {
    const RangeSliderProps& p = props();
    const SliderRange range = SliderRange::of(p.min, p.max, p.divisions);
    frame_->apply(range, control()->disabled(), p.mouseCursor, p.autofocus);
    // An end before the start is shown at the start: the thumbs never cross.
    const double start = range.clamp(p.startValue);
    // For example, with start 30 and end 10, the end is drawn at 30.
    const double end = std::max(start, range.clamp(p.endValue));
    // Both ends are set in one call by name, so the template never sees a pair that crosses while
    // only one end has changed.
    QMetaObject::invokeMethod(frame_->item(), "setValues", Q_ARG(qreal, start), Q_ARG(qreal, end));
    show();
}

// A thumb moved by the user: both ends are stored and reported, then "change" is sent.
void RangeSliderControl::moved() {
    // Both ends are read back after the template has applied its step and snap, and they are
    // stored together even when only one of them moved.
    const double start = node(0)->property("value").toDouble(), end = node(1)->property("value").toDouble();
    control()->updateProperties(Map{{"start_value", start}, {"end_value", end}}, true, true);
    control()->triggerEvent("change");
}

void RangeSliderControl::pressedChanged() {
    // The thumbs are held if either one is pressed. Only a change in that state sends an event, so
    // pressing the second thumb while the first is held sends nothing.
    const bool held = node(0)->property("pressed").toBool() || node(1)->property("pressed").toBool();
    if (held != held_) {
        held_ = held;
        control()->triggerEvent(held ? "change_start" : "change_end");
    }
    show();
}

void RangeSliderControl::placeHandles() {
    // Handles move over the width less one reach at each end, never below zero. With width 200 the
    // travel is 160, and a visualPosition of 0.25 gives x 40, which puts the handle's centre at
    // 60.
    const double travel = std::max(0.0, frame_->item()->width() - 2 * SliderFrame::reach);
    for (int i = 0; i < 2; ++i)
        handles_[i]->setX(travel * node(i)->property("visualPosition").toDouble());
}

void RangeSliderControl::show() {
    const RangeSliderProps& p = props();
    const theme::Theme& t = *context().theme;
    QQuickItem* s = frame_->item();
    placeHandles();
    // No thumb or secondary colour is given, so the Material look draws the thumbs in the active
    // colour.
    const SliderColors colors{p.activeColor, p.inactiveColor, std::nullopt, std::nullopt, p.overlayColor};
    SliderTrackItem::Look look = sliderLook(SelectionDesign::Material, colors, t, !s->isEnabled());
    look.reach = SliderFrame::reach;
    // The divisions are the ones SliderRange::of has clamped to 0 .. 1000.
    look.divisions = int(SliderRange::of(p.min, p.max, p.divisions).divisions);
    look.mirrored = context().rtl;
    for (int i = 0; i < 2; ++i) {
        QObject* n = node(i);
        const bool pressed = n->property("pressed").toBool();
        WidgetStates states;
        if (!s->isEnabled()) states.add(WidgetState::Disabled);
        if (pressed) states.add(WidgetState::Dragged);
        if (n->property("hovered").toBool()) states.add(WidgetState::Hovered);
        // Each thumb's focus layer comes from its own handle's active focus.
        if (handles_[i]->hasActiveFocus()) states.add(WidgetState::Focused);
        SliderTrackItem::Thumb thumb;
        // Uses position rather than visualPosition, because the track item mirrors from
        // look.mirrored itself.
        thumb.position = n->property("position").toDouble();
        thumb.overlay = sliderThumbOverlay(SelectionDesign::Material, colors, t, states);
        if (pressed) thumb.bubble = sliderLabel(p.label, n->property("value").toDouble(), p.round);
        look.thumbs.push_back(thumb);
    }
    frame_->track()->setLook(look);
}

Size RangeSliderControl::layout(const BoxConstraints& constraints) {
    const Size size = frame_->layout(constraints);
    // Centres the handles vertically. With a height of 40 they sit at y 0.
    for (QQuickItem* handle : handles_) handle->setY(size.height / 2 - SliderFrame::reach);
    return size;
}

double RangeSliderControl::intrinsic(IntrinsicKind kind, double) {
    // The extent is ignored; the frame's fixed sizes answer every kind.
    return SliderFrame::intrinsic(kind);
}

}  // namespace zuna
