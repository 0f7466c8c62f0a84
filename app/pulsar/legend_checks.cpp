#include "app/pulsar/legend_checks.h"

#include "app/orbelin_application.h"
#include "render/pulsar_panel.h"
#include "render/pulsar_texts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A swatch in the constraint's colour, as its locus is drawn; sharp on a
// screen scaled up to three times.
QIcon Swatch(std::uint32_t rgb)
{
    constexpr qreal Ratio = 3;
    QPixmap pixmap(QSize(24, 12) * Ratio);
    pixmap.setDevicePixelRatio(Ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgb(static_cast<QRgb>(rgb)), 3));
    p.drawLine(QPointF(2, 6), QPointF(22, 6));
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
        keys.push_back(HidingKey(*e.constraint));
    if (keys != keys_) {
        for (QCheckBox* box : boxes_)
            delete box;
        boxes_.clear();
        keys_ = keys;
        for (const MeasuredConstraint& e : effects) {
            const Constraint& c = *e.constraint;
            auto* box = new QCheckBox(QStringLiteral("%1  %2").arg(QString::fromUtf8(c.symbol), EffectName(c)), this);
            box->setObjectName(QStringLiteral("legend-%1").arg(QString::fromStdString(HidingKey(c))));
            box->setIcon(Swatch(c.colour));
            box->setIconSize(QSize(24, 12));
            //: The accessible name of a legend checkbox: %1 names the effect.
            box->setAccessibleName(tr("%1 zeigen").arg(EffectName(c)));
            layout_->addWidget(box);
            boxes_.push_back(box);
            connect(box, &QCheckBox::toggled, this, [this] { emit hiddenKeysChanged(HiddenKeys()); });
        }
    }
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const QSignalBlocker quiet(boxes_[i]);
        boxes_[i]->setChecked(std::find(hiddenKeys.begin(), hiddenKeys.end(), keys_[i]) == hiddenKeys.end());
    }
}

std::vector<std::string> LegendChecks::HiddenKeys() const
{
    std::vector<std::string> hidden;
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        if (!boxes_[i]->isChecked())
            hidden.push_back(keys_[i]);
    return hidden;
}
