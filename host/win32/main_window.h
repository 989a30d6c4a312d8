#pragma once

namespace kovira::win32 {

// The first instance: console, COM, the main window around the application
// and the message loop. Returns the exit code: 0, or 1 when the window
// cannot be created.
int runMainWindow();

}  // namespace kovira::win32
