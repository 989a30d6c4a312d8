/*
 * Converts between the system's UTF-16 and the UTF-8 used elsewhere, each time asking the system
 * for the needed length first and then converting into a buffer of that size; it also splits the
 * command line.
 */
#include "wide_text.h"

#include <windows.h>
// (first: the other system headers build on it)
#include <shellapi.h>

namespace kovira::win32 {

std::optional<std::string> toUtf8(std::wstring_view text) {
    // A zero-length input would make the conversion report 0, which the check below reads as
    // failure.
    if (text.empty()) return std::string();
    const int length = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(),
                                           int(text.size()), nullptr, 0, nullptr, nullptr);
    if (length <= 0) return std::nullopt;
    std::string out(size_t(length), '\0');
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), int(text.size()), out.data(),
                        length, nullptr, nullptr);
    return out;
}

std::wstring toWide(std::string_view text) {
    if (text.empty()) return std::wstring();
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring out(size_t(length > 0 ? length : 0), L'\0');
    if (length > 0) {
        MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), out.data(), length);
    }
    return out;
}

std::optional<std::vector<std::wstring>> commandLineArguments() {
    int count = 0;
    LPWSTR* vector = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!vector) return std::nullopt;
    // The strings are copied out so the system's array can be freed right away.
    std::vector<std::wstring> args(vector, vector + count);
    LocalFree(vector);
    return args;
}

}  // namespace kovira::win32
