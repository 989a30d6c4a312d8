/*
 * Builds the production start-up paths: the assets folder is "data" beside the executable, and the
 * rest come from Qt's writable standard locations, which are empty strings when Qt cannot
 * determine them.
 */
#include "startup/startup_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace zuna {

StartupPaths StartupPaths::standard() {
    return {
        QDir(QCoreApplication::applicationDirPath()).filePath("data"),
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation),
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation),
        QStandardPaths::writableLocation(QStandardPaths::TempLocation),
    };
}

}  // namespace zuna
