#pragma once

#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "models/control.h"
#include "support/plain_backend.h"
#include "support/run_loop.h"

namespace zuna::test {

// A session's part in a service's life: it keeps the control's events.
class EventBackend : public PlainBackend {
public:
    struct Event {
        std::string name;
        Value data;
    };
    void triggerControlEvent(Control& control, std::string_view name, const Value& data) override {
        if (control.hasEventHandler(name)) events.push_back({std::string(name), data});
    }
    std::vector<Event> events;
};

// A method call left running while the test acts (answers a dialog, ...).
class PendingCall {
public:
    PendingCall(const ControlPtr& control, std::string name, Value args = Value()) {
        run(control, std::move(name), std::move(args));
    }
    bool done() const { return result_.has_value(); }
    // Waits for the answer: the result, or "error: " + the failure's text.
    Value result(std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        runUntil([this] { return done(); }, limit);
        if (!done()) return Value("no answer");
        return error_.empty() ? *result_ : Value("error: " + error_);
    }

private:
    QCoro::Task<void> run(ControlPtr control, std::string name, Value args) {
        try {
            result_ = co_await control->invokeMethod(std::move(name), std::move(args),
                                                     Duration{60'000'000});
        } catch (const std::exception& e) {
            error_ = e.what();
            result_ = Value();
        }
    }

    std::optional<Value> result_;
    std::string error_;
};

// A service control of a type, listening for its events, and a call on it.
class ServiceFixture : public ::testing::Test {
protected:
    ControlPtr makeControl(const std::string& type, Map props = {}) {
        props.set("_c", type);
        props.set("_i", nextId++);
        return Control::fromMap(props, &backend);
    }
    Value call(const ControlPtr& control, std::string name, Value args = Value()) {
        return PendingCall(control, std::move(name), std::move(args)).result();
    }

    EventBackend backend;
    int64_t nextId = 10;
};

// Arguments: args({{"key", "a"}, {"value", 1}}).
inline Value args(std::initializer_list<std::pair<const char*, Value>> entries) {
    Map map;
    for (const auto& [key, value] : entries)
        map.set(key, value);
    return Value(std::move(map));
}

}  // namespace zuna::test

namespace zuna::test {

// Points the process's preference store at a temporary data folder, before
// its first use (the store is opened once per process).
inline QString temporaryDataFolder() {
    static QTemporaryDir folder;
    static const bool set = qputenv("ZUNA_APP_STORAGE_DATA", folder.path().toUtf8());
    (void)set;
    return folder.path();
}

}  // namespace zuna::test
