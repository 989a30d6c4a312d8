/*
 * Exposes the process's preference store to a control through named methods. Each method reads its
 * arguments from the call's value, forwards them to PreferenceStore::shared() and returns a Value.
 * init registers this method table on the control, dispose drops it again, and update only logs.
 */
#include "services/preferences/shared_preferences_service.h"

#include "services/preferences/preference_store.h"
#include "utils/debug_log.h"

namespace zuna {
namespace {

// A text key is used as is and a nil key becomes the empty string; any other value is stored under
// its toString text.
std::string keyOf(const Value& args) {
    const Value& key = argument(args, "key");
    return key.isText() ? std::string(key.text()) : key.isNil() ? std::string() : key.toString();
}

MethodListener::Methods methods() {
    using M = MethodListener;
    // The store is the process's one, opened by the first call that needs it.
    return {
        {"set", M::now([](const Value& a) {
             PreferenceStore::shared().set(keyOf(a), argument(a, "value"));
             return Value(true);
         })},
        {"get", M::now([](const Value& a) { return PreferenceStore::shared().get(keyOf(a)); })},
        {"contains_key", M::now([](const Value& a) {
             return Value(PreferenceStore::shared().contains(keyOf(a)));
         })},
        {"get_keys", M::now([](const Value& a) {
             // A key_prefix that is not text is passed on as the empty prefix.
             const Value& prefix = argument(a, "key_prefix");
             List keys;
             for (auto& key : PreferenceStore::shared().keys(prefix.isText() ? prefix.text() : ""))
                 keys.emplace_back(key);
             return Value(std::move(keys));
         })},
        {"remove",
         M::now([](const Value& a) { return Value(PreferenceStore::shared().remove(keyOf(a))); })},
        {"clear", M::now([](const Value&) {
             PreferenceStore::shared().clear();
             return Value(true);
         })},
    };
}

}  // namespace

std::string SharedPreferencesService::logName() const {
    return "SharedPreferencesService(" + std::to_string(control()->id()) + ")";
}

void SharedPreferencesService::init() {
    if (DebugLog::enabled())
        debugLog(logName() + ".init: " + Value(control()->properties()).toString());
    // The options give the listener the text it answers with for a call whose name is not in the
    // table.
    methods_.emplace(control(), methods(),
                     MethodListener::Options{.unknown = "Unknown SharedPreferences method: "});
}

void SharedPreferencesService::update() {
    if (DebugLog::enabled())
        debugLog(logName() + ".update: " + Value(control()->properties()).toString());
}

void SharedPreferencesService::dispose() {
    debugLog(logName() + ".dispose()");
    // Resetting the optional destroys the MethodListener that init created.
    methods_.reset();
}

}  // namespace zuna
