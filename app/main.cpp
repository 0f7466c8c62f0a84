#include "app/classic_look.h"
#include "app/form1.h"
#include "app/orbelin_application.h"

int main(int argc, char** argv)
{
    OrbelinApplication app(argc, argv);
    ClassicLook::ApplyClassicLook();

    TForm1 form;
    form.showMaximized();
    return app.exec();
}
