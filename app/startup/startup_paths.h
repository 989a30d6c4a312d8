#pragma once

#include <QString>

namespace zuna {

// Where production start-up finds the application archive and keeps its
// files. Tests point these at temporary folders.
struct StartupPaths {
    QString assetsDir;  // holds the application archive (app/app.zip or app.zip)
    QString
        appSupportDir;  // per user: the unpacked program ("app") and the data directory ("data")
    QString cacheDir;   // per user: the console log
    QString tempDir;

    // The host's: "data" beside the executable, and the platform's per-user
    // application, cache and temporary locations.
    static StartupPaths standard();
};

}  // namespace zuna
