#pragma once

#include <optional>

#include "models/value.h"

namespace zuna {

// Action codes on the wire: the member's position plus one.
enum class MessageAction : int {
    registerClient = 1,
    patchControl = 2,
    controlEvent = 3,
    updateControl = 4,
    invokeControlMethod = 5,
    sessionCrashed = 6,
    pythonOutput = 7,
};

std::optional<MessageAction> messageActionFromValue(int64_t code);
// The member's name, for log lines.
const char* messageActionName(MessageAction action);

// The protocol envelope: on the wire the two-element array [action, body].
struct Message {
    MessageAction action;
    Map body;

    List toList() const;
    // Raises ZunaError when the array is not [known action code, map].
    static Message fromList(const List& list);
};

}  // namespace zuna
