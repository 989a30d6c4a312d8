/*
 * Keeps the preferences in an in-memory map, loaded once from a file that starts with a fixed
 * marker followed by a MessagePack map. Reads and changes touch only the map. Each change marks
 * the map dirty and starts a single-shot timer; flush then encodes the whole map and replaces the
 * file through replaceFileDurably. The timer, the application's aboutToQuit and the destructor all
 * call flushQuietly, which logs a failure instead of raising it. shared() creates the process's
 * one store, and a Qt post routine destroys it.
 */
#include "services/preferences/preference_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "services/preferences/durable_file.h"
#include "transport/msgpack_codec.h"
#include "utils/debug_log.h"
#include "utils/error.h"

namespace zuna {
namespace {

// Marks the file as ours and its layout's version; a MessagePack map follows.
constexpr std::string_view kMagic = "ZUNAPRF1";

bool isTextList(const Value& value) {
    if (!value.isList()) return false;
    for (const Value& item : value.list()) {
        if (!item.isText()) return false;
    }
    return true;
}

// set refuses any other kind and decode drops any other kind, so the map only ever holds these.
bool storable(const Value& value) {
    return value.isText() || value.isBool() || value.isInt() || value.isDouble() ||
           isTextList(value);
}

// Values share lists by reference: the store keeps a list of its own.
Value ownCopy(const Value& value) {
    return value.isList() ? Value(List(value.list())) : value;
}

Map decode(const QByteArray& data) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(data.constData());
    // A file without the marker, including one too short to hold it, is refused before any
    // MessagePack is decoded.
    if (!data.startsWith(QByteArray::fromRawData(kMagic.data(), kMagic.size()))) {
        throw ZunaError("not a preferences file");
    }
    const Value decoded =
        decodeMsgpack({bytes + kMagic.size(), size_t(data.size()) - kMagic.size()});
    if (!decoded.isMap()) throw ZunaError("not a preferences file");
    Map values;
    for (const auto& [key, value] : decoded.map()) {
        // Entries with a non-text key or an unstorable value are dropped one by one rather than
        // failing the whole file.
        if (key.isText() && storable(value)) values.set(key, value);
    }
    return values;
}

}  // namespace

std::string preferenceTypeName(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Nil:
            return "Null";
        case Value::Kind::Bool:
            return "bool";
        case Value::Kind::Int:
            return "int";
        case Value::Kind::Double:
            return "double";
        case Value::Kind::Text:
            return "String";
        case Value::Kind::Bytes:
            return "Uint8List";
        case Value::Kind::DateTime:
            return "DateTime";
        case Value::Kind::TimeOfDay:
            return "TimeOfDay";
        case Value::Kind::Duration:
            return "Duration";
        case Value::Kind::Control:
            return "Control";
        case Value::Kind::List:
            return isTextList(value) ? "List<String>" : "List<dynamic>";
        case Value::Kind::Map:
            return "Map<String, dynamic>";
        case Value::Kind::Object:
            return value.object().typeName();
    }
    return "Object";
}

PreferenceStore::PreferenceStore(std::string path, std::chrono::milliseconds writeDelay)
    : path_(std::move(path)) {
    writeTimer_.setSingleShot(true);
    writeTimer_.setInterval(writeDelay);
    connect(&writeTimer_, &QTimer::timeout, this, &PreferenceStore::flushQuietly);
    // Without a QCoreApplication there is no aboutToQuit, and the destructor's flush is the last
    // write.
    if (QCoreApplication::instance()) {
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                &PreferenceStore::flushQuietly);
    }
    load();
}

PreferenceStore::~PreferenceStore() {
    flushQuietly();
}

namespace {
std::unique_ptr<PreferenceStore>& sharedStore() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}
}  // namespace

PreferenceStore& PreferenceStore::shared() {
    auto& store = sharedStore();
    if (!store) {
        store = std::make_unique<PreferenceStore>(defaultPath());
        // Written and gone while the application still exists, so that its
        // timer never outlives the event loop.
        qAddPostRoutine([] { sharedStore().reset(); });
    }
    return *store;
}

std::string PreferenceStore::defaultPath() {
    QString folder = qEnvironmentVariable("ZUNA_APP_STORAGE_DATA");
    if (folder.isEmpty()) {
        folder = QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
                     .filePath(QStringLiteral("data"));
    }
    return QDir(folder).filePath(QStringLiteral("preferences.msgpack")).toStdString();
}

void PreferenceStore::load() {
    QFile file(QString::fromStdString(path_));
    // No file yet means a fresh, empty store; nothing is set aside or logged.
    if (!file.exists()) return;
    std::string failure;
    try {
        if (!file.open(QIODevice::ReadOnly)) throw ZunaError(file.errorString().toStdString());
        values_ = decode(file.readAll());
        return;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // Kept for whoever wants to recover it; never written over.
    file.close();
    const QString aside = QString::fromStdString(path_ + ".unreadable");
    QFile::remove(aside);
    QFile::rename(file.fileName(), aside);
    debugLog("Preferences: cannot read " + path_ + " (" + failure + "); set aside as " +
             aside.toStdString());
}

Value PreferenceStore::get(std::string_view key) const {
    return ownCopy(values_.get(key));
}

std::vector<std::string> PreferenceStore::keys(std::string_view prefix) const {
    std::vector<std::string> found;
    for (const auto& [key, value] : values_) {
        if (key.text().starts_with(prefix)) found.emplace_back(key.text());
    }
    return found;
}

void PreferenceStore::set(std::string_view key, const Value& value) {
    if (!storable(value)) {
        throw ZunaError("Unsupported SharedPreferences value type: " + preferenceTypeName(value) +
                        ". Supported: String, bool, int, double, List<String>.");
    }
    values_.set(Value(key), ownCopy(value));
    changed();
}

bool PreferenceStore::remove(std::string_view key) {
    if (!values_.erase(key)) return false;
    changed();
    return true;
}

void PreferenceStore::clear() {
    // Clearing an empty store is not a change, so it schedules no write.
    if (values_.size() == 0) return;
    values_.clear();
    changed();
}

void PreferenceStore::changed() {
    dirty_ = true;
    // A running timer is not restarted. So under a stream of changes the first change's delay
    // decides the write, rather than the write waiting for the changes to pause.
    if (!writeTimer_.isActive()) writeTimer_.start();
}

void PreferenceStore::flush() {
    // Stopping the timer keeps an explicit flush from being followed by a redundant timed one.
    // With nothing changed since the last write, nothing is written.
    writeTimer_.stop();
    if (!dirty_) return;
    std::vector<uint8_t> bytes(kMagic.begin(), kMagic.end());
    encodeMsgpack(Value(Map(values_)), bytes);
    // The folder is created first, because replaceFileDurably writes its pending file beside the
    // target and creates no folders.
    QDir().mkpath(QFileInfo(QString::fromStdString(path_)).absolutePath());
    replaceFileDurably(path_, bytes);
    // dirty_ is cleared only after a successful replace. A raised error leaves it set, so the
    // destructor and aboutToQuit try the write again.
    dirty_ = false;
}

void PreferenceStore::flushQuietly() {
    try {
        flush();
    } catch (const std::exception& e) {
        // This runs from the timer, the quit signal and the destructor, where an exception must
        // not escape, so a failure only goes to the log.
        debugLog(std::string("Preferences: ") + e.what());
    }
}

}  // namespace zuna
