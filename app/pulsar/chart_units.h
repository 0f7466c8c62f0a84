#pragma once

#include <QString>

// A unit as the chart writes it, from the timing file's ("deg/yr", "Msun"):
// the degree sign, the year in the window's language, the Sun's sign (which
// the window's painters set, the face having none).
QString UnitText(const char* unit);
