/*
 * Tests for the control tree: turning maps with a "_c" type and an "_i" id into Control objects,
 * the id index that the fixture's find() reads, typed property reads, component wrappers whose
 * body sits under "_b", inherited disabled and adaptive flags, keys, serialization back to maps,
 * equality, events and listeners. Each test builds a tree with TreeFixture::build. It then
 * observes the result through find(), the index, the per-id notified counts filled by watch(), and
 * the events list that triggered events are recorded into. The index holds controls weakly, so
 * several tests check what happens when the last strong reference goes away.
 */
#include "models/control.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/tree_fixture.h"
#include "utils/error.h"

namespace zuna {
namespace {

using test::lit;
using testing::HasSubstr;

// Mixing gtest's Test with TreeFixture gives every test direct access to build, find, index,
// watch, notified and events.
class ControlTest : public testing::Test, public test::TreeFixture {};

TEST_F(ControlTest, FromMapBuildsTheTreeAndIndexesEveryControl) {
    // The Icon with id 4 sits in a list inside the plain map "extra", with no control between it
    // and the page.
    auto page = build(R"({"_c": "Page", "_i": 1, "title": "T",
        "controls": [{"_c": "Text", "_i": 3, "value": "a"}],
        "extra": {"deep": [{"_c": "Icon", "_i": 4}]}})");
    EXPECT_EQ(page->type(), "Page");
    // "_c" and "_i" are consumed into type() and the id rather than kept as properties, and
    // begin() being "title" shows the remaining keys keep their input order.
    EXPECT_FALSE(page->properties().contains("_c"));
    EXPECT_FALSE(page->properties().contains("_i"));
    EXPECT_EQ(page->properties().begin()->first, Value("title"));
    auto text = find(3);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->parent(), page);
    // A control inside a plain map or list belongs to the nearest control.
    ASSERT_TRUE(find(4));
    EXPECT_EQ(find(4)->parent(), page);
    // Three controls are indexed: Page 1, Text 3 and Icon 4.
    EXPECT_EQ(index.length(), 3u);
}

TEST_F(ControlTest, FromMapRefusesMapsWithoutTypeOrId) {
    // The message prints the whole input map in Value::toString form, with keys unquoted.
    EXPECT_THAT([&] { build(R"({"_i": 1, "a": 2})"); },
                testing::ThrowsMessage<ZunaError>("Missing _c field in data: {_i: 1, a: 2}"));
    // A missing "_i", an id given as text, and a type given as a number are each refused.
    EXPECT_THROW(build(R"({"_c": "Text"})"), ZunaError);
    EXPECT_THROW(build(R"({"_c": "Text", "_i": "7"})"), ZunaError);
    EXPECT_THROW(build(R"({"_c": 5, "_i": 7})"), ZunaError);
}

TEST_F(ControlTest, IndexNeverKeepsAControlAliveNorReturnsAStaleOne) {
    auto page = build(R"({"_c": "Page", "_i": 1, "content": {"_c": "Text", "_i": 5}})");
    std::weak_ptr<Control> first = find(5);
    // The freshly transformed Text 5 replaces the only strong reference to the first one, so the
    // weak_ptr expires and the index now yields the new control.
    page->properties().set("content", Control::transform(lit(R"({"_c": "Text", "_i": 5})"), page));
    EXPECT_TRUE(first.expired());
    ASSERT_TRUE(find(5));
    EXPECT_NE(find(5).get(), nullptr);

    // A control replaced in the index by a newer one with the same id leaves
    // the newer entry alone when it dies.
    ControlPtr older = find(5);
    // transform registers the control in the index as soon as it is built, before it is stored
    // anywhere, so the returned Value holds its only strong reference.
    auto newer = Control::transform(lit(R"({"_c": "Text", "_i": 5, "v": 2})"), page);
    EXPECT_EQ(find(5), newer.controlPtr());
    older.reset();
    // Erasing "content" destroys the older control, and its destruction must not clear the index
    // entry that now belongs to the newer one.
    page->properties().erase("content");
    EXPECT_EQ(find(5), newer.controlPtr());
    // Dropping newer's last reference clears its entry, so only the page is left in the index.
    newer = Value();
    EXPECT_EQ(find(5), nullptr);
    EXPECT_EQ(index.length(), 1u);
}

// No fixture here: the TreeFixture lives in an inner scope, so its index dies while the control is
// still held.
TEST(ControlIndexLifetime, ControlsMayOutliveTheirIndex) {
    ControlPtr survivor;
    {
        test::TreeFixture session;
        survivor = session.build(R"({"_c": "Text", "_i": 9})");
    }
    survivor.reset();  // must not touch the destroyed index
    SUCCEED();
}

// Integers read as doubles, numbers read as text through their text form, and null or a missing
// key both give the default.
TEST_F(ControlTest, TypedReads) {
    auto c = build(R"({"_c": "Text", "_i": 1, "width": 100, "ratio": 0.5, "value": 5,
                       "flag": true, "none": null, "name": "n"})");
    EXPECT_EQ(c->get<double>("width", 0), 100.0);
    EXPECT_EQ(c->get<double>("ratio", 0), 0.5);
    EXPECT_EQ(c->get<std::string>("value", ""), "5");
    EXPECT_EQ(c->get<std::string>("ratio", ""), "0.5");
    EXPECT_EQ(c->get<int>("none", 7), 7);
    EXPECT_EQ(c->get<int>("missing", 7), 7);
    EXPECT_TRUE(c->get<bool>("flag", false));
    EXPECT_EQ(c->get<std::string>("name", ""), "n");
    // A wrong kind from the Python program is an error for the UI to show, not a crash.
    EXPECT_THROW(c->get<bool>("name", false), ZunaError);
    EXPECT_THROW(c->get<int>("ratio", 0), ZunaError);
}

TEST_F(ControlTest, ComponentWrappersAreTransparent) {
    // Controls of type "C" are component wrappers, and the control under "_b" is the body that
    // shows through them.
    auto row = build(R"({"_c": "Row", "_i": 1, "controls": [
        {"_c": "C", "_i": 2, "_b": {"_c": "Text", "_i": 3, "value": "inner"}},
        {"_c": "Text", "_i": 4, "visible": false},
        {"_c": "Text", "_i": 5}],
        "content": {"_c": "C", "_i": 6, "_b": {"_c": "Text", "_i": 7, "value": "x"}}})");
    auto text = find(3);
    auto kids = row->children("controls");
    // Three entries but Text 4 is invisible, so children() skips it and unwraps component 2 into
    // its body Text 3.
    ASSERT_EQ(kids.size(), 2u);
    EXPECT_EQ(kids[0], text);
    EXPECT_EQ(kids[1], find(5));
    // parent() skips the wrapper while directParent() returns it.
    EXPECT_EQ(text->parent(), row);
    EXPECT_EQ(text->directParent(), find(2));
    EXPECT_EQ(row->child("content"), find(7));
    // A property holding a control reads as text in the "Type(id)" form of the body.
    EXPECT_EQ(row->get<std::string>("content", ""), "Text(7)");  // reads through to "_b"

    // watch counts each notification of a control under its id in notified.
    watch(row);
    watch(text);
    text->notify();  // a component's change bubbles to the component's parent
    EXPECT_EQ(notified[3], 1);
    find(2)->notify();
    // Across both notify calls Row 1 has been told exactly once.
    EXPECT_EQ(notified[1], 1);
}

// child() hides invisible controls unless its second argument is false, children() of a single
// control gives a one-element vector, and children() of null gives an empty one.
TEST_F(ControlTest, ChildAndChildrenHonourVisibility) {
    auto c = build(R"({"_c": "Container", "_i": 1,
        "content": {"_c": "Text", "_i": 2, "visible": false},
        "single": {"_c": "Text", "_i": 3}, "nothing": null})");
    EXPECT_EQ(c->child("content"), nullptr);
    EXPECT_EQ(c->child("content", false), find(2));
    EXPECT_EQ(c->children("single"), std::vector<ControlPtr>{find(3)});
    EXPECT_TRUE(c->children("nothing").empty());
}

TEST_F(ControlTest, DisabledAndAdaptiveAreInherited) {
    auto page = build(R"({"_c": "Page", "_i": 1, "adaptive": false, "controls": [
        {"_c": "Column", "_i": 2, "disabled": true, "controls": [
            {"_c": "C", "_i": 3, "_b": {"_c": "Text", "_i": 4, "disabled": false}}]},
        {"_c": "Column", "_i": 5, "adaptive": true, "controls": [{"_c": "Text", "_i": 6}]}]})");
    // Text 4 says disabled false, but Column 2 above it (through component 3) says true, and the
    // ancestor's true wins.
    EXPECT_TRUE(find(4)->disabled());
    EXPECT_FALSE(find(6)->disabled());
    EXPECT_FALSE(page->disabled());
    // adaptive comes from the nearest ancestor that sets it: Text 4 gets false from the page, Text
    // 6 gets true from Column 5.
    EXPECT_EQ(find(4)->adaptive(), false);
    EXPECT_EQ(find(6)->adaptive(), true);
    test::TreeFixture other;
    // A tree in which nothing sets adaptive gives no value at all.
    EXPECT_EQ(other.build(R"({"_c": "Text", "_i": 1})")->adaptive(), std::nullopt);
}

TEST_F(ControlTest, Keys) {
    struct Case {
        const char* key;
        std::optional<ControlKey::Kind> kind;
        const char* text;
    };
    // null means no key, bare text or numbers are value keys, and the map form picks its kind from
    // "_type".
    const Case cases[] = {
        {"null", std::nullopt, ""},
        {R"("row-7")", ControlKey::Kind::Value, "row-7"},
        {"7", ControlKey::Kind::Value, "7"},
        {R"({"_type": "value", "value": 3})", ControlKey::Kind::Value, "3"},
        {R"({"_type": "scroll", "value": "row-7"})", ControlKey::Kind::Scroll, "row-7"},
    };
    for (const auto& c : cases) {
        auto key = parseKey(lit(c.key));
        ASSERT_EQ(key.has_value(), c.kind.has_value()) << c.key;
        if (!key) continue;
        EXPECT_EQ(key->kind, *c.kind) << c.key;
        EXPECT_EQ(key->toString(), c.text) << c.key;
    }
    // A bare 7 and a value-typed 7 are the same key, but the same 7 as a scroll key differs by
    // kind.
    EXPECT_EQ(parseKey(lit("7")), parseKey(lit(R"({"_type": "value", "value": 7})")));
    EXPECT_FALSE(parseKey(lit("7")) == parseKey(lit(R"({"_type": "scroll", "value": 7})")));
    EXPECT_THAT([] { parseKey(lit(R"({"_type": "x"})")); },
                testing::ThrowsMessage<ZunaError>("Unknown key type: x"));
}

// toMap drops nil properties such as "title" and strips "_c" and "_i" at every depth, including
// controls inside lists, while plain lists pass through unchanged.
TEST_F(ControlTest, ToMapWritesPropertiesWithoutNilsTypesOrIds) {
    auto window = build(R"({"_c": "Window", "_i": 2, "width": 800, "title": null,
        "content": {"_c": "Text", "_i": 3, "value": "v"},
        "items": [{"_c": "Text", "_i": 4}, {"_c": "Text", "_i": 5, "size": 2}],
        "plain": [1, 2]})");
    EXPECT_EQ(Value(window->toMap()),
              lit(R"({"width": 800, "content": {"value": "v"}, "items": [{}, {"size": 2}],
                      "plain": [1, 2]})"));
}

TEST_F(ControlTest, EqualityComparesIdTypeAndProperties) {
    // Two fixtures let two controls with id 1 exist without sharing one index.
    test::TreeFixture a, b;
    auto x = a.build(R"({"_c": "Text", "_i": 1, "v": 1, "w": [1, {"k": 2}]})");
    // y lists "w" before "v", so equality and hash must not depend on property order.
    auto y = b.build(R"({"_c": "Text", "_i": 1, "w": [1, {"k": 2}], "v": 1})");
    auto z = b.build(R"({"_c": "Text", "_i": 1, "v": 2, "w": [1, {"k": 2}]})");
    EXPECT_TRUE(*x == *y);
    EXPECT_EQ(x->hash(), y->hash());
    EXPECT_FALSE(*x == *z);
}

// hasEventHandler accepts the name with or without the "on_" prefix, and only a property that is
// exactly true subscribes, so "yes" does not.
TEST_F(ControlTest, EventSubscriptionIsTheOnPropertyBeingExactlyTrue) {
    auto c = build(R"({"_c": "Button", "_i": 1, "on_click": true, "on_hover": false,
                       "on_focus": "yes"})");
    struct Case {
        const char* name;
        bool subscribed;
    };
    for (const Case& k : {Case{"click", true}, Case{"on_click", true}, Case{"hover", false},
                          Case{"focus", false}, Case{"blur", false}}) {
        EXPECT_EQ(c->hasEventHandler(k.name), k.subscribed) << k.name;
    }
    // hover is not subscribed, so this event is dropped, while triggerEventWithoutSubscribers
    // sends resize regardless.
    c->triggerEvent("hover", Value(1));
    c->triggerEvent("click");
    c->triggerEventWithoutSubscribers("resize", Value(2));
    // Each event is recorded as a target, name and data map, with data null when none is passed.
    EXPECT_EQ(events, (std::vector<Value>{lit(R"({"target": 1, "name": "click", "data": null})"),
                                          lit(R"({"target": 1, "name": "resize", "data": 2})")}));
}

TEST_F(ControlTest, ListenersMayRemoveThemselvesWhileBeingTold) {
    auto c = build(R"({"_c": "Text", "_i": 1})");
    int first = 0, second = 0;
    // The lambda captures firstId by reference, so it reads the id that addListener has returned
    // by the time notify runs it.
    Control::ListenerId firstId = 0;
    firstId = c->addListener([&] {
        ++first;
        c->removeListener(firstId);
    });
    c->addListener([&] { ++second; });
    // The first listener removes itself mid-pass, yet the second still runs in that same pass.
    c->notify();
    c->notify();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(ControlTest, ListenerMayDropTheLastReference) {
    auto page = build(R"({"_c": "Page", "_i": 1, "content": {"_c": "Text", "_i": 2}})");
    auto text = find(2);
    int calls = 0;
    // This listener erases "content", which drops the page's reference, the last strong one once
    // text is reset below.
    text->addListener([&] {
        ++calls;
        page->properties().erase("content");
    });
    text->addListener([&] { ++calls; });
    // After reset no ControlPtr to the Text remains, so a raw pointer is the only way to call it.
    Control* raw = text.get();
    text.reset();
    raw->notify();  // the control stays alive until notify() returns
    // The second listener still runs after the first has released the control.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(find(2), nullptr);
}

}  // namespace
}  // namespace zuna
