/*
 * Builds the data of a "scroll" event from a ScrollNotification and throttles sending separately
 * for each notification kind. scrollEventData always carries the metrics and the kind's name, and
 * adds only the fields that kind fills: the delta for updates, the direction for user
 * notifications, and the overscroll and velocity for overscrolls. notify keeps the last send time
 * per kind, so a burst of updates does not hold back a start or an end.
 */
#include "scroll_notifier.h"

#include "models/control.h"

namespace zuna {
namespace {

const char* kindName(ScrollNotificationKind kind) {
    switch (kind) {
        case ScrollNotificationKind::Start:
            return "start";
        case ScrollNotificationKind::Update:
            return "update";
        case ScrollNotificationKind::End:
            return "end";
        case ScrollNotificationKind::User:
            return "user";
        case ScrollNotificationKind::Overscroll:
            return "overscroll";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

const char* directionName(UserScrollDirection direction) {
    switch (direction) {
        case UserScrollDirection::Idle:
            return "idle";
        case UserScrollDirection::Forward:
            return "forward";
        case UserScrollDirection::Reverse:
            return "reverse";
    }
    return "";
}

}  // namespace

Value scrollEventData(const ScrollNotification& n) {
    Map data{{"pixels", n.metrics.pixels},
             {"min_scroll_extent", n.metrics.minScrollExtent},
             {"max_scroll_extent", n.metrics.maxScrollExtent},
             {"viewport_dimension", n.metrics.viewportDimension},
             {"event_type", kindName(n.kind)}};
    if (n.kind == ScrollNotificationKind::Update) data.append("scroll_delta", n.scrollDelta);
    if (n.kind == ScrollNotificationKind::User)
        data.append("direction", directionName(n.direction));
    if (n.kind == ScrollNotificationKind::Overscroll) {
        data.append("overscroll", n.overscroll);
        data.append("velocity", n.velocity);
    }
    return Value(std::move(data));
}

void ScrollNotifier::notify(Control& control, const ScrollNotification& notification,
                            int64_t nowMs) {
    // Indexed by the kind, so the array size kScrollNotificationKinds must match the number of
    // enumerators.
    std::optional<int64_t>& last = lastSentMs_[size_t(notification.kind)];
    // Worked example: with an interval of 10, an update sent at 100 drops one at 110 (the gap is
    // not above 10) and lets one at 111 through. The first notification of each kind always goes
    // out.
    if (last && nowMs - *last <= intervalMs_) return;
    last = nowMs;
    control.triggerEvent("scroll", scrollEventData(notification));
}

}  // namespace zuna
