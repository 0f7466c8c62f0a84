#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// A program run to its end, as a user or a script runs it.
struct ProcessRun {
    int exitCode = -1;
    QByteArray out, err;
};

// Waits for a started process; a crash or a hang fails the test.
inline ProcessRun Finish(QProcess& process)
{
    EXPECT_TRUE(process.waitForFinished(120000)) << process.program().toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << process.program().toStdString() << " crashed";
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Runs a program in the working directory (the test's own when empty) and
// environment (the test's own when empty). A program that cannot be started,
// such as a reader that is missing, fails the test (./dev installs them all).
inline ProcessRun RunProgram(const QString& program, const QStringList& arguments, const QString& workingDirectory = {},
                             const QProcessEnvironment& environment = {})
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        ADD_FAILURE() << program.toStdString() << " cannot be started; ./dev installs it";
        return {};
    }
    return Finish(process);
}

// The real orbelin-chart of this build.
inline ProcessRun RunChart(const QStringList& arguments, const QString& workingDirectory = {})
{
    return RunProgram(QStringLiteral(ORBELIN_CHART), arguments, workingDirectory);
}

// Runs a shell command line with orbelin-chart as $0, in folder.
inline ProcessRun RunShell(const QString& commandLine, const QString& folder)
{
    return RunProgram(QStringLiteral("/bin/sh"), {"-c", commandLine, QStringLiteral(ORBELIN_CHART)}, folder);
}
