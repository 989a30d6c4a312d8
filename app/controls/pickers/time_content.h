#pragma once

#include <QString>
#include <QTime>
#include <functional>
#include <memory>

#include "controls/core/content_slot.h"
#include "utils/parsers/enums.h"
#include "utils/parsers/geometry.h"

namespace zuna {

class ClockDialItem;
class Element;
class PickerField;
class PickerShell;
class TimeSelectorItem;

// What the time picker shows above its buttons: the help text, then either
// the hour and minute over a clock dial (the hour first; releasing the dial
// goes on to the minutes) or two typed fields, with AM and PM in 12-hour
// form. Its switch between the two sits at the dialog's foot.
class TimeContent {
public:
    struct Settings {
        bool twelve = true;
        TimePickerEntryMode entryMode = TimePickerEntryMode::Dial;
        QString help, hourLabel, minuteLabel, errorInvalid, am, pm;
    };

    // Lays itself out in the shell's dialog and says when OK may close it.
    TimeContent(const Element& owner, PickerShell& shell);
    ~TimeContent();
    TimeContent(const TimeContent&) = delete;
    TimeContent& operator=(const TimeContent&) = delete;

    // Whether the time is typed in that mode.
    static bool typing(TimePickerEntryMode mode);

    void apply(const Settings& settings);
    // As the dialog opens, on the hour.
    void begin(QTime time);
    QTime time() const { return time_; }
    // Whether the time as it stands may be chosen: typed fields are read
    // now and show the error when they do not make a time.
    bool settle();

    std::function<void(TimePickerEntryMode mode)> onSwitch;

private:
    Size layout(Size room);
    bool typing() const;
    void show();
    void setHour(int hour);
    void fillFields();

    const Element& owner_;
    PickerShell& shell_;
    Settings settings_;
    bool applied_ = false;
    ContentSlot help_, colon_;  // the colon between the typed hour and minute
    TimeSelectorItem* selector_;
    TimeSelectorItem* period_;  // beside the typed fields
    ClockDialItem* dial_;
    std::unique_ptr<PickerField> hourField_, minuteField_;
    QTime time_{0, 0};
    bool minutes_ = false;
};

}  // namespace zuna
