// The Linux host: the process entry (multiprocessing children, the uninstall
// clean-up, single instance), then one maximized window with the application.

#include <QCoreApplication>
#include <QQuickWindow>
#include <memory>
#include <string>
#include <vector>

#include "host/core/process_entry.h"
#include "host/core/uninstall_cleanup.h"
#include "host/linux/client_application.h"
#include "host/linux/close_watch.h"
#include "host/linux/instance_channel.h"
#include "host/linux/linux_cleanup_platform.h"
#include "host/linux/linux_entry_platform.h"
#include "host/linux/main_window_host.h"
#include "pyhost/mp_entries.h"

namespace {

int runMainWindow(int& argc, char** argv, const QString& instanceDirectory) {
    kovira::ClientApplication app(argc, argv, QStringLiteral("Kovira"));
    kovira::MainWindowHost host(app.state(), zuna::StartupPaths::standard());
    QQuickWindow& window = host.window();
    // A second launch raises this window instead of opening another.
    kovira::InstanceActivationServer activation(instanceDirectory, [&window] {
        window.showNormal();
        window.raise();
        window.requestActivate();
    });
    activation.listen();
    // Closing the main window ends the process, order windows included.
    kovira::CloseWatch quitOnClose(window, [] { QCoreApplication::quit(); });

    host.start();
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
    kovira::LinuxEntryPlatform platform(
        args, [](const std::vector<std::string>&) { return std::nullopt; });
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
