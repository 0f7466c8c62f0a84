#include "files/run_temporaries.h"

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
volatile sig_atomic_t outputsWritten = 0;

// The signals whose default action ends the program, and how the run says
// it was ended. SIGPIPE and SIGXFSZ are ignored instead: the write that
// meets them fails, and the run reports that.
struct Ending {
    int signal;
    const char* words;
};
constexpr Ending Endings[] = {
    {SIGINT, "interrupted"},       {SIGTERM, "terminated"},       {SIGHUP, "hung up"},
    {SIGQUIT, "quit"},             {SIGUSR1, "ended by SIGUSR1"}, {SIGUSR2, "ended by SIGUSR2"},
    {SIGALRM, "ended by SIGALRM"}, {SIGVTALRM, "ended by SIGVTALRM"}, {SIGPROF, "ended by SIGPROF"},
    {SIGXCPU, "out of CPU time"},  {SIGPWR, "ended by SIGPWR"},
};

sigset_t interrupts()
{
    sigset_t set;
    sigemptyset(&set);
    for (const Ending& ending : Endings)
        sigaddset(&set, ending.signal);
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
    say("orbelin-chart: ");
    for (const Ending& ending : Endings)
        if (ending.signal == signal)
            say(ending.words);
    // The renames run whole while signals wait: the outputs are either all
    // in place or all as they were.
    say(outputsWritten ? " after every output was written\n" : "; no file was replaced\n");
    ::_exit(128 + signal);
}

} // namespace

void RemoveTemporariesWhenInterrupted()
{
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    // Further interrupts wait while the handler removes the files.
    action.sa_mask = interrupts();
    for (const Ending& ending : Endings)
        ::sigaction(ending.signal, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

void MarkOutputsWritten()
{
    outputsWritten = 1;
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
