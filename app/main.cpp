#include "app/classic_look.h"
#include "app/form1.h"
#include "app/orbelin_application.h"
#include "assets/pictures.h"

#include <cstdio>
#include <memory>

int main(int, char** argv)
{
    OrbelinApplication app(argv[0]);
    ClassicLook::ApplyClassicLook();

    std::unique_ptr<TForm1> form;
    try {
        form = std::make_unique<TForm1>(app.language());
    } catch (const MissingPicture& broken) {
        std::fprintf(stderr, "orbelin: %s\n", broken.what());
        return 1;
    }
    form->showMaximized();
    return app.exec();
}
