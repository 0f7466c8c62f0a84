#pragma once

#include "app/pulsar/pulsar_document.h"
#include "catalogue/catalogue.h"
#include "params/catalogue_format.h"
#include "params/par_file.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <variant>

// Where the pulsar window's pulsars come from: timing files, and the
// catalogue built into the program. No widgets.

// The examples are the entries of the built-in catalogue; the three of the
// File menu come first.
using PulsarExample = CatalogueEntry;

std::span<const PulsarExample> PulsarExamples();

// The example's title in the window's language.
QString ExampleTitle(const PulsarExample& example);

using OpenedPulsar = std::variant<PulsarDocument, ParFileError>;

OpenedPulsar OpenParFile(const QString& path);
OpenedPulsar OpenExample(const PulsarExample& example);
// A pulsar of the catalogue's database, with its block's MASS_Q as the mass ratio.
OpenedPulsar OpenCataloguePulsar(const CatalogueDatabase& database, const CatalogueBlock& block);

// "FILE:LINE: reason", for the message that says why nothing opened.
QString ErrorText(const ParFileError& error);

// The timing files named on the command line (argv without the program's
// name). Options are skipped, with the value that Qt's own options take, so
// that they change nothing; after "--" every argument is a file.
QStringList ParFileArguments(const QStringList& arguments);

// Whether a dropped or chosen file looks like a timing file by its name.
bool LooksLikeParFile(const QString& path);
