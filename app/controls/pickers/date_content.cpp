/*
 * Builds and drives what the date picker dialog shows, inside the shell's panel. The constructor
 * ties the calendar's presses, the switch button and the typed fields to private handlers and
 * gives the shell its layout, key and confirm hooks. apply takes the settings from each build and
 * begin the days as the dialog opens; both, like every handler, push the state out again through
 * showHeader, showCalendar and showFields. start_, end_, month_ and years_ are the state the
 * calendar is rebuilt from each time, since the calendar only reports presses. settle is what OK
 * asks: in calendar mode it checks the days held, in typing mode it reads the fields and takes
 * their dates only when all are good.
 */
#include "date_content.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <algorithm>

#include "calendar_item.h"
#include "controls/core/builtin_icons.h"
#include "controls/core/element.h"
#include "controls/paint/decoration_item.h"
#include "controls/paint/material_surface.h"
#include "controls/paint/qt_types.h"
#include "controls/text/text_look.h"
#include "layout/box_constraints.h"
#include "picker_button.h"
#include "picker_field.h"
#include "picker_locale.h"
#include "picker_shell.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {
// The dialog's width; the 336-wide calendar is centred in it with (360 - 336) / 2 = 12 on each
// side.
constexpr double kWidth = 360;
constexpr double kHeaderHeight = 120;
constexpr double kPad = 24;
constexpr int64_t kCalendarIcon = 0x1044d;  // Icons.CALENDAR_TODAY

// month_ always holds a first day, so months compare and clamp as whole months.
QDate firstOfMonth(QDate day) {
    return QDate(day.year(), day.month(), 1);
}

}  // namespace

DateContent::DateContent(const Element& owner, PickerShell& shell)
    : owner_(owner),
      shell_(shell),
      calendar_(new CalendarItem(shell.panel())),
      divider_(new DecorationItem(shell.panel())),
      switch_(std::make_unique<PickerButton>(owner, PickerButton::Kind::Icon, shell.panel())),
      startField_(std::make_unique<PickerField>(owner.context(), shell.panel())),
      endField_(std::make_unique<PickerField>(owner.context(), shell.panel())) {
    calendar_->onDay = [this](QDate day) { choose(day); };
    // The calendar asks for a month; it shows only once the new state comes back through
    // showCalendar.
    calendar_->onMonth = [this](QDate month) {
        month_ = month;
        showCalendar();
    };
    calendar_->onToggleYears = [this] {
        years_ = !years_;
        showCalendar();
    };
    calendar_->onYear = [this](int year) {
        // The same month in the year chosen, kept within the allowed days.
        QDate month(year, month_.month(), 1);
        if (!month.isValid()) return;  // no year 0 in the calendar
        // Clamping to the first days of the allowed months keeps the month shown inside them: if
        // the last allowed day falls in January, choosing its year from March shows January.
        month = std::clamp(month, firstOfMonth(settings_.first), firstOfMonth(settings_.last));
        month_ = month;
        years_ = false;
        showCalendar();
    };
    // The mode is not changed here; onSwitch asks the program, and its next build comes back
    // through apply.
    switch_->onPress = [this] {
        if (!onSwitch) return;
        // Leaving typing goes through settle, so the typed dates become start_ and end_ before the
        // calendar shows them.
        const bool toInput = !typing();
        if (!toInput && !settle()) return;  // a typed date that is no date stays to be mended
        onSwitch(toInput ? DatePickerEntryMode::Input : DatePickerEntryMode::Calendar);
    };
    for (PickerField* field : {startField_.get(), endField_.get()}) {
        field->onSubmit = [this] { shell_.confirm(); };
        // Editing a field clears the error the last settle put on it.
        field->onEdited = [field] { field->setError({}); };
    }
    // The shell lays the content out, passes it keys and asks settle before OK closes the dialog.
    shell.layoutContent = [this](Size room) { return layout(room); };
    shell.onKey = [this](QKeyEvent* e) { return key(e); };
    shell.canConfirm = [this] { return settle(); };
}

DateContent::~DateContent() = default;

bool DateContent::typing(DatePickerEntryMode mode) {
    return mode == DatePickerEntryMode::Input || mode == DatePickerEntryMode::InputOnly;
}

bool DateContent::typing() const {
    return typing(settings_.entryMode);
}

void DateContent::apply(const Settings& settings) {
    // False on the first apply, so a dialog first built in typing mode also fills its fields.
    const bool wasTyping = applied_ && typing();
    settings_ = settings;
    applied_ = true;
    // In the two "only" modes there is nothing to switch to, so the switch button is hidden.
    const bool only = settings.entryMode == DatePickerEntryMode::CalendarOnly ||
                      settings.entryMode == DatePickerEntryMode::InputOnly;
    switch_->restyle();
    switch_->setVisible(!only);
    switch_->setIcon(typing() ? "switch_to_calendar_icon" : "switch_to_input_icon",
                     typing() ? kCalendarIcon : kEditIcon);
    const DateContent::Texts& t = settings.texts;
    startField_->setContext(owner_.context());
    endField_->setContext(owner_.context());
    startField_->setTexts(t.label, t.hint);
    endField_->setTexts(t.endLabel, t.endHint);
    // Switched to typing: the fields start with the days chosen so far.
    if (typing() && !wasTyping) {
        fillFields();
        // Focus goes to the field only while the dialog is up; begin gives it focus as it opens.
        if (shell_.isOpen()) startField_->focus();
    }
    showHeader();
    showCalendar();
    showFields();
    shell_.relayout();
}

void DateContent::begin(QDate start, QDate end, bool years) {
    start_ = start;
    end_ = end;
    // The month on show always has allowed days, whatever the program's value.
    const QDate shown =
        std::clamp(start.isValid() ? start : settings_.today, settings_.first, settings_.last);
    month_ = firstOfMonth(shown);
    years_ = years;
    fillFields();
    showHeader();
    showCalendar();
    showFields();
    if (typing()) startField_->focus();
}

void DateContent::fillFields() {
    // Days not chosen leave their field empty rather than showing an invalid date.
    startField_->setText(start_.isValid() ? formatShortDate(settings_.locale, start_) : QString());
    endField_->setText(end_.isValid() ? formatShortDate(settings_.locale, end_) : QString());
    startField_->setError({});
    endField_->setError({});
}

void DateContent::showHeader() {
    const BuildContext& c = owner_.context();
    const theme::Theme& t = *c.theme;
    const QLocale& locale = settings_.locale;
    TextStyle help = t.textStyle(TextThemeSlot::LabelLarge);
    help.color = t.scheme(ColorRole::OnSurfaceVariant);
    help_.showText(owner_, shell_.panel(), settings_.texts.help, help);
    TextStyle headline =
        t.textStyle(settings_.range ? TextThemeSlot::HeadlineSmall : TextThemeSlot::HeadlineLarge);
    headline.color = t.scheme(ColorRole::OnSurface);
    QString text;
    if (settings_.range) {
        const QString from =
            start_.isValid() ? headlineDate(locale, start_, false) : QStringLiteral("Start date");
        const QString to =
            end_.isValid() ? headlineDate(locale, end_, false) : QStringLiteral("End date");
        text = from + QStringLiteral(" \u2013 ") + to;
    } else {
        text = start_.isValid() ? headlineDate(locale, start_, true) : QStringLiteral("Date");
    }
    headline_.showText(owner_, shell_.panel(), text, headline);
    divider_->setDecoration(flatBox(t.scheme(ColorRole::OutlineVariant)));
}

void DateContent::showCalendar() {
    const bool shown = !typing();
    calendar_->setVisible(shown);
    calendar_->setEnabled(shown);
    const BuildContext& c = owner_.context();
    const theme::Theme& t = *c.theme;
    auto font = [&](TextThemeSlot slot) { return textLook(t.textStyle(slot), c).font; };
    const QColor onSurface = toQColor(t.scheme(ColorRole::OnSurface));
    CalendarItem::Look look;
    look.label = font(TextThemeSlot::TitleSmall);
    look.weekday = font(TextThemeSlot::BodyLarge);
    look.day = font(TextThemeSlot::BodyLarge);
    look.text = onSurface;
    look.quiet = toQColor(t.scheme(ColorRole::OnSurfaceVariant));
    look.primary = toQColor(t.scheme(ColorRole::Primary));
    look.onPrimary = toQColor(t.scheme(ColorRole::OnPrimary));
    look.band = toQColor(t.scheme(ColorRole::SecondaryContainer));
    // The on-surface colour at alpha 20 of 255 for hovering and 97 for days not allowed.
    look.hover = QColor(onSurface.red(), onSurface.green(), onSurface.blue(), 20);
    look.disabled = QColor(onSurface.red(), onSurface.green(), onSurface.blue(), 97);
    calendar_->setLook(look);
    CalendarItem::State state;
    state.locale = settings_.locale;
    state.first = settings_.first;
    state.last = settings_.last;
    state.today = settings_.today;
    state.start = start_;
    state.end = end_;
    // Before begin has set a month, the calendar shows today's month, kept within the allowed
    // days.
    state.month = month_.isValid()
                      ? month_
                      : firstOfMonth(std::clamp(settings_.today, settings_.first, settings_.last));
    state.years = years_;
    calendar_->setState(state);
}

void DateContent::showFields() {
    startField_->setVisible(typing());
    endField_->setVisible(typing() && settings_.range);
}

// In a range, with the 5th as start and no end: pressing the 3rd starts again at the 3rd, pressing
// the 9th ends at the 9th, and pressing the 5th makes a one-day range; with both ends set any
// press starts again.
void DateContent::choose(QDate day) {
    if (!settings_.range) {
        start_ = day;
    } else if (!start_.isValid() || end_.isValid() || day < start_) {
        // A new range starts; a second day at or after it ends it.
        start_ = day;
        end_ = {};
    } else {
        end_ = day;
    }
    // The month follows the day, so a day reached by the arrows across a month's end brings its
    // month on show.
    month_ = firstOfMonth(day);
    showHeader();
    showCalendar();
    shell_.relayout();
}

// An invalid QDate means the field failed and now shows why; callers test isValid.
QDate DateContent::read(PickerField& field) {
    const Texts& t = settings_.texts;
    const std::optional<QDate> day = parseShortDate(settings_.locale, field.text());
    if (!day) {
        field.setError(t.errorFormat);
        return {};
    }
    if (*day < settings_.first || *day > settings_.last) {
        field.setError(t.errorInvalid);
        return {};
    }
    field.setError({});
    return *day;
}

bool DateContent::settle() {
    if (!typing()) {
        // A day the program gave outside the allowed ones must be chosen again.
        auto allowed = [this](QDate d) {
            return d.isValid() && d >= settings_.first && d <= settings_.last;
        };
        // A range with only its start chosen is taken as a one-day range.
        if (settings_.range && allowed(start_) && !end_.isValid()) end_ = start_;
        return allowed(start_) && (!settings_.range || allowed(end_));
    }
    const QDate start = read(*startField_);
    QDate end;
    if (settings_.range) {
        end = read(*endField_);
        // An end before the start marks the end field and clears end, so settle fails below.
        if (start.isValid() && end.isValid() && end < start) {
            endField_->setError(settings_.texts.errorRange);
            end = {};
        }
    }
    // Errors change the fields' heights, so the dialog is laid out again whether or not the dates
    // pass.
    shell_.relayout();
    if (!start.isValid() || (settings_.range && !end.isValid())) return false;
    start_ = start;
    // A single pick keeps no end.
    end_ = settings_.range ? end : QDate();
    month_ = firstOfMonth(start);
    showHeader();
    return true;
}

bool DateContent::key(QKeyEvent* event) {
    // While typing the fields take the arrows, and with the years open they do nothing here; false
    // leaves the key to the shell.
    if (typing() || years_) return false;
    int days = 0;
    switch (event->key()) {
        case Qt::Key_Left:
            // Right to left, the left arrow goes to the next day, as the row runs the other way.
            days = owner_.context().rtl ? 1 : -1;
            break;
        case Qt::Key_Right:
            days = owner_.context().rtl ? -1 : 1;
            break;
        case Qt::Key_Up:
            days = -7;
            break;
        case Qt::Key_Down:
            days = 7;
            break;
        default:
            return false;
    }
    // In a range the end moves once there is one.
    QDate& moving = settings_.range && end_.isValid() ? end_ : start_;
    const QDate from =
        moving.isValid() ? moving : std::clamp(settings_.today, settings_.first, settings_.last);
    const QDate to = std::clamp(from.addDays(days), settings_.first, settings_.last);
    // The end may not pass before the start; the key is still taken so it goes no further.
    if (settings_.range && &moving == &end_ && to < start_) return true;
    moving = to;
    month_ = firstOfMonth(to);
    showHeader();
    showCalendar();
    shell_.relayout();
    return true;
}

Size DateContent::layout(Size) {
    const bool rtl = owner_.context().rtl;
    // Mirrors x for right to left: a box 100 wide at x 24 goes to 360 - 24 - 100 = 236.
    auto put = [&](LayoutBox& box, Size size, double x, double y) {
        box.setOffset(Offset{rtl ? kWidth - x - size.width : x, y});
    };
    const Size switchSize = switch_->isVisible() ? switch_->size() : Size{};
    const double textRoom = kWidth - 2 * kPad - switchSize.width;
    const Size help = help_.layout(loose(Size{textRoom, kUnbounded}));
    put(help_, help, kPad, 16);
    const Size headline = headline_.layout(loose(Size{textRoom, kUnbounded}));
    // The headline's bottom sits 20 above the header's bottom at 120, whatever its height.
    const double headlineY = kHeaderHeight - 20 - headline.height;
    put(headline_, headline, kPad, headlineY);
    if (switch_->isVisible()) {
        // The switch is placed directly, 12 from the edge on the side opposite the text, and
        // centred on the headline.
        const double x = rtl ? 12 : kWidth - 12 - switchSize.width;
        switch_->place(QPointF(x, headlineY + (headline.height - switchSize.height) / 2));
    }
    divider_->setBox(QRectF(0, kHeaderHeight, kWidth, 1));
    double y = kHeaderHeight + 1;
    if (!typing()) {
        // The calendar starts 4 below the divider at 121, so the content is 125 + 388 = 513 high.
        calendar_->setPosition(QPointF((kWidth - CalendarItem::kWidth) / 2, y + 4));
        return Size{kWidth, y + 4 + CalendarItem::kHeight};
    }
    y += 16;
    for (PickerField* field : {startField_.get(), endField_.get()}) {
        // The end field is laid out only for a range.
        if (field == endField_.get() && !settings_.range) break;
        // Each field adds its own height and an 8 gap, so a field showing an error pushes the next
        // one down.
        y += field->place(QPointF(kPad, y), kWidth - 2 * kPad).height + 8;
    }
    return Size{kWidth, y + 8};
}

}  // namespace zuna
