#include "cli/chart_options.h"

#include "cli/output_files.h"
#include "cli/raw_arguments.h"
#include "params/quantity_text.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <vector>

namespace {

const char* const Description =
    "Draws the mass-mass diagram of the binary pulsar PSR 1913+16 without a window,\n"
    "and reads the masses off it.\n"
    "Each quantity must lie on the grid of its four digits; the defaults are the\n"
    "measured values. Uncertainties take any non-negative decimal.\n"
    "Exit codes: 0 done, 1 a file could not be written, 2 invalid options,\n"
    "3 floating-point fault (orbital period or eccentricity 0), 4 --solve found no\n"
    "crossing of the advance line and the time-dilation curve.";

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

QString sigmaOptionName(QuantityId q)
{
    return optionName(q) + QStringLiteral("-sigma");
}

// Every option of the command line, in the order --help lists them.
struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Displays this help.")};
    std::vector<QCommandLineOption> quantities;
    std::vector<QCommandLineOption> sigmas;
    QCommandLineOption points{
        QStringLiteral("points"),
        QStringLiteral("Write the three curves as CSV (curve,index,m1,m2,x,y) to <file>; - for standard output."),
        QStringLiteral("file")};
    QCommandLineOption image{
        {QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral("Write the 600 x 600 chart with its frame, tick labels and axis titles to <file>; "
                       "- for standard output. A name ending in .svg or .pdf gives vector graphics for print, "
                       "any other the classic PNG bitmap."),
        QStringLiteral("file")};
    QCommandLineOption format{QStringLiteral("format"),
                              QStringLiteral("With -o: png, svg or pdf, whatever the file's name (needed for -)."),
                              QStringLiteral("format")};
    QCommandLineOption size{QStringLiteral("size"),
                            QStringLiteral("With a PNG: draw the vector chart anti-aliased at <pixels> x <pixels>, "
                                           "%1 to %2, for slides (600, or 555 with --plot-only, is the classic "
                                           "bitmap).")
                                .arg(MinImageSide)
                                .arg(MaxImageSide),
                            QStringLiteral("pixels")};
    QCommandLineOption language{QStringLiteral("language"),
                                QStringLiteral("With -o: de or en, the language of the axis titles (default de, "
                                               "the classic chart's)."),
                                QStringLiteral("language"), QStringLiteral("de")};
    QCommandLineOption version{QStringLiteral("version"), QStringLiteral("Displays the version.")};
    QCommandLineOption plotOnly{QStringLiteral("plot-only"),
                                QStringLiteral("With -o: write only the 555 x 555 plot area.")};
    QCommandLineOption bands{
        QStringLiteral("bands"),
        QStringLiteral("With -o: beneath each curve whose quantity has an uncertainty, tint the band between its "
                       "curves at the value minus and plus the uncertainty.")};
    QCommandLineOption solve{
        QStringLiteral("solve"),
        QStringLiteral("Print the masses where the advance line meets the time-dilation curve, the second "
                       "estimate from the decay curve, and the predicted and measured decay, with uncertainties.")};
    QCommandLineOption json{QStringLiteral("json"),
                            QStringLiteral("With --solve: print one JSON object with full-precision numbers.")};

    Options()
    {
        for (const QuantityFacts& facts : Quantities) {
            const QString defaultText = decimalText(facts.id, facts.measuredDigits);
            quantities.emplace_back(optionName(facts.id),
                                    QStringLiteral("%1, %2 (default %3).")
                                        .arg(QLatin1String(facts.description), rangeText(facts.id), defaultText),
                                    QStringLiteral("value"), defaultText);
        }
        for (const QuantityFacts& facts : Quantities)
            sigmas.emplace_back(sigmaOptionName(facts.id),
                                QStringLiteral("1-sigma uncertainty of --%1, in its units (default 0).")
                                    .arg(optionName(facts.id)),
                                QStringLiteral("sigma"), QStringLiteral("0"));
    }

    // The first option that takes a value and was given more than once, in
    // any of its spellings.
    const QCommandLineOption* repeatedIn(const QCommandLineParser& parser) const
    {
        for (const auto& group : {&quantities, &sigmas})
            for (const QCommandLineOption& option : *group)
                if (parser.values(option).size() > 1)
                    return &option;
        for (const QCommandLineOption* option : {&points, &image, &format, &size, &language})
            if (parser.values(*option).size() > 1)
                return option;
        return nullptr;
    }

    void addTo(QCommandLineParser& parser) const
    {
        parser.addOption(help);
        for (const auto& group : {&quantities, &sigmas})
            for (const QCommandLineOption& option : *group)
                parser.addOption(option);
        for (const QCommandLineOption* option :
             {&points, &image, &format, &size, &plotOnly, &language, &bands, &solve, &json, &version})
            parser.addOption(*option);
    }
};

// --format, or the format the file's name gives, and --size.
std::optional<QString> parseImageFormat(const QCommandLineParser& parser, const Options& options,
                                        ChartRequest& request)
{
    request.imageFormat = ImageFormatOfPath(request.imagePath);
    if (parser.isSet(options.format)) {
        const auto format = ImageFormatNamed(parser.value(options.format));
        if (!format)
            return QStringLiteral("--format must be png, svg or pdf, not \"%1\"").arg(parser.value(options.format));
        request.imageFormat = *format;
    }
    if (!parser.isSet(options.size))
        return std::nullopt;
    if (request.imageFormat != ImageFormat::Png)
        return QStringLiteral("--size is for PNG pictures; %1 scales to any size by itself")
            .arg(NameOf(request.imageFormat).toUpper());
    // Digits only, as strictly as the quantities: no sign, space, leading
    // zero or line break slips through.
    const QString text = parser.value(options.size);
    static const QRegularExpression WholeNumber(QStringLiteral("\\A[1-9][0-9]{0,8}\\z"));
    request.imageSide = WholeNumber.match(text).hasMatch() ? text.toInt() : 0;
    if (request.imageSide < MinImageSide || request.imageSide > MaxImageSide)
        return QStringLiteral("--size must be a whole number of pixels from %1 to %2, not \"%3\"")
            .arg(MinImageSide)
            .arg(MaxImageSide)
            .arg(text);
    return std::nullopt;
}

ParsedOptions invalid(const QString& text)
{
    return {std::nullopt, QStringLiteral("orbelin-chart: ") + text, ExitInvalidOptions};
}

} // namespace

ParsedOptions ParseChartOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(Description));
    // Our own help option: the one Qt adds also offers --help-all, which lists
    // the options of a GUI application this tool does not have.
    const Options options;
    options.addTo(parser);

    if (!parser.parse(arguments))
        return invalid(parser.errorText());
    if (parser.isSet(options.help)) {
        // Options are parsed before Qt starts, so the parser cannot know the
        // program's name itself.
        QString help = parser.helpText();
        help.replace(QLatin1String("<executable_name>"), QStringLiteral("orbelin-chart"));
        return {std::nullopt, help, ExitDone};
    }
    if (parser.isSet(options.version))
        return {std::nullopt,
                QStringLiteral("orbelin-chart " ORBELIN_VERSION "\n"
                               "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>"),
                ExitDone};
    if (!parser.positionalArguments().isEmpty())
        return invalid(QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().front()));
    // The parser would keep the last of a repeated option and drop the rest
    // unsaid: -o a.png -o b.png would write only b.png.
    if (const QCommandLineOption* repeated = options.repeatedIn(parser))
        return invalid(QStringLiteral("--%1 is given twice; give it once").arg(repeated->names().back()));

    ChartRequest request;
    for (std::size_t i = 0; i < Quantities.size(); ++i) {
        const QuantityId q = Quantities[i].id;
        const QString text = parser.value(options.quantities[i]);
        const std::optional<Digits> digits = ParseQuantityDigits(q, EncodeArgument(text));
        if (!digits)
            return invalid(QStringLiteral("--%1 must be a number from %2, not \"%3\"")
                               .arg(optionName(q), rangeText(q), text));
        DigitsOf(request.digits, q) = *digits;

        const QString sigmaText = parser.value(options.sigmas[i]);
        const std::optional<long double> sigma = ParseNonNegativeDecimal(EncodeArgument(sigmaText));
        if (!sigma)
            return invalid(QStringLiteral("--%1 must be a non-negative decimal such as 0.001, not \"%2\"")
                               .arg(sigmaOptionName(q), sigmaText));
        ValueOf(request.sigmas, q) = *sigma;
    }

    request.pointsPath = EncodeArgument(parser.value(options.points));
    request.imagePath = EncodeArgument(parser.value(options.image));
    request.plotOnly = parser.isSet(options.plotOnly);
    request.bands = parser.isSet(options.bands);
    request.solve = parser.isSet(options.solve);
    request.json = parser.isSet(options.json);
    for (const auto& [option, path] : {std::pair{&options.points, &request.pointsPath},
                                       {&options.image, &request.imagePath}})
        if (parser.isSet(*option) && path->empty())
            return invalid(QStringLiteral("--%1 needs a file name").arg(option->names().back()));
    const std::optional<Language> language = LanguageFromCode(parser.value(options.language));
    if (!language)
        return invalid(QStringLiteral("--language must be de or en, not \"%1\"").arg(parser.value(options.language)));
    request.language = *language;
    for (const QCommandLineOption* option : {&options.plotOnly, &options.format, &options.size, &options.language})
        if (parser.isSet(*option) && request.imagePath.empty())
            return invalid(QStringLiteral("--%1 needs -o <file>").arg(option->names().back()));
    if (const auto error = parseImageFormat(parser, options, request))
        return invalid(*error);
    if (request.bands && request.imagePath.empty())
        return invalid(QStringLiteral("--bands needs -o <file>"));
    if (request.json && !request.solve)
        return invalid(QStringLiteral("--json goes with --solve"));
    if (request.pointsPath.empty() && request.imagePath.empty() && !request.solve)
        return invalid(QStringLiteral("nothing to do: give --points <file>, -o <file> and/or --solve (see --help)"));

    // Each output needs a place of its own; --solve prints on standard output.
    struct Output {
        const char* what;
        std::string path;
    };
    std::vector<Output> outputs;
    if (!request.pointsPath.empty())
        outputs.push_back({"--points", request.pointsPath});
    if (!request.imagePath.empty())
        outputs.push_back({"-o", request.imagePath});
    if (request.solve)
        outputs.push_back({"--solve", "-"});
    for (std::size_t a = 0; a < outputs.size(); ++a)
        for (std::size_t b = a + 1; b < outputs.size(); ++b)
            if (SameOutput(outputs[a].path, outputs[b].path))
                return invalid(QStringLiteral("%1 and %2 name the same file \"%3\"; give each its own")
                                   .arg(QLatin1String(outputs[a].what), QLatin1String(outputs[b].what),
                                        DecodeArgument(outputs[b].path)));
    return {request, {}, ExitDone};
}
