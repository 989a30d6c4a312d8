/*
 * Holds a copy of the process environment, read lazily the first time any public method touches
 * it. Additions are appended after it in call order. Lookups scan the vector linearly and return
 * the first entry with the name.
 */
#include "startup/environment_table.h"

#include <QProcessEnvironment>
#include <algorithm>

namespace zuna {

void EnvironmentTable::load() {
    // loaded_ is set before reading, so the system environment is copied only once.
    if (loaded_) return;
    loaded_ = true;
    const QProcessEnvironment process = QProcessEnvironment::systemEnvironment();
    for (const QString& name : process.keys())
        entries_.emplace_back(name, process.value(name));
}

void EnvironmentTable::putIfAbsent(const QString& name, const QString& value) {
    // value() loads the process environment first, so a variable already set there is seen and
    // keeps its value.
    if (!this->value(name)) entries_.emplace_back(name, value);
}

std::optional<QString> EnvironmentTable::value(const QString& name) {
    load();
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const auto& entry) { return entry.first == name; });
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

const std::vector<std::pair<QString, QString>>& EnvironmentTable::entries() {
    load();
    return entries_;
}

// The result is sorted by name with UTF-8 std::string keys, so the insertion order of entries() is
// lost.
std::map<std::string, std::string> EnvironmentTable::toStdMap() {
    std::map<std::string, std::string> map;
    for (const auto& [name, value] : entries())
        map[name.toStdString()] = value.toStdString();
    return map;
}

}  // namespace zuna
