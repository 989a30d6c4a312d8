#include "console.h"

#include <windows.h>
// (first: the other system headers build on it)
#include <io.h>

#include <cstdio>
#include <iostream>

#include "engine_api.h"

namespace kovira::win32 {
namespace {

// When the stream cannot be reopened on the console, it shares standard
// output's descriptor instead.
void reopen(FILE* stream) {
    if (!freopen("CONOUT$", "w", stream)) _dup2(_fileno(stdout), _fileno(stream));
}

}  // namespace

void attachConsole() {
    if (AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (!IsDebuggerPresent() || !AllocConsole()) return;
    reopen(stdout);
    reopen(stderr);
    std::ios::sync_with_stdio();
    engine::resynchronizeOutputStreams();
}

}  // namespace kovira::win32
