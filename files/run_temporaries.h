#pragma once

#include <csignal>
#include <string>

// The hidden files orbelin-chart and the window keep beside their outputs
// while they write them: new contents waiting to be renamed into place, and
// the old files kept until every output is in place. If the program is
// ended by a signal (SIGINT, SIGTERM, SIGHUP and every other whose default
// ends the program) they are removed first, so no hidden file is ever left
// behind.

// How a program ends on such a signal, once its hidden files are gone.
enum class InterruptEnding {
    // orbelin-chart: exits with 128 + the signal's number and a message that
    // says whether the outputs were all written or none was replaced.
    ExitWithMessage,
    // The window: ends by the signal itself, quietly, as it would have
    // without a handler.
    BySignal,
};

// Installs the handlers, and ignores SIGPIPE and SIGXFSZ so that a closed
// pipe or a file size limit surfaces as a write error (EPIPE, EFBIG) the
// program reports and cleans up after.
void RemoveTemporariesWhenInterrupted(InterruptEnding ending = InterruptEnding::ExitWithMessage);

// Ends the run as coreutils' tools end when their reader has gone (as
// `head -1` goes): quietly, by SIGPIPE (status 141 in the shell). Its hidden
// files go first.
[[noreturn]] void EndAsTheClosedPipeDoes();

// Standard output or error, closed by the shell (>&-), is held open on
// /dev/null without read or write access (O_PATH), so that no file the program opens gets its
// number and is taken for it; writing to it fails with EBADF, which the
// messages name as a closed stream. Called first thing.
void HoldClosedStandardStreams();

// Every output is in place: a signal from now on says so. Called while the
// interrupts wait.
void MarkOutputsWritten();

// Registers a file to be removed if the run is interrupted; false if the
// path is too long to keep or too many are registered.
bool RegisterTemporary(const std::string& path);

// The file no longer needs removing (it was renamed into place or removed).
void ForgetTemporary(const std::string& path);

// While one lives, the handled signals wait: a step that must not be
// cut in half (putting every output in place, or putting the old files back)
// runs whole, and the signal arrives after it.
class InterruptsDeferred {
public:
    InterruptsDeferred();
    ~InterruptsDeferred();
    InterruptsDeferred(const InterruptsDeferred&) = delete;
    InterruptsDeferred& operator=(const InterruptsDeferred&) = delete;

private:
    sigset_t saved_; // the mask before
};
