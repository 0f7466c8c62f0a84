#include "app/pulsar/par_opening.h"

#include "cli/raw_arguments.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <array>

namespace {

const std::array<PulsarExample, 3> Examples{{
    {":/examples/B1913+16.par", QT_TRANSLATE_NOOP("PulsarExamples", "PSR B1913+16 (Hulse-Taylor-Pulsar)"), std::nullopt},
    {":/examples/J0737-3039A.par", QT_TRANSLATE_NOOP("PulsarExamples", "PSR J0737-3039A (Doppelpulsar)"),
     Measurement{1.0714L, 0.0011L}},
    {":/examples/B1534+12.par", QT_TRANSLATE_NOOP("PulsarExamples", "PSR B1534+12"), std::nullopt},
}};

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
    return Examples;
}

QString ExampleTitle(const PulsarExample& example)
{
    return QCoreApplication::translate("PulsarExamples", example.title);
}

OpenedPulsar OpenParFile(const QString& path)
{
    std::variant<ParFile, ParFileError> read = ReadNamedParFile(EncodeArgument(path));
    if (auto* error = std::get_if<ParFileError>(&read))
        return *error;
    return PulsarDocument::Of(std::get<ParFile>(read).system, path);
}

OpenedPulsar OpenExample(const PulsarExample& example)
{
    const QString resource = QString::fromLatin1(example.resource);
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return ParFileError{resource.toStdString(), 0, "the example is not built into the program"};
    const QByteArray text = file.readAll();
    std::variant<ParFile, ParFileError> read
        = ParseParText(std::string_view(text.constData(), std::size_t(text.size())), QFileInfo(resource).fileName().toStdString());
    if (auto* error = std::get_if<ParFileError>(&read))
        return *error;
    return PulsarDocument::Of(std::get<ParFile>(read).system, resource, example.massRatio);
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
