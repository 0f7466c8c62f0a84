#pragma once

#include "app/pulsar/pulsar_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>

// What saving through the window's dialog met: whether the file dialog
// opened, and the questions asked after it.
struct DialogAnswers {
    bool dialogOpened = false;
    QStringList questions;
};

// Saves the report through its dialog (Ctrl+S) as a user would: types the
// name and answers every question that follows with answer.
inline DialogAnswers SaveThroughTheDialog(PulsarWindow& window, const QString& name,
                                          QMessageBox::StandardButton answer)
{
    DialogAnswers met;
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && !met.dialogOpened) {
            met.dialogOpened = true;
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            edit->setText(name);
            QTest::keyClick(edit, Qt::Key_Return);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            met.questions << box->text();
            box->button(answer)->click();
        }
    });
    answering.start(20);
    for (QAction* action : window.findChildren<QAction*>())
        if (action->shortcut() == QKeySequence(QKeySequence::Save))
            action->trigger();
    return met;
}
