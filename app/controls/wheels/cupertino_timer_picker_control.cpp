/*
 * Drives a timer picker built from one labelled wheel per field of the mode: hours and minutes,
 * minutes and seconds, or all three. The shown duration is kept in whole seconds in seconds_.
 * apply reads the props, snaps the value onto the minute and second intervals, rebuilds each
 * column's labels and unit caption, and tells each wheel which row to show. When the user brings a
 * wheel to rest, the columns' onSettled calls settled, which recomputes the total from that field
 * and writes it back before firing "change". layout sizes the frame and the columns, then places
 * each unit caption in the room left after its wheel.
 */
#include "cupertino_timer_picker_control.h"

#include <QQuickItem>
#include <cmath>

#include "layout/box_constraints.h"
#include "utils/parsers/durations.h"
#include "wheel_values.h"

namespace zuna {
namespace {
constexpr int64_t kDaySeconds = 24 * 3600;
constexpr double kUnitGap = 4;  // between a number and its unit

}  // namespace

CupertinoTimerPickerControl::CupertinoTimerPickerControl(ControlPtr control,
                                                         const BuildContext& context)
    : DeclaredElement(std::move(control), context), columns_(*context.items, frame_.item()) {
    // The columns report a column index, which settled maps through fields_ to the field that
    // turned.
    columns_.onSettled = [this](size_t column, int index) { settled(column, index); };
}

CupertinoTimerPickerControl::~CupertinoTimerPickerControl() = default;

QQuickItem* CupertinoTimerPickerControl::item() const {
    return frame_.item();
}

int CupertinoTimerPickerControl::stepOf(Field field) const {
    // Hours always step by one; only minutes and seconds follow the intervals.
    return field == Field::Minutes ? minuteStep_ : field == Field::Seconds ? secondStep_ : 1;
}

int CupertinoTimerPickerControl::rowOf(Field field) const {
    switch (field) {
        case Field::Hours:
            return int(seconds_ / 3600);
        case Field::Minutes:
            // The row is the value divided by the step; for example, 35 minutes with a 5-minute
            // interval is row 7, labelled 7 × 5.
            return int(seconds_ / 60 % 60) / minuteStep_;
        case Field::Seconds:
            return int(seconds_ % 60) / secondStep_;
    }
    return 0;
}

void CupertinoTimerPickerControl::apply() {
    const CupertinoTimerPickerProps& p = props();
    const Control& c = *control();
    minuteStep_ = intervalOr(c, "minute_interval", p.minuteInterval);
    secondStep_ = intervalOr(c, "second_interval", p.secondInterval);
    switch (p.mode) {
        case CupertinoTimerPickerMode::Hm:
            fields_ = {Field::Hours, Field::Minutes};
            break;
        case CupertinoTimerPickerMode::Ms:
            fields_ = {Field::Minutes, Field::Seconds};
            break;
        case CupertinoTimerPickerMode::Hms:
            fields_ = {Field::Hours, Field::Minutes, Field::Seconds};
            break;
    }
    // What the wheels can show: below a day, or an hour without an hour wheel.
    const int64_t most = p.mode == CupertinoTimerPickerMode::Ms ? 3599 : kDaySeconds - 1;
    const std::optional<Duration> value = parseDuration(p.value);
    if (!p.value.isNil() && !value) logBadValue(c, "value is not a duration; showing 0");
    const int64_t total =
        clampLogged(c, "value (seconds)", value ? value->microseconds / 1'000'000 : 0, 0, most);
    int64_t minutes = total / 60 % 60, seconds = total % 60;
    // Both fields snap down to their intervals. For example, 3725 s in Hms with steps 5 and 10
    // gives minutes 2 → 0 and seconds 5 → 0, so 3600 s is shown and the difference is logged.
    minutes -= minutes % minuteStep_;
    // Hm has no seconds wheel, so its seconds are always dropped.
    seconds = p.mode == CupertinoTimerPickerMode::Hm ? 0 : seconds - seconds % secondStep_;
    const int64_t onSteps = total / 3600 * 3600 + minutes * 60 + seconds;
    if (onSteps != total)
        logBadValue(c, "value is not on the intervals; showing " + std::to_string(onSteps) + " s");
    seconds_ = onSteps;

    const TextBox::Look look = WheelFrame::textLook(context());
    const QColor faded = WheelFrame::fadedColor(context());
    TextBox::Look unitLook = look;
    unitLook.font.setPixelSize(
        int(std::lround(look.font.pixelSize() > 0 ? look.font.pixelSize() * 0.8 : 17)));
    unitLook.horizontalAlignment = Qt::AlignLeft;
    // The columns and their unit boxes follow the field count; columns that already exist are
    // kept.
    columns_.resize(fields_.size());
    units_.resize(fields_.size());
    frame_.paint(context(), p.bgcolor, std::nullopt);
    const double extent = positiveOr(c, "item_extent", p.itemExtent, 32);
    for (size_t i = 0; i < fields_.size(); ++i) {
        const Field f = fields_[i];
        const int step = stepOf(f);
        WheelLabels& labels = columns_.labels(i);
        const int before = labels.rowCount();
        // Hours get 24 rows. Minutes and seconds get 60 / step rows labelled by row × step, so a
        // step of 5 gives 12 rows.
        labels.set({f == Field::Hours ? 24 : 60 / step,
                    [f, step](int row) {
                        return f == Field::Hours ? QString::number(row) : twoDigits(row * step);
                    },
                    {}},
                   look, faded);
        // The hour unit follows the shown hour: "hour" at 1 and "hours" otherwise.
        const QString unit =
            f == Field::Hours ? (rowOf(f) == 1 ? QStringLiteral("hour") : QStringLiteral("hours"))
            : f == Field::Minutes ? QStringLiteral("min")
                                  : QStringLiteral("sec");
        if (!units_[i]) units_[i] = std::make_unique<TextBox>(*context().items, frame_.item());
        units_[i]->set(unit, unitLook);
        // Every caption room is sized for "hours", so the layout does not shift when the unit text
        // changes.
        const double unitWidth = WheelColumns::widthFor(unitLook, {QStringLiteral("hours")});
        columns_.setWidth(i, WheelColumns::widthFor(look, {QStringLiteral("00")}), unitWidth);
        WheelShape shape;
        shape.itemExtent = extent;
        shape.looping = f != Field::Hours;
        Wheel& wheel = columns_.wheel(i);
        // rowsChanged runs before the new shape and row are set, so a changed row count is laid
        // out again around the row that was selected.
        if (labels.rowCount() != before) wheel.rowsChanged();
        wheel.setShape(shape);
        wheel.setEnabled(!c.disabled());
        // show leaves the wheel alone while the user is turning it.
        wheel.show(rowOf(f));
    }
    markNeedsLayout();
}

void CupertinoTimerPickerControl::settled(size_t column, int index) {
    // A rest on a column beyond the current fields, or while the control is disabled, changes
    // nothing.
    if (column >= fields_.size() || control()->disabled()) return;
    const int64_t h = seconds_ / 3600, m = seconds_ / 60 % 60, s = seconds_ % 60;
    int64_t next = seconds_;
    switch (fields_[column]) {
        case Field::Hours:
            next = index * 3600 + m * 60 + s;
            break;
        case Field::Minutes:
            // Only the turned field changes. For example, 3725 s with the minutes wheel at row 3
            // and a step of 5 gives 3600 + 900 + 5 = 4505 s.
            next = h * 3600 + index * minuteStep_ * 60 + s;
            break;
        case Field::Seconds:
            next = h * 3600 + m * 60 + index * secondStep_;
            break;
    }
    // A rest on the row already shown fires nothing.
    if (next == seconds_) return;
    seconds_ = next;
    // Duration holds microseconds.
    const Value value(Duration{next * 1'000'000});
    // Written back first (and re-rendered), so the program reads it in its handler.
    control()->updateProperties(Map{{"value", value}}, true, true);
    control()->triggerEvent("change", value);
}

Size CupertinoTimerPickerControl::layout(const BoxConstraints& constraints) {
    const Size size = WheelFrame::pickerSize(constraints, columns_.naturalWidth());
    // The extent comes from the first wheel, or is 32 when there are no columns.
    const double extent = columns_.size() ? columns_.wheel(0).shape().itemExtent : 32;
    frame_.layout(size, extent);
    columns_.layout(size, props().alignment.value_or(Alignment::center()), context().rtl);
    for (size_t i = 0; i < units_.size(); ++i) {
        const QRectF room = columns_.trailing(i);
        const Size s = units_[i]->layout(loose(Size{room.width(), extent}));
        // Right to left, the caption sits against the room's right edge less the gap; otherwise it
        // sits at its left edge plus the gap. Either way it is centred vertically in the picker.
        const double x = context().rtl ? room.right() - kUnitGap - s.width : room.x() + kUnitGap;
        units_[i]->item()->setPosition(QPointF(x, (size.height - s.height) / 2));
    }
    return size;
}

}  // namespace zuna
