#include "catalogue/catalogue.h"

#include "params/quantity_text.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

const QString Folder = QStringLiteral(":/examples/");

BilingualText bilingual(const QJsonValue& value)
{
    const QJsonObject texts = value.toObject();
    return {texts[QLatin1String("de")].toString(), texts[QLatin1String("en")].toString()};
}

// Decimals are kept as text in the metadata, so that they reach the
// extended precision of the physics unrounded. A value without a positive
// sigma measures nothing.
std::optional<Measurement> measurement(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    const std::optional<long double> v = ParseDecimal(object[QLatin1String("value")].toString().toStdString());
    const std::optional<long double> s = ParseNonNegativeDecimal(object[QLatin1String("sigma")].toString().toStdString());
    if (!v || !s || !(*s > 0))
        return std::nullopt;
    return Measurement{*v, *s};
}

std::optional<OutsideMeasurement> outside(const QJsonValue& value)
{
    const std::optional<Measurement> m = measurement(value);
    if (!m)
        return std::nullopt;
    return OutsideMeasurement{*m, bilingual(value.toObject()[QLatin1String("origin")])};
}

PaperMasses paperMasses(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    return {measurement(object[QLatin1String("pulsar")]), measurement(object[QLatin1String("companion")]),
            measurement(object[QLatin1String("total")]), object[QLatin1String("checked")].toBool(),
            object[QLatin1String("remark")].toString()};
}

// "PSR J0737-3039A" and "j0737-3039a" both name J0737-3039A.
QString bareName(const QString& name)
{
    QString bare = name.trimmed().toUpper();
    if (bare.startsWith(QLatin1String("PSR")))
        bare = bare.mid(3).trimmed();
    return bare.replace(QChar(0x2212), QLatin1Char('-'));
}

// The entry's epochs: itself and each of the others, which name their own
// file, source, year and masses; oldest first. An epoch without a file, a
// source or a year is left out, and so are all when none is left besides
// the entry.
std::vector<CatalogueEntry> epochsOf(const CatalogueEntry& entry, const QJsonArray& others, const QString& resourceFolder)
{
    std::vector<CatalogueEntry> epochs{entry};
    for (const QJsonValue& value : others) {
        const QJsonObject object = value.toObject();
        CatalogueEntry epoch = entry;
        const QString file = object[QLatin1String("file")].toString();
        epoch.source = object[QLatin1String("source")].toString();
        epoch.year = object[QLatin1String("year")].toInt();
        if (file.isEmpty() || epoch.source.isEmpty() || epoch.year == 0)
            continue;
        epoch.resource = resourceFolder + file;
        epoch.inExamplesMenu = false;
        epoch.paperMasses = paperMasses(object[QLatin1String("paper_masses")]);
        epochs.push_back(std::move(epoch));
    }
    if (epochs.size() < 2 || entry.year == 0)
        return {};
    std::stable_sort(epochs.begin(), epochs.end(),
                     [](const CatalogueEntry& a, const CatalogueEntry& b) { return a.year < b.year; });
    return epochs;
}

} // namespace

const CatalogueEntry* EpochOf(const CatalogueEntry& entry, int year)
{
    for (const CatalogueEntry& epoch : entry.epochs)
        if (epoch.year == year)
            return &epoch;
    return nullptr;
}

std::vector<CatalogueEntry> ParseCatalogue(const QByteArray& json, const QString& resourceFolder)
{
    std::vector<CatalogueEntry> entries;
    for (const QJsonValue& value : QJsonDocument::fromJson(json).object()[QLatin1String("entries")].toArray()) {
        const QJsonObject object = value.toObject();
        CatalogueEntry entry;
        entry.name = object[QLatin1String("name")].toString();
        const QString file = object[QLatin1String("file")].toString();
        entry.source = object[QLatin1String("source")].toString();
        if (entry.name.isEmpty() || file.isEmpty() || entry.source.isEmpty())
            continue;
        entry.resource = resourceFolder + file;
        entry.inExamplesMenu = object[QLatin1String("menu")].toBool();
        entry.title = bilingual(object[QLatin1String("title")]);
        entry.line = bilingual(object[QLatin1String("line")]);
        entry.story = bilingual(object[QLatin1String("story")]);
        entry.massRatio = outside(object[QLatin1String("mass_ratio")]);
        entry.kind = bilingual(object[QLatin1String("kind")]);
        entry.paperMasses = paperMasses(object[QLatin1String("paper_masses")]);
        entry.year = object[QLatin1String("year")].toInt();
        entry.epochs = epochsOf(entry, object[QLatin1String("epochs")].toArray(), resourceFolder);
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::span<const CatalogueEntry> Catalogue()
{
    // The metadata is built into the program and never changes while it runs.
    static const std::vector<CatalogueEntry> entries = [] {
        QFile file(Folder + QStringLiteral("catalogue.json"));
        return file.open(QIODevice::ReadOnly) ? ParseCatalogue(file.readAll(), Folder) : std::vector<CatalogueEntry>{};
    }();
    return entries;
}

const CatalogueEntry* FindCatalogueEntry(const QString& name)
{
    const QString wanted = bareName(name);
    for (const CatalogueEntry& entry : Catalogue())
        if (bareName(entry.name) == wanted)
            return &entry;
    return nullptr;
}

std::variant<ParFile, ParFileError> ReadCatalogueEntry(const CatalogueEntry& entry)
{
    QFile file(entry.resource);
    if (!file.open(QIODevice::ReadOnly))
        return ParFileError{entry.resource.toStdString(), 0, "the example is not built into the program"};
    const QByteArray text = file.readAll();
    return ParseParText(std::string_view(text.constData(), std::size_t(text.size())),
                        entry.resource.mid(Folder.size()).toStdString());
}
