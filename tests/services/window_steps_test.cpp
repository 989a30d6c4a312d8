/*
 * Tests the window steps. Each step is looked up by its first name. It computes its values from
 * the current pass and the last applied map, then decides whether it is due. The title-bar step
 * gets its own table for unset values. readWindowPass is checked to read the title from the page
 * and everything else from the window.
 */
#include "services/window_steps.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/tree_fixture.h"

namespace zuna {
namespace {

using test::lit;

// Finds the step whose first name matches; an unknown name throws so a mistyped case fails loudly
// rather than testing nothing.
const WindowStep& step(std::string_view name) {
    const auto steps = windowSteps();
    const auto found = std::find_if(steps.begin(), steps.end(),
                                    [&](const WindowStep& s) { return s.names[0] == name; });
    if (found == steps.end()) throw std::runtime_error("no step " + std::string(name));
    return *found;
}

TEST(WindowSteps, AStepIsDueWhenItsValuesDifferFromTheLastApplied) {
    const struct {
        const char* step;
        const char* pass;
        const char* applied;
        // Each row states whether the step should run for that pass against the last applied
        // values.
        bool due;
    } cases[] = {
        // An unset value leaves the window as it is.
        {"opacity", "{}", R"({"opacity": 0.5})", false},
        {"opacity", R"({"opacity": 0.5})", R"({"opacity": 0.5})", false},
        {"opacity", R"({"opacity": 0.7})", R"({"opacity": 0.5})", true},
        // Numbers compare by value, whatever their kind.
        {"width", R"({"width": 500, "height": 600})", R"({"width": 500.0, "height": 600.0})",
         false},
        // One side of a pair is enough.
        {"width", R"({"width": 500})", R"({"width": 800.0, "height": 600.0})", true},
        {"min_width", R"({"min_height": 10})", "{}", true},
        // Size and position wait while the pass finds the window in full screen.
        {"width", R"({"width": 500, "full_screen": true})", R"({"width": 800})", false},
        {"top", R"({"top": 5, "full_screen": true})", "{}", false},
        {"top", R"({"top": 5, "full_screen": "yes"})", "{}", true},
        {"full_screen", R"({"full_screen": true})", "{}", true},
        // These compare even when unset.
        {"minimized", "{}", R"({"minimized": true})", true},
        {"maximized", R"({"maximized": false})", R"({"maximized": false})", false},
        {"progress_bar", "{}", R"({"progress_bar": 0.5})", true},
        {"progress_bar", "{}", "{}", false},
        // The page's title is compared as the window's.
        {"title", R"({"title": "Till"})", R"({"title": "Till"})", false},
    };
    // Rows follow one rule set. An unset value, such as the empty opacity row, is not due. Any one
    // differing side of a pair makes the step due. Size and position are held back only when
    // full_screen is the boolean true, so the "yes" row is still due.
    for (const auto& c : cases) {
        const Map pass = lit(c.pass).map();
        const Map applied = lit(c.applied).map();
        const WindowStep& s = step(c.step);
        // values is computed first and handed to due, so these checks cover the pair exactly as
        // the window code would use it.
        EXPECT_EQ(s.due(s.values(pass, applied), pass, applied), c.due)
            << c.step << " " << c.pass << " " << c.applied;
    }
}

// With title_bar_hidden unset, the step keeps the last applied hidden value and always shows the
// buttons. Applied buttons-hidden true against the computed false makes the step due.
TEST(WindowSteps, AnUnsetTitleBarKeepsTheLastHiddenAndShowsItsButtons) {
    const struct {
        const char* pass;
        const char* applied;
        const char* values;
        bool due;
    } cases[] = {
        {"{}", R"({"title_bar_hidden": true, "title_bar_buttons_hidden": false})", "[true, false]",
         false},
        {"{}", R"({"title_bar_hidden": true, "title_bar_buttons_hidden": true})", "[true, false]",
         true},
        {R"({"title_bar_hidden": false})",
         R"({"title_bar_hidden": true, "title_bar_buttons_hidden": false})", "[false, false]",
         true},
    };
    const WindowStep& s = step("title_bar_hidden");
    for (const auto& c : cases) {
        const Map pass = lit(c.pass).map();
        const Map applied = lit(c.applied).map();
        const auto values = s.values(pass, applied);
        // The two computed values are wrapped in a list so a single comparison checks both, for
        // example [true, false] for an empty pass.
        EXPECT_EQ(Value(List{values[0], values[1]}), lit(c.values)) << c.pass << " " << c.applied;
        EXPECT_EQ(s.due(values, pass, applied), c.due) << c.pass << " " << c.applied;
    }
}

TEST(WindowSteps, APassReadsTheTitleFromThePageAndTheRestFromTheWindow) {
    test::TreeFixture tree;
    const ControlPtr page =
        tree.build(R"({"_c": "Page", "_i": 1, "title": "Till", "opacity": 0.1})");
    const ControlPtr window =
        tree.build(R"({"_c": "Window", "_i": 2, "title": "Other", "opacity": 0.5})");
    // The title "Till" comes from the page although the window has "Other"; opacity 0.5 comes from
    // the window, and width, set on neither, is nil.
    const Map pass = readWindowPass(*window, *page);
    EXPECT_EQ(pass.get("title"), Value("Till"));
    EXPECT_EQ(pass.get("opacity"), Value(0.5));
    EXPECT_TRUE(pass.get("width").isNil());
}

}  // namespace
}  // namespace zuna
