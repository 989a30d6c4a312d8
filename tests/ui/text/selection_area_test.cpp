// SelectionArea: the user drags across several texts to select them
// together, copies them, and the program hears the selected text.
#include <QClipboard>
#include <QGuiApplication>

#include "controls/core/error_control.h"
#include "support/log_capture.h"
#include "ui/ui_fixture.h"

namespace zuna::test {
namespace {

// Every test starts from SelectionArea 4 around a Column of three size-20 texts, ids 6, 7 and 8.
// on_change makes each selection go out as a change event.
class SelectionAreaTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        show(R"([{"_c": "View", "_i": 3, "controls": [
            {"_c": "SelectionArea", "_i": 4, "on_change": true, "content": {"_c": "Column", "_i": 5, "controls": [
                {"_c": "Text", "_i": 6, "value": "Coffee 2.50", "size": 20},
                {"_c": "Text", "_i": 7, "value": "Cake 3.00", "size": 20},
                {"_c": "Text", "_i": 8, "value": "Total 5.50", "size": 20}]}}]}])");
    }
    // A point in the middle of the n-th character of a text.
    QPointF at(int64_t text, int character) const {
        // Asks the text item for a character's rectangle through positionToRectangle, then maps
        // its centre into window coordinates.
        QRectF box;
        QMetaObject::invokeMethod(host(text)->item(), "positionToRectangle",
                                  Q_RETURN_ARG(QRectF, box), Q_ARG(int, character));
        return host(text)->item()->mapToScene(box.center());
    }
    void dragAcross(QPointF from, QPointF to) {
        // Settling after the drag lets the change event go out before the test reads it.
        drag(*window, from, to);
        settle();
    }
    std::vector<Value> changes() const { return sent->events("change"); }
};

TEST_F(SelectionAreaTest, ADragSelectsAcrossTextsAndTheProgramHearsIt) {
    // The texts must be QQuickTextEdit items, because positionToRectangle and selectedText, used
    // below, come from them.
    ASSERT_TRUE(host(6)->item()->inherits("QQuickTextEdit"))
        << host(6)->item()->metaObject()->className();
    // From character 7 of the first text to character 5 of the last: "2.50", all of the middle
    // text and "Total", joined by newlines.
    dragAcross(at(6, 7), at(8, 5));
    ASSERT_FALSE(changes().empty());
    EXPECT_EQ(changes().back(), Value("2.50\nCake 3.00\nTotal"));
    EXPECT_EQ(host(7)->item()->property("selectedText").toString(), "Cake 3.00");
    const QImage image = shot("selection_area");
    // The middle text is highlighted: its first letter's box is not all background.
    EXPECT_FALSE(sameColor(image.pixelColor(geometry(7).topLeft().toPoint() + QPoint(2, 2)),
                           image.pixelColor(QPoint(790, 590)), 6));

    // Backwards from the end works the same way.
    dragAcross(at(7, 4), at(6, 0));
    // Dragging from character 4 of the middle text back to the start gives "Cake" after the whole
    // first text.
    EXPECT_EQ(changes().back(), Value("Coffee 2.50\nCake"));
}

TEST_F(SelectionAreaTest, AClickClearsAndCopyAndSelectAllUseTheKeyboard) {
    dragAcross(at(6, 0), at(6, 6));
    EXPECT_EQ(changes().back(), Value("Coffee"));
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Coffee");

    click(at(8, 2));
    // A click clears the selection and sends nil. A second click has nothing to clear, so it sends
    // no event.
    EXPECT_EQ(changes().back(), Value()) << "cleared: nil";
    const size_t sentSoFar = changes().size();
    click(at(8, 3));
    EXPECT_EQ(changes().size(), sentSoFar) << "nothing new to tell";

    // Ctrl+A selects all three texts as one newline-joined string.
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(changes().back(), Value("Coffee 2.50\nCake 3.00\nTotal 5.50"));
}

TEST_F(SelectionAreaTest, TheContextMenuCopiesAndSelectsAll) {
    dragAcross(at(7, 0), at(7, 4));
    // A right-button press and release over the selected word opens the area's menu.
    QMouseEvent press(QEvent::MouseButtonPress, at(7, 1), window->mapToGlobal(at(7, 1)),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QGuiApplication::sendEvent(window.get(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at(7, 1), window->mapToGlobal(at(7, 1)),
                        Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QGuiApplication::sendEvent(window.get(), &release);
    settle();
    shot("selection_area_menu");
    // The menu's rows: Copy, then Select all, chosen with the keys.
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    // Down then Return lands on Copy, so the clipboard gets the dragged "Cake".
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Cake");
}

TEST_F(SelectionAreaTest, MissingContentShowsTheError) {
    LogCapture log;
    show(R"([{"_c": "View", "_i": 3, "controls": [{"_c": "SelectionArea", "_i": 4}]}])");
    // Without content, SelectionArea 4's element is built as an ErrorControl, and its build line
    // is logged.
    EXPECT_NE(dynamic_cast<ErrorControl*>(element(4)), nullptr);
    EXPECT_TRUE(
        log.hasLine("ErrorControl build: SelectionArea.content must be provided and visible"));
}

}  // namespace
}  // namespace zuna::test
