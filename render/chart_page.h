#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSizeF>
#include <QString>

#include <functional>

// One writer of chart files for every chart: a page of the given size in
// user units (screen pixels, 96 to the inch), its title and description, and
// the drawing that fills it. Each result is empty (or null) when it cannot
// be made.
struct ChartPage {
    QSizeF size;
    QString title;
    QString description;
    std::function<void(QPainter&)> paint; // in user units, anti-aliased
};

// SVG whose user units are the page's. Every text in it (title,
// description, the drawing's words) is escaped for XML, its control
// characters shown as "\x1b" and the like.
QByteArray PageSvg(const ChartPage& page);
// A one-page PDF exactly the page's size, its text in the embedded fonts,
// dated reproducibly.
QByteArray PagePdf(const ChartPage& page);
// The page rendered anti-aliased, scaled to the given width in pixels.
QImage PageImage(const ChartPage& page, int width);

// Text with & < > " ' as XML's entities, for text the SVG writer takes as it is.
QString XmlEscaped(const QString& text);
