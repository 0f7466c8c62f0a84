#include "app/pulsar/legend_checks.h"

#include "app/orbelin_application.h"
#include "app/pulsar/effects_help.h"
#include "assets/fonts.h"
#include "render/pulsar_panel.h"
#include "render/pulsar_texts.h"
#include "render/rich_text.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A swatch in the constraint's colour, as its locus is drawn, and its
// symbol set as the chart sets it (the dot over the omega, the b of P_b as
// an index), which a checkbox's plain text cannot; sharp on a screen scaled
// up to three times.
constexpr QSize SwatchSize(54, 18);

QIcon Swatch(const Constraint& c)
{
    constexpr qreal Ratio = 3;
    QPixmap pixmap(SwatchSize * Ratio);
    pixmap.setDevicePixelRatio(Ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(QColor::fromRgb(static_cast<QRgb>(c.colour)), 3));
    p.drawLine(QPointF(2, 9), QPointF(22, 9));
    LoadBundledFonts();
    QFont font(SansFamily);
    font.setPixelSize(13);
    p.setPen(Qt::black);
    PaintRich(p, font, SymbolOf(c.id), QPointF(28, 14));
    return QIcon(pixmap);
}

} // namespace

QString EffectName(const Constraint& constraint)
{
    const QString name = EffectName(constraint.id, ApplicationLanguage());
    if (constraint.kind != ConstraintKind::ExcludedRegion)
        return name;
    //: The mass function's checkbox: %1 is its name.
    return QCoreApplication::translate("LegendChecks", "%1 (ausgeschlossen)").arg(name);
}

LegendChecks::LegendChecks(QWidget* parent) : QWidget(parent), layout_(new QVBoxLayout(this))
{
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(2);
}

void LegendChecks::SetEffects(const std::vector<MeasuredConstraint>& effects,
                              const std::vector<std::string>& hiddenKeys)
{
    std::vector<std::string> keys;
    for (const MeasuredConstraint& e : effects)
        keys.emplace_back(e.constraint->rowKey);
    if (keys != keys_) {
        for (QCheckBox* box : boxes_)
            delete box;
        boxes_.clear();
        anchors_.clear();
        keys_ = keys;
        for (const MeasuredConstraint& e : effects) {
            const Constraint& c = *e.constraint;
            auto* box = new QCheckBox(EffectName(c), this);
            box->setObjectName(QStringLiteral("legend-%1").arg(QLatin1String(c.rowKey)));
            box->setIcon(Swatch(c));
            box->setIconSize(SwatchSize);
            //: The accessible name of a legend checkbox: %1 names the effect.
            box->setAccessibleName(tr("%1 zeigen").arg(EffectName(c)));
            // The explanation where the effect is named: a right click, or F1
            // while the box has the focus; the box keeps its click and its key.
            //: A legend checkbox's context menu: %1 names the effect.
            auto* explain = new QAction(tr("%1 erklärt…").arg(EffectName(c)), box);
            const QString anchor = EffectAnchor(c.id);
            connect(explain, &QAction::triggered, this, [this, anchor] { emit helpRequested(anchor); });
            box->addAction(explain);
            box->setContextMenuPolicy(Qt::ActionsContextMenu);
            box->setToolTip(tr("Rechtsklick oder F1: der Effekt erklärt"));
            layout_->addWidget(box);
            boxes_.push_back(box);
            anchors_.push_back(anchor);
            connect(box, &QCheckBox::toggled, this, [this] { emit hiddenKeysChanged(HiddenKeys()); });
        }
    }
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const QSignalBlocker quiet(boxes_[i]);
        boxes_[i]->setChecked(!IsHiddenBy(hiddenKeys, *ConstraintWithRowKey(keys_[i])));
    }
}

QString LegendChecks::HelpAnchorOf(const QWidget* widget) const
{
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        if (boxes_[i] == widget)
            return anchors_[i];
    return {};
}

std::vector<std::string> LegendChecks::HiddenKeys() const
{
    std::vector<std::string> hidden;
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        if (!boxes_[i]->isChecked())
            hidden.push_back(keys_[i]);
    return hidden;
}
