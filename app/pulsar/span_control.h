#pragma once

#include <QWidget>

#include <optional>

class QLabel;
class QSlider;

// The timing span the pulsar window shows its pulsar for: a slider from the
// span of the file's own arrival times (START to FINISH) up to a century,
// and words that say whether the uncertainties are the file's or projected.
// Without a span in the file the control hides itself.
class SpanControl : public QWidget {
    Q_OBJECT

public:
    explicit SpanControl(QWidget* parent = nullptr);

    // The file's span in years, or nothing; back at the file's own span.
    void SetFileSpan(std::optional<long double> fileYears);
    // The span chosen, years; empty at the file's own.
    std::optional<long double> Span() const;
    QSlider* Slider() const { return slider_; }

signals:
    void spanChanged(std::optional<long double> years);

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowWords();

    std::optional<long double> fileYears_;
    int firstYear_ = 1; // the whole year the slider's second position stands for
    QSlider* slider_;
    QLabel* words_;
};
