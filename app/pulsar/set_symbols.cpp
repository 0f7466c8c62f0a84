#include "app/pulsar/set_symbols.h"

#include "physics/constraints.h"
#include "render/pulsar_texts.h"

#include <QRegularExpression>

#include <algorithm>

bool NeedsSetting(const RichLine& symbol)
{
    return std::any_of(symbol.begin(), symbol.end(), [](const TextRun& r) { return r.kind != TextRun::Plain; });
}

namespace {

// "⁻¹²" as the digits the chart raises: "−12".
QString ExponentDigits(const QString& superscript)
{
    static const QString Superscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString digits;
    for (const QChar c : superscript)
        digits += c == QChar(0x207B) ? QChar(0x2212) : QChar(char16_t(u'0' + Superscripts.indexOf(c)));
    return digits;
}

// The first symbol in text from position from: where it starts and the piece it is.
std::optional<std::pair<qsizetype, SymbolPiece>> FirstSymbol(const QString& text, qsizetype from)
{
    std::optional<std::pair<qsizetype, SymbolPiece>> first;
    const auto consider = [&](qsizetype at, SymbolPiece piece) {
        if (at >= 0 && (!first || at < first->first))
            first = std::pair(at, std::move(piece));
    };
    for (const Constraint& c : Constraints) {
        const RichLine symbol = SymbolOf(c.id);
        if (NeedsSetting(symbol))
            consider(text.indexOf(QString::fromUtf8(c.symbol), from),
                     {QString::fromUtf8(c.symbol), symbol, QStringLiteral("symbol:") + QLatin1String(c.key)});
    }
    RichLine sun;
    consider(text.indexOf(QStringLiteral("M☉"), from),
             {QStringLiteral("M☉"), sun << QStringLiteral("M") << TextRun{TextRun::SunIndex, {}}, QStringLiteral("sun")});
    static const QRegularExpression power(QStringLiteral("10([⁻]?[⁰¹²³⁴⁵⁶⁷⁸⁹]+)"));
    if (const QRegularExpressionMatch m = power.match(text, from); m.hasMatch()) {
        RichLine set;
        const QString exponent = ExponentDigits(m.captured(1));
        set << QStringLiteral("10") << TextRun{TextRun::Exponent, exponent};
        consider(m.capturedStart(), {m.captured(), set, QStringLiteral("power:") + exponent});
    }
    return first;
}

} // namespace

std::vector<SymbolPiece> SymbolPieces(const QString& text)
{
    std::vector<SymbolPiece> pieces;
    qsizetype at = 0;
    while (at < text.size()) {
        const auto symbol = FirstSymbol(text, at);
        const qsizetype end = symbol ? symbol->first : text.size();
        if (end > at)
            pieces.push_back({text.mid(at, end - at), {}, {}});
        if (!symbol)
            break;
        at = end + symbol->second.text.size();
        pieces.push_back(symbol->second);
    }
    return pieces;
}

RichLine WithSymbolsSet(const QString& text)
{
    RichLine line;
    for (const SymbolPiece& piece : SymbolPieces(text)) {
        if (piece.set.empty())
            line << piece.text;
        else
            line << piece.set;
    }
    return line;
}
