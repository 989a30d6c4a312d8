// The Linux host: the process entry (multiprocessing children, the uninstall
// clean-up, single instance), then one maximized window with the application.

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>
#include <string>
#include <vector>

#include "host/core/process_entry.h"
#include "host/core/uninstall_cleanup.h"
#include "host/linux/instance_channel.h"
#include "host/linux/linux_cleanup_platform.h"
#include "host/linux/linux_entry_platform.h"
#include "pyhost/mp_entries.h"
#include "services/qt_window_manager.h"
#include "startup/boot_host.h"
#include "startup/startup_state.h"

namespace {

int runMainWindow(int& argc, char** argv, const QString& instanceDirectory) {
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
    // The window-management plug-in: the window service and the session's
    // window state read and drive this window through it.
    state.windowManager = std::make_shared<zuna::QtWindowManager>(&window);
    // A second launch raises this window instead of opening another.
    kovira::InstanceActivationServer activation(instanceDirectory, [&window] {
        window.showNormal();
        window.raise();
        window.requestActivate();
    });
    activation.listen();

    zuna::BootHost root(state, zuna::StartupPaths::standard(), window.contentItem(), engine);
    root.start();
    window.showMaximized();
    return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
    // A multiprocessing child of the Python program runs the interpreter
    // only: no window, no display needed.
    if (pyhost_is_mp_invocation(argc, argv)) return pyhost_main(argc, argv);

    // The entry's sockets and D-Bus calls need an application, the window a
    // graphical one: the first makes way for the second.
    auto core = std::make_unique<QCoreApplication>(argc, argv);
    std::vector<std::string> args(argv, argv + argc);
    kovira::LinuxEntryPlatform platform(args, [](const std::vector<std::string>&) { return std::nullopt; });
    const QString instanceDirectory = platform.directory();
    kovira::EntryActions actions;
    actions.uninstallCleanup = [&] {
        kovira::LinuxCleanupPlatform cleanup(instanceDirectory, kovira::productFolder());
        return kovira::runUninstallCleanup(cleanup, kovira::productCleanupSettings());
    };
    actions.runMainWindow = [&] {
        core.reset();
        return runMainWindow(argc, argv, instanceDirectory);
    };
    return kovira::runProcessEntry(platform, actions);
}
