#pragma once

#include <QTimer>
#include <QWidget>

// A stand-alone up-down spinner holding one decimal digit, 0 to 9, without
// wrapping. The upper arrow steps up, the lower arrow down; holding an arrow
// repeats steps of 1. `clicked` is emitted once after every step that changed
// the position (with its direction), never for a step against either end and
// never when the program sets the position. Takes no keyboard focus.
//
// A held arrow stops repeating as soon as the spinner loses its button, that
// is when a modal window (such as an error report) blocks its window: the
// release of the button then goes to that window, never to the spinner.
class DigitSpinner : public QWidget {
    Q_OBJECT
public:
    static constexpr int Minimum = 0;
    static constexpr int Maximum = 9;

    explicit DigitSpinner(QWidget* parent);

    int position() const { return position_; }
    // Shows the new digit; emits nothing. Values outside 0..9 are clamped.
    void setPosition(int position);
    // One step as a click on an arrow makes it, for the keyboard: nothing
    // against either end, `clicked` after a change. No arrow looks pressed.
    void step(bool up);

signals:
    void clicked(bool up);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Arrow { None, Up, Down };
    Arrow ArrowAt(const QPoint& pos) const;
    QRect ArrowRect(Arrow arrow) const;
    void Press(Arrow arrow);
    void Release();
    void Step();
    void Repeat();

    int position_ = 0;
    Arrow held_ = Arrow::None;
    QTimer repeat_;
};
