#pragma once

#include "app/pulsar/parameter_rows.h"
#include "app/pulsar/pulsar_document.h"

#include <QAbstractTableModel>
#include <QLocale>

// The pulsar's parameters as a table of name, value, uncertainty and unit.
// Values are shown rounded to their uncertainty, and edited at full
// precision in the locale's notation; an accepted edit changes the pulsar's values at once and says so.
class ParameterTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Name, Value, Sigma, Unit, ColumnCount };

    explicit ParameterTableModel(PulsarDocument& document, QObject* parent = nullptr);

    // After the values were replaced or reverted.
    void Reload();
    void SetLocale(const QLocale& locale);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Refuses text that is no number, a number outside the limits of
    // number_limits.h (an uncertainty below zero among them) and a value
    // outside its parameter's domain (parameter_domain.h: an eccentricity
    // outside 0 to 1, a period that is not positive...), and says why.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    void edited();
    // An edit refused: why, in the window's language, naming the parameter.
    void refused(const QString& message);

private:
    PulsarDocument& document_;
    std::vector<ParameterRow> rows_;
    QLocale locale_;
};
