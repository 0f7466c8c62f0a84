#include "render/classic/frame_text.h"

#include "assets/fonts.h"
#include "assets/frame_title_metrics.h"
#include "assets/pictures.h"
#include "render/chart_geometry.h"
#include "render/classic/tick_glyphs.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainterPath>

#include <stdexcept>
#include <vector>

namespace {

// The bundled face, unhinted so that every format sets the same outlines.
QFont sans(int pixelSize, QFont::Weight weight)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw std::logic_error("setting the chart's text needs a QGuiApplication");
    LoadBundledSans();
    QFont font(SansFamily);
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(pixelSize);
    if (QFontInfo(font).family() != SansFamily)
        throw MissingPicture("the bundled font " + SansFamily.toStdString() + " is missing");
    return font;
}

QRectF inkOf(const QFont& font, const QString& text)
{
    QPainterPath outline;
    outline.addText(0, 0, font, text);
    return outline.boundingRect();
}

void paintTickLabels(QPainter& painter)
{
    const QFont digits = sans(frame_titles::LetterPixels, QFont::Bold);
    painter.setFont(digits);
    for (const TickLabelBox& label : TickLabelBoxes()) {
        const QString digit(QLatin1Char(label.digit));
        // The ink box's centre onto the centre of the frame picture's box;
        // a QRect's right edge is one pixel short of where its ink ends.
        const QPointF centre(label.ink.left() + label.ink.width() / 2.0, label.ink.top() + label.ink.height() / 2.0);
        painter.drawText(centre - inkOf(digits, digit).center(), digit);
    }
}

// The index of M: the German titles' letter S (for Sonne), or the
// astronomers' sign of the Sun, a ring with a dot in its centre, which the
// face lacks and which is drawn as a figure.
enum class SolarIndex { LetterS, SunSign };

struct AxisTitles {
    QString below;
    QString left;
    SolarIndex index;
    int leftLength; // the left title's ink length; 0 for the face's spacing
};

const AxisTitles& titlesIn(Language language)
{
    static const AxisTitles german{QStringLiteral("Pulsar-Masse "), QStringLiteral("Partner-Masse "),
                                   SolarIndex::LetterS, 0};
    static const AxisTitles english{QStringLiteral("Pulsar mass "), QStringLiteral("Companion mass "),
                                    SolarIndex::SunSign, frame_titles::EnglishLeftLength};
    return language == Language::English ? english : german;
}

// One title laid out along its baseline (y = 0) from x = 0: what it paints
// and the box its ink fills.
class TitleLine {
public:
    TitleLine(const QString& lead, SolarIndex index, qreal letterSpacing = 0)
    {
        QFont letters = sans(frame_titles::LetterPixels, QFont::Normal);
        QFont indexFont = sans(frame_titles::IndexPixels, QFont::Normal);
        letters.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
        indexFont.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
        addText(letters, lead + QStringLiteral("(M"), 0);
        if (index == SolarIndex::LetterS)
            addText(indexFont, QStringLiteral("S"), frame_titles::IndexDrop);
        else
            addSunSign(frame_titles::IndexHeight);
        addText(letters, QStringLiteral(")"), 0);
    }

    QRectF ink() const { return ink_; }

    void paint(QPainter& painter) const
    {
        for (const Run& run : runs_) {
            painter.setFont(run.font);
            painter.drawText(run.origin, run.text);
        }
        for (const Ring& ring : rings_) {
            painter.save();
            painter.setPen(QPen(Qt::black, ring.stroke));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(ring.centre, ring.radius, ring.radius);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::black);
            painter.drawEllipse(ring.centre, ring.dot, ring.dot);
            painter.restore();
        }
    }

private:
    struct Run {
        QFont font;
        QString text;
        QPointF origin;
    };
    struct Ring {
        QPointF centre;
        qreal radius;
        qreal stroke;
        qreal dot;
    };

    void addText(const QFont& font, const QString& text, qreal drop)
    {
        const QPointF origin(advance_, drop);
        runs_.push_back({font, text, origin});
        ink_ |= inkOf(font, text).translated(origin);
        advance_ += QFontMetricsF(font).horizontalAdvance(text);
    }

    // On the rows the letter S would fill, with a little room on each side.
    void addSunSign(qreal diameter)
    {
        constexpr qreal Side = frame_titles::SunSignSide;
        constexpr qreal Stroke = frame_titles::SunSignStroke;
        const QPointF centre(advance_ + Side + diameter / 2, frame_titles::IndexDrop - diameter / 2);
        rings_.push_back({centre, (diameter - Stroke) / 2, Stroke, 1.0});
        ink_ |= QRectF(centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter);
        advance_ += diameter + 2 * Side;
    }

    std::vector<Run> runs_;
    std::vector<Ring> rings_;
    QRectF ink_;
    qreal advance_ = 0;
};

// The title at the letter spacing that gives its ink the length, found by
// bisection (the ink grows with the spacing); the face's own with length 0.
TitleLine titleOfLength(const QString& lead, SolarIndex index, int length)
{
    if (length == 0)
        return TitleLine(lead, index);
    qreal low = -2, high = 2;
    for (int i = 0; i < 30; ++i) {
        const qreal middle = (low + high) / 2;
        (TitleLine(lead, index, middle).ink().width() < length ? low : high) = middle;
    }
    return TitleLine(lead, index, (low + high) / 2);
}

void paintAxisTitles(QPainter& painter, Language language)
{
    const AxisTitles& titles = titlesIn(language);
    const qreal middleX = chart::PlotLeft + chart::PlotSize / 2.0;
    const qreal middleY = chart::PlotTop + chart::PlotSize / 2.0;

    const TitleLine below(titles.below, titles.index);
    painter.save();
    painter.translate(middleX - below.ink().center().x(), frame_titles::BaselineBelow);
    below.paint(painter);
    painter.restore();

    // A quarter turn anticlockwise: the title reads from bottom to top, its
    // baseline on the right.
    const TitleLine left = titleOfLength(titles.left, titles.index, titles.leftLength);
    painter.save();
    painter.translate(frame_titles::BaselineLeft, middleY + left.ink().center().x());
    painter.rotate(-90);
    left.paint(painter);
    painter.restore();
}

} // namespace

void PaintFrameText(QPainter& painter, Language language)
{
    painter.save();
    painter.setPen(Qt::black);
    paintTickLabels(painter);
    paintAxisTitles(painter, language);
    painter.restore();
}
