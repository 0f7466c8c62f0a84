#include "app/classic_look.h"

#include "assets/fonts.h"

#include <QApplication>
#include <QStyleFactory>

namespace ClassicLook {

QPalette Palette()
{
    QPalette p;
    p.setColor(QPalette::Window, BtnFace);
    p.setColor(QPalette::WindowText, WindowText);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, BtnFace);
    p.setColor(QPalette::Text, WindowText);
    p.setColor(QPalette::Button, BtnFace);
    p.setColor(QPalette::ButtonText, WindowText);
    p.setColor(QPalette::Light, BtnHighlight);
    p.setColor(QPalette::Midlight, QColor(0xDF, 0xDF, 0xDF));
    p.setColor(QPalette::Mid, BtnShadow);
    p.setColor(QPalette::Dark, BtnShadow);
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0x80));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    p.setColor(QPalette::ToolTipText, WindowText);
    p.setColor(QPalette::Disabled, QPalette::Text, BtnShadow);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, BtnShadow);
    p.setColor(QPalette::Disabled, QPalette::WindowText, BtnShadow);
    return p;
}

static QFont Font(const QString& family, int pixels, bool bold)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    // Same pixels on every machine: no hinting differences, no synthesis.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

void ApplyClassicLook()
{
    LoadBundledFonts();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QApplication::setPalette(Palette());
    QApplication::setFont(FormFont());
}

QFont FormFont() { return Font(SansFamily, 11, false); }
QFont CaptionFont() { return Font(SansFamily, 13, true); }
QFont InfoFont() { return Font(SansFamily, 13, false); }
QFont ValueFont() { return Font(MonoFamily, 16, true); }

} // namespace ClassicLook
