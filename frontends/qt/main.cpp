// Movra: ripples on a small pond. Starts the main window.
#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <iostream>
#include <new>

#include "core/cli/exit_status.h"
#include "core/cli/messages.h"
#include "core/language/language_choice.h"
#include "forms/player.h"
#include "forms/rain.h"
#include "forms/recorder.h"
#include "frontends/qt/command_line.h"
#include "frontends/qt/main_window.h"
#include "frontends/qt/qt_runtime.h"
#include "frontends/qt/qt_timer.h"
#include "frontends/qt/setup.h"
#include "frontends/qt/window_system.h"
#include "po/built_in_catalogues.h"

namespace {

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

}  // namespace

int main(int argc, char* argv[]) try {
    using namespace movra::qt;
    // Before the application exists, so that help, version and a bad option
    // or file need no display.
    // The language first, so that the help and the refusals are in it too.
    movra::language::Catalogue texts = movra::language::CatalogueFromEnvironment(
        movra::language::LangArgument(std::vector<std::string>(argv + 1, argv + argc)));
    CommandLine commandLine = ReadCommandLine(Arguments(argc, argv), std::cout, std::cerr, texts);
    if (commandLine.exitStatus) return *commandLine.exitStatus;
    // On X11 the pond's few kilobytes a tick are cheaper sent down the
    // connection than through shared memory, which costs a round trip to the
    // server before every frame.
    qputenv("QT_XCB_NO_MITSHM", "1");
    const std::unique_ptr<QApplication> app = StartApplication(argc, argv, commandLine.display);
    SetUpApplication();
    Runtime runtime;
    UseFontsFor(texts);
    runtime.SetTexts(std::move(texts));
    MainWindow window(runtime, commandLine.zoom);
    if (window.form().Ended()) return EXIT_FAILURE;  // loading failed and has said so
    // Followers are told in this order. The recorder first: it counts each
    // tick before the rain or the player presses on it.
    // Its file gets what it holds once a second. One that takes not even
    // the header (a full disk) is refused before the window shows.
    std::unique_ptr<movra::forms::Recorder> recorder;
    QTimer flush;
    if (commandLine.record) {
        commandLine.record->Empty();
        recorder = std::make_unique<movra::forms::Recorder>(window.form(), *commandLine.record,
                                                            commandLine.record->name());
        if (recorder->FailedAtStart()) return movra::cli::UsageStatus;
        QObject::connect(&flush, &QTimer::timeout, [&recorder] { recorder->Flush(); });
        flush.start(1000);
    }
    if (commandLine.fullScreen)
        window.SetFullScreen(true);
    else
        window.show();
    QtTimer rainTimer(nullptr);
    std::unique_ptr<movra::forms::Rain> rain;
    if (commandLine.rain) {
        rain = std::make_unique<movra::forms::Rain>(
            window.form(), rainTimer, commandLine.rainSeed.value_or(movra::forms::Rain::ClockSeed()),
            commandLine.dropsPerMinute.value_or(movra::forms::DefaultDropsPerMinute));
        QObject::connect(&rainTimer, &QTimer::timeout, [&rain] { rain->Fired(); });
    }
    std::unique_ptr<movra::forms::Player> player;
    if (commandLine.play) player = std::make_unique<movra::forms::Player>(window.form(), *commandLine.play);
    return app->exec();  // the recorder, going, writes out what is left
} catch (const std::bad_alloc&) {
    std::cerr << movra::cli::OutOfMemory("movra");
    return movra::cli::UsageStatus;
}
