// The classic window's ways to the pulsar window: Ctrl+O, the chart's
// context menu and dropped timing files. None of them shows anything until
// it is used, so the window looks as it always did.
#include "app/classic/form1.h"

#include "app/pulsar/par_opening.h"
#include "app/pulsar/pulsar_windows.h"
#include "app/classic/widgets/plot_surface.h"

#include <QAction>

void TForm1::BuildPulsarEntries()
{
    //: Opens the pulsar window, which shows any binary pulsar; it starts with this window's pulsar.
    auto* otherPulsar = new QAction(tr("Anderer Pulsar…"), this);
    otherPulsar->setObjectName(QStringLiteral("otherPulsar"));
    otherPulsar->setShortcut(QKeySequence::Open);
    otherPulsar->setShortcutContext(Qt::WindowShortcut);
    // PSR 1913+16 is the first example: the pulsar window opens on the
    // pulsar this window shows, with the other examples and files a click away.
    connect(otherPulsar, &QAction::triggered, this,
            [] { OpenPulsarWindow(OpenExample(PulsarExamples().front())); });
    addAction(otherPulsar);
    paintBox1_->setContextMenuPolicy(Qt::ActionsContextMenu);
    paintBox1_->addAction(otherPulsar);
    AcceptParFileDrops(viewport());
}
