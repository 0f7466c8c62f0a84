#pragma once

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTest>

// The cell in the given column of the parameter table's row that holds the
// parameter key ("Orbital period (PB)" for PB).
inline QModelIndex Cell(QTableView* table, const char* key, int column)
{
    const QAbstractItemModel* model = table->model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data().toString().endsWith(QStringLiteral("(%1)").arg(QLatin1String(key))))
            return model->index(row, column);
    qFatal("no row %s", key);
}

// Types text into a cell as a user does: select it, type, press Enter. What
// a keyboard has no key for (a true minus, ×, superscripts, as the table
// shows them) arrives as a paste would.
inline void TypeInto(QTableView* table, const QModelIndex& cell, const QString& text)
{
    const auto typeable = [](QChar c) { return c.unicode() < 128; };
    table->setFocus();
    table->setCurrentIndex(cell);
    if (typeable(text[0]))
        QTest::keyClicks(table, text.left(1));
    else
        QTest::keyClick(table, Qt::Key_F2);
    auto* editor = table->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    if (!typeable(text[0]))
        editor->selectAll();
    for (const QChar c : text.mid(typeable(text[0]) ? 1 : 0)) {
        if (typeable(c))
            QTest::keyClicks(editor, QString(c));
        else
            editor->insert(QString(c));
    }
    const QPointer<QLineEdit> open(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits and closes the editor from its event loop.
    QTRY_VERIFY(!open || !open->isVisible());
}
