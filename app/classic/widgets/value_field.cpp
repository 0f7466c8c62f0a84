#include "app/classic/widgets/value_field.h"

#include "app/classic_look.h"

#include <QKeyEvent>
#include <QPainter>

ValueField::ValueField(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    setTextMargins(2, 1, 1, 1);
    setFocusPolicy(Qt::StrongFocus);
}

void ValueField::SetText(const QString& text)
{
    if (text == this->text())
        return;
    setText(text);
}

void ValueField::keyPressEvent(QKeyEvent* e)
{
    // With a modifier the keys keep their usual meaning (Shift+Up selects);
    // the keypad's arrows, with Num Lock off, count as arrows.
    if ((e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        switch (e->key()) {
        case Qt::Key_Up: emit stepRequested(LastDigit, true); return;
        case Qt::Key_Down: emit stepRequested(LastDigit, false); return;
        case Qt::Key_PageUp: emit stepRequested(FirstDigit, true); return;
        case Qt::Key_PageDown: emit stepRequested(FirstDigit, false); return;
        default: break;
        }
    }
    QLineEdit::keyPressEvent(e);
}

void ValueField::paintEvent(QPaintEvent* e)
{
    QLineEdit::paintEvent(e);
    QPainter p(this);
    p.setPen(ClassicLook::WindowFrame);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
