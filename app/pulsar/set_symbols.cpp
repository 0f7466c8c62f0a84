#include "app/pulsar/set_symbols.h"

#include "physics/constraints.h"
#include "render/pulsar_texts.h"

#include <algorithm>
#include <utility>
#include <vector>

bool NeedsSetting(const RichLine& symbol)
{
    return std::any_of(symbol.begin(), symbol.end(), [](const TextRun& r) { return r.kind != TextRun::Plain; });
}

RichLine WithSymbolsSet(const QString& text)
{
    // The symbols in plain text, and as the chart sets them.
    std::vector<std::pair<QString, RichLine>> symbols;
    for (const Constraint& c : Constraints)
        if (NeedsSetting(SymbolOf(c.id)))
            symbols.emplace_back(QString::fromUtf8(c.symbol), SymbolOf(c.id));
    RichLine sun;
    symbols.emplace_back(QStringLiteral("M☉"), sun << QStringLiteral("M") << TextRun{TextRun::SunIndex, {}});

    RichLine line;
    QString rest = text;
    while (!rest.isEmpty()) {
        qsizetype first = rest.size();
        const std::pair<QString, RichLine>* found = nullptr;
        for (const auto& symbol : symbols) {
            const qsizetype at = rest.indexOf(symbol.first);
            if (at >= 0 && at < first) {
                first = at;
                found = &symbol;
            }
        }
        if (first > 0)
            line << rest.left(first);
        if (!found)
            break;
        line.insert(line.end(), found->second.begin(), found->second.end());
        rest = rest.mid(first + found->first.size());
    }
    return line;
}
