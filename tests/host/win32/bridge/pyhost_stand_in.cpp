// The bridge library's two multiprocessing entries, standing in for the
// embedded Python runner (which is not built for Windows here): a command
// line whose second argument is "--multiprocessing-fork" is a child, and
// its "main" exits with the number that follows.

#include <cstdint>
#include <cstdlib>
#include <cwchar>

extern "C" {

__declspec(dllexport) int32_t pyhost_is_mp_invocation_w(int32_t argc, wchar_t** argv) {
    return argc >= 2 && std::wcscmp(argv[1], L"--multiprocessing-fork") == 0;
}

__declspec(dllexport) int32_t pyhost_main_w(int32_t argc, wchar_t** argv) {
    return argc >= 3 ? int32_t(std::wcstol(argv[2], nullptr, 10)) : 0;
}
}
