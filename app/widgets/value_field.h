#pragma once

#include <QLineEdit>

// A single-line value field with a flat one-pixel border. The program only
// writes it; what the user types there is allowed and never read.
class ValueField : public QLineEdit {
    Q_OBJECT
public:
    explicit ValueField(QWidget* parent);
    // Writing the text the field already shows does nothing: no repaint, no
    // change signal, the cursor and selection stay.
    void SetText(const QString& text);

protected:
    void paintEvent(QPaintEvent*) override;
};
