#pragma once

#include <QApplication>
#include <QTranslator>

// The application object. The window's handlers report their own exceptions;
// notify is the last resort for anything else that escapes the handling of
// an event: it is reported there and the event loop goes on with the next.
class OrbelinApplication : public QApplication {
public:
    OrbelinApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    QTranslator germanQtTexts_;
};
