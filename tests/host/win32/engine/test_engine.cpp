/*
 * A fake UI engine that stands behind the engine API for the host's tests. createEngine stores the
 * engine's properties in an EngineRecord and returns an engine the caller owns;
 * createViewController moves that ownership into a controller with a popup window. That window's
 * procedure does all later work: it starts the scripted application, counts frames, fires the
 * one-shot frame callback, and delivers channel bytes to the handler registered with
 * setMessageCallback. Each delivery stays in pending until sendResponse writes a description of
 * the reply into the record. engines() lists the live engines, and history() keeps a shared
 * pointer to every record, so tests can still read a record after its engine is deleted.
 */
#include "test_engine.h"

#include <shellscalingapi.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "host/win32/engine_api.h"
#include "host/win32/plugin_api.h"
#include "host/win32/wide_text.h"

namespace kovira::engine {

// Has no contents: only its unique heap address matters, because it is the key of
// Messenger::pending.
struct ResponseHandle {};

struct PluginRegistrar {
    Engine* engine;
};

struct Messenger {
    Engine* engine;
    struct Handler {
        MessageCallback callback;
        void* userData;
    };
    // Keyed by channel name, so registering a channel again replaces its earlier handler.
    std::map<std::string, Handler> handlers;
    // Calls in flight from the application, by response handle.
    std::map<ResponseHandle*, std::unique_ptr<ResponseHandle>> pending;
};

struct View {
    HWND window = nullptr;
};

// Members are initialized in declaration order, so shared must come before record; record binds to
// the object shared already owns. messenger holds this engine as a back pointer.
struct Engine {
    std::shared_ptr<test_engine::EngineRecord> shared =
        std::make_shared<test_engine::EngineRecord>();
    test_engine::EngineRecord& record = *shared;
    Messenger messenger{this, {}, {}};
    std::map<std::string, PluginRegistrar> registrars;
    FrameCallback frameCallback = nullptr;
    void* frameUserData = nullptr;
};

// The view window is not destroyed here; destroyViewController does that before it deletes the
// controller.
struct ViewController {
    std::unique_ptr<Engine> engine;
    View view;
};

}  // namespace kovira::engine

namespace kovira::test_engine {
namespace {

using namespace kovira::engine;

// Private messages posted to the view window, so their work runs on the UI thread in the order the
// messages were posted.
constexpr UINT kStartApplication = WM_APP + 1;
constexpr UINT kDrawFrame = WM_APP + 2;
constexpr UINT kDeliver = WM_APP + 3;
constexpr const wchar_t* kViewClass = L"KoviraTestEngineView";

// The engines of this process: the test engine's own bookkeeping.
std::vector<Engine*>& engines() {
    // A function-local static, built on first use; it holds only live engines in creation order.
    static std::vector<Engine*> all;
    return all;
}

// Never pruned, so records of destroyed engines stay readable through allEngines.
std::vector<std::shared_ptr<const EngineRecord>>& history() {
    static std::vector<std::shared_ptr<const EngineRecord>> all;
    return all;
}

bool announceReady = true;
bool refuseEngines = false;

struct Delivery {
    std::string channel;
    std::vector<uint8_t> bytes;
};

// Turns a reply envelope into the text the tests compare, for example "success" or "<code>:
// <message>"; bytes that do not decode give "malformed reply".
std::string describe(const uint8_t* data, size_t size) {
    const auto result = decodeResult(data, size);
    if (!result) return "malformed reply";
    return result->success ? "success" : result->code + ": " + result->message;
}

Engine* engineOfView(HWND view) {
    for (Engine* engine : engines()) {
        if (engine->record.view == view) return engine;
    }
    return nullptr;
}

// A channel with no handler records "no handler". Otherwise the handle goes into pending before
// the callback runs, so a handler that answers synchronously still finds it.
void deliver(Engine& engine, const Delivery& delivery) {
    auto handler = engine.messenger.handlers.find(delivery.channel);
    if (handler == engine.messenger.handlers.end()) {
        engine.record.replies.push_back("no handler");
        return;
    }
    auto response = std::make_unique<ResponseHandle>();
    ResponseHandle* key = response.get();
    engine.messenger.pending[key] = std::move(response);
    handler->second.callback(delivery.bytes.data(), delivery.bytes.size(), key,
                             handler->second.userData);
}

void startApplication(Engine& engine) {
    if (engine.record.entrypoint != "koviraOrderWindow" || !announceReady) return;
    // The first argument is the order id, parsed with std::stoll, which throws on non-numeric
    // text; with no arguments the id is 0. For example, argument "3" announces "ready" with port
    // 6003.
    const int64_t id = engine.record.arguments.empty() ? 0 : std::stoll(engine.record.arguments[0]);
    callFromApplication(engine.record, "kovira/order-window",
                        MethodCall{"ready", int32_t(kPortBase + id)});
}

LRESULT CALLBACK viewProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    Engine* engine = engineOfView(window);
    switch (message) {
        case kStartApplication:
            if (engine) startApplication(*engine);
            return 0;
        case kDrawFrame:
            if (engine) {
                ++engine->record.frames;
                InvalidateRect(window, nullptr, FALSE);
                // The callback is cleared before it is called, so each registration fires on at
                // most one frame, and the callback may register a new one.
                if (auto callback = std::exchange(engine->frameCallback, nullptr)) {
                    callback(engine->frameUserData);
                }
            }
            return 0;
        case kDeliver: {
            // Takes over the Delivery that sendFromApplication allocated, so it is freed even when
            // no engine owns this window.
            std::unique_ptr<Delivery> delivery(reinterpret_cast<Delivery*>(lparam));
            if (engine) deliver(*engine, *delivery);
            return 0;
        }
        case WM_SIZE:
            // LOWORD of lparam is the new client width.
            if (engine) engine->record.viewWidths.push_back(LOWORD(lparam));
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, &paint);
            FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
            EndPaint(window, &paint);
            return 0;
        }
        default:
            return DefWindowProcW(window, message, wparam, lparam);
    }
}

// The static flag is set only when registration succeeds, so a failed registration is tried again
// on the next call.
void registerViewClass() {
    static bool registered = false;
    if (registered) return;
    WNDCLASSW viewClass{};
    viewClass.lpfnWndProc = viewProc;
    viewClass.hInstance = GetModuleHandleW(nullptr);
    viewClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    viewClass.lpszClassName = kViewClass;
    registered = RegisterClassW(&viewClass) != 0;
}

}  // namespace

// The pointers refer to live engines and become dangling once an engine is destroyed.
std::vector<const EngineRecord*> liveEngines() {
    std::vector<const EngineRecord*> records;
    for (Engine* engine : engines())
        records.push_back(&engine->record);
    return records;
}

// Returns the first live engine whose view is a child of topLevel.
const EngineRecord* engineOf(HWND topLevel) {
    for (Engine* engine : engines()) {
        if (engine->record.view && GetParent(engine->record.view) == topLevel)
            return &engine->record;
    }
    return nullptr;
}

void setAnnounceReady(bool announce) {
    announceReady = announce;
}
void setRefuseEngines(bool refuse) {
    refuseEngines = refuse;
}
std::vector<std::shared_ptr<const EngineRecord>> allEngines() {
    return history();
}

void sendFromApplication(const EngineRecord& record, const char* channel,
                         std::vector<uint8_t> bytes) {
    // Delivered through the UI thread's queue, as an engine does.
    auto* delivery = new Delivery{channel, std::move(bytes)};
    // Ownership of the heap Delivery passes through lParam to viewProc. If the post fails, for
    // example because the view is null or destroyed, the Delivery is freed here.
    if (!PostMessageW(record.view, kDeliver, 0, reinterpret_cast<LPARAM>(delivery)))
        delete delivery;
}

void callFromApplication(const EngineRecord& record, const char* channel, const MethodCall& call) {
    sendFromApplication(record, channel, encodeMethodCall(call));
}

}  // namespace kovira::test_engine

namespace kovira::engine {

using test_engine::engines;

// GetEnvironmentVariableW with a zero-sized buffer returns the required size including the
// terminator, which is nonzero for a variable set to an empty value. So the engine is refused when
// the variable merely exists, when setRefuseEngines is on, or when any of the three paths is null.
Engine* createEngine(const EngineProperties& properties) {
    // KOVIRA_TEST_ENGINE_REFUSE does the same for a whole Kovira.exe.
    if (test_engine::refuseEngines ||
        GetEnvironmentVariableW(L"KOVIRA_TEST_ENGINE_REFUSE", nullptr, 0) ||
        !properties.assetsPath || !properties.icuDataPath || !properties.applicationLibraryPath) {
        return nullptr;
    }
    auto* engine = new Engine;
    test_engine::history().push_back(engine->shared);
    engine->record.assetsPath = properties.assetsPath;
    // A null entrypoint is stored as an empty string, which never starts the scripted application.
    engine->record.entrypoint = properties.entrypoint ? properties.entrypoint : "";
    for (int i = 0; i < properties.argumentCount; ++i) {
        engine->record.arguments.push_back(properties.arguments[i]);
    }
    engines().push_back(engine);
    return engine;
}

Messenger* messenger(Engine* engine) {
    return &engine->messenger;
}

PluginRegistrar* pluginRegistrar(Engine* engine, const char* pluginName) {
    engine->record.plugins.push_back(pluginName);
    // emplace keeps an existing registrar, so a repeated name returns the first registrar, while
    // plugins lists the name twice.
    auto [it, _] = engine->registrars.emplace(pluginName, PluginRegistrar{engine});
    return &it->second;
}

ViewController* createViewController(int width, int height, Engine* engine) {
    // The engine is owned from the start, so it is deleted even when window creation fails; its
    // record lives on through history.
    std::unique_ptr<Engine> owned(engine);
    test_engine::registerViewClass();
    HWND window = CreateWindowExW(0, test_engine::kViewClass, L"", WS_POPUP, 0, 0, width, height,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!window) {
        std::erase(engines(), engine);
        engine->record.alive = false;
        return nullptr;
    }
    // The view's text shows the entry arguments to other processes, "|"-separated.
    std::string joined;
    for (const auto& argument : engine->record.arguments) {
        // For example, arguments {"3", "x"} give the window text "3|x".
        joined += (joined.empty() ? "" : "|") + argument;
    }
    SetWindowTextW(window, win32::toWide(joined).c_str());
    auto* controller = new ViewController{std::move(owned), View{window}};
    engine->record.view = window;
    // Posted rather than called, so the application starts on a later pump, after record.view is
    // set and the controller has been returned.
    PostMessageW(window, test_engine::kStartApplication, 0, 0);
    return controller;
}

Engine* controllerEngine(ViewController* controller) {
    return controller->engine.get();
}
View* controllerView(ViewController* controller) {
    return &controller->view;
}
HWND viewWindow(View* view) {
    return view->window;
}

void destroyViewController(ViewController* controller) {
    // The engine leaves the live list before DestroyWindow, so messages sent during destruction
    // find no engine.
    std::erase(engines(), controller->engine.get());
    controller->engine->record.alive = false;
    DestroyWindow(controller->view.window);
    delete controller;
}

void forceRedraw(ViewController* controller) {
    PostMessageW(controller->view.window, test_engine::kDrawFrame, 0, 0);
}

std::optional<LRESULT> handleTopLevelMessage(ViewController*, HWND, UINT, WPARAM, LPARAM) {
    return std::nullopt;
}

void setNextFrameCallback(Engine* engine, FrameCallback callback, void* userData) {
    engine->frameCallback = callback;
    engine->frameUserData = userData;
}

void reloadSystemFonts(Engine*) {}

UINT monitorDpi(HMONITOR monitor) {
    UINT x = 96, y = 96;
    // Falls back to 96 when the query fails; only the horizontal DPI is returned.
    if (FAILED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &x, &y))) return 96;
    return x;
}

void resynchronizeOutputStreams() {}

void setMessageCallback(Messenger* messenger, const char* channel, MessageCallback callback,
                        void* userData) {
    // A null callback removes the channel instead of storing a handler.
    if (callback) {
        messenger->handlers[channel] = {callback, userData};
    } else {
        messenger->handlers.erase(channel);
    }
}

void sendResponse(Messenger* messenger, ResponseHandle* response, const uint8_t* data,
                  size_t size) {
    auto pending = messenger->pending.find(response);
    // A handle answered twice is a fault of the host: the record shows it.
    if (pending == messenger->pending.end()) {
        // A handle that is not in pending was either answered already or never issued by deliver.
        messenger->engine->record.replies.push_back("answered twice");
        return;
    }
    // Erased before the reply is recorded, so a second answer on the same handle takes the branch
    // above.
    messenger->pending.erase(pending);
    messenger->engine->record.replies.push_back(test_engine::describe(data, size));
}

}  // namespace kovira::engine

// The desktop plug-ins have nothing to do here: the engine records the
// registrar each one asks for, in order.
namespace kovira::plugins {

void registerBatteryStatus(engine::PluginRegistrar*) {}
void registerConnectivity(engine::PluginRegistrar*) {}
void registerClipboard(engine::PluginRegistrar*) {}
void registerScreenBrightness(engine::PluginRegistrar*) {}
void registerScreenInformation(engine::PluginRegistrar*) {}
void registerPythonRunner(engine::PluginRegistrar*) {}
void registerShare(engine::PluginRegistrar*) {}
void registerUrlLauncher(engine::PluginRegistrar*) {}
void registerWindowManager(engine::PluginRegistrar*) {}

}  // namespace kovira::plugins
