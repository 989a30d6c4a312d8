#pragma once

namespace kovira::win32 {

// Output of a GUI process reaches the console it was started from; under a
// debugger without one, a console of its own.
void attachConsole();

}  // namespace kovira::win32
