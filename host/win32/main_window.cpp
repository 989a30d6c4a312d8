#include "main_window.h"

#include <objbase.h>

#include "console.h"
#include "engine_window.h"
#include "order_window_host.h"
#include "wide_text.h"
#include "win32_entry_platform.h"

namespace kovira::win32 {
namespace {

constexpr Win32Window::Point kMainOrigin{10, 10};
constexpr Win32Window::Size kMainSize{1280, 720};

// The process arguments after the program path, in UTF-8; one that cannot
// be converted becomes empty.
std::vector<std::string> entryArguments() {
    std::vector<std::string> arguments;
    if (auto wide = commandLineArguments()) {
        for (size_t i = 1; i < wide->size(); ++i) {
            arguments.push_back(toUtf8((*wide)[i]).value_or(std::string()));
        }
    }
    return arguments;
}

}  // namespace

int runMainWindow() {
    attachConsole();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    EngineProject project = EngineProject::fromDirectory(L"data");
    project.arguments = entryArguments();
    EngineWindow window(std::move(project), 0, processOrderWindows().registry());
    if (!window.OpenWindow(kWindowTitle, kMainOrigin, kMainSize)) {
        return 1;  // COM stays initialised: the process ends now
    }
    window.SetQuitOnDestroy(true);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    CoUninitialize();
    return 0;
}

}  // namespace kovira::win32
