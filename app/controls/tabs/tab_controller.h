#pragma once

#include <QVariantAnimation>
#include <memory>

#include "models/time_values.h"
#include "utils/listener_list.h"
#include "utils/parsers/curves.h"

namespace zuna {

// The selection that a tab bar and its pages share: the tab count, the
// selected and the previous index, and the position in tabs that the
// indicator and the pages show (it slides between indices while an index
// animation runs or the user drags the pages).
class TabController {
public:
    TabController(int length, int index, Duration duration);
    ~TabController();
    TabController(const TabController&) = delete;
    TabController& operator=(const TabController&) = delete;

    int length() const { return length_; }
    int index() const { return index_; }
    int previousIndex() const { return previousIndex_; }
    Duration duration() const { return duration_; }
    void setDuration(Duration duration) { duration_ = duration; }
    // True while index animations run: the index already holds the target.
    bool indexIsChanging() const { return changing_ > 0; }
    // Where the indicator stands, in tabs: the index, or between two while moving.
    double value() const { return value_; }

    // The index changes at once and the position slides there over the
    // duration; listeners hear of it when it starts and when it ends. A zero
    // duration is a jump.
    void animateTo(int index, Duration duration, Curve curve);
    // The position and the index jump there at once (a settled drag).
    void jumpTo(int index);
    // The user drags the pages: the position follows, the index stays.
    void dragTo(double value);

    // Told after every change of the index, and at the end of its animations.
    ListenerList<> indexChanged;
    // Told after every move of the position.
    ListenerList<> valueChanged;

private:
    void setValue(double value);
    // Clamped to the tabs that exist.
    int clamped(int index) const;

    int length_, index_, previousIndex_;
    Duration duration_;
    double value_;
    int changing_ = 0;
    std::unique_ptr<QVariantAnimation> animation_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zuna
