#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "models/value.h"

namespace zuna {

// The small key-value store behind the preferences service: texts, flags,
// integers, floating-point numbers and lists of texts, each read back with
// the kind it was stored with, kept in one file.
//
// Changes are kept in memory at once and written a short while later, so a
// burst of changes costs one write; the last state is written when the
// store goes, when the application quits, and on flush(). Every write
// replaces the file durably (durable_file.h): a process killed at any
// moment leaves the file holding a complete earlier or later state.
class PreferenceStore final : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kWriteDelay{50};

    // Opens the store kept in that file (created on the first write). A file
    // that cannot be read is set aside as "<file>.unreadable" (and logged)
    // rather than overwritten, and the store starts empty.
    explicit PreferenceStore(std::string path, std::chrono::milliseconds writeDelay = kWriteDelay);
    ~PreferenceStore() override;

    // The process's store, opened in defaultPath() on first use.
    static PreferenceStore& shared();
    // "preferences.msgpack" in the application's per-user data folder:
    // ZUNA_APP_STORAGE_DATA when the process has it, else the "data" folder
    // of the platform's per-user application folder.
    static std::string defaultPath();

    const std::string& path() const { return path_; }

    // The stored value, or nil.
    Value get(std::string_view key) const;
    bool contains(std::string_view key) const { return values_.contains(key); }
    // Stored keys starting with prefix, in the order they were first stored.
    std::vector<std::string> keys(std::string_view prefix) const;
    // Raises ZunaError naming the value's type for a kind the store does not keep.
    void set(std::string_view key, const Value& value);
    // Whether there was such a key.
    bool remove(std::string_view key);
    void clear();

    // Writes pending changes now. Raises ZunaError when the file cannot be
    // written; the changes stay pending and the next change tries again.
    void flush();

private:
    void load();
    void changed();
    void flushQuietly();

    std::string path_;
    Map values_;
    bool dirty_ = false;
    QTimer writeTimer_;
};

// The text a refused value's kind is named by in the error: "Null",
// "Uint8List", "Map<String, dynamic>", "List<dynamic>", ...
std::string preferenceTypeName(const Value& value);

}  // namespace zuna
