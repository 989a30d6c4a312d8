/*
 * Registers the fonts of a page's font map with Qt's application font database, reading a local
 * file at once or fetching a URL through an asynchronous network reply. A process-wide set of
 * family and source pairs is filled before each load begins, so each pair is tried once.
 * registerFont makes the program's family name stand for the families the font data declares,
 * through font substitutions. done runs after each successful registration.
 */
#include "user_fonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringList>
#include <set>
#include <utility>

#include "models/control.h"
#include "utils/debug_log.h"
#include "utils/parsers/image_source.h"

namespace zuna {
namespace {

// Fonts are the application's, not a page's: one record for the process.
std::set<std::pair<std::string, std::string>>& requested() {
    // A function-local static is built on first use and lives until the process exits, so every
    // page shares the same record.
    static std::set<std::pair<std::string, std::string>> pairs;
    return pairs;
}

bool registerFont(const std::string& family, const QByteArray& bytes) {
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    // A negative id means Qt did not accept the data as a font.
    if (id < 0) return false;
    // The file names its own family; make the program's name stand for it.
    const QString name = QString::fromStdString(family);
    for (const QString& actual : QFontDatabase::applicationFontFamilies(id)) {
        // Only differing names get a substitution; a file that already declares the requested
        // family needs none, and a file with several families maps the name to each of them.
        if (actual != name) QFont::insertSubstitution(name, actual);
    }
    return true;
}

void fail(const std::string& family, const std::string& error) {
    debugLog("Error loading font " + family + ": " + error);
}

}  // namespace

void UserFonts::load(const Value& fonts, const AssetLocation& assets, std::function<void()> done) {
    // Anything but a map loads nothing; entries whose key or value is not text are skipped below.
    if (!fonts.isMap()) return;
    for (const auto& [key, value] : fonts.map()) {
        if (!key.isText() || !value.isText()) continue;
        const std::string family(key.text());
        const std::string source(value.text());
        // Inserting first marks the pair before its load, so a pending or failed load is not
        // started again; the same family with another source is a new pair and does load.
        if (!requested().emplace(family, source).second) continue;
        const AssetSource src = getAssetSrc(source, assets);
        if (src.isFile) {
            debugLog("Load font from file: " + src.path);
            QFile file(QString::fromStdString(src.path));
            if (!file.open(QIODevice::ReadOnly)) {
                fail(family, file.errorString().toStdString());
                continue;
            }
            if (!registerFont(family, file.readAll())) {
                fail(family, "not a font file: " + src.path);
                continue;
            }
            debugLog("Font loaded from file: " + src.path);
            // For a file, done runs synchronously, before load returns.
            done();
            continue;
        }
        debugLog("Load font from URL: " + src.path);
        // One manager per load: it lives until its reply has finished.
        auto* manager = new QNetworkAccessManager();
        QNetworkReply* reply = manager->get(QNetworkRequest(QUrl(QString::fromStdString(src.path))));
        // With the manager as context, the lambda runs only while the manager lives; the captures
        // copy family, src and done, so they outlast this loop iteration.
        QObject::connect(reply, &QNetworkReply::finished, manager, [=] {
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            // Any status but 200 fails, including a network error where the attribute is empty and
            // toInt gives 0.
            if (status != 200) {
                fail(family, "Failed to load font " + src.path);
            } else if (!registerFont(family, reply->readAll())) {
                fail(family, "not a font file: " + src.path);
            } else {
                debugLog("Font loaded from URL: " + src.path);
                done();
            }
            reply->deleteLater();
            manager->deleteLater();
        });
    }
}

}  // namespace zuna
