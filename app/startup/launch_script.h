#pragma once

#include <QString>
#include <QStringList>

namespace zuna {

// What the launch script's placeholders stand for.
struct LaunchScriptValues {
    QString consoleLogPath;
    QString moduleName = "main";
    QStringList argv;  // the entry arguments; none gives [""]
    QString hostExecutable;
};

// The launch script (launch_script.py, built in) with its placeholders
// replaced by JSON literals, which Python reads as its own string and list
// literals.
QString launchScript(const LaunchScriptValues& values);

// The same for any template text; every occurrence is replaced, in the
// order {outLogFilename}, {module_name}, {argv}, {host_executable}.
QString fillLaunchScript(QString script, const LaunchScriptValues& values);

}  // namespace zuna
