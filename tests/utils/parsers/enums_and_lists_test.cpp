/*
 * Checks parseEnum, which matches a string against an enum's names ignoring letter case. Also
 * checks enumName, which gives a value's listed name back, getEnum reading a property of a control
 * built by TreeFixture, and parseList.
 */
#include <gtest/gtest.h>

#include "support/tree_fixture.h"
#include "utils/parsers/lists.h"
#include "utils/parsers/numbers.h"
#include "utils/parsers/parse_enum.h"

namespace zuna {
namespace {

using test::lit;

TEST(Enumerations, NamesMatchWithoutRegardToCase) {
    EXPECT_EQ(parseEnum(lit(R"("spaceBetween")"), MainAxisAlignment::Start),
              MainAxisAlignment::SpaceBetween);
    EXPECT_EQ(parseEnum(lit(R"("SPACEEVENLY")"), MainAxisAlignment::Start),
              MainAxisAlignment::SpaceEvenly);
    EXPECT_EQ(parseEnum(lit(R"("xor")"), BlendMode::Clear), BlendMode::Xor);
    EXPECT_EQ(parseEnum(lit(R"("Luminosity")"), BlendMode::Clear), BlendMode::Luminosity);
    EXPECT_EQ(parseEnum(lit(R"("ios")"), TargetPlatform::Android), TargetPlatform::IOS);
    EXPECT_EQ(parseEnum<VisualDensity>(lit(R"("adaptiveplatformdensity")")),
              VisualDensity::AdaptivePlatformDensity);
}

// Letter case is the only difference tolerated. Underscores, a leading space, the empty string,
// numbers and lists all yield the default.
TEST(Enumerations, NilUnknownAndOtherKindsFallBack) {
    for (const char* literal :
         {"null", R"("")", R"("space_between")", R"(" start")", "1", R"(["start"])"}) {
        EXPECT_EQ(parseEnum(lit(literal), MainAxisAlignment::Center), MainAxisAlignment::Center)
            << literal;
    }
    // Without a default argument the result is optional, and a name the enum lacks gives nullopt.
    EXPECT_EQ(parseEnum<StackFit>(lit(R"("stretch")")), std::nullopt);
}

// Names come out in their listed camelCase spelling, whatever case was accepted on input.
TEST(Enumerations, NamesGoBackOnTheWireAsListed) {
    EXPECT_EQ(enumName(TextAffinity::Downstream), "downstream");
    EXPECT_EQ(enumName(BlendMode::SrcATop), "srcATop");
    EXPECT_EQ(enumName(WindowResizeEdge::BottomRight), "bottomRight");
}

class EnumAccessor : public testing::Test, public test::TreeFixture {};

TEST_F(EnumAccessor, ReadsThePropertyText) {
    auto c = build(R"({"_c": "Stack", "_i": 1, "fit": "Expand", "clip_behavior": 3})");
    EXPECT_EQ(getEnum(*c, "fit", StackFit::Loose), StackFit::Expand);
    // A number is not read as an index into the enum, so the default answers.
    EXPECT_EQ(getEnum(*c, "clip_behavior", ClipBehavior::HardEdge), ClipBehavior::HardEdge);
    EXPECT_EQ(getEnum<StackFit>(*c, "missing"), std::nullopt);
}

TEST(Lists, MapsEachElementAndRefusesOtherKinds) {
    auto doubles = [](const Value& v) { return parseDouble(v, 0); };
    // Each element goes through the given function: the string "2.5" parses and null takes the 0
    // default. A non-list gives nullopt, while an empty list gives an empty vector.
    EXPECT_EQ(parseList(lit(R"([1, "2.5", null])"), doubles), (std::vector<double>{1, 2.5, 0}));
    EXPECT_EQ(parseList(lit("[]"), doubles), std::vector<double>{});
    EXPECT_EQ(parseList(lit("1"), doubles), std::nullopt);
    EXPECT_EQ(parseList(lit(R"({"a": 1})"), doubles), std::nullopt);
}

}  // namespace
}  // namespace zuna
