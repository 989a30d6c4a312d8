#pragma once

#include <QObject>
#include <QRectF>
#include <functional>
#include <optional>

#include "utils/parsers/color.h"

class QQuickItem;

namespace zuna {

class DecorationItem;

// The keyboard of a navigation bar, rail or drawer: Tab focuses the whole
// control, the arrow keys along it move the focus between the enabled
// destinations (the way they point, whichever way the row reads), Home and
// End jump to the ends, Enter or Space picks the focused one. A ring shows
// the focused destination while the focus came from the keyboard.
class DestinationKeys final : public QObject {
public:
    struct Owner {
        std::function<int()> count;
        std::function<bool(int)> enabled;
        std::function<std::optional<int>()> selected;
        std::function<void(int)> pick;
        // Where the ring goes round destination i, in the ring's parent.
        std::function<QRectF(int)> ringRect;
        std::function<double(int)> ringRadius;
        // The focus moved to destination i by key: bring it into view.
        std::function<void(int)> reveal;
    };

    // ringParent holds the ring over the destinations.
    DestinationKeys(QQuickItem* root, QQuickItem* ringParent, Owner owner);
    ~DestinationKeys() override;

    void setVertical(bool vertical) { vertical_ = vertical; }
    void setRtl(bool rtl) { rtl_ = rtl; }
    void setRingColor(Color color);
    // Places the ring again (after a layout).
    void refresh();
    std::optional<int> focused() const { return focused_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The next enabled destination from `from` in that direction, if any.
    std::optional<int> step(int from, int direction) const;
    void moveTo(std::optional<int> index);

    QQuickItem* root_;
    DecorationItem* ring_;
    Owner owner_;
    Color ringColor_;
    bool vertical_ = false;
    bool rtl_ = false;
    bool keyboard_ = false;  // the focus came by Tab or an arrow
    std::optional<int> focused_;
};

}  // namespace zuna
