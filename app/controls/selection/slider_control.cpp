/*
 * Drives the one-thumb "Slider" and "CupertinoSlider" over the "T.Slider" template on a
 * SliderFrame. When the user moves the thumb, moved stores "value" and sends "change". A press or
 * release sends "change_start" or "change_end". Changes of position, visual focus, hover or
 * enabled state run show, which rebuilds the track look from the props, the theme and the current
 * states. apply pushes the range, disabled state, cursor, autofocus and value into the template,
 * then repaints.
 */
#include "slider_control.h"

#include <QQuickItem>

#include "slider_frame.h"
#include "slider_look.h"
#include "slider_range.h"
#include "slider_track_item.h"

namespace zuna {

SliderControl::SliderControl(ControlPtr control, const BuildContext& context, SelectionDesign design)
    : DeclaredElement(std::move(control), context),
      design_(design),
      frame_(std::make_unique<SliderFrame>(this->control(), *context.items, QStringLiteral("T.Slider"),
                                           design == SelectionDesign::Cupertino ? "CupertinoSlider" : "Slider")) {
    QQuickItem* s = frame_->item();
    // The template's signals are reached by name through the item's meta-object, so they are
    // connected with the SIGNAL and SLOT macros.
    connect(s, SIGNAL(moved()), this, SLOT(moved()));
    connect(s, SIGNAL(pressedChanged()), this, SLOT(pressedChanged()));
    connect(s, SIGNAL(visualPositionChanged()), this, SLOT(show()));
    connect(s, SIGNAL(visualFocusChanged()), this, SLOT(show()));
    connect(frame_.get(), &SliderFrame::changed, this, &SliderControl::show);
}

SliderControl::~SliderControl() {
    frame_->item()->disconnect(this);
}

QQuickItem* SliderControl::item() const {
    return frame_->item();
}

void SliderControl::apply() {
    const SliderProps& p = props();
    const SliderRange range = SliderRange::of(p.min, p.max, p.divisions);
    frame_->apply(range, control()->disabled(), p.mouseCursor, p.autofocus);
    // "value" unset is "min"; the template holds it inside the range.
    frame_->item()->setProperty("value", range.clamp(p.value.value_or(p.min)));
    show();
}

void SliderControl::send(const char* event) {
    // Every event carries the template's current value, after any step snapping.
    control()->triggerEvent(event, Value(frame_->item()->property("value").toDouble()));
}

// A move by the user: the new value is stored and reported, then sent.
void SliderControl::moved() {
    const double v = frame_->item()->property("value").toDouble();
    control()->updateProperties(Map{{"value", v}}, true, true);
    send("change");
}

void SliderControl::pressedChanged() {
    // With a single thumb, every change in pressed is also a change in held, so no guard is kept
    // here.
    send(frame_->item()->property("pressed").toBool() ? "change_start" : "change_end");
    show();
}

void SliderControl::show() {
    const SliderProps& p = props();
    const theme::Theme& t = *context().theme;
    QQuickItem* s = frame_->item();
    const SliderColors colors{p.activeColor, p.inactiveColor, p.thumbColor, p.secondaryActiveColor, p.overlayColor};
    WidgetStates states;
    const bool pressed = s->property("pressed").toBool();
    if (!s->isEnabled()) states.add(WidgetState::Disabled);
    if (pressed) states.add(WidgetState::Dragged);
    if (s->property("hovered").toBool()) states.add(WidgetState::Hovered);
    // visualFocus is set by Qt Quick Controls only for keyboard-caused focus, so a mouse press
    // alone does not draw the focus layer.
    if (s->property("visualFocus").toBool()) states.add(WidgetState::Focused);

    SliderTrackItem::Look look = sliderLook(design_, colors, t, !s->isEnabled());
    look.reach = SliderFrame::reach;
    look.divisions = int(SliderRange::of(p.min, p.max, p.divisions).divisions);
    SliderTrackItem::Thumb thumb;
    thumb.position = s->property("position").toDouble();
    thumb.overlay = sliderThumbOverlay(design_, colors, t, states);
    // The bubble shows only while pressed, and only in designs whose sliderShowsLabel is true.
    if (pressed && sliderShowsLabel(design_)) thumb.bubble = sliderLabel(p.label, s->property("value").toDouble(), p.round);
    look.thumbs = {thumb};
    const double from = s->property("from").toDouble(), span = s->property("to").toDouble() - from;
    // The secondary mark is a fraction of the template's span, for example from 0, to 10 and a
    // secondary value of 4 gives 0.4. An empty span skips it, and the track item clamps the
    // fraction when it draws.
    if (p.secondaryTrackValue && span > 0) look.secondaryPosition = (*p.secondaryTrackValue - from) / span;
    look.mirrored = context().rtl;
    frame_->track()->setLook(look);
}

Size SliderControl::layout(const BoxConstraints& constraints) {
    return frame_->layout(constraints);
}

double SliderControl::intrinsic(IntrinsicKind kind, double) {
    return SliderFrame::intrinsic(kind);
}

}  // namespace zuna
