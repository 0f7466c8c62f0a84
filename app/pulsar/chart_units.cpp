#include "app/pulsar/chart_units.h"

#include "app/orbelin_application.h"
#include "render/pulsar_texts.h"

QString UnitText(const char* unit)
{
    const QLatin1String u(unit);
    if (u == QLatin1String("deg/yr"))
        return ChartText(ApplicationLanguage(), "°/a");
    if (u == QLatin1String("deg"))
        return QStringLiteral("°");
    if (u == QLatin1String("Msun"))
        return QStringLiteral("M☉");
    return u;
}
