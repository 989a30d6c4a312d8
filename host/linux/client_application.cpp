/*
 * Builds the widget application, names it, sets Roboto as its font, and seeds the start-up state
 * with the arguments after the program path.
 */
#include "host/linux/client_application.h"

#include <QFont>

namespace kovira {

ClientApplication::ClientApplication(int& argc, char** argv, const QString& name)
    : app_(argc, argv) {
    QGuiApplication::setApplicationName(name);
    QGuiApplication::setFont(QFont(QStringLiteral("Roboto")));
    state_.entryArguments = app_.arguments().mid(1);
    state_.args = state_.entryArguments;
}

}  // namespace kovira
