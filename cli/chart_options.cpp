#include "cli/chart_options.h"

#include "cli/output_files.h"
#include "cli/raw_arguments.h"
#include "params/quantity_text.h"

#include <QCommandLineParser>

#include <vector>

namespace {

QString decimalText(QuantityId q, const Digits& digits)
{
    return QString::fromStdString(FormatDecimal(q, ComposeQuantity(q, digits), "."));
}

// "0 to 9.999 in steps of 0.001", from the quantity's digit grid.
QString rangeText(QuantityId q)
{
    return QStringLiteral("0 to %1 in steps of %2")
        .arg(decimalText(q, {9, 9, 9, 9}), decimalText(q, {0, 0, 0, 1}));
}

QString optionName(QuantityId q)
{
    return QString::fromLatin1(Facts(q).optionName);
}

} // namespace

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

    std::vector<QCommandLineOption> quantityOptions;
    for (const QuantityFacts& facts : Quantities) {
        const QString defaultText = decimalText(facts.id, facts.measuredDigits);
        quantityOptions.emplace_back(optionName(facts.id),
                                     QStringLiteral("%1, %2 (default %3).")
                                         .arg(QLatin1String(facts.description), rangeText(facts.id), defaultText),
                                     QStringLiteral("value"), defaultText);
        parser.addOption(quantityOptions.back());
    }
    const QCommandLineOption pointsOption(
        QStringLiteral("points"),
        QStringLiteral("Write the three curves as CSV (curve,index,m1,m2,x,y) to <file>; - for standard output."),
        QStringLiteral("file"));
    const QCommandLineOption imageOption(
        {QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral("Write the 600 x 600 chart with its frame, tick labels and axis titles as PNG to <file>; "
                       "- for standard output."),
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
    for (std::size_t i = 0; i < Quantities.size(); ++i) {
        const QuantityId q = Quantities[i].id;
        const QString text = parser.value(quantityOptions[i]);
        const std::optional<Digits> digits = ParseQuantityDigits(q, EncodeArgument(text));
        if (!digits)
            return error(QStringLiteral("--%1 must be a number from %2, not \"%3\"")
                             .arg(optionName(q), rangeText(q), text));
        DigitsOf(request.digits, q) = *digits;
    }
    request.pointsPath = EncodeArgument(parser.value(pointsOption));
    request.imagePath = EncodeArgument(parser.value(imageOption));
    request.plotOnly = parser.isSet(plotOnlyOption);
    for (const auto& [option, path] : {std::pair{&pointsOption, &request.pointsPath}, {&imageOption, &request.imagePath}})
        if (parser.isSet(*option) && path->empty())
            return error(QStringLiteral("--%1 needs a file name").arg(option->names().back()));
    if (request.plotOnly && request.imagePath.empty())
        return error(QStringLiteral("--plot-only needs -o <file>"));
    if (request.pointsPath.empty() && request.imagePath.empty())
        return error(QStringLiteral("nothing to write: give --points <file> and/or -o <file> (see --help)"));
    if (parser.isSet(pointsOption) && parser.isSet(imageOption) && SameOutput(request.pointsPath, request.imagePath))
        return error(QStringLiteral("--points and -o name the same file \"%1\"; give each its own")
                         .arg(parser.value(imageOption)));
    return {request, {}, 0};
}
