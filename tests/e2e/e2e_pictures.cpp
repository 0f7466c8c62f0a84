// The pictures the end-to-end test compares the real window with, drawn by
// the program's own code on Qt's offscreen platform:
//
//   orbelin_e2e_pictures tooltip TEXT OUT.png  the tooltip the window shows for
//                                              TEXT, in the window's look
//   orbelin_e2e_pictures info de|en OUT.png    the info picture
#include "app/classic_look.h"
#include "app/orbelin_application.h"
#include "assets/fonts.h"
#include "assets/pictures.h"

#include <QToolTip>
#include <QWidget>

#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: orbelin_e2e_pictures tooltip TEXT OUT.png | info de|en OUT.png\n");
    return 2;
}

QImage tooltipPicture(const QString& text)
{
    QToolTip::showText(QPoint(0, 0), text);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            return w->grab().toImage();
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return usage();
    UseOffscreenPlatform();
    OrbelinApplication app(argv[0]);
    ClassicLook::ApplyClassicLook();

    const QString kind = QString::fromLocal8Bit(argv[1]);
    const QString argument = QString::fromLocal8Bit(argv[2]);
    QImage picture;
    if (kind == QLatin1String("tooltip")) {
        picture = tooltipPicture(argument);
    } else {
        const std::optional<Language> language = LanguageFromCode(argument);
        if (!language)
            return usage();
        if (kind != QLatin1String("info"))
            return usage();
        picture = InfoPicture(*language);
    }
    if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "orbelin_e2e_pictures: could not draw or write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
