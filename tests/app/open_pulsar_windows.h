#pragma once

#include "app/pulsar/pulsar_window.h"

#include <QApplication>
#include <QList>

// The pulsar windows on the screen, as the user sees them.
inline QList<PulsarWindow*> OpenPulsarWindows()
{
    QList<PulsarWindow*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<PulsarWindow*>(w); p && p->isVisible())
            windows << p;
    return windows;
}

// Closes them, and lets them go, so the next test starts with none.
inline void CloseAllPulsarWindows()
{
    for (PulsarWindow* w : OpenPulsarWindows())
        w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
