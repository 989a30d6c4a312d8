/*
 * Provides the time picker's content in the shell's panel. In dial mode it shows a
 * TimeSelectorItem with the hour and minute and a ClockDialItem below it. In input mode it shows
 * hour and minute fields, a colon, and a period-only selector for AM and PM. time_ is the working
 * value: the dial, the period buttons and settle write it, and show pushes the looks, state and
 * visibility to every item again. settle is the shell's canConfirm, so OK with an invalid typed
 * time sets an error instead of closing. apply runs after each build, and begin runs with the
 * starting time as the dialog opens.
 */
#include "time_content.h"

#include <QQuickItem>

#include "clock_dial_item.h"
#include "controls/core/element.h"
#include "controls/paint/qt_types.h"
#include "controls/text/text_look.h"
#include "layout/box_constraints.h"
#include "picker_button.h"
#include "picker_field.h"
#include "picker_shell.h"
#include "time_selector_item.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {
constexpr double kWidth = 328;
constexpr double kPad = 24;
constexpr double kFieldWidth = 96;
constexpr double kColon = 24;
constexpr int64_t kKeyboardIcon = 0x10f87;  // Icons.KEYBOARD
constexpr int64_t kScheduleIcon = 0x1197a;  // Icons.SCHEDULE

// A typed number in that range, or nothing.
std::optional<int> numberIn(const QString& text, int low, int high) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n < low || n > high) return std::nullopt;
    return n;
}

}  // namespace

TimeContent::TimeContent(const Element& owner, PickerShell& shell)
    : owner_(owner),
      shell_(shell),
      selector_(new TimeSelectorItem(shell.panel())),
      period_(new TimeSelectorItem(shell.panel())),
      dial_(new ClockDialItem(shell.panel())),
      hourField_(std::make_unique<PickerField>(owner.context(), shell.panel())),
      minuteField_(std::make_unique<PickerField>(owner.context(), shell.panel())) {
    // The selector's hour or minute tap switches the dial to that unit.
    selector_->onUnit = [this](bool minutes) {
        minutes_ = minutes;
        show();
    };
    // The half of the day flips while the hour within it stays. For example, 15:00 with AM becomes
    // 3:00, and 3:00 with PM becomes 15:00.
    auto period = [this](bool pm) {
        const int hour = time_.hour() % 12 + (pm ? 12 : 0);
        setHour(hour);
    };
    selector_->onPeriod = period;
    period_->onPeriod = period;
    // The dial's minute value is taken directly. In twelve-hour mode, dial 12 at 14:10 gives 0 +
    // 12 = 12, which is noon, and dial 3 at 9:00 gives 3.
    dial_->onChange = [this](int value) {
        if (minutes_) {
            time_ = QTime(time_.hour(), value);
            show();
        } else if (settings_.twelve) {
            // The dial's 12 is the half of the day's first hour.
            setHour(value % 12 + (time_.hour() >= 12 ? 12 : 0));
        } else {
            setHour(value);
        }
    };
    // Releasing the dial after choosing an hour moves it on to minutes; a release in minutes
    // changes nothing.
    dial_->onRelease = [this] {
        if (minutes_) return;
        minutes_ = true;
        show();
    };
    PickerButton& mode = shell.footButton();
    mode.onPress = [this] {
        if (!onSwitch) return;
        // The switch toggles between Input and Dial only; onSwitch decides what happens next.
        if (typing() && !settle()) return;  // a typed time that is no time stays to be mended
        onSwitch(typing() ? TimePickerEntryMode::Dial : TimePickerEntryMode::Input);
    };
    for (PickerField* field : {hourField_.get(), minuteField_.get()}) {
        field->onSubmit = [this] { shell_.confirm(); };
        // Only the hour field shows the error, so an edit in either field clears it there.
        field->onEdited = [this] { hourField_->setError({}); };
    }
    shell.layoutContent = [this](Size room) { return layout(room); };
    shell.canConfirm = [this] { return settle(); };
}

TimeContent::~TimeContent() = default;

bool TimeContent::typing(TimePickerEntryMode mode) {
    return mode == TimePickerEntryMode::Input || mode == TimePickerEntryMode::InputOnly;
}

bool TimeContent::typing() const {
    return typing(settings_.entryMode);
}

void TimeContent::apply(const Settings& settings) {
    // applied_ is false on the first apply, so a picker that starts in input mode has its fields
    // filled from time_.
    const bool wasTyping = applied_ && typing();
    settings_ = settings;
    applied_ = true;
    const bool only = settings.entryMode == TimePickerEntryMode::DialOnly ||
                      settings.entryMode == TimePickerEntryMode::InputOnly;
    PickerButton& mode = shell_.footButton();
    mode.setVisible(!only);
    // Each mode offers the icon for the other mode, from the owner's property when set, else the
    // stock glyph.
    mode.setIcon(typing() ? "switch_to_timer_icon" : "switch_to_input_icon",
                 typing() ? kScheduleIcon : kKeyboardIcon);
    hourField_->setContext(owner_.context());
    minuteField_->setContext(owner_.context());
    hourField_->setTexts(settings.hourLabel, {});
    minuteField_->setTexts(settings.minuteLabel, {});
    // Entering input mode fills the fields from time_; the hour field takes focus only if the
    // dialog is already open.
    if (typing() && !wasTyping) {
        fillFields();
        if (shell_.isOpen()) hourField_->focus();
    }
    show();
    // The field texts, the error or the mode may change the content's height, so the dialog is
    // laid out again.
    shell_.relayout();
}

// Each opening starts on the hour unit, with fresh field texts and no error.
void TimeContent::begin(QTime time) {
    time_ = time;
    minutes_ = false;
    fillFields();
    show();
    if (typing()) hourField_->focus();
}

void TimeContent::fillFields() {
    // In twelve-hour mode, hours 0 and 12 show as "12" and 13 shows as "1". In 24-hour mode, 7
    // shows as "07". Minutes always have two digits.
    const int hour =
        settings_.twelve ? (time_.hour() % 12 == 0 ? 12 : time_.hour() % 12) : time_.hour();
    hourField_->setText(settings_.twelve ? QString::number(hour)
                                         : QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0')));
    minuteField_->setText(QStringLiteral("%1").arg(time_.minute(), 2, 10, QLatin1Char('0')));
    hourField_->setError({});
}

void TimeContent::setHour(int hour) {
    time_ = QTime(hour, time_.minute());
    show();
}

void TimeContent::show() {
    const BuildContext& c = owner_.context();
    const theme::Theme& t = *c.theme;
    auto color = [&](ColorRole role) { return toQColor(t.scheme(role)); };
    auto font = [&](TextThemeSlot slot) { return textLook(t.textStyle(slot), c).font; };

    TextStyle help = t.textStyle(TextThemeSlot::LabelMedium);
    help.color = t.scheme(ColorRole::OnSurfaceVariant);
    help_.showText(owner_, shell_.panel(), settings_.help, help);
    if (typing()) {
        TextStyle colon = t.textStyle(TextThemeSlot::HeadlineMedium);
        colon.color = t.scheme(ColorRole::OnSurface);
        colon_.showText(owner_, shell_.panel(), QStringLiteral(":"), colon);
    } else {
        colon_.clear();
    }

    TimeSelectorItem::Look look;
    look.digits = font(TextThemeSlot::DisplayLarge);
    look.period = font(TextThemeSlot::TitleMedium);
    look.box = color(ColorRole::SurfaceContainerHighest);
    look.onBox = color(ColorRole::OnSurface);
    look.chosenBox = color(ColorRole::PrimaryContainer);
    look.onChosenBox = color(ColorRole::OnPrimaryContainer);
    look.chosenPeriod = color(ColorRole::TertiaryContainer);
    look.onChosenPeriod = color(ColorRole::OnTertiaryContainer);
    look.text = color(ColorRole::OnSurfaceVariant);
    look.outline = color(ColorRole::Outline);
    look.am = settings_.am;
    look.pm = settings_.pm;
    selector_->setLook(look);
    period_->setLook(look);
    // Both selectors get the same look and time. The input-mode selector is only told to show the
    // period.
    TimeSelectorItem::State state{time_.hour(), time_.minute(), settings_.twelve, minutes_, false};
    selector_->setState(state);
    state.periodOnly = true;
    period_->setState(state);

    ClockDialItem::Look dial;
    dial.numbers = font(TextThemeSlot::BodyLarge);
    dial.face = color(ColorRole::SurfaceContainerHighest);
    dial.text = color(ColorRole::OnSurface);
    dial.hand = color(ColorRole::Primary);
    dial.onHand = color(ColorRole::OnPrimary);
    dial_->setLook(dial);
    const ClockDialItem::Unit unit = minutes_           ? ClockDialItem::Unit::Minutes
                                     : settings_.twelve ? ClockDialItem::Unit::Hours12
                                                        : ClockDialItem::Unit::Hours24;
    // The dial shows the hour the way the fields do, so 0 and 12 both appear as 12 in twelve-hour
    // mode.
    const int hour =
        settings_.twelve ? (time_.hour() % 12 == 0 ? 12 : time_.hour() % 12) : time_.hour();
    dial_->setValue(unit, minutes_ ? time_.minute() : hour);

    const bool dialShown = !typing();
    for (QQuickItem* item :
         {static_cast<QQuickItem*>(selector_), static_cast<QQuickItem*>(dial_)}) {
        item->setVisible(dialShown);
        item->setEnabled(dialShown);
    }
    // The period selector appears in input mode only for twelve-hour locales; in dial mode the
    // main selector carries it.
    period_->setVisible(!dialShown && settings_.twelve);
    period_->setEnabled(!dialShown && settings_.twelve);
    hourField_->setVisible(!dialShown);
    minuteField_->setVisible(!dialShown);
}

bool TimeContent::settle() {
    // In dial mode time_ is always a whole time, so there is nothing to check.
    if (!typing()) return true;
    const auto hour = settings_.twelve ? numberIn(hourField_->text(), 1, 12)
                                       : numberIn(hourField_->text(), 0, 23);
    const auto minute = numberIn(minuteField_->text(), 0, 59);
    if (!hour || !minute) {
        // The error adds a line under the hour field, so the dialog is laid out again.
        hourField_->setError(settings_.errorInvalid);
        shell_.relayout();
        return false;
    }
    // The typed hour keeps the current half of the day: 12 typed while time_ is 14:00 gives 12:00,
    // and 12 typed at 9:00 gives 0:00.
    const int h = settings_.twelve ? *hour % 12 + (time_.hour() >= 12 ? 12 : 0) : *hour;
    time_ = QTime(h, *minute);
    hourField_->setError({});
    show();
    return true;
}

// The room is ignored and the width is always 328. The content starts 20 below the help text, for
// example at y 60 under a 16-high help line.
Size TimeContent::layout(Size) {
    const bool rtl = owner_.context().rtl;
    // In right-to-left layouts x is mirrored within the width, so at(24, 96) becomes 208.
    auto at = [&](double x, double w) { return rtl ? kWidth - x - w : x; };
    const Size help = help_.layout(loose(Size{kWidth - 2 * kPad, kUnbounded}));
    help_.setOffset(Offset{at(kPad, help.width), kPad});
    double y = kPad + help.height + 20;
    if (!typing()) {
        const double w = selector_->naturalWidth();
        selector_->setPosition(QPointF((kWidth - w) / 2, y));
        y += TimeSelectorItem::kHeight + 36;
        dial_->setPosition(QPointF((kWidth - ClockDialItem::kDiameter) / 2, y));
        return Size{kWidth, y + ClockDialItem::kDiameter + 12};
    }
    // The hour, a colon and the minute, then AM and PM.
    const double hourH = hourField_->place(QPointF(at(kPad, kFieldWidth), y), kFieldWidth).height;
    // The minute never shows the error: its height is the box's alone.
    const double boxH =
        minuteField_->place(QPointF(at(kPad + kFieldWidth + kColon, kFieldWidth), y), kFieldWidth)
            .height;
    const Size colon = colon_.layout(loose(Size{kColon, kUnbounded}));
    colon_.setOffset(Offset{at(kPad + kFieldWidth + (kColon - colon.width) / 2, colon.width),
                            y + (boxH - colon.height) / 2});
    period_->setPosition(
        QPointF(at(kPad + 2 * kFieldWidth + kColon + 12, period_->naturalWidth()), y));
    // The height is the larger of the hour field, which may include its error line, and the period
    // selector in twelve-hour mode.
    const double height = std::max(hourH, settings_.twelve ? TimeSelectorItem::kHeight : 0.0);
    return Size{kWidth, y + height + 12};
}

}  // namespace zuna
