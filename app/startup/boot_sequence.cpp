/*
 * Turns prepareApp's outcome into a boot status: any std::exception becomes stage preparing with
 * its text, and success becomes startingUp with no message. ready stays false either way, and the
 * returned bool tells the caller whether to build the application.
 */
#include "startup/boot_sequence.h"

#include <exception>

#include "startup/prepare_app.h"
#include "startup/startup_state.h"

namespace zuna {

QCoro::Task<bool> boot(StartupState& state, const StartupPaths& paths) {
    std::optional<std::string> error;
    try {
        co_await prepareApp(state, paths);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (error) {
        state.bootStatus->set({BootStage::preparing, error, false});
        co_return false;
    }
    state.bootStatus->set({BootStage::startingUp, std::nullopt, false});
    co_return true;
}

}  // namespace zuna
