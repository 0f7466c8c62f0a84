#include "app/pulsar/span_control.h"

#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// A century shows what a lecture asks (a test that is none yet becomes
// one, the bands narrow); a file of more than half of one may go to twice
// its own.
constexpr int LongestYears = 100;

} // namespace

SpanControl::SpanControl(QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    words_ = new QLabel(this);
    words_->setObjectName(QStringLiteral("spanWords"));
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName(QStringLiteral("span"));
    //: The years of timing the uncertainties are shown for.
    slider_->setAccessibleName(tr("Zeitspanne der Messungen"));
    slider_->setPageStep(5);
    words_->setBuddy(slider_);
    column->addWidget(words_);
    column->addWidget(slider_);
    connect(slider_, &QSlider::valueChanged, this, [this] {
        ShowWords();
        emit spanChanged(Span());
    });
    SetFileSpan(std::nullopt);
}

void SpanControl::SetFileSpan(std::optional<long double> fileYears)
{
    fileYears_ = fileYears && *fileYears > 0 && std::isfinite(*fileYears) ? fileYears : std::nullopt;
    setVisible(fileYears_.has_value());
    const QSignalBlocker quiet(slider_);
    if (fileYears_) {
        // Position 0 is the file's own span, each further one a whole year.
        firstYear_ = int(std::floor(*fileYears_)) + 1;
        const int lastYear = std::max(LongestYears, int(std::ceil(2 * *fileYears_)));
        slider_->setRange(0, lastYear - firstYear_ + 1);
    }
    slider_->setValue(0);
    ShowWords();
}

std::optional<long double> SpanControl::Span() const
{
    if (!fileYears_ || slider_->value() == 0)
        return std::nullopt;
    return firstYear_ + slider_->value() - 1;
}

void SpanControl::ShowWords()
{
    if (!fileYears_) {
        words_->clear();
        return;
    }
    const std::optional<long double> span = Span();
    const QLocale numbers = locale();
    if (!span)
        //: The uncertainties as the file has them, after its own years of timing.
        words_->setText(tr("Zeits&panne: %1 Jahre (die der Datei)")
                            .arg(numbers.toString(double(*fileYears_), 'f', 1)));
    else
        //: The uncertainties as that many years of timing would give them.
        words_->setText(tr("Zeits&panne: %1 Jahre (hochgerechnet von %2)")
                            .arg(numbers.toString(int(*span)), numbers.toString(double(*fileYears_), 'f', 1)));
}

void SpanControl::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        ShowWords();
    QWidget::changeEvent(event);
}
