/*
 * Maps each well-known folder to a Qt standard location and asks Qt for its writable path,
 * answering nothing when Qt gives an empty one.
 */
#include "services/paths/qt_well_known_folders.h"

#include <QStandardPaths>

namespace zuna {

std::optional<std::string> QtWellKnownFolders::folder(Folder which) const {
    const auto location = [which] {
        switch (which) {
            case Folder::ApplicationCache:
                return QStandardPaths::CacheLocation;
            case Folder::ApplicationSupport:
                return QStandardPaths::AppLocalDataLocation;
            case Folder::Documents:
                return QStandardPaths::DocumentsLocation;
            case Folder::Downloads:
                return QStandardPaths::DownloadLocation;
            case Folder::Temporary:
                // Temporary, and any value outside the enumeration, both fall through to the
                // temporary location, so the lambda returns a location in every case.
                break;
        }
        return QStandardPaths::TempLocation;
    }();
    const QString path = QStandardPaths::writableLocation(location);
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

}  // namespace zuna
