#include "app/pulsar/par_opening.h"

#include "app/orbelin_application.h"
#include "reports/raw_arguments.h"

#include <QFile>

namespace {

// Qt's options that take a value (QGuiApplication and QApplication).
bool TakesValue(const QString& option)
{
    static const QStringList withValue{
        QStringLiteral("-platform"),      QStringLiteral("-platformpluginpath"), QStringLiteral("-platformtheme"),
        QStringLiteral("-plugin"),        QStringLiteral("-qwindowgeometry"),    QStringLiteral("-qwindowicon"),
        QStringLiteral("-qwindowtitle"),  QStringLiteral("-display"),            QStringLiteral("-geometry"),
        QStringLiteral("-style"),         QStringLiteral("-stylesheet"),         QStringLiteral("-session"),
        QStringLiteral("-title"),         QStringLiteral("-qmljsdebugger"),
    };
    QString bare = option;
    if (bare.startsWith(QLatin1String("--")))
        bare.remove(0, 1);
    return !bare.contains(QLatin1Char('=')) && withValue.contains(bare);
}

} // namespace

std::span<const PulsarExample> PulsarExamples()
{
    return Catalogue();
}

QString ExampleTitle(const PulsarExample& example)
{
    return example.title.In(ApplicationLanguage());
}

namespace {

// A MASS_Q the file states (a timing file's, or a block of the pulsar
// catalogue's) opens in the mass ratio's row, where it can be edited or
// cleared like one typed in; so the system keeps none of its own.
PulsarDocument DocumentOf(BinarySystem system, const QString& source)
{
    const std::optional<Measurement> massRatio = system.massRatio;
    system.massRatio.reset();
    return PulsarDocument::Of(system, source, massRatio);
}

} // namespace

OpenedPulsar OpenParFile(const QString& path)
{
    std::variant<ParFile, ParFileError> read = ReadNamedParFile(EncodeArgument(path));
    if (auto* error = std::get_if<ParFileError>(&read))
        return *error;
    const ParFile& file = std::get<ParFile>(read);
    PulsarDocument document = DocumentOf(file.system, path);
    document.fileNotes = file.notes;
    return document;
}

OpenedPulsar OpenExample(const PulsarExample& example)
{
    std::variant<ParFile, ParFileError> read = ReadCatalogueEntry(example);
    if (auto* error = std::get_if<ParFileError>(&read))
        return *error;
    std::optional<Measurement> massRatio;
    if (example.massRatio)
        massRatio = example.massRatio->measurement;
    const ParFile& file = std::get<ParFile>(read);
    PulsarDocument document = PulsarDocument::Of(file.system, example.resource, massRatio);
    document.fileNotes = file.notes;
    document.paper = example.source.toStdString();
    document.example = &example;
    return document;
}

OpenedPulsar OpenCataloguePulsar(const CatalogueDatabase& database, const CatalogueBlock& block)
{
    std::variant<ParFile, ParFileError> read = ReadCatalogueBlock(block, database.file, database.references);
    if (auto* error = std::get_if<ParFileError>(&read))
        return *error;
    const ParFile& file = std::get<ParFile>(read);
    const QString source = QStringLiteral("%1 (%2)").arg(QString::fromStdString(database.file),
                                                         QString::fromStdString(block.psrj));
    PulsarDocument document = DocumentOf(file.system, source);
    document.fileNotes = file.notes;
    // Where the reference list lies beside the database, the papers are named.
    document.paper = file.catalogue->papers;
    return document;
}

QString ErrorText(const ParFileError& error)
{
    return QString::fromStdString(Describe(error));
}

QStringList ParFileArguments(const QStringList& arguments)
{
    QStringList files;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (optionsEnded || !a.startsWith(QLatin1Char('-')) || a == QLatin1String("-")) {
            files << a;
        } else if (a == QLatin1String("--")) {
            optionsEnded = true;
        } else if (TakesValue(a)) {
            ++i;
        }
    }
    return files;
}

bool LooksLikeParFile(const QString& path)
{
    return path.endsWith(QLatin1String(".par"), Qt::CaseInsensitive);
}
