#include "app/pulsar/pulsar_window.h"

#include "app/error_report.h"
#include "app/orbelin_application.h"
#include "app/pulsar/catalogue_charts_dialog.h"
#include "app/pulsar/catalogue_dialog.h"
#include "app/pulsar/catalogue_table_dialog.h"
#include "app/pulsar/chart_export.h"
#include "app/pulsar/chart_zoom.h"
#include "app/pulsar/effects_help.h"
#include "app/pulsar/legend_checks.h"
#include "app/pulsar/parameter_table_model.h"
#include "app/pulsar/pulsar_chart_widget.h"
#include "app/pulsar/pulsar_readout.h"
#include "app/pulsar/readout_export.h"
#include "app/pulsar/save_paths.h"
#include "app/pulsar/span_control.h"
#include "app/pulsar/symbol_combo_box.h"
#include "app/pulsar/symbol_item_delegate.h"
#include "app/pulsar/symbol_readout.h"
#include "assets/fonts.h"
#include "assets/pictures.h"
#include "render/pulsar_range.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The side panel's width at most at first.
constexpr int SidePanelWidth = 440;

} // namespace

QSize PulsarWindow::DefaultSize(const QSize& available)
{
    // Nearly the whole screen: the chart's legend then stands beside the
    // plot on a screen 1600 wide; never larger than a 1920 x 1200 one's.
    const QSize most(1840, 1140), least(1000, 700);
    return QSize(std::clamp(available.width() * 95 / 100, std::min(least.width(), available.width()), most.width()),
                 std::clamp(available.height() * 95 / 100, std::min(least.height(), available.height()), most.height()));
}

void PulsarWindow::FitTo(const QSize& available)
{
    const QSize size = DefaultSize(available);
    resize(size);
    // On a small screen (or one scaled twice) the panel gives the chart what
    // it can spare.
    const int least = splitter_->widget(1)->minimumSizeHint().width();
    const int panel = std::clamp(size.width() * 3 / 10, std::min(least, SidePanelWidth), SidePanelWidth);
    splitter_->setSizes({size.width() - panel, panel});
    // Beyond this the readout scrolls rather than push the table away.
    readout_->SetMostHeight(size.height() * 35 / 100);
}

PulsarWindow::PulsarWindow(const PulsarDocument& document, QWidget* parent)
    : QMainWindow(parent), document_(document)
{
    setObjectName(QStringLiteral("PulsarWindow"));
    setWindowIcon(ProgramIcon());
    setFont(QFont(SansFamily, 10));
    const QString name = QString::fromStdString(document_.system.pulsarName);
    //: The pulsar window's caption: %1 is the pulsar's name.
    setWindowTitle(tr("%1 – Orbelin").arg(name.isEmpty() ? tr("Pulsar") : name));

    view_.title = name.isEmpty() ? QString() : QStringLiteral("PSR %1").arg(name);
    view_.language = ApplicationLanguage();
    view_.bands = true;

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(BuildChartColumn());
    splitter->addWidget(BuildSidePanel());
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setChildrenCollapsible(false);
    setCentralWidget(splitter);
    BuildMenus();

    connect(chartWidget_, &PulsarChartWidget::rangeRequested, this, &PulsarWindow::SetRange);
    connect(chartWidget_, &PulsarChartWidget::defaultRangeRequested, this, &PulsarWindow::ShowDefaultRange);
    connect(chartWidget_, &PulsarChartWidget::plotResized, this, &PulsarWindow::ScheduleTrace);
    connect(chartWidget_, &PulsarChartWidget::pointerMoved, this,
            [this](const QString& text) { statusBar()->showMessage(text); });

    Retrace();
    view_.range = solved_.defaultRange;
    TraceNow();
    splitter_ = splitter;
    KeepNamesWhole(); // in the window's font, which the panel has only now
    FitTo(screen()->availableGeometry().size());
    chartWidget_->setFocus();
}

// A cell editor still open commits its text as the window goes; the
// document then still exists, but nothing may be traced or shown any more.
PulsarWindow::~PulsarWindow()
{
    disconnect(model_, nullptr, this, nullptr);
    delete table_;
}

// The chart, and below it the masses and the tests they give, in lines as
// wide as the chart: the side panel beside them keeps the legend and the
// parameters, and the chart, less tall than the window, keeps room for its
// own legend beside the plot.
QWidget* PulsarWindow::BuildChartColumn()
{
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("chartColumn"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    chartWidget_ = new PulsarChartWidget(column);
    chartWidget_->setObjectName(QStringLiteral("chart"));
    layout->addWidget(chartWidget_, 1);
    auto* pairRow = new QHBoxLayout;
    pairRow->setContentsMargins(6, 0, 6, 0);
    auto* pairLabel = new QLabel(tr("&Massen aus:"), column);
    pairBox_ = new SymbolComboBox(column);
    pairBox_->setObjectName(QStringLiteral("pair"));
    pairBox_->setAccessibleName(tr("Massen aus"));
    pairLabel->setBuddy(pairBox_);
    connect(pairBox_, &QComboBox::activated, this, [this](int index) {
        SetMassesFrom(index <= 0 ? std::nullopt : std::optional<KeyPair>(pairs_[std::size_t(index - 1)]));
    });
    pairRow->addWidget(pairLabel);
    pairRow->addWidget(pairBox_, 1);
    layout->addLayout(pairRow);

    // Read-only text rather than a label, so the numbers can be selected
    // and copied from the keyboard too.
    readout_ = new SymbolReadout(column);
    readout_->setObjectName(QStringLiteral("readout"));
    readout_->setAccessibleName(tr("Ergebnis"));
    readout_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    readout_->setTabChangesFocus(true);
    readout_->setLineWrapMode(QTextEdit::WidgetWidth);
    layout->addWidget(readout_);

    return column;
}

QWidget* PulsarWindow::BuildSidePanel()
{
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("sidePanel"));
    // The divider may give the chart all but what the table needs for its
    // numbers and the longest word of its names (KeepNamesWhole).
    auto* column = new QVBoxLayout(panel);

    auto* zoomRow = new QHBoxLayout;
    crossingButton_ = new QPushButton(tr("Auf &Schnittpunkt zoomen"), panel);
    crossingButton_->setObjectName(QStringLiteral("zoomCrossing"));
    homeButton_ = new QPushButton(tr("&Gesamtansicht"), panel);
    homeButton_->setObjectName(QStringLiteral("home"));
    //: Accessible names say the buttons' words without the mnemonic's ampersand.
    crossingButton_->setAccessibleName(tr("Auf Schnittpunkt zoomen"));
    homeButton_->setAccessibleName(tr("Gesamtansicht"));
    connect(crossingButton_, &QPushButton::clicked, this, &PulsarWindow::ZoomToCrossing);
    connect(homeButton_, &QPushButton::clicked, this, &PulsarWindow::ShowDefaultRange);
    zoomRow->addWidget(crossingButton_);
    zoomRow->addWidget(homeButton_);
    column->addLayout(zoomRow);

    auto* legendBox = new QGroupBox(tr("Legende"), panel);
    auto* legendColumn = new QVBoxLayout(legendBox);
    legend_ = new LegendChecks(legendBox);
    legend_->setObjectName(QStringLiteral("legend"));
    bandsBox_ = new QCheckBox(tr("1σ-&Bänder"), legendBox);
    bandsBox_->setObjectName(QStringLiteral("bands"));
    bandsBox_->setAccessibleName(tr("1σ-Bänder zeigen"));
    bandsBox_->setChecked(view_.bands);
    connect(legend_, &LegendChecks::hiddenKeysChanged, this, [this](const std::vector<std::string>& hidden) {
        view_.hiddenKeys = hidden;
        chartWidget_->Show(&chart_, view_); // hiding traces nothing anew
    });
    connect(bandsBox_, &QCheckBox::toggled, this, [this](bool on) {
        view_.bands = on;
        TraceNow();
    });
    connect(legend_, &LegendChecks::helpRequested, this, [this](const QString& anchor) { ShowEffectsHelp(this, anchor); });
    legendColumn->addWidget(legend_);
    legendColumn->addWidget(bandsBox_);
    column->addWidget(legendBox);

    auto* parameterBox = new QGroupBox(tr("Parameter"), panel);
    auto* parameterColumn = new QVBoxLayout(parameterBox);
    model_ = new ParameterTableModel(document_, this);
    model_->SetLocale(locale());
    table_ = new QTableView(parameterBox);
    table_->setObjectName(QStringLiteral("parameters"));
    table_->setAccessibleName(tr("Parameter"));
    table_->setModel(model_);
    // Units set as on the chart: M☉ with the Sun's sign; numbers with their
    // powers of ten raised.
    for (const int column : {ParameterTableModel::Value, ParameterTableModel::Sigma, ParameterTableModel::Unit})
        table_->setItemDelegateForColumn(column, new SymbolItemDelegate(table_));
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    // A name too long for its column wraps rather than losing its end.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setWordWrap(true);
    // The numbers and units at their full width; the names take the rest.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(ParameterTableModel::Name, QHeaderView::Stretch);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed);
    table_->setTabKeyNavigation(false);
    connect(model_, &ParameterTableModel::edited, this, &PulsarWindow::Retrace);
    connect(model_, &ParameterTableModel::edited, this, &PulsarWindow::KeepNamesWhole);
    // A refusal's message goes with the next edit that is taken.
    connect(model_, &ParameterTableModel::edited, statusBar(), &QStatusBar::clearMessage);
    connect(model_, &ParameterTableModel::refused, this,
            [this](const QString& message) { statusBar()->showMessage(message, 15000); });
    revertButton_ = new QPushButton(tr("&Zurücksetzen"), parameterBox);
    revertButton_->setObjectName(QStringLiteral("revert"));
    revertButton_->setToolTip(tr("Die Werte der Datei wiederherstellen"));
    revertButton_->setAccessibleName(tr("Zurücksetzen"));
    connect(revertButton_, &QPushButton::clicked, this, &PulsarWindow::Revert);
    // The papers that timed an example over the years, to step through.
    if (document_.example && !document_.example->epochs.empty()) {
        auto* epochLabel = new QLabel(tr("&Veröffentlichung:"), parameterBox);
        epochBox_ = new QComboBox(parameterBox);
        epochBox_->setObjectName(QStringLiteral("epoch"));
        epochBox_->setAccessibleName(tr("Veröffentlichung"));
        // The papers' names are long: the box takes the panel's width, not
        // its longest item's, and the table keeps its names whole.
        epochBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        epochBox_->setMinimumContentsLength(12);
        epochLabel->setBuddy(epochBox_);
        for (const CatalogueEntry& epoch : document_.example->epochs) {
            //: An epoch of an example: %1 its year, %2 the paper.
            epochBox_->addItem(tr("%1: %2").arg(epoch.year).arg(epoch.source));
            if (epoch.resource == document_.source)
                epochBox_->setCurrentIndex(epochBox_->count() - 1);
        }
        connect(epochBox_, &QComboBox::activated, this, [this](int index) { ShowEpoch(std::size_t(index)); });
        parameterColumn->addWidget(epochLabel);
        parameterColumn->addWidget(epochBox_);
    }
    spanControl_ = new SpanControl(parameterBox);
    spanControl_->SetFileSpan(document_.FileSpanYears());
    connect(spanControl_, &SpanControl::spanChanged, this, [this](std::optional<long double> years) {
        document_.spanYears = years;
        Retrace(); // the view's range stays, so the bands are seen to narrow
    });
    parameterColumn->addWidget(spanControl_);
    parameterColumn->addWidget(table_);
    parameterColumn->addWidget(revertButton_);
    column->addWidget(parameterBox, 1);
    return panel;
}

// The names wrap at their spaces; the table is never so narrow that a word
// of one would be cut, beside the numbers' and units' columns at their width.
void PulsarWindow::KeepNamesWhole()
{
    int widestWord = 0;
    for (int row = 0; row < model_->rowCount(); ++row)
        for (const QString& word : model_->index(row, ParameterTableModel::Name).data().toString().split(QLatin1Char(' ')))
            widestWord = std::max(widestWord, table_->fontMetrics().horizontalAdvance(word));
    int width = widestWord + 2 * table_->fontMetrics().horizontalAdvance(QLatin1Char(' ')) + 2 * table_->frameWidth()
                + table_->verticalScrollBar()->sizeHint().width();
    // Every row's, not only those on the screen as the view's own hint has it.
    QStyleOptionViewItem option;
    option.initFrom(table_);
    option.font = table_->font();
    for (const int column : {ParameterTableModel::Value, ParameterTableModel::Sigma, ParameterTableModel::Unit}) {
        int widest = table_->horizontalHeader()->sectionSizeHint(column);
        for (int row = 0; row < model_->rowCount(); ++row)
            widest = std::max(widest, table_->itemDelegateForColumn(column)->sizeHint(option, model_->index(row, column)).width()
                                          + (table_->showGrid() ? 1 : 0));
        width += widest;
    }
    table_->setMinimumWidth(width);
}

void PulsarWindow::BuildMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&Datei"));
    QAction* open = file->addAction(tr("Ö&ffnen…"), this, &PulsarWindow::parFileRequested);
    open->setShortcut(QKeySequence::Open);
    QMenu* examples = file->addMenu(tr("&Beispiele"));
    for (const PulsarExample& example : PulsarExamples())
        if (example.inExamplesMenu)
            examples->addAction(ExampleTitle(example), this,
                                [this, &example] { emit pulsarRequested(OpenExample(example)); });
    file->addAction(tr("&Katalog…"), this, [this] {
        auto* catalogue = new CatalogueDialog(this);
        connect(catalogue, &CatalogueDialog::pulsarChosen, this, &PulsarWindow::pulsarRequested);
        catalogue->setAttribute(Qt::WA_DeleteOnClose);
        catalogue->open();
    });
    file->addAction(tr("Katalog als &Tabelle…"), this, [this] {
        auto* table = new CatalogueTableDialog(this);
        table->setAttribute(Qt::WA_DeleteOnClose);
        table->open();
    });
    file->addAction(tr("Katalog-Dia&gramme…"), this, [this] {
        auto* charts = new CatalogueChartsDialog(this);
        charts->setAttribute(Qt::WA_DeleteOnClose);
        charts->open();
    });
    file->addAction(tr("Katalog&datenbank öffnen…"), this, &PulsarWindow::catalogueDatabaseRequested);
    file->addSeparator();
    QAction* exportAction = file->addAction(tr("&Exportieren…"), this, &PulsarWindow::ChooseExportFile);
    exportAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    QAction* copy = file->addAction(tr("In die &Zwischenablage"), this, &PulsarWindow::CopyToClipboard);
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    QAction* saveReport = file->addAction(tr("&Auswertung speichern…"), this, &PulsarWindow::ChooseReportFile);
    saveReport->setShortcut(QKeySequence::Save);
    file->addSeparator();
    QAction* close = file->addAction(tr("&Schließen"), this, &QWidget::close);
    close->setShortcut(QKeySequence::Close);

    QMenu* view = menuBar()->addMenu(tr("&Ansicht"));
    QAction* in = view->addAction(tr("Ver&größern"), this, [this] { chartWidget_->ZoomCentre(1.25L); });
    in->setShortcut(QKeySequence::ZoomIn);
    QAction* out = view->addAction(tr("Ver&kleinern"), this, [this] { chartWidget_->ZoomCentre(1 / 1.25L); });
    out->setShortcut(QKeySequence::ZoomOut);
    QAction* home = view->addAction(tr("&Gesamtansicht"), this, &PulsarWindow::ShowDefaultRange);
    home->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    QAction* crossing = view->addAction(tr("Auf &Schnittpunkt zoomen"), this, &PulsarWindow::ZoomToCrossing);
    crossing->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    view->addSeparator();
    //: Off by default: the orbital decay is compared less its Shklovskii and Galactic terms.
    compareAsObserved_ = view->addAction(tr("Ṗb wie &beobachtet vergleichen (ohne Bewegungsterme)"));
    compareAsObserved_->setObjectName(QStringLiteral("compareAsObserved"));
    compareAsObserved_->setCheckable(true);
    connect(compareAsObserved_, &QAction::toggled, this, [this](bool on) {
        document_.compareAsObserved = on;
        Retrace();
    });
    //: Off by default: the periastron advance at second order with the spin, s from the relativistic axis, ...
    firstOrder_ = view->addAction(tr("Beziehungen &erster Ordnung"));
    firstOrder_->setObjectName(QStringLiteral("firstOrder"));
    firstOrder_->setCheckable(true);
    connect(firstOrder_, &QAction::toggled, this, [this](bool on) {
        document_.relations.order = on ? RelationOrder::First : RelationOrder::Second;
        Retrace();
    });

    // F1 on a legend entry opens the page at its effect, elsewhere at the top.
    QMenu* help = menuBar()->addMenu(tr("&Hilfe"));
    QAction* effects = help->addAction(tr("Die &Effekte erklärt"), this, [this] {
        ShowEffectsHelp(this, legend_->HelpAnchorOf(QApplication::focusWidget()));
    });
    effects->setShortcut(QKeySequence::HelpContents);
}

// The order the eye reads the window: the chart, then the side panel from
// top to bottom.
void PulsarWindow::SetTabOrder()
{
    std::vector<QWidget*> order{chartWidget_, pairBox_, readout_, crossingButton_, homeButton_};
    for (QWidget* box : legend_->Boxes())
        order.push_back(box);
    order.push_back(bandsBox_);
    if (epochBox_)
        order.push_back(epochBox_);
    order.insert(order.end(), {spanControl_->Slider(), table_, revertButton_});
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// An edit shows its masses at once; the loci, which take far longer to
// trace, follow as soon as the events waiting now are handled, once however
// many edits came in meanwhile.
void PulsarWindow::Retrace()
{
    solved_ = SolvePulsarDiagram(document_.Shown(), document_.Options());
    ShowReadout();
    legend_->SetEffects(MeasuredConstraints(document_.system, document_.massRatio), view_.hiddenKeys);
    RefreshPairs();
    revertButton_->setEnabled(document_.Edited());
    SetTabOrder();
    ScheduleTrace();
}

// As soon as the events waiting now are handled, once however many edits
// or resizes came in meanwhile.
void PulsarWindow::ScheduleTrace()
{
    if (!tracePending_) {
        tracePending_ = true;
        QTimer::singleShot(0, this, &PulsarWindow::TraceNow);
    }
}

// As tall as its lines: the tests a pulsar offers vary in number.
void PulsarWindow::ShowReadout()
{
    // When each effect that is not yet a test becomes one: a few dozen
    // solves of the projected system, for a file that gives its span.
    const SpanReport span = SpanReportOf(document_.system, document_.FileOptions(), solved_.solution, document_.Projection());
    readout_->SetLines(SolutionLines(solved_.solution, locale(), span));
    readout_->setAccessibleDescription(readout_->Text());
}

void PulsarWindow::TraceNow()
{
    tracePending_ = false;
    const qreal plotPixels = chartWidget_->Layout().plot.width() * chartWidget_->devicePixelRatioF();
    chart_ = solved_;
    DiagramTracing tracing = TracingFor(view_, ScreenSamples(plotPixels), BandDetail::Visible);
    tracing.workers = &tracingThreads_;
    TracePulsarDiagram(chart_, tracing);
    chartWidget_->Show(&chart_, view_);
}

void PulsarWindow::RefreshPairs()
{
    const std::vector<KeyPair> pairs = MeasuredPairs(document_.system, document_.massRatio);
    if (pairs != pairs_ || pairBox_->count() == 0) {
        pairs_ = pairs;
        const QSignalBlocker quiet(pairBox_);
        pairBox_->clear();
        //: The first choice of the pair: the solver takes the pair with the smallest uncertainty.
        pairBox_->addItem(tr("Automatisch (genaueste Paarung)"));
        for (const KeyPair& pair : pairs_)
            pairBox_->addItem(PairText(pair));
    }
    int current = 0;
    if (document_.massesFrom)
        for (std::size_t i = 0; i < pairs_.size(); ++i)
            if (pairs_[i] == *document_.massesFrom)
                current = int(i) + 1;
    const QSignalBlocker quiet(pairBox_);
    pairBox_->setCurrentIndex(current);
}

QString PulsarWindow::ReadoutText() const
{
    return readout_->Text();
}

void PulsarWindow::SetRange(const MassRange& range)
{
    view_.range = ShownRange(range);
    TraceNow();
}

void PulsarWindow::ShowDefaultRange()
{
    SetRange(solved_.defaultRange);
}

void PulsarWindow::ZoomToCrossing()
{
    if (const std::optional<MassRange> frame = solved_.crossingRange)
        SetRange(*frame);
}

void PulsarWindow::SetMassesFrom(const std::optional<KeyPair>& pair)
{
    document_.massesFrom = pair;
    Retrace();
}

void PulsarWindow::ShowEpoch(std::size_t index)
{
    const CatalogueEntry* example = document_.example;
    if (!example || index >= example->epochs.size())
        return;
    const OpenedPulsar opened = OpenExample(example->epochs[index]);
    if (const auto* error = std::get_if<ParFileError>(&opened)) {
        statusBar()->showMessage(ErrorText(*error));
        return;
    }
    const bool compareAsObserved = document_.compareAsObserved;
    const Relations relations = document_.relations;
    document_ = std::get<PulsarDocument>(opened);
    document_.example = example;
    document_.compareAsObserved = compareAsObserved;
    document_.relations = relations;
    spanControl_->SetFileSpan(document_.FileSpanYears());
    model_->Reload();
    KeepNamesWhole();
    Retrace();
}

void PulsarWindow::Revert()
{
    document_.Revert();
    model_->Reload();
    KeepNamesWhole();
    Retrace();
}

bool PulsarWindow::ExportTo(const QString& path, bool replaceReadOnly)
{
    const std::optional<ChartFormat> format = ChartFormatFor(path);
    // A picture as shown; a vector file with every band, also those the
    // screen leaves out under their loci, for a viewer may magnify it.
    const auto traced = [this](ChartFormat f) {
        if (f == ChartFormat::Png)
            return chart_;
        PulsarChart everyBand = solved_;
        DiagramTracing tracing = TracingFor(view_);
        tracing.workers = &tracingThreads_;
        TracePulsarDiagram(everyBand, tracing);
        return everyBand;
    };
    const QByteArray bytes = format ? ChartFile(*format, traced(*format), view_, chartWidget_->ChartArea(),
                                                chartWidget_->devicePixelRatioF())
                                    : QByteArray();
    const std::optional<QString> why
        = bytes.isEmpty()
              //: Why a chart could not be exported: its name asks for no format the window writes.
              ? std::optional(tr("Die Endung nennt kein Format, das sich schreiben lässt (PNG, SVG oder PDF)."))
              : WriteSavedFile(path, bytes, replaceReadOnly);
    if (why) {
        //: %1 is the file's path, %2 the reason.
        ReportMessage(tr("Das Diagramm konnte nicht als %1 gespeichert werden: %2").arg(path, *why));
        return false;
    }
    return true;
}

QString PulsarWindow::ProposedPath(const QString& name) const
{
    return QDir(lastSaveFolder_.isEmpty() ? QDir::homePath() : lastSaveFolder_).filePath(name);
}

void PulsarWindow::ChooseExportFile()
{
    const SaveChoice chosen = ChooseSavePath(this, tr("Diagramm exportieren"),
                                             ProposedPath(ProposedChartName(document_.system.pulsarName)),
                                             //: The export dialog's filters; keep the patterns.
                                             tr("PNG-Bild (*.png);;SVG-Grafik (*.svg);;PDF-Dokument (*.pdf)"), ExportPathFor,
                                             //: %1 is the file's path.
                                             tr("%1 gibt es schon. Soll das Diagramm sie ersetzen?"));
    if (!chosen.path.isEmpty() && ExportTo(chosen.path, chosen.replaceReadOnly))
        lastSaveFolder_ = QFileInfo(chosen.path).absolutePath();
}

bool PulsarWindow::SaveReport(const QString& path, bool replaceReadOnly)
{
    const std::optional<ReportFormat> format = ReportFormatFor(path);
    const std::optional<QString> why
        = !format
              //: Why a report could not be saved: its name asks for no format the window writes.
              ? std::optional(tr("Die Endung nennt kein Format, das sich schreiben lässt (TXT oder JSON)."))
              : WriteSavedFile(path, QByteArray::fromStdString(ReportOf(document_, solved_.solution, *format)),
                               replaceReadOnly);
    if (why) {
        //: %1 is the file's path, %2 the reason.
        ReportMessage(tr("Die Auswertung konnte nicht als %1 gespeichert werden: %2").arg(path, *why));
        return false;
    }
    return true;
}

void PulsarWindow::ChooseReportFile()
{
    const SaveChoice chosen = ChooseSavePath(this, tr("Auswertung speichern"),
                                             ProposedPath(ProposedFileName(document_.system.pulsarName, QStringLiteral("txt"))),
                                             //: The report dialog's filters; keep the patterns.
                                             tr("Text (*.txt);;JSON (*.json)"), ReportPathFor,
                                             //: %1 is the file's path.
                                             tr("%1 gibt es schon. Soll die Auswertung sie ersetzen?"));
    if (!chosen.path.isEmpty() && SaveReport(chosen.path, chosen.replaceReadOnly))
        lastSaveFolder_ = QFileInfo(chosen.path).absolutePath();
}

void PulsarWindow::CopyToClipboard()
{
    QApplication::clipboard()->setImage(
        ChartPicture(chart_, view_, chartWidget_->ChartArea(), chartWidget_->devicePixelRatioF()));
}

void PulsarWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange && model_) {
        model_->SetLocale(locale());
        KeepNamesWhole();
        ShowReadout();
    }
    QMainWindow::changeEvent(event);
}
