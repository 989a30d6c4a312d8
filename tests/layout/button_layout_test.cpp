#include <gtest/gtest.h>

#include "layout/button_layout.h"
#include "test_box.h"

namespace zuna {
namespace {

using test::inf;
using test::TestBox;

// A Material button's box: 24 at the sides, at least 64 by 40.
ButtonBox materialBox() {
    ButtonBox box;
    box.padding = EdgeInsets{24, 0, 24, 0};
    box.minimumSize = Size{64, 40};
    return box;
}

TEST(ButtonLayout, IconThenLabelCentredInTheMinimumHeight) {
    TestBox icon({18, 18}), label({30, 20});
    EXPECT_EQ(layoutButton(materialBox(), &icon, &label, {0, inf, 0, inf}, false), (Size{24 + 18 + 8 + 30 + 24, 40}));
    EXPECT_EQ(icon.offset, (Offset{24, 11}));
    EXPECT_EQ(label.offset, (Offset{24 + 18 + 8, 10}));
    // Right to left the icon stands at the start, on the right.
    layoutButton(materialBox(), &icon, &label, {0, inf, 0, inf}, true);
    EXPECT_EQ(label.offset, (Offset{24, 10}));
    EXPECT_EQ(icon.offset, (Offset{24 + 30 + 8, 11}));
}

TEST(ButtonLayout, SizesHoldBetweenTheButtonsLimitsAndTheParents) {
    TestBox label({10, 14});
    struct Case {
        ButtonBox box;
        BoxConstraints parent;
        Size expected;
        Offset label;
    };
    ButtonBox fixed = materialBox();
    fixed.fixedSize = Size{200, 60};
    ButtonBox capped = materialBox();
    capped.maximumSize = Size{50, 30};  // below the minimum: the minimum wins
    ButtonBox startAligned = materialBox();
    startAligned.alignment = Alignment{-1, -1};
    const std::vector<Case> cases = {
        // Short label: the minimum width, the label in the middle.
        {materialBox(), {0, inf, 0, inf}, {64, 40}, {27, 13}},
        // A tight parent overrides the button's own limits.
        {materialBox(), tight({300, 50}), {300, 50}, {145, 18}},
        {fixed, {0, inf, 0, inf}, {200, 60}, {95, 23}},
        {fixed, {0, 120, 0, inf}, {120, 60}, {55, 23}},
        {capped, {0, inf, 0, inf}, {64, 40}, {27, 13}},
        {startAligned, tight({100, 40}), {100, 40}, {24, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(layoutButton(c.box, nullptr, &label, c.parent, false), c.expected);
        EXPECT_EQ(label.offset, c.label);
    }
}

TEST(ButtonLayout, ALongLabelGetsWhatIsLeftBesideTheIcon) {
    TestBox icon({18, 18}), label({500, 20});
    EXPECT_EQ(layoutButton(materialBox(), &icon, &label, {0, 200, 0, inf}, false), (Size{200, 40}));
    EXPECT_EQ(label.constraints.maxWidth, 200 - 48 - 18 - 8);
    EXPECT_EQ(buttonIntrinsic(materialBox(), &icon, &label, IntrinsicKind::MaxWidth, inf), 48 + 18 + 8 + 500);
    EXPECT_EQ(buttonIntrinsic(materialBox(), nullptr, nullptr, IntrinsicKind::MinHeight, inf), 40);
}

}  // namespace
}  // namespace zuna
