// The "SharedPreferences" service answering method calls on the process's
// store, and its log lines.

#include <QDir>
#include <QFile>

#include "service_fixture.h"
#include "services/preferences/preference_store.h"
#include "services/preferences/shared_preferences_service.h"
#include "support/log_capture.h"

namespace zuna::test {
namespace {

// The SharedPreferences service works on the process's shared store, which lives in a temporary
// data folder.
class PreferencesServiceTest : public ServiceFixture {
protected:
    void SetUp() override {
        temporaryDataFolder();
        control = makeControl("SharedPreferences");
        service = std::make_unique<SharedPreferencesService>(control);
        service->init();
        // The store is shared by the whole process, so setup clears it; otherwise keys left by
        // earlier tests would remain.
        call(control, "clear");
    }
    void TearDown() override { service->dispose(); }

    ControlPtr control;
    std::unique_ptr<SharedPreferencesService> service;
};

TEST_F(PreferencesServiceTest, ValuesKeepTheirKindThroughCalls) {
    const Value texts(List{"espresso", "latte"});
    // A successful `set` answers true.
    EXPECT_EQ(call(control, "set", args({{"key", "drinks"}, {"value", texts}})), Value(true));
    EXPECT_EQ(call(control, "get", args({{"key", "drinks"}})), texts);
    EXPECT_EQ(call(control, "set", args({{"key", "count"}, {"value", 3}})), Value(true));
    const Value count = call(control, "get", args({{"key", "count"}}));
    // The 3 comes back as an integer, not a double.
    EXPECT_TRUE(count.isInt());
    EXPECT_EQ(call(control, "contains_key", args({{"key", "count"}})), Value(true));
    EXPECT_TRUE(call(control, "get", args({{"key", "nothing"}})).isNil());
    EXPECT_EQ(call(control, "remove", args({{"key", "count"}})), Value(true));
    EXPECT_EQ(call(control, "contains_key", args({{"key", "count"}})), Value(false));
}

TEST_F(PreferencesServiceTest, AListWithANumberIsRefusedAndNothingIsStored) {
    // A refused value answers an error string, and the key is not stored.
    EXPECT_EQ(call(control, "set", args({{"key", "mixed"}, {"value", Value(List{"a", 1})}})),
              Value("error: Unsupported SharedPreferences value type: List<dynamic>. Supported: "
                    "String, bool, int, double, List<String>."));
    EXPECT_EQ(call(control, "contains_key", args({{"key", "mixed"}})), Value(false));
}

TEST_F(PreferencesServiceTest, KeysByPrefix) {
    for (const char* key : {"app.theme", "app.till", "apps", "other.app.x"}) {
        call(control, "set", args({{"key", key}, {"value", true}}));
    }
    // The prefix is literal, so "apps" and "other.app.x" are left out.
    EXPECT_EQ(call(control, "get_keys", args({{"key_prefix", "app."}})),
              Value(List{"app.theme", "app.till"}));
}

TEST_F(PreferencesServiceTest, TheStoreIsTheFileInTheDataFolder) {
    call(control, "set", args({{"key", "saved"}, {"value", "yes"}}));
    // `flush` forces the pending write, so a second store opened on the path can read it.
    PreferenceStore::shared().flush();
    const std::string path =
        QDir(temporaryDataFolder()).filePath("preferences.msgpack").toStdString();
    // The shared store's file is "preferences.msgpack", directly in the data folder.
    EXPECT_EQ(PreferenceStore::shared().path(), path);
    EXPECT_EQ(PreferenceStore(path).get("saved"), Value("yes"));
}

TEST_F(PreferencesServiceTest, LogsItsLifeAndRefusesUnknownMethods) {
    LogCapture log;
    // A second service on its own control, so the log lines carry this control's id. The init and
    // update lines show the control's data as a map, while dispose logs only "dispose()".
    const ControlPtr other = makeControl("SharedPreferences", Map{{"data", "x"}});
    SharedPreferencesService logged(other);
    logged.init();
    other->update(Map{{"data", "y"}}, true);
    logged.update();
    EXPECT_EQ(call(other, "frobnicate"),
              Value("error: Unknown SharedPreferences method: frobnicate"));
    logged.dispose();
    const std::string id = std::to_string(other->id());
    EXPECT_TRUE(log.has("SharedPreferencesService(" + id + ").init: {"));
    EXPECT_TRUE(log.has("SharedPreferencesService(" + id + ").update: {"));
    EXPECT_TRUE(log.hasLine("SharedPreferencesService(" + id + ").dispose()"));
}

}  // namespace
}  // namespace zuna::test
