#pragma once

#include <memory>

#include "engine_api.h"

namespace kovira::win32 {

// The messenger of a live engine. Its window drops it just before the
// engine goes, so that replies and channels held longer (until the order
// window's clean-up) see the engine gone instead of touching freed memory.
struct EngineLink {
    engine::Messenger* messenger = nullptr;
};

using EngineLinkRef = std::weak_ptr<EngineLink>;

}  // namespace kovira::win32
