#pragma once

#include "app/pulsar/pulsar_document.h"
#include "params/par_file.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <variant>

// Where the pulsar window's pulsars come from: timing files, and the
// examples built into the program. No widgets.

struct PulsarExample {
    const char* resource; // ":/examples/..."
    const char* title;    // German, for tr() in the context "PulsarExamples"
    // The Double Pulsar's mass ratio comes from timing its second pulsar,
    // which no timing file of the first holds.
    std::optional<Measurement> massRatio;
};

std::span<const PulsarExample> PulsarExamples();

// The example's title in the installed translation.
QString ExampleTitle(const PulsarExample& example);

using OpenedPulsar = std::variant<PulsarDocument, ParFileError>;

OpenedPulsar OpenParFile(const QString& path);
OpenedPulsar OpenExample(const PulsarExample& example);

// "FILE:LINE: reason", for the message that says why nothing opened.
QString ErrorText(const ParFileError& error);

// The timing files named on the command line (argv without the program's
// name). Options are skipped, with the value that Qt's own options take, so
// that they change nothing; after "--" every argument is a file.
QStringList ParFileArguments(const QStringList& arguments);

// Whether a dropped or chosen file looks like a timing file by its name.
bool LooksLikeParFile(const QString& path);
