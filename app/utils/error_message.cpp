/*
 * Builds the user-facing error text from a message that may span several lines. The text is split
 * at "\n", and a trailing "\r" is dropped from each line. The first line fills "{message}", the
 * remaining lines, joined with "\n", fill "{details}", and trailing whitespace is trimmed from the
 * result.
 */
#include "error_message.h"

#include <cctype>
#include <string_view>
#include <vector>

namespace zuna {
namespace {

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement that contains `from` is not
    // replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Removes every "{details}" with the line breaks right before it.
std::string removeDetails(std::string text) {
    constexpr std::string_view token = "{details}";
    // Each search starts from the beginning, as the erase shifts everything after it.
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token)) {
        size_t start = at;
        // Both "\n" and "\r\n" are stripped: "A\r\n\r\n{details}" becomes "A".
        while (start > 0 && text[start - 1] == '\n') {
            --start;
            if (start > 0 && text[start - 1] == '\r') --start;
        }
        text.erase(start, at + token.size() - start);
    }
    return text;
}

}  // namespace

std::string formatErrorMessage(const std::optional<std::string>& templ, const std::string& text) {
    // Empty text gives an empty result whatever the template.
    if (text.empty()) return "";
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? end : end - start);
        if (line.ends_with('\r')) line.pop_back();
        lines.push_back(std::move(line));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    const std::string& message = lines.front();
    std::string details;
    if (lines.size() >= 2) {
        for (size_t i = 1; i < lines.size(); ++i) {
            if (i > 1) details += '\n';
            details += lines[i];
        }
    }
    std::string result = templ ? *templ : "The application encountered an error: {message}\n\n{details}";
    result = replaceAll(std::move(result), "{message}", message);
    // "Boom\n" has one empty details line, so details is empty and "{details}" goes together with
    // its line breaks.
    result = details.empty() ? removeDetails(std::move(result))
                             : replaceAll(std::move(result), "{details}", details);
    while (!result.empty() && std::isspace(static_cast<unsigned char>(result.back()))) {
        result.pop_back();
    }
    return result;
}

}  // namespace zuna
