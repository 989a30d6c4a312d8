#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "scroll_position.h"

namespace zuna {

class Control;

// Turns a scrollable's notifications into "scroll" events, at most one per
// kind within the interval, so that a fast wheel does not flood the
// connection to the program.
class ScrollNotifier {
public:
    void setIntervalMs(int64_t ms) { intervalMs_ = ms; }
    // nowMs is a steady clock in milliseconds.
    void notify(Control& control, const ScrollNotification& notification, int64_t nowMs);

private:
    int64_t intervalMs_ = 10;
    std::array<std::optional<int64_t>, kScrollNotificationKinds> lastSentMs_{};
};

// The event data of a notification.
Value scrollEventData(const ScrollNotification& notification);

}  // namespace zuna
