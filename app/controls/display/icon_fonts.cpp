/*
 * Registers each file in the resource font folder with Qt once per process, logging any file that
 * fails to load.
 */
#include "icon_fonts.h"

#include <QDir>
#include <QFontDatabase>

#include "utils/debug_log.h"

namespace zuna {

void registerIconFonts() {
    // The static's initialiser runs only on the first call; its value is never read.
    static const bool registered = [] {
        const QDir dir(QStringLiteral(":/zuna/fonts"));
        for (const QString& name : dir.entryList(QDir::Files)) {
            if (QFontDatabase::addApplicationFont(dir.filePath(name)) < 0) {
                debugLog("Icon font could not be loaded: " + name.toStdString());
            }
        }
        return true;
    }();
    (void)registered;
}

}  // namespace zuna
