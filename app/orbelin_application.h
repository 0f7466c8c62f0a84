#pragma once

#include <QApplication>

// The application object. Every event goes through notify: an exception that
// escapes the handling of one event is reported there and the event loop
// goes on with the next, as the classic toolkits do.
class OrbelinApplication : public QApplication {
public:
    OrbelinApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
