/*
 * Registers one factory per built-in service name. Each factory builds its service for a control
 * when called. Window and FilePicker read the session's options, so they are written out in full.
 * The others go through make, whose factories ignore the session.
 */
#include "services/clipboard/clipboard_service.h"
#include "services/clipboard/qt_clipboard.h"
#include "services/files/file_picker_service.h"
#include "services/files/qt_file_dialogs.h"
#include "services/links/desktop_url_handler.h"
#include "services/links/url_launcher_service.h"
#include "services/paths/qt_well_known_folders.h"
#include "services/paths/storage_paths_service.h"
#include "services/preferences/shared_preferences_service.h"
#include "services/service_catalogue.h"
#include "services/window_service.h"
#include "zuna_backend.h"

namespace zuna {
namespace {

// A service whose constructor takes the control and the given facilities.
template <typename S, typename... Facilities>
ServiceFactory make(Facilities... facilities) {
    // The facilities are captured by value once, when make runs. So every service built by one
    // factory shares the same facility object, for example a single QtClipboard for all Clipboard
    // controls.
    return [=](const ControlPtr& control, ZunaBackend&) {
        return std::make_unique<S>(control, facilities...);
    };
}

}  // namespace

void addBuiltInServices(ServiceCatalogue& catalogue) {
    // The window manager is read from the session options each time a Window service is built.
    catalogue["Window"] = [](const ControlPtr& control, ZunaBackend& session) {
        return std::make_unique<WindowService>(control, session, session.options().windowManager);
    };
    catalogue["SharedPreferences"] = make<SharedPreferencesService>();
    catalogue["StoragePaths"] =
        make<StoragePathsService>(std::make_shared<const QtWellKnownFolders>());
    catalogue["Clipboard"] = make<ClipboardService>(std::make_shared<QtClipboard>());
    // Each FilePicker gets its own QtFileDialogs and the page URI current when the service is
    // built.
    catalogue["FilePicker"] = [](const ControlPtr& control, ZunaBackend& session) {
        return std::make_unique<FilePickerService>(control, std::make_shared<QtFileDialogs>(),
                                                   QUrl(session.options().pageUri));
    };
    catalogue["UrlLauncher"] = make<UrlLauncherService>(std::make_shared<DesktopUrlHandler>());
}

}  // namespace zuna
