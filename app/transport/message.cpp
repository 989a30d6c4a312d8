/*
 * Maps wire action codes to MessageAction and back to names, and converts a Message to and from
 * the two-element list carried on the wire. fromList checks shape, code and body type in that
 * order and raises ZunaError on the first failure.
 */
#include "message.h"

#include "utils/error.h"

namespace zuna {

std::optional<MessageAction> messageActionFromValue(int64_t code) {
    // Only 1 through 7 are members, so a code of 0 or 8 gives nullopt while 3 gives controlEvent.
    if (code < 1 || code > 7) return std::nullopt;
    return static_cast<MessageAction>(code);
}

const char* messageActionName(MessageAction action) {
    switch (action) {
        case MessageAction::registerClient:
            return "registerClient";
        case MessageAction::patchControl:
            return "patchControl";
        case MessageAction::controlEvent:
            return "controlEvent";
        case MessageAction::updateControl:
            return "updateControl";
        case MessageAction::invokeControlMethod:
            return "invokeControlMethod";
        case MessageAction::sessionCrashed:
            return "sessionCrashed";
        case MessageAction::pythonOutput:
            return "pythonOutput";
    }
    // Reached only for a value outside the seven members, which a cast from an unchecked integer
    // can produce.
    return "?";
}

List Message::toList() const {
    // The body is copied into a new shared Map, so the list does not alias this message's body.
    return List{Value(static_cast<int64_t>(action)), Value(std::make_shared<Map>(body))};
}

Message Message::fromList(const List& list) {
    if (list.size() != 2) {
        throw ZunaError("Message must be a list of an action and a body: " + Value(list).toString());
    }
    const std::optional<MessageAction> action =
        list[0].isInt() ? messageActionFromValue(list[0].asInt()) : std::nullopt;
    if (!action) throw ZunaError("Unknown message action: " + list[0].toString());
    if (!list[1].isMap()) throw ZunaError("Message body must be a map: " + list[1].toString());
    return Message{*action, list[1].map()};
}

}  // namespace zuna
