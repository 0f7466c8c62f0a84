#pragma once

#include <csignal>
#include <string>

// The hidden files a run of orbelin-chart keeps beside its outputs while it
// writes them: new contents waiting to be renamed into place, and the old
// files kept until every output is in place. If the run is ended by a
// signal (SIGINT, SIGTERM, SIGHUP and every other whose default ends the
// program) they are removed before it exits with 128 + the signal's number
// and a message that says whether the outputs were all written or none was
// replaced, so no hidden file is ever left behind.

// Installs the handlers, and ignores SIGPIPE and SIGXFSZ so that a closed
// pipe or a file size limit surfaces as a write error (EPIPE, EFBIG) the run
// reports and cleans up after.
void RemoveTemporariesWhenInterrupted();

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
