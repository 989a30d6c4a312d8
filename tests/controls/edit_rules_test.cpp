// What a text field makes of an edit, without a window.
#include <gtest/gtest.h>

#include "controls/entry/edit_rules.h"
#include "models/value.h"

namespace zuna {
namespace {

// Each case pairs an edit (text and caret) with the expected text and caret. In the Words case,
// "big   red  box" has 14 characters and "Big Red Box" has 11, so a caret at 14 ends at 11.
TEST(EditRulesTest, CapitalisationKeepsTheCaretAmongTheCharactersThatStay) {
    struct Case {
        TextCapitalization mode;
        EditedText edit;
        EditedText expected;
    };
    const Case cases[] = {
        {TextCapitalization::Characters, {"abc", 2}, {"ABC", 2}},
        {TextCapitalization::Sentences, {"one. two.  three", 16}, {"One. Two.  Three", 16}},
        {TextCapitalization::Sentences, {"  lead", 0}, {"  Lead", 0}},
        // Runs of spaces become one; the caret after them moves back with the text.
        {TextCapitalization::Words, {"big   red  box", 14}, {"Big Red Box", 11}},
        {TextCapitalization::Words, {"a  b", 2}, {"A B", 2}},
        {TextCapitalization::None, {"a  b", 1}, {"a  b", 1}},
        // Upper-casing that lengthens a letter keeps the caret after it.
        {TextCapitalization::Characters, {QString::fromUtf8("\xc3\x9f" "a"), 1}, {"SSA", 2}},
    };
    // The cases share one assertion, so the trace names the input text in any failure.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit.text.toStdString());
        EXPECT_EQ(capitalize(c.edit, c.mode), c.expected);
    }
}

TEST(EditRulesTest, FiltersTakeAnEditOnlyWhenTheWholeTextHoldsAMatch) {
    struct Case {
        Map record;
        QString text;
        bool taken;
    };
    // The defaults these cases show: matching is case sensitive, '.' does not match a newline, and
    // ^ and $ anchor to the whole text unless multiline is set.
    const Case cases[] = {
        {Map{{"regex_string", "^[0-9]*$"}}, "123", true},
        {Map{{"regex_string", "^[0-9]*$"}}, "12a", false},
        {Map{{"regex_string", "^[0-9]*$"}}, "", true},
        // A match anywhere will do.
        {Map{{"regex_string", "[0-9]"}}, "ab1", true},
        {Map{{"regex_string", "^abc$"}}, "ABC", false},
        {Map{{"regex_string", "^abc$"}, {"case_sensitive", false}}, "ABC", true},
        {Map{{"regex_string", "^a.b$"}}, "a\nb", false},
        {Map{{"regex_string", "^a.b$"}, {"dot_all", true}}, "a\nb", true},
        {Map{{"regex_string", "^b$"}}, "a\nb", false},
        {Map{{"regex_string", "^b$"}, {"multiline", true}}, "a\nb", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const auto filter = parseInputFilter(Value(c.record));
        ASSERT_TRUE(filter);
        EXPECT_EQ(filter->accepts(c.text), c.taken);
    }
    // No pattern, or one that does not compile: no filter.
    EXPECT_FALSE(parseInputFilter(Value(Map{{"multiline", true}})));
    EXPECT_FALSE(parseInputFilter(Value(Map{{"regex_string", "(["}})));
    // A bare string is not read as a pattern; only a record with regex_string is.
    EXPECT_FALSE(parseInputFilter(Value("^[0-9]*$")));
}

TEST(EditRulesTest, AFullFieldTakesNothingMoreAndALongerPasteIsCut) {
    // The fields are the filter, the capitalisation mode and the maximum length, here four
    // characters.
    const EditRules rules{std::nullopt, TextCapitalization::None, 4};
    // Going by these cases: when the second argument already equals the limit and the edit is
    // longer, nothing is taken. From 1, an eight-character edit is cut to four, caret included. A
    // text within the limit passes as is.
    EXPECT_EQ(rules.apply({"abcde", 5}, 4), std::nullopt);
    EXPECT_EQ(rules.apply({"abcdefgh", 8}, 1), (EditedText{"abcd", 4}));
    EXPECT_EQ(rules.apply({"ab", 2}, 3), (EditedText{"ab", 2}));
    // The filter comes first, capitalisation after it.
    const EditRules upper{parseInputFilter(Value(Map{{"regex_string", "^[a-z]*$"}})),
                          TextCapitalization::Characters, std::nullopt};
    // The filter sees the lower-case "ab" and matches; upper-casing first would make it fail.
    EXPECT_EQ(upper.apply({"ab", 2}, 1), (EditedText{"AB", 2}));
}

TEST(EditRulesTest, TheCounterFillsInItsPlaceholders) {
    // An absent maximum is written as None. symbols_left is the maximum minus the length, 10 - 3 =
    // 7, or None when there is no maximum.
    EXPECT_EQ(counterText("{value_length}/{max_length}", 3, std::nullopt), "3/None");
    EXPECT_EQ(counterText("{value_length}/{max_length}", 3, 10), "3/10");
    EXPECT_EQ(counterText("{symbols_left} left", 3, 10), "7 left");
    EXPECT_EQ(counterText("{symbols_left}", 3, std::nullopt), "None");
}

}  // namespace
}  // namespace zuna
