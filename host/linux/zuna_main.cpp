// The developer client: the Zuna client in a window, on the page a program
// serves. Unlike kovira it keeps no single instance, so any number of
// programs can each open one at once; it opens no order windows and does no
// uninstall clean-up, and without a page address it has nothing to show.

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "host/linux/client_application.h"
#include "host/linux/client_window.h"
#include "host/linux/close_watch.h"

namespace {

constexpr const char* kUsage =
    "usage: zuna PAGE_URL [PID_FILE [ASSETS_DIR]] [--debug]\n"
    "Opens the client on the page a program serves, e.g. tcp://127.0.0.1:8550.\n";

// Without one, start-up would take the packaged program's road, which is
// the product's and not a developer's. Read from the raw arguments, so that
// the usage needs no display.
bool namesPage(int argc, char** argv) {
    return std::any_of(argv + 1, argv + argc,
                       [](const char* a) { return std::strcmp(a, "--debug") != 0; });
}

}  // namespace

int main(int argc, char** argv) {
    if (!namesPage(argc, argv)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    kovira::ClientApplication app(argc, argv, QStringLiteral("Zuna"));
    kovira::ClientWindow client(QStringLiteral("Zuna"), app.state(),
                                zuna::StartupPaths::standard());
    kovira::CloseWatch quitOnClose(client.window(), [] { QCoreApplication::quit(); });
    client.start();
    return app.exec();
}
