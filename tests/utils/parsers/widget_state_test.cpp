/*
 * Checks parseWidgetState, which turns a value into a per-state table. A record whose keys are all
 * state names gives one entry per state, and anything else gives a single default entry. As these
 * tests expect, resolve returns the first listed entry whose state is active, then the default,
 * then the fallback given at parse time. doubles parses each entry with parseDouble.
 */
#include "utils/parsers/widget_state.h"

#include <gtest/gtest.h>

#include "support/literal.h"
#include "utils/parsers/colors.h"
#include "utils/parsers/numbers.h"

namespace zuna {
namespace {

using test::lit;

std::optional<WidgetStateValue<double>> doubles(std::string_view literal,
                                                std::optional<double> fallback = std::nullopt) {
    return parseWidgetState<double>(
        lit(literal), [](const Value& v) { return parseDouble(v); }, fallback);
}

TEST(WidgetStateValues, FirstListedStateWinsThenDefaultThenFallback) {
    auto v = doubles(R"({"pressed": 1, "HOVERED": 2, "": 3})", 9.0);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->resolve({WidgetState::Hovered}), 2.0);
    // Pressed wins because it is listed first in the record, not because of its place in the set.
    EXPECT_EQ(v->resolve({WidgetState::Hovered, WidgetState::Pressed}), 1.0);
    EXPECT_EQ(v->resolve({}), 3.0);

    auto noDefault = doubles(R"({"disabled": 1})", 9.0);
    // With no match and no default, resolve gives the fallback 9, or nullopt when none was given.
    EXPECT_EQ(noDefault->resolve({WidgetState::Focused}), 9.0);
    EXPECT_EQ(doubles(R"({"disabled": 1})")->resolve({}), std::nullopt);
}

TEST(WidgetStateValues, PlainValuesAndNonStateRecordsAreOneDefault) {
    EXPECT_EQ(doubles("null"), std::nullopt);
    EXPECT_EQ(doubles("4")->resolve({WidgetState::Pressed}), 4.0);
    EXPECT_EQ(doubles(R"("5")")->resolve({}), 5.0);

    // A record with any key that is not a state is one plain value.
    auto record = parseWidgetState<Value>(lit(R"({"hovered": 1, "width": 2})"),
                                          [](const Value& v) { return std::optional(v); });
    ASSERT_EQ(record->entries().size(), 1u);
    EXPECT_EQ(record->resolve({WidgetState::Hovered}), lit(R"({"hovered": 1, "width": 2})"));

    // So is an empty map, parsed as a value in its own right.
    EXPECT_EQ(doubles("{}")->resolve({}), std::nullopt);
}

TEST(WidgetStateValues, DefaultKeysInAnyFormMerge) {
    // "Default" and "" both name the default and become one entry, which holds 2.
    auto v = doubles(R"({"Default": 1, "": 2, "scrolledUnder": 3})");
    ASSERT_EQ(v->entries().size(), 2u);
    EXPECT_EQ(v->resolve({}), 2.0);
    EXPECT_EQ(v->resolve({WidgetState::ScrolledUnder}), 3.0);
}

TEST(WidgetStateValues, AnEntryThatDoesNotParseIsSkipped) {
    // "wide" does not parse, so hovered has no entry and falls through to the default 3. Adding
    // focused finds its entry, 2.
    auto v = doubles(R"({"hovered": "wide", "focused": 2, "default": 3})");
    EXPECT_EQ(v->resolve({WidgetState::Hovered}), 3.0);
    EXPECT_EQ(v->resolve({WidgetState::Hovered, WidgetState::Focused}), 2.0);
}

TEST(WidgetStateValues, StateColours) {
    auto c = parseWidgetStateColor(lit(R"({"hovered": "red", "": "blue"})"), nullptr);
    ASSERT_TRUE(c);
    // Entries are parsed as colours, so "red" and "blue" resolve by name.
    EXPECT_EQ(c->resolve({WidgetState::Hovered}), Color::fromArgb(0xFFF44336));
    EXPECT_EQ(c->resolve({WidgetState::Selected}), Color::fromArgb(0xFF2196F3));
}

TEST(WidgetStateValues, PlainRecordTestKeepsStateLookingRecordsWhole) {
    // The predicate marks any record containing "width" as a plain value, so it stays one entry.
    auto plain = [](const Map& m) { return m.contains("width"); };
    auto v = parseWidgetState<Value>(
        lit(R"({"width": 1})"), [](const Value& v) { return std::optional(v); }, std::nullopt,
        plain);
    EXPECT_EQ(v->entries().size(), 1u);
}

}  // namespace
}  // namespace zuna
