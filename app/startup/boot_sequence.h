#pragma once

#include <qcoro/qcorotask.h>

namespace zuna {

struct StartupPaths;
struct StartupState;

// The root element's start: prepares the app, then publishes the outcome on
// the boot status (preparing with the error's text, or starting-up with no
// message). True when the application can be built.
QCoro::Task<bool> boot(StartupState& state, const StartupPaths& paths);

}  // namespace zuna
