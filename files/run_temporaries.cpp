#include "files/run_temporaries.h"

#include <array>
#include <csignal>
#include <cstring>

#include <cerrno>
#include <climits>
#include <fcntl.h>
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
volatile sig_atomic_t endsBySignal = 0;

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

void removeRegistered()
{
    for (Slot& slot : registered)
        if (slot.used)
            ::unlink(slot.path);
}

// Ends the program by the signal's default action, as if never handled.
[[noreturn]] void endBy(int signal)
{
    ::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::raise(signal);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::_exit(128 + signal);
}

extern "C" void onInterrupt(int signal)
{
    removeRegistered();
    if (endsBySignal)
        endBy(signal);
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

void RemoveTemporariesWhenInterrupted(InterruptEnding ending)
{
    endsBySignal = ending == InterruptEnding::BySignal;
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    // Further interrupts wait while the handler removes the files.
    action.sa_mask = interrupts();
    for (const Ending& ending : Endings)
        ::sigaction(ending.signal, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

void EndAsTheClosedPipeDoes()
{
    const InterruptsDeferred wait;
    removeRegistered();
    endBy(SIGPIPE);
}

void HoldClosedStandardStreams()
{
    // Standard input is read only for --par -, first thing, and says itself
    // when it is closed.
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF)
            continue;
        // open() takes the lowest free number: a closed standard input's.
        const int held = ::open("/dev/null", O_PATH | O_CLOEXEC);
        if (held >= 0 && held != stream) {
            ::dup3(held, stream, O_CLOEXEC);
            ::close(held);
        }
    }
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
