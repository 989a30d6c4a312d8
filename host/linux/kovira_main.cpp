// The Linux host: one window with the application in it.

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "startup/boot_host.h"
#include "startup/startup_state.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Kovira"));
    QGuiApplication::setFont(QFont(QStringLiteral("Roboto")));

    zuna::StartupState state;
    state.entryArguments = app.arguments().mid(1);
    state.args = state.entryArguments;

    QQmlEngine engine;
    QQuickWindow window;
    window.setTitle(QStringLiteral("Kovira"));
    window.resize(1280, 800);

    zuna::BootHost root(state, zuna::StartupPaths::standard(), window.contentItem(), engine);
    root.start();
    window.show();
    return app.exec();
}
