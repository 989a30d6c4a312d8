#include "engine_window.h"

#include "order_channel.h"
#include "plugin_registrant.h"

namespace kovira::win32 {
namespace {

engine::ViewController* createController(const EngineProject& project, int width, int height) {
    std::vector<const char*> arguments;
    for (const auto& argument : project.arguments)
        arguments.push_back(argument.c_str());
    engine::EngineProperties properties;
    properties.assetsPath = project.assetsPath.c_str();
    properties.icuDataPath = project.icuDataPath.c_str();
    properties.applicationLibraryPath = project.applicationLibraryPath.c_str();
    properties.entrypoint = project.entrypoint.c_str();
    properties.argumentCount = int(arguments.size());
    properties.arguments = arguments.empty() ? nullptr : arguments.data();
    for (int i = 0; i < 3; ++i)
        properties.settings[i] = project.settings[i];
    engine::Engine* created = engine::createEngine(properties);
    if (!created) return nullptr;
    return engine::createViewController(width, height, created);
}

// Moves the view one pixel narrower and back, so the engine lays out and
// draws at the final size even when the size did not change.
void nudge(HWND view, const RECT& client, bool repaint) {
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    if (width <= 1 || height <= 0) return;
    MoveWindow(view, 0, 0, width - 1, height, FALSE);
    MoveWindow(view, 0, 0, width, height, repaint);
}

}  // namespace

EngineWindow::EngineWindow(EngineProject project, int64_t orderWindowId,
                           OrderWindowRegistry& registry)
    : Win32Window(registry.creatingOrderView()),
      project_(std::move(project)),
      orderWindowId_(orderWindowId),
      registry_(registry) {}

EngineWindow::~EngineWindow() {
    // Destroyed while the window still exists: go through the whole
    // shutdown here, while this object's OnDestroying can still run, so the
    // registry never keeps a handle of a window that is gone.
    if (Handle()) DestroyWindow(Handle());
    ReleaseController();
}

bool EngineWindow::OnCreated() {
    if (!Win32Window::OnCreated()) return false;
    const RECT client = ClientArea();
    controller_ =
        createController(project_, client.right - client.left, client.bottom - client.top);
    if (!controller_) return false;
    engine::Engine* engine = engine::controllerEngine(controller_);
    engine::View* view = engine::controllerView(controller_);
    if (!engine || !view) return false;

    registerPlugins(engine);
    link_ = std::make_shared<EngineLink>(EngineLink{engine::messenger(engine)});
    std::unique_ptr<OrderChannel> channel;
    if (orderWindowId_ != 0) {
        channel = std::make_unique<EngineOrderChannel>(link_, orderWindowId_, registry_);
    }
    registry_.registerWindow(orderWindowId_, reinterpret_cast<WindowHandle>(Handle()),
                             std::move(channel));

    HWND viewWindow = engine::viewWindow(view);
    AttachContent(viewWindow);
    nudge(viewWindow, ClientArea(), false);

    // Any value, even empty, keeps the main window from being shown again
    // by the first frame.
    hiddenOnStart_ = orderWindowId_ != 0 ||
                     GetEnvironmentVariableW(L"ZUNA_HIDE_WINDOW_ON_START", nullptr, 0) != 0;
    engine::setNextFrameCallback(engine, OnFirstFrame, this);
    engine::forceRedraw(controller_);
    return true;
}

void EngineWindow::OnFirstFrame(void* self) {
    auto* window = static_cast<EngineWindow*>(self);
    if (!window->hiddenOnStart_) window->Reveal();
}

void EngineWindow::OnDestroying() {
    registry_.unregisterWindow(orderWindowId_);
    ReleaseController();
}

void EngineWindow::ReleaseController() {
    link_.reset();  // replies still held now see the engine gone
    if (controller_) engine::destroyViewController(controller_);
    controller_ = nullptr;
}

LRESULT EngineWindow::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == kOrderCommandMessage && orderWindowId_ == 0 &&
        registry_.windowHandle(0) == reinterpret_cast<WindowHandle>(window)) {
        registry_.drain();
        return 0;
    }
    if (controller_) {
        if (auto result =
                engine::handleTopLevelMessage(controller_, window, message, wparam, lparam)) {
            return *result;
        }
    }
    if (message == WM_FONTCHANGE && controller_) {
        engine::reloadSystemFonts(engine::controllerEngine(controller_));
    }
    const LRESULT result = Win32Window::HandleMessage(window, message, wparam, lparam);
    // An order window's content follows every resize at once, never stale.
    if (orderWindowId_ != 0 && message == WM_SIZE && wparam != SIZE_MINIMIZED && controller_) {
        if (engine::View* view = engine::controllerView(controller_)) {
            nudge(engine::viewWindow(view), ClientArea(), true);
            engine::forceRedraw(controller_);
        }
    }
    return result;
}

}  // namespace kovira::win32
