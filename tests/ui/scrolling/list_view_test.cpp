// ListView: lazy building, gaps and dividers, fixed and prototyped extents,
// padding, direction, and the unbounded cases.

#include <QElapsedTimer>
#include <iostream>

#include "controls/scrolling/list_view_control.h"
#include "scroll_fixture.h"
#include "support/log_capture.h"

namespace zuna::test {
namespace {

constexpr int64_t kFirstItem = 100;

class ListViewTest : public ScrollFixture {
protected:
    // n boxes with ids from 100, 50 high, except those the function sizes.
    static Value boxes(int n, const std::function<double(int)>& height = nullptr) {
        List list;
        list.reserve(size_t(n));
        for (int i = 0; i < n; ++i) {
            list.push_back(Value(Map{{"_c", "Container"},
                                     {"_i", kFirstItem + i},
                                     {"width", 40.0},
                                     {"height", height ? height(i) : 50.0}}));
        }
        return Value(std::move(list));
    }
    // A ListView (id 4) with the properties of the literal and the items.
    static Value listOf(std::string_view props, Value items) {
        Map listView = lit(std::string("{") + std::string(props) + "}").map();
        listView.set("_c", "ListView");
        listView.set("_i", int64_t(4));
        listView.set("controls", std::move(items));
        return Value(List{Value(std::move(listView))});
    }
    void showList(std::string_view props, Value items) { present(listOf(props, std::move(items))); }
    ListViewControl* list() const { return elementOf<ListViewControl>(4); }
    // Where an item starts along the list, from the list's top.
    double topOf(int index) const { return geometry(kFirstItem + index).top() - geometry(4).top(); }
};

TEST_F(ListViewTest, AHundredThousandItemsBuildOnlyWhatIsInViewAndTheCache) {
    present("[]");
    const Value controls = listOf(R"("height": 500)", boxes(100'000));
    QElapsedTimer timer;
    timer.start();
    control(3)->update(Map{{"controls", controls}}, true);
    const qint64 treeMs = timer.restart();
    app->owner().flush();
    const qint64 layoutMs = timer.elapsed();
    ASSERT_NE(list(), nullptr);
    const size_t built = list()->builtItemCount();
    std::cout << "100,000-item ListView: tree " << treeMs << " ms, first build and layout "
              << layoutMs << " ms, " << built << " item hosts\n";
    RecordProperty("first_layout_ms", int(layoutMs));
    RecordProperty("item_hosts", int(built));
    // 500 in view and 250 of cache below: 15 items of 50.
    EXPECT_EQ(built, 15u);

    invoke(4, "scroll_to", R"({"offset": -1})");
    EXPECT_EQ(geometry(kFirstItem + 99'999).bottom(), geometry(4).bottom());
    EXPECT_EQ(host(kFirstItem), nullptr);
    EXPECT_LE(list()->builtItemCount(), 20u);
}

TEST_F(ListViewTest, TheWheelBringsNewItemsIntoView) {
    showList(R"("height": 500)", boxes(1000));
    wheelOver(4, 20);
    EXPECT_EQ(topOf(20), 0);
    EXPECT_EQ(host(kFirstItem), nullptr);
    EXPECT_EQ(list()->builtItemCount(), 20u);
    // A rebuild keeps the position, and so does a parent that measures the list.
    change(4, R"({"cache_extent": 100})");
    EXPECT_EQ(topOf(20), 0);
    EXPECT_EQ(list()->builtItemCount(), 14u);
    EXPECT_EQ(list()->maxIntrinsicHeight(800), 0);
    settle();
    EXPECT_EQ(topOf(20), 0);
}

TEST_F(ListViewTest, GapsExtentsPrototypesAndPadding) {
    // The first item is 50 high, the others 30.
    auto sizes = [](int i) { return i == 0 ? 50.0 : 30.0; };
    struct Case {
        const char* props;
        double first, second, third;  // where items 0, 1 and 2 start
        double secondHeight;
    };
    const Case cases[] = {
        {R"("height": 500)", 0, 50, 80, 30},
        {R"("height": 500, "spacing": 10)", 0, 60, 100, 30},
        {R"("height": 500, "item_extent": 80)", 0, 80, 160, 80},
        // With a gap the fixed extent does not apply.
        {R"("height": 500, "item_extent": 80, "spacing": 10)", 0, 60, 100, 30},
        {R"("height": 500, "first_item_prototype": true)", 0, 50, 100, 50},
        {R"("height": 500, "prototype_item": {"_c": "Container", "_i": 9, "height": 70})", 0, 70,
         140, 70},
        {R"("height": 500, "padding": {"top": 20, "left": 5})", 20, 70, 100, 30},
        {R"("height": 500, "build_controls_on_demand": false, "spacing": 10)", 0, 60, 100, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.props);
        showList(c.props, boxes(50, sizes));
        EXPECT_EQ(topOf(0), c.first);
        EXPECT_EQ(topOf(1), c.second);
        EXPECT_EQ(topOf(2), c.third);
        EXPECT_EQ(geometry(kFirstItem + 1).height(), c.secondHeight);
    }
    EXPECT_EQ(geometry(kFirstItem).left() - geometry(4).left(), 0);
    showList(R"("height": 500, "padding": {"top": 20, "left": 5})", boxes(3));
    EXPECT_EQ(geometry(kFirstItem).left() - geometry(4).left(), 5);
    // Items fill the list across, inside the padding.
    EXPECT_EQ(geometry(kFirstItem).width(), 795);
}

// The rectangles drawn under the item, in the list's coordinates.
std::vector<QRectF> linesIn(QQuickItem* list) {
    std::vector<QRectF> found;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (QByteArray(item->metaObject()->className()).contains("Rectangle") &&
            item->isVisible()) {
            found.push_back(item->mapRectToItem(list, QRectF(0, 0, item->width(), item->height())));
        }
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(list);
    return found;
}

TEST_F(ListViewTest, DividersSitInTheMiddleOfTheGaps) {
    showList(R"("height": 500, "spacing": 10, "divider_thickness": 2)", boxes(3));
    const auto lines = linesIn(host(4)->item());
    EXPECT_EQ(lines, (std::vector<QRectF>{QRectF(0, 54, 800, 2), QRectF(0, 114, 800, 2)}));
    showList(R"("height": 500, "spacing": 10)", boxes(3));
    EXPECT_TRUE(linesIn(host(4)->item()).empty());
}

TEST_F(ListViewTest, BuiltEagerlyEveryItemHasAnElement) {
    showList(R"("height": 500, "build_controls_on_demand": false)", boxes(200));
    EXPECT_EQ(list()->builtItemCount(), 200u);
    EXPECT_NE(host(kFirstItem + 199), nullptr);
}

TEST_F(ListViewTest, AReversedListStartsAtItsFarEnd) {
    showList(R"("height": 500, "reverse": true)", boxes(30));
    EXPECT_EQ(geometry(kFirstItem).bottom(), geometry(4).bottom());
    EXPECT_EQ(geometry(kFirstItem + 1).bottom(), geometry(4).bottom() - 50);
    // Turning the wheel up shows the items above, which come later.
    wheelOver(4, -1);
    EXPECT_EQ(geometry(kFirstItem).bottom(), geometry(4).bottom() + 50);
    showList(R"("width": 500, "height": 60, "horizontal": true, "reverse": true)", boxes(30));
    EXPECT_EQ(geometry(kFirstItem).right(), geometry(4).right());
}

TEST_F(ListViewTest, UnboundedAxes) {
    LogCapture log;
    // Down an unbounded column the list is as long as its items.
    showList("", boxes(3));
    EXPECT_EQ(geometry(4).height(), 150);
    EXPECT_TRUE(log.hasLine("ListView build: 4"));
    EXPECT_TRUE(log.hasLine("ListView constraints.maxWidth: 800.0"));
    EXPECT_TRUE(log.hasLine("ListView constraints.maxHeight: Infinity"));

    // Sideways it needs a height.
    showList(R"("horizontal": true)", boxes(3));
    EXPECT_TRUE(
        log.has("ErrorControl build: Error displaying ListViewControl: height is unbounded."));
    EXPECT_EQ(host(kFirstItem), nullptr);
    log.clear();
    showList(R"("horizontal": true, "height": 60)", boxes(30));
    EXPECT_FALSE(log.has("ErrorControl build"));
    EXPECT_EQ(geometry(kFirstItem + 1).left() - geometry(4).left(), 40);
    EXPECT_EQ(geometry(4).size(), QSizeF(800, 60));
}

}  // namespace
}  // namespace zuna::test
