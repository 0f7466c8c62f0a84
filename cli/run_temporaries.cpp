#include "cli/run_temporaries.h"

#include <array>
#include <csignal>
#include <cstring>

#include <climits>
#include <unistd.h>

namespace {

// A run has at most three outputs, each with a new and an old file.
constexpr std::size_t Capacity = 8;

// Written only while the interrupts wait, read by the handler: the handler
// never sees a half-written entry.
struct Slot {
    char path[PATH_MAX];
    volatile sig_atomic_t used;
};
std::array<Slot, Capacity> registered{};

sigset_t interrupts()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&set, signal);
    return set;
}

void say(const char* text)
{
    // Only async-signal-safe calls in here.
    const ssize_t ignored = ::write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

extern "C" void onInterrupt(int signal)
{
    for (Slot& slot : registered)
        if (slot.used)
            ::unlink(slot.path);
    say(signal == SIGINT    ? "orbelin-chart: interrupted\n"
        : signal == SIGTERM ? "orbelin-chart: terminated\n"
                            : "orbelin-chart: hung up\n");
    ::_exit(128 + signal);
}

} // namespace

void RemoveTemporariesWhenInterrupted()
{
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    // Further interrupts wait while the handler removes the files.
    action.sa_mask = interrupts();
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        ::sigaction(signal, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

bool RegisterTemporary(const std::string& path)
{
    if (path.size() >= PATH_MAX)
        return false;
    const InterruptsDeferred wait;
    for (Slot& slot : registered) {
        if (!slot.used) {
            std::memcpy(slot.path, path.c_str(), path.size() + 1);
            slot.used = 1;
            return true;
        }
    }
    return false;
}

void ForgetTemporary(const std::string& path)
{
    const InterruptsDeferred wait;
    for (Slot& slot : registered)
        if (slot.used && path == slot.path)
            slot.used = 0;
}

InterruptsDeferred::InterruptsDeferred()
{
    const sigset_t set = interrupts();
    ::sigprocmask(SIG_BLOCK, &set, &saved_);
}

InterruptsDeferred::~InterruptsDeferred()
{
    ::sigprocmask(SIG_SETMASK, &saved_, nullptr);
}
