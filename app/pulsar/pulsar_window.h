#pragma once

#include "app/pulsar/par_opening.h"
#include "app/pulsar/pulsar_document.h"
#include "render/pulsar_chart.h"

#include <QMainWindow>

class LegendChecks;
class ParameterTableModel;
class PulsarChartWidget;
class SymbolReadout;
class QAction;
class QCheckBox;
class SpanControl;
class QComboBox;
class QPushButton;
class QSplitter;
class QTableView;

// The window for any binary pulsar: its chart, zoomable, with a legend that
// shows and hides each locus; its parameters, editable; and the masses with
// the tests of general relativity they give. Every change of a value or of
// the view traces the chart anew for what is visible.
class PulsarWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit PulsarWindow(const PulsarDocument& document, QWidget* parent = nullptr);
    ~PulsarWindow() override;

    const PulsarDocument& Document() const { return document_; }
    // The masses of the values as they are now.
    const MassSolution& Solution() const { return solved_.solution; }
    // The chart last traced: after an edit, once the events waiting then
    // have been handled.
    const PulsarChart& Chart() const { return chart_; }
    const PulsarChartView& View() const { return view_; }
    QString ReadoutText() const;

    // The window's first size on a screen whose free area is available, and
    // the window laid out so: the side panel as wide as it needs, the chart
    // the rest, with room for its legend beside the plot from 1600 pixels on.
    static QSize DefaultSize(const QSize& available);
    void FitTo(const QSize& available);

    // The view's range; traced at once.
    void SetRange(const MassRange& range);
    void ShowDefaultRange();
    void ZoomToCrossing();
    // The pair whose loci give the masses; empty for the solver's choice.
    void SetMassesFrom(const std::optional<KeyPair>& pair);
    void Revert();
    // An example's values as the paper of that epoch (index into its
    // epochs, oldest first) gives them; the view keeps its range, so that
    // the bands are seen to narrow or widen.
    void ShowEpoch(std::size_t index);

    // Writes the chart as it shows, in the format the name's extension asks
    // for; reports and returns false when it cannot. A write-protected file
    // is replaced only with replaceReadOnly (the user was asked).
    bool ExportTo(const QString& path, bool replaceReadOnly = false);
    void CopyToClipboard();
    // Writes the report orbelin-chart --solve writes for these values and
    // choices: as text, or JSON for a name ending in ".json"; reports and
    // returns false when it cannot; replaceReadOnly as for ExportTo.
    bool SaveReport(const QString& path, bool replaceReadOnly = false);

signals:
    // What the window asks of whoever opens pulsar windows (MakePulsarWindow
    // answers both): a window for this pulsar, an example or one from the
    // catalogue; and a timing file chosen by the user, from File → Open, or
    // the pulsar catalogue's database to choose from.
    void pulsarRequested(const OpenedPulsar& opened);
    void parFileRequested();
    void catalogueDatabaseRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildMenus();
    QWidget* BuildChartColumn();
    QWidget* BuildSidePanel();
    void SetTabOrder();
    void KeepNamesWhole();
    void Retrace();
    void ShowReadout();
    void TraceNow();
    void ScheduleTrace();
    void RefreshPairs();
    void ChooseExportFile();
    void ChooseReportFile();
    QString ProposedPath(const QString& name) const;

    PulsarDocument document_;
    PulsarChartView view_;
    PulsarDiagram solved_; // the values as they are now, solved; nothing traced
    PulsarChart chart_;    // solved_ traced for the view
    WorkerThreads tracingThreads_; // kept for tracing at every step
    bool tracePending_ = false;
    std::vector<KeyPair> pairs_;
    QString lastSaveFolder_; // where the last export or report went; the home folder before one

    QSplitter* splitter_ = nullptr;
    PulsarChartWidget* chartWidget_ = nullptr;
    QComboBox* pairBox_ = nullptr;
    QAction* compareAsObserved_ = nullptr; // PBDOT without its Shklovskii and Galactic terms
    QAction* firstOrder_ = nullptr;        // the first-order relations in place of those beyond
    SymbolReadout* readout_ = nullptr;
    QPushButton* crossingButton_ = nullptr;
    QPushButton* homeButton_ = nullptr;
    LegendChecks* legend_ = nullptr;
    QCheckBox* bandsBox_ = nullptr;
    SpanControl* spanControl_ = nullptr;
    QComboBox* epochBox_ = nullptr;
    QTableView* table_ = nullptr;
    ParameterTableModel* model_ = nullptr;
    QPushButton* revertButton_ = nullptr;
};
