#pragma once

#include <QPushButton>

// A standard push button that Enter and Return press when it has the focus,
// as Space does. No button of the window is a default or cancel button.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    PushButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent*) override;
};
