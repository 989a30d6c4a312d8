#include "slider_control.h"

#include <QCursor>
#include <QQuickItem>
#include <algorithm>
#include <cmath>

#include "controls/core/focus_method.h"
#include "controls/core/item_factory.h"
#include "controls/core/method_listener.h"
#include "controls/core/state_resolve.h"
#include "controls/paint/qt_types.h"
#include "layout/box_constraints.h"
#include "slider_track_item.h"
#include "utils/parsers/colors.h"
#include "utils/parsers/mouse_cursor.h"
#include "utils/theme/component_themes.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {

// The thumb's centre keeps this far from the ends, inside its state layer.
constexpr double kReach = 20;
constexpr double kHeight = 40;
constexpr double kUnboundedWidth = 200;
constexpr int kSnapAlways = 1;  // the template's Slider.SnapAlways

// "{value}" in the label, as the value with that many decimals.
QString labelOf(const std::optional<std::string>& label, double value, int64_t decimals) {
    if (!label) return {};
    QString text = QString::fromStdString(*label);
    const int places = int(std::clamp<int64_t>(decimals, 0, 12));
    return text.replace(QStringLiteral("{value}"), QString::number(value, 'f', places));
}


}  // namespace

SliderControl::SliderControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      slider_(context.items->create(QStringLiteral("T.Slider"), nullptr, QStringLiteral("QtQuick.Templates as T"))),
      track_(new SliderTrackItem(slider_.get())) {
    QQuickItem* s = slider_.get();
    s->setProperty("hoverEnabled", true);
    s->setProperty("leftPadding", kReach);
    s->setProperty("rightPadding", kReach);
    s->setProperty("topPadding", 0);
    s->setProperty("bottomPadding", 0);
    connect(s, SIGNAL(moved()), this, SLOT(moved()));
    connect(s, SIGNAL(pressedChanged()), this, SLOT(pressedChanged()));
    for (const char* signal : {SIGNAL(visualPositionChanged()), SIGNAL(hoveredChanged()), SIGNAL(visualFocusChanged())})
        connect(s, signal, this, SLOT(show()));
    connect(s, &QQuickItem::enabledChanged, this, &SliderControl::show);
    connect(s, &QQuickItem::activeFocusChanged, this, [this](bool focused) {
        if (slider_->isEnabled()) this->control()->triggerEvent(focused ? "focus" : "blur");
    });
    methods_ = answerFocusMethod(this->control(), s, "Slider");
}

SliderControl::~SliderControl() {
    slider_->disconnect(this);
}

QQuickItem* SliderControl::item() const {
    return slider_.get();
}

// The shown value: "value" (else "min") held between "min" and "max".
double SliderControl::value() const {
    const SliderProps& p = props();
    const double lo = std::min(p.min, p.max), hi = std::max(p.min, p.max);
    const double v = p.value.value_or(p.min);
    return std::isfinite(v) ? std::clamp(v, lo, hi) : lo;
}

void SliderControl::apply() {
    const SliderProps& p = props();
    QQuickItem* s = slider_.get();
    const bool finite = std::isfinite(p.min) && std::isfinite(p.max);
    const double lo = finite ? std::min(p.min, p.max) : 0, hi = finite ? std::max(p.min, p.max) : 1;
    const int64_t divisions = p.divisions.value_or(0);
    s->setProperty("from", lo);
    s->setProperty("to", hi);
    s->setProperty("stepSize", divisions > 0 ? (hi - lo) / double(divisions) : 0.0);
    s->setProperty("snapMode", divisions > 0 ? kSnapAlways : 0);
    s->setProperty("value", finite ? value() : lo);
    s->setEnabled(!control()->disabled());
    if (auto cursor = parseMouseCursor(p.mouseCursor)) s->setCursor(toQtCursor(*cursor));
    else s->setCursor(Qt::PointingHandCursor);
    if (p.autofocus && !autofocused_) {
        autofocused_ = true;
        focusSoon(s);
    }
    show();
}

void SliderControl::send(const char* event) {
    const Value v(slider_->property("value").toDouble());
    control()->triggerEvent(event, v);
}

// A move by the user: the new value is stored and reported, then sent.
void SliderControl::moved() {
    const double v = slider_->property("value").toDouble();
    control()->updateProperties(Map{{"value", v}}, true, true);
    send("change");
}

void SliderControl::pressedChanged() {
    send(slider_->property("pressed").toBool() ? "change_start" : "change_end");
    show();
}

// The Material Design 3 slider (2023): a 4 track, primary before the thumb
// and secondary container after it, a 20 primary thumb; on-surface at 38 %
// (and 12 % for the track) while disabled.
void SliderControl::show() {
    const SliderProps& p = props();
    const theme::Theme& t = *context().theme;
    const theme::SliderTheme& given = t.components->slider;
    QQuickItem* s = slider_.get();
    WidgetStates states;
    const bool disabled = !s->isEnabled();
    const bool pressed = s->property("pressed").toBool();
    if (disabled) states.add(WidgetState::Disabled);
    if (pressed) states.add(WidgetState::Dragged);
    if (s->property("hovered").toBool()) states.add(WidgetState::Hovered);
    if (s->property("visualFocus").toBool()) states.add(WidgetState::Focused);
    const Color onSurface = t.scheme(ColorRole::OnSurface);
    const Color primary = t.scheme(ColorRole::Primary);

    SliderTrackItem::Look look;
    look.reach = kReach;
    look.active = disabled ? onSurface.withAlpha(0.38)
                           : p.activeColor.value_or(given.activeTrackColor.value_or(primary));
    look.inactive = disabled ? onSurface.withAlpha(0.12)
                             : p.inactiveColor.value_or(given.inactiveTrackColor.value_or(
                                   t.scheme(ColorRole::SurfaceContainerHighest)));
    look.secondary = p.secondaryActiveColor.value_or(given.secondaryActiveTrackColor.value_or(primary.withAlpha(0.54)));
    look.thumb = disabled ? onSurface.withAlpha(0.38)
                          : p.thumbColor.value_or(p.activeColor.value_or(given.thumbColor.value_or(primary)));
    look.activeTick = t.scheme(ColorRole::OnPrimary).withAlpha(0.38);
    look.inactiveTick = t.scheme(ColorRole::OnSurfaceVariant).withAlpha(0.38);
    look.bubble = given.valueIndicatorColor.value_or(primary);
    look.bubbleText = t.scheme(ColorRole::OnPrimary);
    const double strength = pressed ? 0.10 : states.contains(WidgetState::Focused) ? 0.10
                            : states.contains(WidgetState::Hovered)              ? 0.08
                                                                                 : 0;
    look.overlay = disabled ? Color{} : primary.withAlpha(strength);
    if (auto o = resolveFor(parseWidgetStateColor(p.overlayColor, &t), states)) look.overlay = *o;
    look.divisions = int(std::clamp<int64_t>(p.divisions.value_or(0), 0, 1000));
    look.position = s->property("position").toDouble();
    const double span = s->property("to").toDouble() - s->property("from").toDouble();
    if (p.secondaryTrackValue && span > 0)
        look.secondaryPosition = (*p.secondaryTrackValue - s->property("from").toDouble()) / span;
    look.mirrored = context().rtl;
    if (pressed) look.bubbleLabel = labelOf(p.label, s->property("value").toDouble(), p.round);
    track_->setLook(look);
}

Size SliderControl::layout(const BoxConstraints& constraints) {
    const Size size = constrain(constraints, Size{std::isfinite(constraints.maxWidth) ? constraints.maxWidth
                                                                                      : kUnboundedWidth,
                                                  kHeight});
    track_->setPosition(QPointF(0, -SliderTrackItem::bubbleRoom));
    track_->setSize(QSizeF(size.width, size.height + SliderTrackItem::bubbleRoom));
    return size;
}

double SliderControl::intrinsic(IntrinsicKind kind, double) {
    return measuresWidth(kind) ? (kind == IntrinsicKind::MinWidth ? 2 * kReach : kUnboundedWidth) : kHeight;
}

}  // namespace zuna
