// Selectable text: the user selects it with the mouse, the program hears
// the selection and its cause, and a plain click is a tap.
#include <QTest>

#include "ui/ui_fixture.h"

namespace zuna::test {
namespace {

class TextSelectionTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        showText(R"("selectable": true, "on_selection_change": true, "on_tap": true)");
    }
    void showText(const std::string& props) {
        show(R"([{"_c": "View", "_i": 3, "padding": 0, "controls": [
            {"_c": "Text", "_i": 4, "value": "Total due today", "size": 20, )" + props + "}]}]");
    }
    QQuickItem* textItem() const { return host(4)->item(); }
    // A point inside the n-th character of the value.
    QPointF at(int character) const {
        QRectF box;
        QMetaObject::invokeMethod(textItem(), "positionToRectangle", Q_RETURN_ARG(QRectF, box), Q_ARG(int, character));
        return textItem()->mapToScene(box.center() + QPointF(4, 0));
    }
    std::vector<Value> selections() const { return sent->events("selection_change"); }
};

TEST_F(TextSelectionTest, ADoubleClickSelectsAWordAndTheProgramHearsIt) {
    QTest::mouseDClick(window.get(), Qt::LeftButton, {}, at(7).toPoint());
    settle();
    EXPECT_EQ(textItem()->property("selectedText").toString(), "due");
    ASSERT_FALSE(selections().empty());
    EXPECT_EQ(selections().back(), lit(R"({"selected_text": "Total due today", "cause": "doubleTap",
        "selection": {"base_offset": 6, "extent_offset": 9, "affinity": "downstream", "directional": false}})"));
}

TEST_F(TextSelectionTest, ADragSelectsAndAClickIsATap) {
    mouse(*window, QEvent::MouseButtonPress, at(0));
    mouse(*window, QEvent::MouseMove, at(2));
    mouse(*window, QEvent::MouseMove, at(4));
    mouse(*window, QEvent::MouseButtonRelease, at(4));
    settle();
    EXPECT_EQ(textItem()->property("selectedText").toString(), "Total");
    ASSERT_FALSE(selections().empty());
    EXPECT_EQ(selections().back().map().get("cause"), Value("drag"));
    EXPECT_TRUE(sent->events("tap").empty());

    click(at(12));
    EXPECT_EQ(sent->events("tap").size(), 1u);
    EXPECT_EQ(selections().back().map().get("cause"), Value("tap")) << "the click cleared the selection";
}

TEST_F(TextSelectionTest, TurningSelectableOffKeepsThePlaceAndSelectsNothing) {
    const QRectF before = geometry(4);
    change(4, R"({"selectable": false})");
    // Where the selectable one was; a text edit's lines sit a little tighter.
    EXPECT_EQ(geometry(4).topLeft(), before.topLeft());
    EXPECT_EQ(geometry(4).width(), before.width());
    EXPECT_NEAR(geometry(4).height(), before.height(), 2);
    EXPECT_EQ(QString(textItem()->metaObject()->className()).contains("TextEdit"), false);
    click(geometry(4).center());
    EXPECT_TRUE(sent->events("tap").empty());
    EXPECT_TRUE(selections().empty());
}

TEST_F(TextSelectionTest, TheCaretShowsWhereClickedOnlyWhenAskedFor) {
    // Pure red pixels inside the text's box: only the caret can be red.
    auto caretPixels = [&](const char* name) {
        const QImage image = shot(name);
        const QRect box = geometry(4).toAlignedRect();
        int red = 0;
        for (int y = box.top(); y < box.bottom(); ++y)
            for (int x = box.left(); x < box.right(); ++x) red += sameColor(image.pixelColor(x, y), Qt::red, 8);
        return red;
    };
    click(at(5));
    EXPECT_EQ(caretPixels("caret_off"), 0);

    change(4, R"({"show_selection_cursor": true, "selection_cursor_color": "#ff0000", "selection_cursor_width": 3})");
    click(at(5));
    // Some 3 wide and a line tall (its edges antialiased), once the blink shows it.
    EXPECT_TRUE(runUntil([&] { return caretPixels("caret_on") >= 2 * 20; }));
    // A selection hides it.
    QTest::mouseDClick(window.get(), Qt::LeftButton, {}, at(7).toPoint());
    EXPECT_EQ(caretPixels("caret_selection"), 0);
}

}  // namespace
}  // namespace zuna::test
