/*
 * Tests MethodListener, which answers method calls on a control through named handlers. Names must
 * match exactly, letter case included. An unknown name answers nil, or fails with the configured
 * prefix plus the name. A destroyed listener no longer answers, and calls are logged only when
 * logAs is given. A call still waiting when its listener goes ends with the session's error.
 */
#include "controls/core/method_listener.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/log_capture.h"
#include "support/tree_fixture.h"
#include "ui/method_call.h"
#include "utils/error.h"
#include "utils/one_shot.h"

namespace zuna {
namespace {

using test::call;

// Each test gets a fresh Thing control with id 7.
class MethodListenerTest : public testing::Test, public test::TreeFixture {
protected:
    ControlPtr control = build(R"({"_c": "Thing", "_i": 7})");
};

// echo returns the "text" argument, nothing returns nil, and fail throws; the thrown text reaches
// the caller as "error: it failed".
MethodListener::Methods echoing() {
    return {
        {"echo", MethodListener::now([](const Value& args) { return argument(args, "text"); })},
        {"nothing", MethodListener::now([](const Value&) {})},
        {"fail", MethodListener::now([](const Value&) -> Value { throw ZunaError("it failed"); })},
    };
}

TEST_F(MethodListenerTest, NamesGoToTheirHandlersAndOthersFailOrAreIgnored) {
    const struct {
        std::optional<std::string> unknown;
        const char* name;
        Value args;
        Value answer;
    } cases[] = {
        {std::nullopt, "echo", test::lit(R"({"text": "hi"})"), Value("hi")},
        // Arguments that are not a map give no argument, not a failure.
        {std::nullopt, "echo", Value(3), Value()},
        {std::nullopt, "nothing", Value(), Value()},
        {std::nullopt, "fail", Value(), Value("error: it failed")},
        {std::nullopt, "fly", Value(), Value()},
        {"Unknown Thing method: ", "fly", Value(), Value("error: Unknown Thing method: fly")},
        // Matched whole, letter case included.
        {"Unknown Thing method: ", "Echo", Value(), Value("error: Unknown Thing method: Echo")},
        {"Unknown Thing method: ", "", Value(), Value("error: Unknown Thing method: ")},
    };
    for (const auto& c : cases) {
        // One listener per case, destroyed at the end of each iteration, so the next case never
        // sees two listeners on the control.
        MethodListener listener(control, echoing(), {.unknown = c.unknown});
        EXPECT_EQ(call(control, c.name, c.args), c.answer)
            << c.name << " " << c.unknown.value_or("(ignored)");
    }
}

TEST_F(MethodListenerTest, AGoneListenerNoLongerAnswers) {
    { MethodListener listener(control, echoing()); }
    // With the listener gone, the call finds no listener and times out; the message names the
    // control as Thing(7).
    EXPECT_EQ(call(control, "echo", Value(), 50'000),
              Value("error: Timeout waiting for invoke method listener for Thing(7).echo"));
}

TEST_F(MethodListenerTest, CallsAreLoggedUnderTheOwnersNameOnlyWhenAsked) {
    test::LogCapture log;
    {
        MethodListener quiet(control, echoing());
        call(control, "nothing", Value(1));
    }
    // The quiet listener had no logAs, so its call left no line.
    EXPECT_FALSE(log.has("Thing.nothing"));
    MethodListener loud(control, echoing(), {.logAs = "Thing"});
    call(control, "fly", test::lit(R"({"a": 1})"));
    EXPECT_TRUE(log.hasLine("Thing.fly({a: 1})"));
}

// The owner of a waiting handler, as an element is.
class Waiter {
public:
    // gate_ is declared before listener_, so it already exists when the listener, which can call
    // wait through this, is built.
    explicit Waiter(const ControlPtr& control)
        : listener_(control, {{"wait", [this](Value args) { return wait(std::move(args)); }}}) {}
    const std::shared_ptr<OneShot>& gate() const { return gate_; }

private:
    QCoro::Task<Value> wait(Value args) {
        // Copies the shared pointer into the coroutine frame, so the gate outlives the Waiter when
        // the Waiter is destroyed mid-wait.
        const auto gate = gate_;
        co_await gate->wait();
        co_return args;
    }

    std::shared_ptr<OneShot> gate_ = std::make_shared<OneShot>();
    MethodListener listener_;
};

TEST_F(MethodListenerTest, AWaitingCallOutlivesItsListenerAndEndsWithTheSessionsError) {
    auto waiter = std::make_unique<Waiter>(control);
    const std::shared_ptr<OneShot> gate = waiter->gate();
    std::optional<Value> answer;
    auto run = [&]() -> QCoro::Task<void> {
        try {
            answer = co_await control->invokeMethod("wait", Value(5), Duration{5'000'000});
        } catch (const std::exception& e) {
            answer = Value(std::string("error: ") + e.what());
        }
    };
    // run suspends at the gate; answer stays empty until the gate opens.
    run();
    EXPECT_FALSE(answer);
    // Removing the listener while the call waits, then opening the gate, lets the handler finish.
    // The session still answers with its error, not with the echoed 5.
    waiter.reset();
    gate->release();
    ASSERT_TRUE(test::runUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, Value("error: Invoke method listeners changed during the call."));
}

}  // namespace
}  // namespace zuna
