#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <functional>
#include <memory>

#include "controls/core/content_slot.h"
#include "utils/parsers/enums.h"
#include "utils/parsers/geometry.h"

class QKeyEvent;

namespace zuna {

class CalendarItem;
class DecorationItem;
class Element;
class PickerButton;
class PickerField;
class PickerShell;

// What the date pickers show above their buttons: the help text and the
// chosen date (or range) in the header with the switch between calendar and
// typing, then the month calendar or the typed fields. It keeps the days
// chosen while the dialog is up; the picker takes them when it closes.
class DateContent {
public:
    struct Texts {
        QString help, label, hint, endLabel, endHint, errorFormat, errorInvalid, errorRange;
    };
    struct Settings {
        bool range = false;
        QLocale locale;
        QDate first, last, today;
        DatePickerEntryMode entryMode = DatePickerEntryMode::Calendar;
        Texts texts;
    };

    // Lays itself out in the shell's dialog, takes its keys and says when OK may close it.
    DateContent(const Element& owner, PickerShell& shell);
    ~DateContent();
    DateContent(const DateContent&) = delete;
    DateContent& operator=(const DateContent&) = delete;

    // Whether the dates are typed in that mode.
    static bool typing(DatePickerEntryMode mode);

    // From every build of the element.
    void apply(const Settings& settings);
    // As the dialog opens: the days it starts with, on the month or the years.
    void begin(QDate start, QDate end, bool years);
    QDate start() const { return start_; }
    QDate end() const { return end_; }
    // Whether the days as they stand may be chosen: typed dates are read
    // now and their errors shown when they are not dates in range.
    bool settle();

    // The user switched between calendar and typing.
    std::function<void(DatePickerEntryMode mode)> onSwitch;

private:
    Size layout(Size room);
    // The arrows move the chosen day.
    bool key(QKeyEvent* event);
    bool typing() const;
    void showHeader();
    void showCalendar();
    void showFields();
    // The typed fields start with the days chosen.
    void fillFields();
    void choose(QDate day);
    // A typed date: the day, or the error it shows.
    QDate read(PickerField& field);

    const Element& owner_;
    PickerShell& shell_;
    Settings settings_;
    bool applied_ = false;
    CalendarItem* calendar_;
    DecorationItem* divider_;
    ContentSlot help_, headline_;
    std::unique_ptr<PickerButton> switch_;
    std::unique_ptr<PickerField> startField_, endField_;
    QDate start_, end_, month_;
    bool years_ = false;
};

}  // namespace zuna
