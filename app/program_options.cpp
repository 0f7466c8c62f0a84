#include "app/program_options.h"

#include <QCoreApplication>

ProgramRequest ReadProgramRequest(const QStringList& arguments)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--"))
            break;
        if (a == QLatin1String("-h") || a == QLatin1String("--help"))
            return {ProgramRequest::Help, {}, {}};
        if (a == QLatin1String("--version"))
            return {ProgramRequest::Version, {}, {}};
        if (a == QLatin1String("--catalogue"))
            return {ProgramRequest::Catalogue, {}, {}};
        if (a == QLatin1String("--open"))
            return {ProgramRequest::ChooseFile, {}, {}};
        if (a.startsWith(QLatin1String("--example="))) 
            return {ProgramRequest::Example, a.mid(int(QStringLiteral("--example=").size())), {}};
        if (a == QLatin1String("--example")) {
            if (i + 1 < arguments.size())
                return {ProgramRequest::Example, arguments[i + 1], {}};
            return {ProgramRequest::Help, {}, QStringLiteral("--example needs the name of a catalogue entry")};
        }
    }
    return {};
}

QString HelpText()
{
    //: orbelin --help; keep the options as they are, translate their descriptions.
    return QCoreApplication::translate(
        "ProgramOptions",
        "Aufruf: orbelin [OPTION] [DATEI.par …]\n"
        "\n"
        "Orbelin zeichnet das Massendiagramm von Doppelpulsaren für den Unterricht.\n"
        "Ohne Dateien öffnet es das Diagramm von PSR 1913+16 mit seinen Ziffernrädern;\n"
        "jede Timing-Parameterdatei (.par) öffnet ein Pulsarfenster für ihren Pulsar:\n"
        "die Kurven aller gemessenen Effekte, die Massen und die Tests der Relativitätstheorie.\n"
        "\n"
        "  --catalogue       den Katalog berühmter Doppelpulsare öffnen\n"
        "  --example NAME    einen Pulsar des Katalogs öffnen (etwa J0737-3039A)\n"
        "  --open            eine Timing-Parameterdatei zum Öffnen wählen\n"
        "  -h, --help        diese Hilfe zeigen\n"
        "  --version         die Version zeigen\n"
        "\n"
        "Im klassischen Fenster öffnet Strg+O das Pulsarfenster.\n"
        "Ohne Fenster rechnet und zeichnet orbelin-chart dasselbe (man orbelin-chart).\n");
}

QString VersionText()
{
    return QStringLiteral("orbelin " ORBELIN_VERSION "\n");
}
