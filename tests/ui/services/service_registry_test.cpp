// The page's services: the registry control's list, bindings by id, the
// extension chain, and method calls that come before the service.

#include "../ui_fixture.h"
#include "echo_extension.h"
#include "ui/method_call.h"
#include "support/log_capture.h"

namespace zuna::test {
namespace {

class ServiceRegistryTest : public UiFixture {
protected:
    // Does not run UiFixture::SetUp. It opens the application with options whose extensions list
    // holds only echo, so every Echo service writes to this fixture's journal.
    void SetUp() override {
        ZunaBackendOptions options;
        options.extensions = {echo};
        open(std::move(options));
    }

    // The page's registry control, uid "a", listing the services of the literal.
    void services(std::string_view list, std::string_view uid = "a") {
        // Puts ServiceRegistry control 40 under the page's "_services" key, with the given uid and
        // the list literal as its "_services". Calling it again with another uid, as in
        // services(list, "b"), replaces the registry's uid.
        page()->update(
            Map{{"_services",
                 lit(R"({"_c": "ServiceRegistry", "_i": 40, "_internals": {"uid": ")" +
                     std::string(uid) + R"("}, "_services": )" + std::string(list) + "}")}},
            true);
        settle();
    }
    ControlPtr control(int64_t id) const { return session().controlIndex().get(id); }

    // Each test gets a new fixture and so a new extension with an empty journal.
    std::shared_ptr<EchoExtension> echo = std::make_shared<EchoExtension>();
    LogCapture log;
};

TEST_F(ServiceRegistryTest, EachListedServiceControlGetsOneService) {
    services(R"([{"_c": "Echo", "_i": 50}, {"_c": "Echo", "_i": 51}])");
    // Services are initialised in list order, one for each listed control.
    EXPECT_EQ(*echo->journal, (std::vector<std::string>{"init 50", "init 51"}));
    EXPECT_TRUE(log.hasLine("Init service registry: 40"));
    EXPECT_TRUE(log.hasLine("_onServicesUpdated(2)"));
    EXPECT_EQ(call(control(51), "echo", lit(R"({"text": "hi"})")), Value("echo: hi"));
}

TEST_F(ServiceRegistryTest, TheSameControlListedTwiceHasOneService) {
    services(R"([{"_c": "Echo", "_i": 50}])");
    const ControlPtr echo50 = control(50);
    // Gives the registry the same control twice in one list.
    control(40)->update(Map{{"_services", Value(List{Value(echo50), Value(echo50)})}}, true);
    settle();
    EXPECT_EQ(echo->count("init 50"), 1u);
    // The repeated entry neither creates a second service nor disposes the first.
    EXPECT_EQ(echo->count("dispose 50"), 0u);
}

TEST_F(ServiceRegistryTest, AChangedServiceControlIsUpdatedNotRecreated) {
    services(R"([{"_c": "Echo", "_i": 50}])");
    change(50, R"({"value": 1})");
    // A property change on an existing service control reaches it as update, not as dispose
    // followed by init.
    EXPECT_EQ(*echo->journal, (std::vector<std::string>{"init 50", "update 50"}));
}

TEST_F(ServiceRegistryTest, HidingAServiceDisposesItAndShowingItMakesAFreshOne) {
    services(R"([{"_c": "Echo", "_i": 50}])");
    // A change of "visible" is told to the registry control too.
    change(50, R"({"visible": false})");
    EXPECT_EQ(echo->count("dispose 50"), 1u);
    // The hidden control has no service listening, so the call waits until its timeout and returns
    // the timeout error. Only the first 32 characters of the error text are compared.
    EXPECT_EQ(call(control(50), "echo", Value(), 200'000).text().substr(0, 32),
              "error: Timeout waiting for invok");
    change(50, R"({"visible": true})");
    EXPECT_EQ(echo->count("init 50"), 2u);
}

TEST_F(ServiceRegistryTest, ANewUidRecreatesEveryService) {
    services(R"([{"_c": "Echo", "_i": 50}])");
    services(R"([{"_c": "Echo", "_i": 50}])", "a");
    // Listing the same control again with the same uid "a" keeps the existing service.
    EXPECT_EQ(echo->count("init 50"), 1u);
    services(R"([{"_c": "Echo", "_i": 50}])", "b");
    // A new uid disposes the service and creates a fresh one, even for the same control.
    EXPECT_EQ(*echo->journal, (std::vector<std::string>{"init 50", "dispose 50", "init 50"}));
}

TEST_F(ServiceRegistryTest, AnUnknownServiceIsLoggedAndTheOthersWork) {
    services(R"([{"_c": "Teleporter", "_i": 50}, {"_c": "Echo", "_i": 51}])");
    EXPECT_TRUE(log.hasLine("Error creating service Teleporter(50): Unknown service: Teleporter"));
    // The failed Teleporter entry does not stop Echo 51 from being created.
    EXPECT_EQ(*echo->journal, std::vector<std::string>{"init 51"});
}

TEST_F(ServiceRegistryTest, RemovingTheRegistryOrThePageDisposesItsServices) {
    services(R"([{"_c": "Echo", "_i": 50}])");
    page()->update(Map{{"_services", Value()}}, true);
    settle();
    EXPECT_EQ(echo->count("dispose 50"), 1u);
    services(R"([{"_c": "Echo", "_i": 51}])");
    // Resetting the application disposes the service that is still listed.
    app.reset();
    EXPECT_EQ(echo->count("dispose 51"), 1u);
}

TEST_F(ServiceRegistryTest, AMethodCallOnAServiceCreatedInTheSamePatchWaitsForItThenRuns) {
    // The patch and the call arrive together: the page has not yet rebuilt,
    // so the service does not exist when the call reaches its control.
    page()->update(
        Map{{"_services", lit(R"({"_c": "ServiceRegistry", "_i": 40, "_internals": {"uid": "a"},
                                             "_services": [{"_c": "Echo", "_i": 50}]})")}},
        true);
    std::optional<Value> result;
    auto run = [&]() -> QCoro::Task<void> {
        result = co_await control(50)->invokeMethod("echo", lit(R"({"text": "early"})"),
                                                    Duration{5'000'000});
    };
    // Runs the coroutine only until its first suspension, before any settle, so the page has not
    // rebuilt yet.
    run();
    EXPECT_TRUE(echo->journal->empty());
    EXPECT_FALSE(result.has_value());
    // Drives the event loop until the waiting call has been answered by the newly created service.
    ASSERT_TRUE(runUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, Value("echo: early"));
    EXPECT_EQ(*echo->journal, std::vector<std::string>{"init 50"});
}

TEST_F(ServiceRegistryTest, TheCoreExtensionServesTheWindowAfterTheApplicationsOwn) {
    // The window control is bound by the page itself, through the same chain.
    EXPECT_TRUE(log.hasLine("WindowService(2).init"));
}

}  // namespace
}  // namespace zuna::test
