#include "app/pulsar/set_symbols.h"

#include "physics/constraints.h"
#include "render/pulsar_texts.h"

#include <algorithm>

bool NeedsSetting(const RichLine& symbol)
{
    return std::any_of(symbol.begin(), symbol.end(), [](const TextRun& r) { return r.kind != TextRun::Plain; });
}

RichLine WithSymbolsSet(const QString& text)
{
    RichLine line;
    QString rest = text;
    while (!rest.isEmpty()) {
        qsizetype first = rest.size();
        const Constraint* found = nullptr;
        for (const Constraint& c : Constraints) {
            if (!NeedsSetting(SymbolOf(c.id)))
                continue;
            const qsizetype at = rest.indexOf(QString::fromUtf8(c.symbol));
            if (at >= 0 && at < first) {
                first = at;
                found = &c;
            }
        }
        if (first > 0)
            line << rest.left(first);
        if (!found)
            break;
        line << SymbolOf(found->id);
        rest = rest.mid(first + QString::fromUtf8(found->symbol).size());
    }
    return line;
}
