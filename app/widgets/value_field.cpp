#include "app/widgets/value_field.h"

#include "app/classic_look.h"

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

void ValueField::paintEvent(QPaintEvent* e)
{
    QLineEdit::paintEvent(e);
    QPainter p(this);
    p.setPen(ClassicLook::WindowFrame);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
