#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kovira {

// 36 characters, "-" at 8, 13, 18 and 23, hexadecimal digits elsewhere; no braces.
bool isGuid(std::string_view text);

// A variable read from the environment: absent, unreadable (any failure other
// than "no such variable"), or its value.
struct EnvironmentValue {
    enum class State { absent, unreadable, present };
    State state = State::absent;
    std::string value;

    static EnvironmentValue missing() { return {}; }
    static EnvironmentValue failed() { return {State::unreadable, {}}; }
    static EnvironmentValue of(std::string v) { return {State::present, std::move(v)}; }
};

// Whether the two pop-up variables describe an order pop-up, which is exempt
// from the single-instance rule: "sale:" or "purchase:" then "new" or a GUID
// (1 to 63 characters in all), and a return GUID that is absent or well formed.
bool isOrderPopup(const EnvironmentValue& popup, const EnvironmentValue& returnId);

inline constexpr std::string_view kOrderPopupVariable = "KOVIRA_ORDER_POPUP";
inline constexpr std::string_view kOrderReturnVariable = "KOVIRA_ORDER_RETURN";

}  // namespace kovira
