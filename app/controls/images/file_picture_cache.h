#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>
#include <list>
#include <memory>
#include <optional>
#include <unordered_map>

namespace zuna {

// One SVG file as the cache keeps it: a handle on the path it is read from.
// The bytes are read on every load, so an edited file shows as it is now.
class FilePicture {
public:
    explicit FilePicture(QString path) : path_(std::move(path)) {}
    const QString& path() const { return path_; }
    // The file's bytes; nothing when it cannot be read. Any thread.
    std::optional<QByteArray> read() const;

private:
    const QString path_;
};

// The SVG files the process has drawn, most recently used first, at most
// 1 024 of them. The key of a path is its absolute, normalised form in
// lower case, as on the desktop platform, whose file names ignore case: two
// paths that differ only in case share one entry. Thread-safe.
class FilePictureCache {
public:
    static constexpr size_t kCapacity = 1024;

    static FilePictureCache& instance();
    explicit FilePictureCache(size_t capacity = kCapacity) : capacity_(capacity) {}

    // The entry for the path, made on a miss; the entry moves to the most
    // recent place.
    std::shared_ptr<FilePicture> get(const QString& path);
    static QString keyOf(const QString& path);
    size_t size() const;
    bool contains(const QString& path) const;

private:
    using Order = std::list<std::pair<QString, std::shared_ptr<FilePicture>>>;
    size_t capacity_;
    mutable QMutex mutex_;
    Order order_;  // most recent first
    QHash<QString, Order::iterator> entries_;
};

}  // namespace zuna
