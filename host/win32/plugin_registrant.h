#pragma once

#include "engine_api.h"

namespace kovira::win32 {

// Registers the nine desktop plug-ins on a new engine, in their fixed order.
void registerPlugins(engine::Engine* engine);

}  // namespace kovira::win32
