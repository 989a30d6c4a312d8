/*
 * Keeps a least-recently-used set of FilePicture handles. A list holds key and handle in recency
 * order, and a hash maps each key to its list node, so a hit is found and moved to the front
 * without a search. One mutex guards both containers, which must always change together.
 */
#include "file_picture_cache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zuna {

std::optional<QByteArray> FilePicture::read() const {
    QFile file(path_);
    // A file that cannot be opened gives nothing rather than empty bytes.
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

FilePictureCache& FilePictureCache::instance() {
    static FilePictureCache cache;
    return cache;
}

QString FilePictureCache::keyOf(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath()).toLower();
}

std::shared_ptr<FilePicture> FilePictureCache::get(const QString& path) {
    const QString key = keyOf(path);
    QMutexLocker lock(&mutex_);
    if (auto found = entries_.find(key); found != entries_.end()) {
        // splice relinks the node in place, so the iterator stored in entries_ stays valid.
        order_.splice(order_.begin(), order_, *found);
        return order_.front().second;
    }
    // On a miss at capacity the least recent entry at the back goes first; handles already
    // returned stay alive through their shared_ptr.
    if (size_t(entries_.size()) >= capacity_) {
        entries_.remove(order_.back().first);
        order_.pop_back();
    }
    // Read from the path as given: on this platform the lower-cased key may
    // name no file at all.
    order_.emplace_front(key, std::make_shared<FilePicture>(path));
    entries_.insert(key, order_.begin());
    return order_.front().second;
}

size_t FilePictureCache::size() const {
    QMutexLocker lock(&mutex_);
    return size_t(entries_.size());
}

bool FilePictureCache::contains(const QString& path) const {
    QMutexLocker lock(&mutex_);
    return entries_.contains(keyOf(path));
}

}  // namespace zuna
