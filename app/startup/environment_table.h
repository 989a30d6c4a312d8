#pragma once

#include <QString>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zuna {

// The environment handed to the Python program: a copy of the process
// environment, taken on first use, in its order, plus what start-up adds.
class EnvironmentTable {
public:
    // Adds the variable unless it is there: a value the user (or an outer
    // launcher) put into the process environment wins.
    void putIfAbsent(const QString& name, const QString& value);
    std::optional<QString> value(const QString& name);
    const std::vector<std::pair<QString, QString>>& entries();
    std::map<std::string, std::string> toStdMap();

private:
    void load();

    bool loaded_ = false;
    std::vector<std::pair<QString, QString>> entries_;
};

}  // namespace zuna
