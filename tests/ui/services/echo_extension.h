/*
 * Provides a test extension whose one service answers the "echo" method and appends each step of
 * its life to a shared journal as "<step> <control id>". createService makes an EchoService only
 * for controls of type "Echo" and returns null for any other type, and createWidget always returns
 * null. A service registers its invoke-method listener in init and removes it in dispose, so the
 * service answers calls only between those two steps. The extension and every service it creates
 * write to one vector, so a test reads a single ordered record across all of them.
 */
#pragma once

#include <QCoroTask>
#include <memory>
#include <string>
#include <vector>

#include "controls/core/zuna_extension.h"
#include "services/zuna_service.h"
#include "utils/error.h"

namespace zuna::test {

// An application extension with one service, "Echo": it answers "echo" with
// its "text" argument and writes down what happens to it ("init 50",
// "update 50", "dispose 50").
class EchoExtension final : public ZunaExtension {
public:
    // Held through a shared_ptr so each EchoService appends to the same vector that count() and
    // the tests read.
    std::shared_ptr<std::vector<std::string>> journal =
        std::make_shared<std::vector<std::string>>();

    std::unique_ptr<Element> createWidget(const std::optional<ControlKey>&, const ControlPtr&,
                                          const BuildContext&) override {
        return nullptr;
    }

    std::unique_ptr<ZunaService> createService(const ControlPtr& control, ZunaBackend&) override {
        if (control->type() != "Echo") return nullptr;
        return std::make_unique<EchoService>(control, journal);
    }

    size_t count(const std::string& entry) const {
        // Counts exact matches only: count("init 50") does not match "init 51".
        return size_t(std::count(journal->begin(), journal->end(), entry));
    }

private:
    class EchoService final : public ZunaService {
    public:
        EchoService(ControlPtr control, std::shared_ptr<std::vector<std::string>> journal)
            : ZunaService(std::move(control)), journal_(std::move(journal)) {}

        void init() override {
            note("init");
            listener_ = control()->addInvokeMethodListener(
                [](std::string name, Value args) -> QCoro::Task<Value> {
                    // Any other method name fails the call with this error.
                    if (name != "echo") throw ZunaError("Unknown Echo method: " + name);
                    // A non-map argument or a missing "text" key gives the reply "echo: " with
                    // nothing after it.
                    const Value* text = args.isMap() ? args.map().find("text") : nullptr;
                    co_return Value("echo: " + (text ? text->toString() : std::string()));
                });
        }
        void update() override { note("update"); }
        void dispose() override {
            note("dispose");
            control()->removeInvokeMethodListener(listener_);
        }

    private:
        void note(const char* what) {
            journal_->push_back(std::string(what) + " " + std::to_string(control()->id()));
        }
        std::shared_ptr<std::vector<std::string>> journal_;
        // Holds the id returned in init and is passed back in dispose. It stays 0 until init runs.
        uint64_t listener_ = 0;
    };
};

}  // namespace zuna::test
