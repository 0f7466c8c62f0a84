#pragma once

#include "app/classic/form1_layout.h"
#include "app/classic/quantity_fields.h"
#include "assets/language.h"
#include "render/classic/chart_rasters.h"

#include <QScrollArea>

#include <array>
#include <functional>
#include <optional>

class BevelPanel;
class PlotSurface;

// The one window of the program. Its controls carry the names of the stored
// layout (objectName "Panel1", "Edit1", "UpDown13", ...); all behaviour lies
// in the handlers below, which the constructor binds to the controls.
//
// Its words come from the installed translation; its pictures (the info
// picture, the chart frame's axis titles, also on the clipboard) are those of
// the given language, which must be the translation's.
class TForm1 : public QScrollArea {
    Q_OBJECT
public:
    explicit TForm1(Language language);

    // Handlers, named after their control and event.
    void FormCreate();
    void Button1Click();  // Start
    void Button2Click();  // Info
    void Button3Click();  // Ende
    void Button4Click();  // Clipboard
    void Button5Click();  // Zum Programm

    // The chart redraw, reading the quantities off the spinners.
    void RedrawDiagram();
    long double ReadQuantity(QuantityId q);
    void ResetToMeasured(QuantityId q);

    QString decimalSeparator() const { return separator_; }
    const QImage& PlotBitmap() const { return rasters_.plotBitmap; }
    const QImage& ExportBitmap() const { return rasters_.exportBitmap; }

    // Where the Clipboard command puts its bitmap; it throws when the
    // clipboard does not take it. Replaceable so tests can watch it.
    using ClipboardSink = std::function<void(const QImage&)>;
    void SetClipboardSink(ClipboardSink sink) { clipboardSink_ = std::move(sink); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildControls();
    void BuildChartPanel(QWidget* client);
    void BuildQuantityPanels(QWidget* groupBox1, QWidget* groupBox2);
    void BuildCommandBar(QWidget* client);
    void BuildButton(const Form1Layout::ButtonLayout& layout, QWidget* parent);
    void RunCommand(Form1Layout::Command command);
    QString MeasuredCaption(const char* caption, QuantityId q) const;
    void BuildInfoPanel(QWidget* client);
    void BuildPulsarEntries();
    void SetTabOrder();
    void UpdateClientExtent();
    // Binds a control's event to a handler. An exception ends the handler,
    // not the event that ran it: the report opens right there, and Qt's own
    // frames, which are built without exception support, are never unwound.
    template <class Sender, class Signal>
    void Bind(const Sender* sender, Signal signal, std::function<void()> handler)
    {
        connect(sender, signal, this, [this, handler = std::move(handler)] { RunHandler(handler); });
    }
    void RunHandler(const std::function<void()>& handler);
    QString HoverTextAt(QPoint pixel) const;

    Language language_;
    QWidget* client_ = nullptr;
    PlotSurface* paintBox1_ = nullptr;
    BevelPanel* panel11_ = nullptr;
    std::array<DigitGroup, Quantities.size()> groups_{};
    QString separator_;
    ChartRasters rasters_;
    // The quantities of the last redraw, for the readout over the chart;
    // empty before the first and after one that stopped at a fault.
    std::optional<BinaryParameters> chartValues_;
    ClipboardSink clipboardSink_;
};

// Puts the image on the system clipboard; throws ClipboardError if the
// clipboard does not hold it afterwards.
void PlaceOnClipboard(const QImage& image);
