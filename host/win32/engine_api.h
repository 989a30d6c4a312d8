#pragma once

// The embedding interface of the UI engine, as the host uses it. The engine
// library linked into the program implements these functions; the host
// relies only on what is said here.

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace kovira::engine {

struct Engine;
struct ViewController;
struct View;
struct Messenger;
struct PluginRegistrar;
struct ResponseHandle;

struct EngineProperties {
    const wchar_t* assetsPath = nullptr;
    const wchar_t* icuDataPath = nullptr;
    const wchar_t* applicationLibraryPath = nullptr;
    const char* entrypoint = nullptr;  // empty or null: the application's default entry
    int argumentCount = 0;
    const char** arguments = nullptr;  // UTF-8; null when there are none
    int settings[3] = {0, 0, 0};       // zero: the engine's defaults
};

// Null when the engine cannot be created.
Engine* createEngine(const EngineProperties& properties);
Messenger* messenger(Engine* engine);
PluginRegistrar* pluginRegistrar(Engine* engine, const char* pluginName);

// Takes over the engine (also when it fails, which returns null). Sizes are
// physical pixels.
ViewController* createViewController(int width, int height, Engine* engine);
Engine* controllerEngine(ViewController* controller);
View* controllerView(ViewController* controller);
HWND viewWindow(View* view);
// Releases controller, view and engine.
void destroyViewController(ViewController* controller);
void forceRedraw(ViewController* controller);
// A message of the top-level window around the view; a result when the
// engine handled it.
std::optional<LRESULT> handleTopLevelMessage(ViewController* controller, HWND window, UINT message,
                                             WPARAM wparam, LPARAM lparam);

// Runs once, on the UI thread, after the next frame is drawn.
using FrameCallback = void (*)(void* userData);
void setNextFrameCallback(Engine* engine, FrameCallback callback, void* userData);
void reloadSystemFonts(Engine* engine);

// Dots per inch of a monitor; 96 is 100 %.
UINT monitorDpi(HMONITOR monitor);
// The engine's output follows standard streams attached after it started.
void resynchronizeOutputStreams();

// Binary messages on named channels, delivered on the UI thread. The
// response handle must be answered at most once; the engine forgets
// unanswered handles when it is destroyed.
using MessageCallback = void (*)(const uint8_t* message, size_t size, ResponseHandle* response,
                                 void* userData);
// A null callback removes the channel's handler.
void setMessageCallback(Messenger* messenger, const char* channel, MessageCallback callback,
                        void* userData);
void sendResponse(Messenger* messenger, ResponseHandle* response, const uint8_t* data, size_t size);

}  // namespace kovira::engine
