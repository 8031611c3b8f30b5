#include "platform/app/CrashReport.h"

#include <execinfo.h>
#include <signal.h>
#include <string.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int kSignals[] = {SIGABRT, SIGSEGV, SIGBUS, SIGILL, SIGFPE};

void WriteText(const char* text) {
    ssize_t ignored = ::write(STDERR_FILENO, text, ::strlen(text));
    (void)ignored;
}

// Only async-signal-safe calls: write, backtrace (preloaded at install) and
// backtrace_symbols_fd, which writes without allocating.
void OnFatalSignal(int sig) {
    WriteText("fatal signal: ");
    WriteText(::strsignal(sig));
    WriteText("\n");
    void* frames[64];
    const int n = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, n, STDERR_FILENO);
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

}  // namespace

void InstallCrashReport() {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's own handlers report better; keep them.
    return;
#endif
    // The first backtrace loads the unwinder; doing it here keeps the handler from
    // allocating.
    void* warm[1];
    ::backtrace(warm, 1);
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (int sig : kSignals) ::sigaction(sig, &action, nullptr);
}

}  // namespace platform
