#pragma once

#include <QDir>
#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "zip_writer.h"

namespace zuna::test {

// The application archive in the host's data folder: a program of
// tests/startup/programs with our framework beside it, as a packaged
// program carries it, plus any extra entries.
inline bool writeProgramArchive(const QString& assetsDir, const std::string& program,
                                std::vector<pyhost::test::ZipEntry> extra = {}) {
    const std::filesystem::path source(ZUNA_SOURCE_DIR);
    auto entries = pyhost::test::folderEntries(source / "tests/startup/programs" / program, "");
    auto framework = pyhost::test::folderEntries(source / "python/zuna", "zuna/");
    entries.insert(entries.end(), framework.begin(), framework.end());
    entries.insert(entries.end(), extra.begin(), extra.end());
    QDir().mkpath(assetsDir + "/app");
    return pyhost::test::writeZip((assetsDir + "/app/app.zip").toStdString(), entries);
}

}  // namespace zuna::test
