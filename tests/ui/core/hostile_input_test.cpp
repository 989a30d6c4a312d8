// What a buggy or hostile program sends must never take the client down:
// a control that fails shows the error element in its own place, every
// method call is answered, and absurd geometry never reaches an item.

#include <QQuickItem>
#include <QQuickPaintedItem>
#include <cmath>
#include <limits>

#include "controls/core/error_control.h"
#include "ui/method_call.h"
#include "ui/ui_fixture.h"

namespace zuna::test {
namespace {

using HostileInputTest = UiFixture;

bool isError(Element* element) {
    return dynamic_cast<ErrorControl*>(element) != nullptr;
}

// Item 11 has a key that does not parse, or a "visible" that is no bool;
// its sibling 12 is fine. In lazy lists the key is first read while the list
// lays out; "visible" is read by every parent.
TEST_F(HostileInputTest, WhatAParentReadsOfAChildFailsOnlyTheChild) {
    struct Case {
        const char* parent;
        const char* property;
        bool siblingShown;  // a page view shows one page; a grid's square items leave the second below
    };
    const Case cases[] = {
        {"ListView", R"("key": {})", true},
        {"ListView", R"("key": {"_type": "bogus"})", true},
        {"GridView", R"("key": {})", false},
        {"PageView", R"("key": {})", false},
        {"Column", R"("key": {})", true},
        {"Row", R"("key": {"_type": null})", true},
        {"Stack", R"("key": {"_type": 7})", true},
        {"Column", R"("visible": 1)", true},
        {"ListView", R"("visible": "no")", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parent) + " with " + c.property);
        show(std::string(R"([{"_c": "View", "_i": 3, "route": "/", "controls": [{"_c": ")") + c.parent +
             R"(", "_i": 10, "height": 300, "controls": [{"_c": "Text", "_i": 11, "value": "a", )" + c.property +
             R"(}, {"_c": "Text", "_i": 12, "value": "b"}]}]}])");
        ASSERT_NE(element(10), nullptr);
        EXPECT_FALSE(isError(element(10)));
        EXPECT_TRUE(isError(element(11)));
        if (c.siblingShown) {
            ASSERT_NE(element(12), nullptr);
            EXPECT_FALSE(isError(element(12)));
        }
        show("[]");
    }
}

// The same when the key changes later, by a merge or by a patch; a good
// key brings the element back.
TEST_F(HostileInputTest, AKeyThatTurnsBadFailsOnlyItsItem) {
    for (const char* parent : {"ListView", "GridView", "Column"}) {
        SCOPED_TRACE(parent);
        show(std::string(R"([{"_c": "View", "_i": 3, "route": "/", "controls": [{"_c": ")") + parent +
             R"(", "_i": 10, "height": 300, "controls": [{"_c": "Text", "_i": 11, "value": "a", "key": "k"},
                {"_c": "Text", "_i": 12, "value": "b"}]}]}])");
        session().controlIndex().get(11)->applyPatch(lit(R"([[0], [0, 0, "key", {"_type": "bogus"}]])").list());
        settle();
        EXPECT_TRUE(isError(element(11)));
        EXPECT_FALSE(isError(element(10)));
        change(11, R"({"key": "k2"})");
        EXPECT_FALSE(isError(element(11)));
        show("[]");
    }
}

// A size no box can have is found while laying out: the control shows the
// error, its siblings keep their places.
TEST_F(HostileInputTest, AnErrorWhileLayingOutFailsOnlyThatControl) {
    show(R"([{"_c": "View", "_i": 3, "padding": 0, "controls": [{"_c": "Row", "_i": 10, "spacing": 0, "controls": [
        {"_c": "Container", "_i": 11, "height": 20, "bgcolor": "red"},
        {"_c": "Container", "_i": 12, "width": 40, "height": 20, "bgcolor": "#0000ff"}]}]}])");
    session().controlIndex().get(11)->update(Map{{"width", std::numeric_limits<double>::infinity()}}, true);
    settle();
    EXPECT_TRUE(isError(element(11)));
    EXPECT_FALSE(isError(element(10)));
    EXPECT_EQ(geometry(12).size(), QSizeF(40, 20));
    EXPECT_TRUE(sameColor(grab().pixelColor(geometry(12).center().toPoint()), QColor("#0000ff")));
}

// Waits that are negative, huge or of another kind are answered: a clamped
// wait or an error, never silence.
TEST_F(HostileInputTest, EveryCaptureWaitIsAnswered) {
    show(R"([{"_c": "View", "_i": 3, "controls": [{"_c": "Text", "_i": 4, "value": "a"}]}])");
    page()->update(Map{{"enable_screenshots", true}}, true);
    struct Case {
        const char* method;
        Value args;
        bool png;  // else an error
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"take_screenshot", lit(R"({"delay": -1})"), true},
        {"take_screenshot", Map{{"delay", nan}}, true},
        {"take_screenshot", lit(R"({"delay": "soon"})"), true},
        {"take_screenshot", lit(R"({"delay": {"seconds": -30}})"), true},
        {"take_screenshot", lit(R"({"delay": 9223372036854775807})"), false},
        {"take_screenshot", Map{{"delay", 1e300}}, true},  // no integer: the default
        {"take_animation", lit(R"({"frame_delays_ms": [-5, "x", null]})"), true},
        {"take_animation", lit(R"({"frame_delays_ms": [0, 9223372036854775807]})"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.args.toString());
        const Value answer = call(page(), c.method, c.args);
        ASSERT_NE(answer, Value("no answer"));
        if (c.png) {
            EXPECT_TRUE(answer.isBytes() || answer.isList()) << answer.toString().substr(0, 80);
        } else {
            EXPECT_EQ(answer.toString().rfind("error: ", 0), 0u) << answer.toString().substr(0, 80);
        }
    }
}

// Scroll targets without a meaning are answered and leave the view where it is.
TEST_F(HostileInputTest, ScrollTargetsWithoutMeaningLeaveTheViewWhereItIs) {
    show(R"([{"_c": "View", "_i": 3, "controls": [{"_c": "ListView", "_i": 4, "height": 200, "controls": [
        {"_c": "Container", "_i": 5, "height": 100}, {"_c": "Container", "_i": 6, "height": 100},
        {"_c": "Container", "_i": 7, "height": 100}]}]}])");
    const double top = geometry(5).y();
    const double inf = std::numeric_limits<double>::infinity();
    for (const Value& args : {Value(Map{{"offset", std::nan("")}}), Value(Map{{"delta", std::nan("")}}),
                              Value(Map{{"offset", std::nan("")}, {"duration", 300}})}) {
        EXPECT_TRUE(call(session().controlIndex().get(4), "scroll_to", args).isNil()) << args.toString();
        settle();
        EXPECT_EQ(geometry(5).y(), top) << args.toString();
    }
    // An infinite delta goes as far as the list goes.
    EXPECT_TRUE(call(session().controlIndex().get(4), "scroll_to", Value(Map{{"delta", inf}})).isNil());
    settle();
    EXPECT_EQ(geometry(5).y(), top - 100);
}

// Boxes of absurd sizes and transforms near painted decorations: nothing
// asks for an image beyond what a window shows, nothing non-finite reaches
// an item, and the rest of the page still draws.
TEST_F(HostileInputTest, AbsurdGeometryNeverReachesTheItems) {
    show(R"([{"_c": "View", "_i": 3, "padding": 0, "controls": [
        {"_c": "Stack", "_i": 10, "controls": [
            {"_c": "Card", "_i": 11, "elevation": 8, "content": {"_c": "Text", "_i": 12, "value": "card"}},
            {"_c": "Divider", "_i": 13},
            {"_c": "Container", "_i": 14, "width": 50, "height": 50,
             "gradient": {"_type": "linear", "colors": ["red", "blue"]},
             "shadow": {"blur_radius": 10, "color": "black"}}]}]}])");
    const double inf = std::numeric_limits<double>::infinity();
    session().controlIndex().get(10)->update(Map{{"width", int64_t(9223372036854775807)}, {"height", 1e18}}, true);
    session().controlIndex().get(11)->update(Map{{"rotate", -inf}, {"scale", -1e6}}, true);
    session().controlIndex().get(13)->update(Map{{"scale", -100.5}, {"rotate", std::nan("")}}, true);
    session().controlIndex().get(14)->update(Map{{"width", 1e15}, {"height", 1e15}, {"offset", Map{{"x", inf}, {"y", 0}}}}, true);
    // The frame is drawn; a scale of -1e6 makes the card cover the window.
    ASSERT_FALSE(shot("absurd_geometry").isNull());
    // Every item in the window has a finite place and size, and no texture
    // is bigger than a window can show.
    std::vector<QQuickItem*> todo{window->contentItem()};
    while (!todo.empty()) {
        QQuickItem* item = todo.back();
        todo.pop_back();
        const QRectF r(item->position(), item->size());
        EXPECT_TRUE(std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) &&
                    std::isfinite(r.height()) && std::isfinite(item->rotation()) && std::isfinite(item->scale()))
            << item->metaObject()->className();
        if (auto* painted = qobject_cast<QQuickPaintedItem*>(item)) {
            const QSize texture = painted->textureSize().isValid() ? painted->textureSize() : item->size().toSize();
            EXPECT_LE(texture.width(), 4096);
            EXPECT_LE(texture.height(), 4096);
        }
        for (QQuickItem* child : item->childItems()) todo.push_back(child);
    }
}

// Numbers far outside what can be drawn: where a size becomes whole pixels
// (font sizes, corner segments) the largest size is drawn instead of
// converting out of range, and a gradient's angles, radii and stops stay
// finite (a sweep of infinite span crashed the raster engine).
TEST_F(HostileInputTest, HugeSizesAreDrawnAtTheLargestSize) {
    show(R"([{"_c": "View", "_i": 3, "padding": 0, "controls": [
        {"_c": "Text", "_i": 10, "value": "total", "size": 1e308},
        {"_c": "Text", "_i": 11, "value": "span", "spans": [{"_c": "TextSpan", "_i": 12, "text": "x",
                                                           "style": {"size": 1e300}}]},
        {"_c": "Icon", "_i": 13, "icon": 65578, "size": 1e308},
        {"_c": "Container", "_i": 14, "width": 40, "height": 40, "border_radius": 1e308,
         "border": {"top": {"width": 2}}, "bgcolor": "red"},
        {"_c": "Container", "_i": 15, "width": 40, "height": 40,
         "gradient": {"_type": "sweep", "colors": ["red", "blue"], "start_angle": 1e308, "end_angle": -1e308}},
        {"_c": "Container", "_i": 16, "width": 40, "height": 40,
         "gradient": {"_type": "radial", "colors": ["red", "blue"], "radius": -1e308, "focal_radius": 1e308}},
        {"_c": "Container", "_i": 17, "width": 40, "height": 40,
         "gradient": {"_type": "linear", "colors": ["red", "blue"], "stops": [1e308, -1e308], "rotation": 1e308}}]}])");
    ASSERT_FALSE(shot("huge_sizes").isNull());
    for (int64_t id : {10, 11, 13, 14, 15, 16, 17}) {
        ASSERT_NE(element(id), nullptr) << id;
        EXPECT_FALSE(isError(element(id))) << id;
    }
}

}  // namespace
}  // namespace zuna::test
