#pragma once

#include <QLineEdit>

// A single-line value field with a flat one-pixel border. The program only
// writes it; what the user types there is allowed and never read.
//
// The keys that step a value elsewhere step the quantity's digits here, so
// the quantity can be set from the keyboard although its spinners take no
// focus: Up and Down ask for a step of the last digit, Page Up and Page Down
// of the first. The field only asks; its owner steps the spinner.
class ValueField : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int FirstDigit = 0;
    static constexpr int LastDigit = 3;

    explicit ValueField(QWidget* parent);
    // Writing the text the field already shows does nothing: no repaint, no
    // change signal, the cursor and selection stay.
    void SetText(const QString& text);

signals:
    // A step key was pressed: digit 0 is the leftmost, up raises it.
    void stepRequested(int digit, bool up);

protected:
    void keyPressEvent(QKeyEvent*) override;
    void paintEvent(QPaintEvent*) override;
};
