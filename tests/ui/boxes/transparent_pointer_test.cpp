// A transparent pointer lets a click reach both its content and what lies
// below it.

#include "box_fixture.h"

namespace zuna::test {
namespace {

using TransparentPointerTest = BoxFixture;

// A clickable box (id 5) under a smaller clickable box (id 7), directly or
// through a transparent pointer (id 6).
std::string stacked(bool transparent) {
    const std::string top =
        R"({"_c": "Container", "_i": 7, "width": 100, "height": 100, "on_click": true})";
    return R"([{"_c": "Stack", "_i": 4, "width": 300, "height": 300, "_internals": {"host_positioned": true},
        "controls": [{"_c": "Container", "_i": 5, "width": 300, "height": 300, "on_click": true},)" +
           (transparent ? R"({"_c": "TransparentPointer", "_i": 6, "content": )" + top + "}"
                        : top) +
           "]}]";
}

// The controls that sent "click", in order.
std::vector<int64_t> clicked(const SentMessages& sent) {
    std::vector<int64_t> ids;
    for (const Message& m : sent.messages) {
        const Value* name = m.body.find("name");
        if (m.action == MessageAction::controlEvent && name && name->isText() &&
            name->text() == "click") {
            ids.push_back(m.body.find("target")->asInt());
        }
    }
    return ids;
}

TEST_F(TransparentPointerTest, ClickReachesTheContentAndWhatLiesBelow) {
    struct Case {
        bool transparent;
        QPointF at;
        std::vector<int64_t> clicked;
    };
    for (const Case& c :
         {Case{false, {50, 50}, {7}}, Case{true, {50, 50}, {7, 5}}, Case{true, {200, 200}, {5}}}) {
        SCOPED_TRACE(testing::Message() << "transparent " << c.transparent << " at " << c.at.x());
        showInView(stacked(c.transparent));
        sent->messages.clear();
        click(c.at);
        EXPECT_EQ(clicked(*sent), c.clicked);
    }
}

}  // namespace
}  // namespace zuna::test
