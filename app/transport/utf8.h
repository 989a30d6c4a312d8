#pragma once

#include <string>
#include <string_view>

namespace zuna {

// Text from the Python program must be UTF-8. A string that is not keeps
// every valid character and has each ill-formed sequence (the longest
// start of a character that cannot be completed, or a single stray byte)
// replaced by U+FFFD, as Unicode recommends: nothing valid is lost, and no
// raw bytes travel on as text.
bool isValidUtf8(std::string_view text);
std::string toValidUtf8(std::string_view text);

}  // namespace zuna
