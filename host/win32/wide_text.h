#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kovira::win32 {

// UTF-16 to UTF-8; nothing when the text is not valid UTF-16 (a lone surrogate).
std::optional<std::string> toUtf8(std::wstring_view text);
// UTF-8 to UTF-16; invalid sequences become replacement characters.
std::wstring toWide(std::string_view text);

// The process command line split the system's way (CommandLineToArgvW),
// program path first; nothing when it cannot be split.
std::optional<std::vector<std::wstring>> commandLineArguments();

}  // namespace kovira::win32
