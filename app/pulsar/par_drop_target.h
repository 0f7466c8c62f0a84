#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QWidget;

// Lets a widget take timing files dropped from a file manager: it accepts
// drags that carry local files and hands their paths on. An event filter,
// so the classic window takes drops without a change to its classes' looks.
class ParDropTarget : public QObject {
    Q_OBJECT
public:
    using Opener = std::function<void(const QStringList& paths)>;
    // Installs itself on the widget, which it lets accept drops.
    ParDropTarget(QWidget* widget, Opener opener);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Opener opener_;
};
