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
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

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
    chartWidget_ = new PulsarChartWidget(splitter);
    chartWidget_->setObjectName(QStringLiteral("chart"));
    splitter->addWidget(chartWidget_);
    splitter->addWidget(BuildSidePanel());
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setChildrenCollapsible(false);
    setCentralWidget(splitter);
    BuildMenus();

    connect(chartWidget_, &PulsarChartWidget::rangeRequested, this, &PulsarWindow::SetRange);
    connect(chartWidget_, &PulsarChartWidget::defaultRangeRequested, this, &PulsarWindow::ShowDefaultRange);
    connect(chartWidget_, &PulsarChartWidget::pointerMoved, this,
            [this](const QString& text) { statusBar()->showMessage(text); });

    Retrace();
    view_.range = solved_.defaultRange;
    TraceNow();
    resize(1200, 800);
    splitter->setSizes({680, 520});
    chartWidget_->setFocus();
}

// A cell editor still open commits its text as the window goes; the
// document then still exists, but nothing may be traced or shown any more.
PulsarWindow::~PulsarWindow()
{
    disconnect(model_, nullptr, this, nullptr);
    delete table_;
}

QWidget* PulsarWindow::BuildSidePanel()
{
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("sidePanel"));
    // Wide enough for the table's four columns without scrolling.
    panel->setMinimumWidth(500);
    auto* column = new QVBoxLayout(panel);

    auto* pairLabel = new QLabel(tr("&Massen aus:"), panel);
    pairBox_ = new SymbolComboBox(panel);
    pairBox_->setObjectName(QStringLiteral("pair"));
    pairBox_->setAccessibleName(tr("Massen aus"));
    pairLabel->setBuddy(pairBox_);
    connect(pairBox_, &QComboBox::activated, this, [this](int index) {
        SetMassesFrom(index <= 0 ? std::nullopt : std::optional<KeyPair>(pairs_[std::size_t(index - 1)]));
    });
    column->addWidget(pairLabel);
    column->addWidget(pairBox_);

    // Read-only text rather than a label, so the numbers can be selected
    // and copied from the keyboard too.
    readout_ = new SymbolReadout(panel);
    readout_->setObjectName(QStringLiteral("readout"));
    readout_->setAccessibleName(tr("Ergebnis"));
    readout_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    readout_->setTabChangesFocus(true);
    readout_->setMinimumWidth(320);
    readout_->setLineWrapMode(QTextEdit::WidgetWidth);
    column->addWidget(readout_);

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
    // Units set as on the chart: M☉ with the Sun's sign.
    table_->setItemDelegateForColumn(ParameterTableModel::Unit, new SymbolItemDelegate(table_));
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    // The numbers and units at their full width; the names take the rest.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(ParameterTableModel::Name, QHeaderView::Stretch);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setTextElideMode(Qt::ElideMiddle);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed);
    table_->setTabKeyNavigation(false);
    connect(model_, &ParameterTableModel::edited, this, &PulsarWindow::Retrace);
    connect(model_, &ParameterTableModel::refused, this,
            [this](const QString& message) { statusBar()->showMessage(message, 15000); });
    revertButton_ = new QPushButton(tr("&Zurücksetzen"), parameterBox);
    revertButton_->setObjectName(QStringLiteral("revert"));
    revertButton_->setToolTip(tr("Die Werte der Datei wiederherstellen"));
    revertButton_->setAccessibleName(tr("Zurücksetzen"));
    connect(revertButton_, &QPushButton::clicked, this, &PulsarWindow::Revert);
    parameterColumn->addWidget(table_);
    parameterColumn->addWidget(revertButton_);
    column->addWidget(parameterBox, 1);
    return panel;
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
    order.insert(order.end(), {bandsBox_, table_, revertButton_});
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// An edit shows its masses at once; the loci, which take far longer to
// trace, follow as soon as the events waiting now are handled, once however
// many edits came in meanwhile.
void PulsarWindow::Retrace()
{
    solved_ = SolvePulsarDiagram(document_.system, document_.Options());
    const QString text = SolutionText(solved_.solution, locale());
    readout_->SetText(text);
    readout_->setAccessibleDescription(text);
    // Tall enough for every line: the tests a pulsar offers vary in number.
    const int lines = std::max(6, int(text.count(QLatin1Char('\n'))) + 1);
    readout_->setFixedHeight(readout_->fontMetrics().lineSpacing() * lines + 14);
    legend_->SetEffects(MeasuredConstraints(document_.system, document_.massRatio), view_.hiddenKeys);
    RefreshPairs();
    revertButton_->setEnabled(document_.Edited());
    SetTabOrder();
    if (!tracePending_) {
        tracePending_ = true;
        QTimer::singleShot(0, this, &PulsarWindow::TraceNow);
    }
}

void PulsarWindow::TraceNow()
{
    tracePending_ = false;
    const qreal plotPixels = chartWidget_->Layout().plot.width() * chartWidget_->devicePixelRatioF();
    chart_ = solved_;
    TracePulsarDiagram(chart_, TracingFor(view_, ScreenSamples(plotPixels), BandDetail::Visible));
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

void PulsarWindow::Revert()
{
    document_.Revert();
    model_->Reload();
    Retrace();
}

bool PulsarWindow::ExportTo(const QString& path)
{
    const std::optional<ChartFormat> format = ChartFormatFor(path);
    // A picture as shown; a vector file with every band, also those the
    // screen leaves out under their loci, for a viewer may magnify it.
    const auto traced = [this](ChartFormat f) {
        if (f == ChartFormat::Png)
            return chart_;
        PulsarChart everyBand = solved_;
        TracePulsarDiagram(everyBand, TracingFor(view_));
        return everyBand;
    };
    const QByteArray bytes = format ? ChartFile(*format, traced(*format), view_, chartWidget_->ChartArea(),
                                                chartWidget_->devicePixelRatioF())
                                    : QByteArray();
    const std::optional<QString> why
        = bytes.isEmpty()
              //: Why a chart could not be exported: its name asks for no format the window writes.
              ? std::optional(tr("Die Endung nennt kein Format, das sich schreiben lässt (PNG, SVG oder PDF)."))
              : WriteSavedFile(path, bytes);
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
    const QString path = ChooseSavePath(this, tr("Diagramm exportieren"),
                                        ProposedPath(ProposedChartName(document_.system.pulsarName)),
                                        //: The export dialog's filters; keep the patterns.
                                        tr("PNG-Bild (*.png);;SVG-Grafik (*.svg);;PDF-Dokument (*.pdf)"), ExportPathFor,
                                        //: %1 is the file's path.
                                        tr("%1 gibt es schon. Soll das Diagramm sie ersetzen?"));
    if (!path.isEmpty() && ExportTo(path))
        lastSaveFolder_ = QFileInfo(path).absolutePath();
}

bool PulsarWindow::SaveReport(const QString& path)
{
    const std::optional<ReportFormat> format = ReportFormatFor(path);
    const std::optional<QString> why
        = !format
              //: Why a report could not be saved: its name asks for no format the window writes.
              ? std::optional(tr("Die Endung nennt kein Format, das sich schreiben lässt (TXT oder JSON)."))
              : WriteSavedFile(path, QByteArray::fromStdString(ReportOf(document_, solved_.solution, *format)));
    if (why) {
        //: %1 is the file's path, %2 the reason.
        ReportMessage(tr("Die Auswertung konnte nicht als %1 gespeichert werden: %2").arg(path, *why));
        return false;
    }
    return true;
}

void PulsarWindow::ChooseReportFile()
{
    const QString path = ChooseSavePath(this, tr("Auswertung speichern"),
                                        ProposedPath(ProposedFileName(document_.system.pulsarName, QStringLiteral("txt"))),
                                        //: The report dialog's filters; keep the patterns.
                                        tr("Text (*.txt);;JSON (*.json)"), ReportPathFor,
                                        //: %1 is the file's path.
                                        tr("%1 gibt es schon. Soll die Auswertung sie ersetzen?"));
    if (!path.isEmpty() && SaveReport(path))
        lastSaveFolder_ = QFileInfo(path).absolutePath();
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
        readout_->SetText(SolutionText(solved_.solution, locale()));
    }
    QMainWindow::changeEvent(event);
}
