#pragma once

#include <qcoro/qcorotask.h>

#include <QString>

namespace zuna {

struct StartupPaths;
struct StartupState;

// Prepares storage, environment and bridges before anything runs. With
// "--debug" among the arguments it removes it and keeps the debug log on,
// otherwise it switches the log off. Then it sets up the state's desktop
// window (neither showing nor focusing it). Arguments left: developer mode
// (page URL, PID file, assets directory). None: production mode, which
// unpacks the application archive (off the loop), makes the data directory
// current, fills the environment table and creates the bridges.
// Throws std::exception with the text for the boot screen on failure.
QCoro::Task<void> prepareApp(StartupState& state, const StartupPaths& paths);

// The folder of the unpacked Python program, unpacking the archive first
// when it changed. Throws std::exception with the reason.
QCoro::Task<QString> unpackApp(const StartupPaths& paths);

}  // namespace zuna
