// The reorderable list: dragging an item by its handle, by a long press or
// by its own drag handle; the others making room; the drop's events and
// the list's own copy of the order; Escape; scrolling near the ends.
#include "controls/scrolling/items_view_control.h"
#include "ui/boxes/box_fixture.h"
#include "ui/scrolling/pointer.h"

namespace zuna::test {
namespace {

// Drives a reorderable list with real mouse presses, moves and releases, and checks where the
// items sit during and after a drag. It also checks the reorder_start, reorder_end and reorder
// events sent, plus Escape, a long press, own drag handles, a header and scrolling near the ends.
// showList builds items 10, 11, … of kItem px each, with text ids from 1000, in list 5, 400 px
// high. A drag is a press, then dragTo in eight equal moves of 30 ms each, then a release that
// waits 300 ms for the settling before geometry is read.
constexpr double kItem = 50;

class ReorderableListTest : public BoxFixture {
protected:
    // Items 10, 11, 12, ... of 50 px in a list 400 high.
    void showList(int count, const std::string& props = "", const std::string& itemExtra = "") {
        std::string items;
        for (int i = 0; i < count; ++i) {
            if (!items.empty()) items += ",";
            // itemExtra goes inside each item's object, after its content, so tests can add item
            // properties such as on_click.
            items += R"({"_c": "Container", "_i": )" + std::to_string(10 + i) + R"(, "height": 50, "bgcolor": ")" +
                     (i % 2 ? "#e0e0ff" : "#ffe0e0") + R"(", "content": {"_c": "Text", "_i": )" +
                     std::to_string(1000 + i) + R"(, "value": "Item )" + std::to_string(i) + "\"}" + itemExtra + "}";
        }
        // props, when given, are joined with a comma before the controls key.
        showInView(R"([{"_c": "ReorderableListView", "_i": 5, "height": 400, "on_reorder": true,
                        "on_reorder_start": true, "on_reorder_end": true)" +
                       (props.empty() ? "" : ", " + props) + R"(, "controls": [)" + items + "]}]",
                   R"("bgcolor": "#ffffff")");
    }
    // The default handle of an item: 8 from the list's end, in the middle of the item.
    QPointF handleOf(int64_t id) const { return QPointF(geometry(5).right() - 8 - 12, geometry(id).center().y()); }
    void press(QPointF at) { mouse(*window, QEvent::MouseButtonPress, at); }
    void moveTo(QPointF at) {
        mouse(*window, QEvent::MouseMove, at);
        runFor(std::chrono::milliseconds(30));
    }
    void release(QPointF at) {
        mouse(*window, QEvent::MouseButtonRelease, at);
        runFor(std::chrono::milliseconds(300));  // the settling
    }
    // Moves in small steps, as a hand does.
    void dragTo(QPointF from, QPointF to) {
        // Each step adds one eighth of the way; a 110 px drag moves 13.75 px per step.
        for (int step = 1; step <= 8; ++step) moveTo(from + (to - from) * step / 8.0);
    }
    Value reorder(int64_t from, int64_t to) { return Value(Map{{"old_index", from}, {"new_index", to}}); }
};

TEST_F(ReorderableListTest, DraggingTheFirstOfThreeToTheEnd) {
    showList(3);
    const QPointF from = handleOf(10);
    press(from);
    // 2.2 × 50 = 110 px down, so the held item's top lies within the third slot, 100 to 150.
    dragTo(from, from + QPointF(0, 2.2 * kItem));
    runFor(std::chrono::milliseconds(200));
    // Mid-drag: the item follows the pointer, the others have made room.
    EXPECT_NEAR(geometry(10).top() - geometry(5).top(), 2.2 * kItem, 2);
    // With item 10 lifted, items 11 and 12 each move up one slot.
    EXPECT_EQ(geometry(11).top(), geometry(5).top());
    EXPECT_EQ(geometry(12).top(), geometry(5).top() + kItem);
    shot("reorder_dragging");
    // Nothing is reported to the program until the drop.
    EXPECT_TRUE(sent->eventsOf(5, "reorder").empty());
    release(from + QPointF(0, 2.2 * kItem));
    // The start event carries the old index, the end event the new one, and reorder carries both.
    EXPECT_EQ(sent->eventsOf(5, "reorder_start"), (std::vector<Value>{Value(Map{{"old_index", int64_t(0)}})}));
    EXPECT_EQ(sent->eventsOf(5, "reorder_end"), (std::vector<Value>{Value(Map{{"new_index", int64_t(2)}})}));
    EXPECT_EQ(sent->eventsOf(5, "reorder"), (std::vector<Value>{reorder(0, 2)}));
    // The list shows its new order before the program answers.
    EXPECT_EQ(geometry(11).top(), geometry(5).top());
    EXPECT_EQ(geometry(12).top(), geometry(5).top() + kItem);
    EXPECT_EQ(geometry(10).top(), geometry(5).top() + 2 * kItem);
}

TEST_F(ReorderableListTest, MovingUpCountsTheNewIndexAsIs) {
    showList(4);
    const QPointF from = handleOf(13);
    press(from);
    dragTo(from, from - QPointF(0, 2.2 * kItem));
    release(from - QPointF(0, 2.2 * kItem));
    // From index 3 to index 1: the new index is where the item lands, with no adjustment for its
    // removal.
    EXPECT_EQ(sent->eventsOf(5, "reorder"), (std::vector<Value>{reorder(3, 1)}));
    EXPECT_EQ(geometry(13).top(), geometry(5).top() + kItem);
}

TEST_F(ReorderableListTest, EscapeCancelsAndAClickOnAHandleIsNoDrag) {
    showList(3);
    const QPointF from = handleOf(10);
    // A press and release without movement starts no drag.
    press(from);
    release(from);
    EXPECT_TRUE(sent->eventsOf(5, "reorder_start").empty());
    press(from);
    dragTo(from, from + QPointF(0, 1.6 * kItem));
    // Escape during a drag cancels it: the release reports the original index as the end and sends
    // no reorder.
    key(Qt::Key_Escape);
    release(from + QPointF(0, 1.6 * kItem));
    EXPECT_EQ(sent->eventsOf(5, "reorder_end"), (std::vector<Value>{Value(Map{{"new_index", int64_t(0)}})}));
    EXPECT_TRUE(sent->eventsOf(5, "reorder").empty());
    EXPECT_EQ(geometry(10).top(), geometry(5).top());
    EXPECT_EQ(geometry(11).top(), geometry(5).top() + kItem);
}

TEST_F(ReorderableListTest, ALongPressDragsFromAnywhereWithoutClickingTheItem) {
    showList(3, "", R"(, "on_click": true)");
    // 100 px left of the centre, away from the default handle, so only a long press can lift the
    // item.
    const QPointF from = geometry(10).center() - QPointF(100, 0);
    press(from);
    // Held for 600 ms without moving, the press becomes a drag start.
    runFor(std::chrono::milliseconds(600));
    EXPECT_EQ(sent->eventsOf(5, "reorder_start").size(), 1u);
    dragTo(from, from + QPointF(0, 1.2 * kItem));
    release(from + QPointF(0, 1.2 * kItem));
    EXPECT_EQ(sent->eventsOf(5, "reorder"), (std::vector<Value>{reorder(0, 1)}));
    // The long press takes the gesture, so the item gets no click.
    EXPECT_TRUE(sent->eventsOf(10, "click").empty());
    // A short click is the item's.
    click(geometry(11).center() - QPointF(100, 0));
    EXPECT_EQ(sent->eventsOf(11, "click").size(), 1u);
}

TEST_F(ReorderableListTest, OwnHandlesAreTheOnlyWayWhenDefaultsAreOff) {
    showInView(R"([{"_c": "ReorderableListView", "_i": 5, "height": 400, "on_reorder": true,
                    "show_default_drag_handles": false, "controls": [
        {"_c": "Row", "_i": 10, "controls": [{"_c": "ReorderableDragHandle", "_i": 20,
            "content": {"_c": "Container", "_i": 30, "width": 40, "height": 50, "bgcolor": "#888888"}},
            {"_c": "Text", "_i": 40, "value": "Espresso"}]},
        {"_c": "Row", "_i": 11, "controls": [{"_c": "ReorderableDragHandle", "_i": 21,
            "content": {"_c": "Container", "_i": 31, "width": 40, "height": 50, "bgcolor": "#888888"}},
            {"_c": "Text", "_i": 41, "value": "Latte"}]}]}])");
    // No default handle, no long press.
    const QPointF text = geometry(40).center();
    // Text 40 is no handle, and the 600 ms hold starts no long-press drag either.
    press(text);
    runFor(std::chrono::milliseconds(600));
    dragTo(text, text + QPointF(0, kItem));
    release(text + QPointF(0, kItem));
    // Where a default handle would sit, 20 px in from the right edge, nothing starts a drag
    // either.
    press(QPointF(geometry(5).right() - 20, geometry(10).center().y()));
    dragTo(QPointF(geometry(5).right() - 20, geometry(10).center().y()),
           QPointF(geometry(5).right() - 20, geometry(10).center().y() + kItem));
    release(QPointF(geometry(5).right() - 20, geometry(10).center().y() + kItem));
    EXPECT_TRUE(sent->eventsOf(5, "reorder").empty());
    // The centre of handle 20's content; dragging it 60 px moves the first row to index 1.
    const QPointF grip = geometry(30).center();
    press(grip);
    dragTo(grip, grip + QPointF(0, 1.2 * kItem));
    release(grip + QPointF(0, 1.2 * kItem));
    EXPECT_EQ(sent->eventsOf(5, "reorder"), (std::vector<Value>{reorder(0, 1)}));
}

TEST_F(ReorderableListTest, TheHeaderStaysAndTheProgramsOrderReplacesTheCopy) {
    showList(3, R"("header": {"_c": "Container", "_i": 6, "height": 30, "bgcolor": "#cccccc"})");
    // The 30 px header pushes the first item down and keeps its own place at the top.
    EXPECT_EQ(geometry(10).top(), geometry(5).top() + 30);
    const QPointF from = handleOf(11);
    press(from);
    dragTo(from, from - QPointF(0, 1.2 * kItem));
    release(from - QPointF(0, 1.2 * kItem));
    EXPECT_EQ(sent->eventsOf(5, "reorder"), (std::vector<Value>{reorder(1, 0)}));
    EXPECT_EQ(geometry(6).top(), geometry(5).top());
    EXPECT_EQ(geometry(11).top(), geometry(5).top() + 30);
    // The program answers with an order of its own: the list shows it.
    const ControlPtr list = session().controlIndex().get(5);
    List items = list->property("controls").list();
    // The list's controls property still reads 10, 11, 12; rotating it by two gives 12, 10, 11,
    // which the list must show in place of its own copy.
    std::rotate(items.begin(), items.begin() + 2, items.end());  // 12, 10, 11
    list->updateProperties(Map{{"controls", Value(items)}}, false, true);
    settle();
    EXPECT_EQ(geometry(12).top(), geometry(5).top() + 30);
    EXPECT_EQ(geometry(11).top(), geometry(5).top() + 30 + 2 * kItem);
}

TEST_F(ReorderableListTest, HoldingAnItemNearTheEndScrollsTheList) {
    showList(40);
    auto* list = static_cast<ItemsViewControl*>(element(5));
    ASSERT_NE(list, nullptr);
    const QPointF from = handleOf(10);
    // 10 px above the list's bottom edge, where holding an item scrolls the list.
    const QPointF nearEnd(from.x(), geometry(5).bottom() - 10);
    press(from);
    dragTo(from, nearEnd);
    // Holding there for 500 ms gives the list time to scroll.
    runFor(std::chrono::milliseconds(500));
    EXPECT_GT(geometry(5).top() - geometry(12).top(), 0) << "the list scrolled under the held item";
    release(nearEnd);
    const std::vector<Value> drops = sent->eventsOf(5, "reorder");
    ASSERT_EQ(drops.size(), 1u);
    // The list scrolled while the item was held, so the drop lands past index 10.
    EXPECT_GT(drops[0].map().find("new_index")->asInt(), 10);
}

}  // namespace
}  // namespace zuna::test
