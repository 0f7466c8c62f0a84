#include "app/classic_look.h"
#include "app/classic/form1.h"
#include "app/orbelin_application.h"
#include "app/pulsar/par_opening.h"
#include "app/pulsar/pulsar_windows.h"
#include "assets/pictures.h"
#include "cli/raw_arguments.h"

#include <cstdio>
#include <memory>

// Without timing files the classic window opens, as it always has. With
// them (orbelin FILE.par ..., as the desktop opens them) each file gets a
// pulsar window of its own and the classic window stays closed; when none of
// them can be read the reports say why and the program ends.
int main(int argc, char** argv)
{
    OrbelinApplication app(argv[0]);
    ClassicLook::ApplyClassicLook();

    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << DecodeArgument(argv[i]);
    if (const QStringList files = ParFileArguments(arguments); !files.isEmpty()) {
        if (OpenPulsarFiles(files).isEmpty())
            return 1;
        return app.exec();
    }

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
