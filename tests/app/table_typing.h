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

// Types text into a cell as a user does: select it, type, press Enter.
inline void TypeInto(QTableView* table, const QModelIndex& cell, const QString& text)
{
    table->setFocus();
    table->setCurrentIndex(cell);
    QTest::keyClicks(table, text.left(1));
    auto* editor = table->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTest::keyClicks(editor, text.mid(1));
    const QPointer<QLineEdit> open(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits and closes the editor from its event loop.
    QTRY_VERIFY(!open || !open->isVisible());
}
