// The push buttons: their Material looks, presses by pointer and keyboard,
// focus, hover, long press, the disabled state and the style record.
#include <QGuiApplication>

#include "support/log_capture.h"
#include "ui/boxes/box_fixture.h"
#include "ui/method_call.h"
#include "utils/theme/theme.h"

namespace zuna::test {
namespace {

using std::chrono::milliseconds;

const QColor white(255, 255, 255);


class ButtonTest : public BoxFixture {
protected:
    // The buttons (literal controls) in a white view, one under the other.
    void showButtons(const std::string& controls) {
        // White background and 20 of padding, so a variant without a surface reads as white.
        showInView(R"([{"_c": "Column", "_i": 4, "controls": [)" + controls + "]}]",
                   R"("padding": 20, "bgcolor": "#ffffff")");
    }
    // A point of the surface clear of the label: near the start, half way down.
    QColor surface(const QImage& image, int64_t id) const {
        // Six in from the start and half way down lies on the surface, clear of the centred label.
        return image.pixelColor(in(id, 6, geometry(id).height() / 2).toPoint());
    }
};

TEST_F(ButtonTest, EachVariantHasItsMaterialSurfaceAndSize) {
    struct Case {
        const char* type;
        // Outlined and text buttons draw no fill, so the white view is expected there.
        std::optional<ColorRole> fill;  // none: the view shows through
    };
    const std::vector<Case> cases = {
        {"Button", ColorRole::SurfaceContainerLow},   {"AdaptiveButton", ColorRole::SurfaceContainerLow},
        {"FilledButton", ColorRole::Primary},         {"FilledTonalButton", ColorRole::SecondaryContainer},
        {"OutlinedButton", std::nullopt},             {"TextButton", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        showButtons(std::string(R"({"_c": ")") + c.type + R"(", "_i": 5, "content": "Pay"})");
        const QImage image = shot(c.type);
        // Every variant is 40 high and at least 64 wide, whatever its label.
        EXPECT_EQ(geometry(5).height(), 40);
        EXPECT_GE(geometry(5).width(), 64);
        EXPECT_TRUE(sameColor(surface(image, 5), c.fill ? role(5, *c.fill) : white));
    }
    // The outlined button's outline lies on its edge, half way along.
    showButtons(R"({"_c": "OutlinedButton", "_i": 5, "content": "Pay"})");
    const QImage outlined = grab();
    // Sampled 0.2 below the top edge, on the outline; the tolerance of 40 allows for antialiasing
    // of the thin stroke.
    EXPECT_TRUE(sameColor(outlined.pixelColor(in(5, geometry(5).width() / 2, 0.2).toPoint()),
                          role(5, ColorRole::Outline), 40));
}

TEST_F(ButtonTest, TheLabelTakesTheVariantsColourAndTheIconStandsBeforeIt) {
    showButtons(R"({"_c": "FilledButton", "_i": 5, "content": "Pay", "icon": 68256})");
    QQuickItem* root = host(5)->item();
    // The icon (18 wide) comes first, then 8 of gap, then the label.
    QList<QQuickItem*> found;
    // Recursive walk over the whole item tree, collecting icon items and anything with a text
    // property; the label is then picked out by its text "Pay".
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* i) {
        for (QQuickItem* c : i->childItems()) {
            if (c->inherits("zuna::IconItem") || c->property("text").isValid()) found.push_back(c);
            walk(c);
        }
    };
    walk(root);
    QQuickItem* icon = nullptr;
    QQuickItem* text = nullptr;
    for (QQuickItem* i : found) {
        if (i->inherits("zuna::IconItem")) icon = i;
        else if (i->property("text").toString() == "Pay") text = i;
    }
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(icon->width(), 18);
    // The icon is expected 16 from the left; the label starts after 18 of icon and 8 of gap, at
    // 42.
    EXPECT_EQ(icon->x(), 16);
    EXPECT_EQ(text->x(), 16 + 18 + 8);
    EXPECT_EQ(text->property("color").value<QColor>(), role(5, ColorRole::OnPrimary));
}

TEST_F(ButtonTest, PointerAndKeyboardPressesSendClick) {
    showButtons(R"({"_c": "Button", "_i": 5, "content": "One", "on_click": true, "on_focus": true, "on_blur": true},
                   {"_c": "Button", "_i": 6, "content": "Two", "on_click": true, "on_focus": true})");
    // The click also gives button 5 the focus, which the Tab below moves away from.
    click(in(5, 20, 20));
    EXPECT_EQ(sent->eventsOf(5, "click").size(), 1u);

    // Tab moves the focus on; Space and Enter press the focused button.
    key(Qt::Key_Tab);
    // Tab sends focus to 6 and blur to 5; 6 has no on_blur, so only one blur is checked.
    EXPECT_EQ(sent->eventsOf(6, "focus").size(), 1u);
    EXPECT_EQ(sent->eventsOf(5, "blur").size(), 1u);
    key(Qt::Key_Space, Qt::NoModifier, " ");
    key(Qt::Key_Return);
    key(Qt::Key_Enter, Qt::KeypadModifier);
    // Space, Return and keypad Enter each press the focused button once, giving three clicks.
    EXPECT_EQ(sent->eventsOf(6, "click").size(), 3u);
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    // Two focus events for 5: one from the first click, one from Backtab.
    EXPECT_EQ(sent->eventsOf(5, "focus").size(), 2u);
}

TEST_F(ButtonTest, KeyboardFocusShowsTheRingAndAClickDoesNot) {
    showButtons(R"({"_c": "FilledButton", "_i": 5, "content": "One"}, {"_c": "FilledButton", "_i": 6, "content": "Two"})");
    const QColor ring = role(5, ColorRole::Secondary);
    // The ring lies 2 to 5 outside the surface, half way along its bottom.
    auto ringAt = [&](int64_t id) {
        // 3.5 below the bottom edge falls inside the ring, which the comment above places 2 to 5
        // outside the surface.
        return grab().pixelColor(in(id, geometry(id).width() / 2, geometry(id).height() + 3.5).toPoint());
    };
    click(in(5, 20, 20));
    // Focus from a pointer click draws no ring, so the spot stays white.
    EXPECT_TRUE(sameColor(ringAt(5), white));
    key(Qt::Key_Tab);
    EXPECT_TRUE(sameColor(ringAt(6), ring, 40));
    shot("button_focus_ring");
}

TEST_F(ButtonTest, HoverLongPressAndTheOutlinedButtonWithAnIcon) {
    showButtons(R"({"_c": "Button", "_i": 5, "content": "Hold", "on_click": true, "on_long_press": true, "on_hover": true},
                   {"_c": "OutlinedButton", "_i": 6, "content": "Quiet", "icon": 68256, "on_hover": true})");
    hover(*window, in(5, 20, 20));
    hover(*window, in(6, 20, 20));
    settle();
    // Moving from 5 to 6 makes 5 send hover true, then false.
    EXPECT_EQ(sent->eventsOf(5, "hover"), (std::vector<Value>{Value(true), Value(false)}));
    EXPECT_TRUE(sent->eventsOf(6, "hover").empty());

    mouse(*window, QEvent::MouseButtonPress, in(5, 20, 20));
    // A press held for a full second is reported as a long press, and its release sends no click.
    runFor(milliseconds(1000));
    mouse(*window, QEvent::MouseButtonRelease, in(5, 20, 20));
    settle();
    EXPECT_EQ(sent->eventsOf(5, "long_press").size(), 1u);
    EXPECT_TRUE(sent->eventsOf(5, "click").empty()) << "a hold is no click";
}

TEST_F(ButtonTest, ADisabledButtonSendsNothingAndLooksDisabled) {
    // Hover, click, Tab and Space are all tried on the disabled button; none may send an event.
    showButtons(R"({"_c": "FilledButton", "_i": 5, "content": "Void", "disabled": true, "on_click": true, "on_hover": true})");
    hover(*window, in(5, 20, 20));
    click(in(5, 20, 20));
    key(Qt::Key_Tab);
    key(Qt::Key_Space, Qt::NoModifier, " ");
    EXPECT_TRUE(sent->eventsOf(5, "click").empty());
    EXPECT_TRUE(sent->eventsOf(5, "hover").empty());
    const QColor onSurface = role(5, ColorRole::OnSurface);
    QColor container = onSurface;
    container.setAlphaF(0.12);
    // The disabled surface is OnSurface at 12 % alpha, blended over the white view.
    EXPECT_TRUE(sameColor(surface(shot("button_disabled"), 5), over(white, container)));
}

TEST_F(ButtonTest, TheStyleRecordsStatesFallBackToTheButtonsColours) {
    // Without a style record "bgcolor" leaves the theme's look.
    showButtons(R"({"_c": "FilledButton", "_i": 5, "content": "Plain", "bgcolor": "#ff0000"},
                   {"_c": "FilledButton", "_i": 6, "content": "Styled", "bgcolor": "#ff0000",
                    "style": {"bgcolor": {"hovered": "#0000ff"}}})");
    // Button 5 has bgcolor without a style record, so it keeps the Primary fill.
    EXPECT_TRUE(sameColor(surface(grab(), 5), role(5, ColorRole::Primary)));
    // Button 6's style names only the hovered state, so at rest it falls back to its own bgcolor,
    // red.
    EXPECT_TRUE(sameColor(surface(grab(), 6), QColor(255, 0, 0)));
    hover(*window, in(6, 20, 20));
    // 300 ms lets the hover transition finish before the shot.
    runFor(milliseconds(300));
    // Blue under the hover's state layer (the label's colour at 8 %).
    QColor layer = role(6, ColorRole::OnPrimary);
    layer.setAlphaF(0.08);
    EXPECT_TRUE(sameColor(surface(shot("button_style_hovered"), 6), over(QColor(0, 0, 255), layer), 6));
}

TEST_F(ButtonTest, AnIconWithoutContentIsAnError) {
    LogCapture log;
    showButtons(R"({"_c": "Button", "_i": 5, "icon": 68256, "on_click": true})");
    // A Button with an icon but no content is built as an error control, which sends no click.
    EXPECT_TRUE(log.hasLine("ErrorControl build: Error displaying Button"));
    click(in(5, 10, 10));
    EXPECT_TRUE(sent->eventsOf(5, "click").empty());
    // Content that arrives later makes it a button again.
    change(5, R"({"content": "Now"})");
    EXPECT_EQ(geometry(5).height(), 40);
    click(in(5, 10, 10));
    EXPECT_EQ(sent->eventsOf(5, "click").size(), 1u);
}

TEST_F(ButtonTest, TheFocusMethodAndUnknownMethods) {
    showButtons(R"({"_c": "Button", "_i": 5, "content": "One", "on_focus": true})");
    // focus returns an empty Value, and its focus event shows up only after settling.
    EXPECT_EQ(call(session().controlIndex().get(5), "focus"), Value());
    settle();
    EXPECT_EQ(sent->eventsOf(5, "focus").size(), 1u);
    // An unknown method answers with an error string instead of failing.
    EXPECT_EQ(call(session().controlIndex().get(5), "press"), Value("error: Unknown Button method: press"));
}

}  // namespace
}  // namespace zuna::test
