#pragma once

#include <QFont>
#include <QString>

// The program's faces are free, metric-compatible stand-ins for the classic
// Windows faces, bundled so that every machine draws the same pixels.
inline const QString SansFamily = QStringLiteral("Liberation Sans");
inline const QString MonoFamily = QStringLiteral("Liberation Mono");
inline const QString SerifFamily = QStringLiteral("Liberation Serif");

// Painting needs a QGuiApplication but never a display: call before creating
// one to use Qt's offscreen platform, whatever QT_QPA_PLATFORM says, so a
// headless run cannot fail for want of a display or of a platform plugin.
void UseOffscreenPlatform();

// Registers the bundled fonts with the application's font database; needs a
// QGuiApplication. Safe to call more than once.
void LoadBundledFonts();

// Only the sans faces, all a chart sets its words in: registering a face
// costs the font configuration a reading of the whole file.
void LoadBundledSans();

// Starts reading the system's font configuration (some fifty files, a few
// milliseconds) on a thread of its own, for a run that will draw text after
// other work; the first registration of the bundled fonts waits for it.
void ReadFontConfigurationAhead();

// The bundled sans face at a size in pixels, unhinted, as every chart sets
// its words, so that a chart's text scales with it and looks the same at
// every size. Loads the bundled fonts first.
QFont ChartSans(qreal pixels, QFont::Weight weight = QFont::Normal);
