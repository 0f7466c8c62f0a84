#include "app/classic_look.h"
#include "app/classic/form1.h"
#include "app/orbelin_application.h"
#include "app/program_options.h"
#include "app/pulsar/par_opening.h"
#include "app/pulsar/pulsar_windows.h"
#include "app/window_language.h"
#include "assets/pictures.h"
#include "reports/raw_arguments.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>

namespace {

// --help and --version answer on standard output, as a desktop program's
// do, without a window and so without a display; a wrong option is told on
// standard error with the help, and fails.
int Answer(const ProgramRequest& request, char* programName)
{
    int argc = 1;
    char* argv[] = {programName, nullptr};
    QCoreApplication core(argc, argv);
    QTranslator texts;
    if (LoadProgramTexts(texts, UserLanguage()))
        core.installTranslator(&texts);
    if (request.kind == ProgramRequest::Version) {
        std::fputs(VersionText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (!request.error.isEmpty()) {
        std::fprintf(stderr, "orbelin: %s\n\n%s", request.error.toLocal8Bit().constData(),
                     HelpText().toLocal8Bit().constData());
        return 2;
    }
    std::fputs(HelpText().toLocal8Bit().constData(), stdout);
    return 0;
}

} // namespace

// Without timing files the classic window opens, as it always has. With
// them (orbelin FILE.par ..., as the desktop opens them) each file gets a
// pulsar window of its own and the classic window stays closed; when none of
// them can be read the reports say why and the program ends. The desktop
// entry's actions open the catalogue or a file dialog in place of the
// classic window.
int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << DecodeArgument(argv[i]);
    const ProgramRequest request = ReadProgramRequest(arguments);
    if (request.kind == ProgramRequest::Help || request.kind == ProgramRequest::Version)
        return Answer(request, argv[0]);

    OrbelinApplication app(argv[0]);
    ClassicLook::ApplyClassicLook();

    if (request.kind != ProgramRequest::Window)
        return OpenRequested(request) ? app.exec() : 1;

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
