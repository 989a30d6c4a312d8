#pragma once

// A small UI engine for the host's tests: a plain child window as the view,
// a first-frame callback after each forced redraw, a messenger whose
// channels deliver on the UI thread, and a scripted application whose
// "koviraOrderWindow" entry announces itself on "kovira/order-window".

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "host/win32/method_codec.h"

namespace kovira::test_engine {

// What one engine saw, for the tests to check.
struct EngineRecord {
    bool alive = true;
    std::wstring assetsPath;
    std::string entrypoint;
    std::vector<std::string> arguments;
    std::vector<std::string> plugins;  // registration order
    // Replies the application received, "success" or "<code>: <message>".
    std::vector<std::string> replies;
    int frames = 0;
    std::vector<int> viewWidths;  // every size the view was given
    HWND view = nullptr;
};

// The engines alive now, oldest first.
std::vector<const EngineRecord*> liveEngines();
// Every engine created so far, destroyed ones too.
std::vector<std::shared_ptr<const EngineRecord>> allEngines();
// Makes engine creation fail, as with a broken application bundle.
void setRefuseEngines(bool refuse);
// The engine whose view a top-level window holds, or null.
const EngineRecord* engineOf(HWND topLevel);

// Whether the order-window entry announces "ready" with port 6000 + id as
// soon as it starts (the default), or waits for the test.
void setAnnounceReady(bool announce);
inline constexpr int64_t kPortBase = 6000;

// The application's side of a channel: sends a call (or raw bytes) to the
// host; its reply lands in the engine's record.
void callFromApplication(const EngineRecord& engine, const char* channel,
                         const engine::MethodCall& call);
void sendFromApplication(const EngineRecord& engine, const char* channel,
                         std::vector<uint8_t> bytes);

}  // namespace kovira::test_engine
