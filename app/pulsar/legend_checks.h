#pragma once

#include "physics/constraints.h"

#include <QWidget>

#include <string>
#include <vector>

class QCheckBox;
class QVBoxLayout;

// The legend beside the chart: a checkbox per constraint the pulsar
// provides, in its colour, to show or hide its locus (or the region the mass
// function excludes). Each box's context menu opens the effect's help.
class LegendChecks : public QWidget {
    Q_OBJECT
public:
    explicit LegendChecks(QWidget* parent = nullptr);

    // One checkbox per effect, checked unless its key is hidden. Rebuilt
    // only when the effects change, so the focus stays where it is.
    void SetEffects(const std::vector<MeasuredConstraint>& effects, const std::vector<std::string>& hiddenKeys);
    std::vector<std::string> HiddenKeys() const;
    const std::vector<QCheckBox*>& Boxes() const { return boxes_; }
    // The help page's anchor of the effect whose box this is; empty for
    // anything else.
    QString HelpAnchorOf(const QWidget* widget) const;

signals:
    void hiddenKeysChanged(const std::vector<std::string>& hiddenKeys);
    void helpRequested(const QString& anchor);

private:
    QVBoxLayout* layout_;
    std::vector<std::string> keys_;
    std::vector<QCheckBox*> boxes_;
    std::vector<QString> anchors_;
};

// The effect's name as the chart's legend gives it, in the program's
// language; the excluded region's says that it is excluded.
QString EffectName(const Constraint& constraint);
