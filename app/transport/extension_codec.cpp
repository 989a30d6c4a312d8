/*
 * Maps the models' date-time, time-of-day and duration values to and from msgpack extension
 * payloads of plain text. The encoder picks the extension type from the value's kind and writes
 * its text form; for any other kind it logs and writes an empty payload. The decoder parses the
 * text back and throws ZunaError on a malformed payload, while an unknown code yields an empty
 * Value.
 */
#include "extension_codec.h"

#include <charconv>

#include "models/time_format.h"
#include "utils/debug_log.h"
#include "utils/error.h"

namespace zuna {
namespace {

std::optional<int64_t> parseInteger(std::string_view text) {
    int64_t value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // from_chars rejects a leading '+', so it is skipped here; "-5" still parses. "" and "+" fail
    // through begin == end, and "12a" fails because ptr stops before the end.
    if (begin != end && *begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
    return value;
}

const char* kindName(Value::Kind kind) {
    switch (kind) {
        case Value::Kind::Control:
            return "Control";
        default:
            return "Object";
    }
}

}  // namespace

ExtensionType ZunaMsgpackEncoder::extTypeForObject(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::DateTime:
            return ExtensionType::dateTime;
        case Value::Kind::TimeOfDay:
            return ExtensionType::timeOfDay;
        case Value::Kind::Duration:
            return ExtensionType::duration;
        default:
            return ExtensionType::unknownObject;
    }
}

std::string ZunaMsgpackEncoder::encodeObject(ExtensionType type, const Value& value) {
    switch (type) {
        case ExtensionType::dateTime:
            return formatDateTime(value.dateTime());
        case ExtensionType::timeOfDay:
            return formatTimeOfDay(value.timeOfDay());
        case ExtensionType::duration:
            // A duration travels as its decimal microsecond count, e.g. 1.5 s as "1500000".
            return std::to_string(value.duration().microseconds);
        case ExtensionType::unknownObject:
            break;
    }
    // The type name is built only when logging is on.
    if (DebugLog::enabled()) {
        const std::string typeName =
            value.kind() == Value::Kind::Object ? value.object().typeName() : kindName(value.kind());
        DebugLog::write("ZunaMsgpackEncoder: unknown type: " + typeName + ": " + value.toString());
    }
    return {};
}

Value ZunaMsgpackDecoder::decodeObject(int8_t code, std::span<const char> payload) {
    const std::string_view text(payload.data(), payload.size());
    switch (code) {
        case static_cast<int8_t>(ExtensionType::dateTime):
            if (auto dt = parseDateTime(text)) return Value(*dt);
            throw ZunaError("Invalid date-time: " + std::string(text));
        case static_cast<int8_t>(ExtensionType::timeOfDay): {
            // Only the hour and minute are read: "09:30:15" gives 9 and 30, and anything after the
            // second colon is ignored.
            const size_t colon = text.find(':');
            if (colon != std::string_view::npos) {
                auto hour = parseInteger(text.substr(0, colon));
                std::string_view rest = text.substr(colon + 1);
                // Without a second colon, find gives npos and substr keeps the whole rest, so
                // "9:30" gives minute 30.
                auto minute = parseInteger(rest.substr(0, rest.find(':')));
                // Both parts must fit int32; the hour and minute are not checked against clock
                // ranges.
                if (hour && minute && *hour >= INT32_MIN && *hour <= INT32_MAX &&
                    *minute >= INT32_MIN && *minute <= INT32_MAX) {
                    return Value(TimeOfDay{static_cast<int32_t>(*hour), static_cast<int32_t>(*minute)});
                }
            }
            throw ZunaError("Invalid time of day: " + std::string(text));
        }
        case static_cast<int8_t>(ExtensionType::duration):
            if (auto us = parseInteger(text)) return Value(Duration{*us});
            throw ZunaError("Invalid duration: " + std::string(text));
        default:
            // Unknown extension codes decode to an empty Value instead of throwing.
            return Value();
    }
}

}  // namespace zuna
