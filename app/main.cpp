#include "app/classic_look.h"
#include "app/form1.h"
#include "app/orbelin_application.h"
#include "assets/fonts.h"

#include <QStyleFactory>

int main(int argc, char** argv)
{
    OrbelinApplication app(argc, argv);
    LoadBundledFonts();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QApplication::setPalette(ClassicLook::Palette());
    QApplication::setFont(ClassicLook::FormFont());

    TForm1 form;
    form.showMaximized();
    return app.exec();
}
