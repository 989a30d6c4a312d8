#pragma once

#include <optional>
#include <string>

namespace zuna {

// The text shown to the user for an error: the template (by default "The
// application encountered an error: {message}", two line breaks,
// "{details}") filled with the first line of text and the lines after it.
// Without details, "{details}" goes together with the line breaks before it.
std::string formatErrorMessage(const std::optional<std::string>& templ, const std::string& text);

}  // namespace zuna
