/*
 * Declares the state-aware double, bool and Size parsers. Each takes either a plain value or a
 * state map of such values, plus an optional fallback that defaults to none.
 */
#pragma once

#include <optional>
#include <string_view>

#include "geometry.h"
#include "widget_state.h"

namespace zuna {

// Only Control needs a forward declaration here; Value reaches this header through its includes.
class Control;

// State-dependent plain values: one value, or a state map of them.
std::optional<WidgetStateValue<double>> parseWidgetStateDouble(
    const Value& value, std::optional<double> fallback = std::nullopt);
std::optional<WidgetStateValue<double>> getWidgetStateDouble(
    const Control& control, std::string_view name, std::optional<double> fallback = std::nullopt);

std::optional<WidgetStateValue<bool>> parseWidgetStateBool(
    const Value& value, std::optional<bool> fallback = std::nullopt);
std::optional<WidgetStateValue<bool>> getWidgetStateBool(
    const Control& control, std::string_view name, std::optional<bool> fallback = std::nullopt);

std::optional<WidgetStateValue<Size>> parseWidgetStateSize(
    const Value& value, std::optional<Size> fallback = std::nullopt);

}  // namespace zuna
