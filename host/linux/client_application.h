#pragma once

#include <QApplication>
#include <QString>

#include "app/startup/startup_state.h"

namespace kovira {

// The GUI application of a process that shows the client, and the start-up
// state its window begins with: the process's arguments after the program
// path, which in developer runs name the page to connect to.
class ClientApplication {
public:
    // `name` names the per-user folders the application keeps its files in.
    ClientApplication(int& argc, char** argv, const QString& name);

    zuna::StartupState& state() { return state_; }
    int exec() { return QApplication::exec(); }

private:
    // A widget application: the file picker's dialogs are widgets.
    QApplication app_;
    zuna::StartupState state_;
};

}  // namespace kovira
