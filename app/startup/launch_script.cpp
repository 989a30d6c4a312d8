/*
 * Fills the built-in Python launch script by replacing each placeholder with a JSON literal of its
 * value. Strings go through a one-element JSON array whose brackets are cut off, and the argument
 * list is written as a compact array.
 */
#include "startup/launch_script.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace zuna {

extern const char* const launchScriptText;

namespace {

QString json(const QJsonArray& array) {
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// QJsonDocument writes only arrays and objects; a string is an array's one
// element without the brackets.
QString json(const QString& text) {
    const QString array = json(QJsonArray{text});
    // For example, abc becomes ["abc"], seven characters; mid(1, 5) keeps "abc" with its quotes
    // and any escapes.
    return array.mid(1, array.size() - 2);
}

}  // namespace

QString fillLaunchScript(QString script, const LaunchScriptValues& values) {
    // An empty argument list becomes one empty string, so the script receives [""] and never [].
    const QStringList argv = values.argv.isEmpty() ? QStringList{QString()} : values.argv;
    // QString::replace changes script in place and returns it, so the four replacements chain on
    // the same text.
    return script.replace("{outLogFilename}", json(values.consoleLogPath))
        .replace("{module_name}", json(values.moduleName))
        .replace("{argv}", json(QJsonArray::fromStringList(argv)))
        .replace("{host_executable}", json(values.hostExecutable));
}

QString launchScript(const LaunchScriptValues& values) {
    return fillLaunchScript(QString::fromUtf8(launchScriptText), values);
}

}  // namespace zuna
