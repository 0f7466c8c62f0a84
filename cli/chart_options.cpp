#include "cli/chart_options.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <map>

QString QuantityOptionName(QuantityId q)
{
    switch (q) {
    case QuantityId::OrbitalPeriod: return QStringLiteral("period");
    case QuantityId::Eccentricity: return QStringLiteral("eccentricity");
    case QuantityId::PeriastronAdvance: return QStringLiteral("advance");
    case QuantityId::TimeDilation: return QStringLiteral("gamma");
    case QuantityId::PeriodDecay: return QStringLiteral("decay");
    }
    return {};
}

QString QuantityRangeText(QuantityId q)
{
    return q == QuantityId::Eccentricity ? QStringLiteral("0 to 0.9999 in steps of 0.0001")
                                         : QStringLiteral("0 to 9.999 in steps of 0.001");
}

std::optional<Digits> ParseQuantityDigits(QuantityId q, const QString& text)
{
    static const QRegularExpression decimal(QStringLiteral("^([0-9]*)(?:[.,]([0-9]*))?$"));
    const QRegularExpressionMatch match = decimal.match(text);
    if (!match.hasMatch() || text.isEmpty() || text == QLatin1String(".") || text == QLatin1String(","))
        return std::nullopt;

    // Leading zeros of the integer part and trailing zeros of the fraction
    // do not move a value off the grid.
    QString whole = match.captured(1);
    while (whole.size() > 1 && whole.front() == u'0')
        whole.remove(0, 1);
    QString fraction = match.captured(2);
    while (!fraction.isEmpty() && fraction.back() == u'0')
        fraction.chop(1);

    const bool eccentricity = q == QuantityId::Eccentricity;
    const int decimals = eccentricity ? 4 : 3;
    if (whole.size() > 1 || fraction.size() > decimals)
        return std::nullopt;
    const int units = whole.isEmpty() ? 0 : whole.front().digitValue();
    if (eccentricity && units != 0)
        return std::nullopt;

    fraction = fraction.leftJustified(decimals, u'0');
    Digits d{};
    int i = 0;
    if (!eccentricity)
        d[i++] = units;
    for (QChar c : fraction)
        d[i++] = c.digitValue();
    return d;
}

ParsedOptions ParseChartOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Draws the mass-mass diagram of the binary pulsar PSR 1913+16 without a window.\n"
        "Each quantity must lie on the grid of its four digits; the defaults are the\n"
        "measured values. Exit codes: 0 done, 1 a file could not be written,\n"
        "2 invalid options, 3 floating-point fault (orbital period or eccentricity 0)."));
    // Our own help option: the one Qt adds also offers --help-all, which lists
    // the options of a GUI application this tool does not have.
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Displays this help."));
    parser.addOption(helpOption);

    const std::map<QuantityId, const char*> descriptions = {
        {QuantityId::OrbitalPeriod, "Orbital period T in hours"},
        {QuantityId::Eccentricity, "Eccentricity e"},
        {QuantityId::PeriastronAdvance, "Periastron advance in degrees per year"},
        {QuantityId::TimeDilation, "Time-dilation parameter gamma in milliseconds"},
        {QuantityId::PeriodDecay, "Magnitude of the orbital period decay in 1e-12 s per s"},
    };
    std::map<QuantityId, QCommandLineOption> quantityOptions;
    for (QuantityId q : AllQuantities) {
        const Digits measured = MeasuredDigits(q);
        const QString measuredText = FormatQuantityText(q, ComposeQuantity(q, measured), ".").c_str();
        const QString defaultText = q == QuantityId::PeriodDecay ? measuredText.mid(1) : measuredText;
        QCommandLineOption option(QuantityOptionName(q),
                                  QStringLiteral("%1, %2 (default %3).")
                                      .arg(QLatin1String(descriptions.at(q)), QuantityRangeText(q), defaultText),
                                  QStringLiteral("value"), defaultText);
        parser.addOption(option);
        quantityOptions.emplace(q, option);
    }
    const QCommandLineOption pointsOption(
        QStringLiteral("points"),
        QStringLiteral("Write the three curves as CSV (curve,index,m1,m2,x,y) to <file>; - for standard output."),
        QStringLiteral("file"));
    const QCommandLineOption imageOption(
        {QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral("Write the 600 x 600 chart with its frame, tick labels and axis titles as PNG to <file>."),
        QStringLiteral("file"));
    const QCommandLineOption plotOnlyOption(
        QStringLiteral("plot-only"), QStringLiteral("With -o: write only the 555 x 555 plot area."));
    parser.addOption(pointsOption);
    parser.addOption(imageOption);
    parser.addOption(plotOnlyOption);

    const auto error = [](const QString& text) {
        return ParsedOptions{std::nullopt, QStringLiteral("orbelin-chart: ") + text, 2};
    };
    if (!parser.parse(arguments))
        return error(parser.errorText());
    if (parser.isSet(helpOption)) {
        // Options are parsed before Qt starts, so the parser cannot know the
        // program's name itself.
        QString help = parser.helpText();
        help.replace(QLatin1String("<executable_name>"), QStringLiteral("orbelin-chart"));
        return {std::nullopt, help, 0};
    }
    if (!parser.positionalArguments().isEmpty())
        return error(QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().front()));

    ChartRequest request;
    for (QuantityId q : AllQuantities) {
        const QString text = parser.value(quantityOptions.at(q));
        const std::optional<Digits> digits = ParseQuantityDigits(q, text);
        if (!digits)
            return error(QStringLiteral("--%1 must be a number from %2, not \"%3\"")
                             .arg(QuantityOptionName(q), QuantityRangeText(q), text));
        DigitsOf(request.digits, q) = *digits;
    }
    request.pointsPath = parser.value(pointsOption);
    request.imagePath = parser.value(imageOption);
    request.plotOnly = parser.isSet(plotOnlyOption);
    if (request.plotOnly && request.imagePath.isEmpty())
        return error(QStringLiteral("--plot-only needs -o <file>"));
    if (request.pointsPath.isEmpty() && request.imagePath.isEmpty())
        return error(QStringLiteral("nothing to write: give --points <file> and/or -o <file> (see --help)"));
    if (request.imagePath == QLatin1String("-"))
        return error(QStringLiteral("-o needs a file name; the PNG is not written to standard output"));
    return {request, {}, 0};
}
