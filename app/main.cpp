// Tilvora: the game core first, then the audio device and the windows in their order; the
// options window, created last, completes the start-up before the main window is shown.
#include "AudioDevice.h"
#include "BackgroundMusic.h"
#include "Main_form.h"
#include "Options_form.h"
#include "ProcessClock.h"
#include "ScoreWindows.h"
#include "StartUp.h"
#include "StartupMarks.h"
#include "StartupTrace.h"
#include "ThemeEffects.h"
#include "WindowIcon.h"

#include <QApplication>
#include <QScreen>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

int main(int argc, char* argv[]) {
    using namespace tilvora;
    // Large blocks (package members, pictures, dictionaries) are mapped and given back on
    // release: glibc would otherwise raise this threshold after the first such release and
    // keep the freed blocks of a theme load in its heap for good.
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
    // Answered before any window or display is needed.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    switch (ReadCommand(arguments)) {
    case command_t::help:
        std::fputs(usage_text, stdout);
        return 0;
    case command_t::version:
        std::printf("tilvora %s\n", version_number);
        return 0;
    case command_t::wrong:
        std::fputs(usage_text, stderr);
        return 2;
    case command_t::play:
        break;
    }
    QuandelLogic logic(ProcessClockMs, SeedFromEnvironment());
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tilvora"));
    NameDesktopEntry();
    MarkStartup("qapplication");

    app_state_t app;
    app.app_dir = ApplicationFolder();
    // Opened once the first frame is on screen, and with it the sound libraries; released after
    // the windows. Without an output the game is silent.
    const std::shared_ptr<AudioDevice> audio_device = AudioDevice::OpenLater();
    ThemeEffects effects(audio_device, app);
    BackgroundMusic music(audio_device, app); // released before the effects
    QtDialogs qt_dialogs;
    Dialogs& dialogs = qt_dialogs;
    Tf_main f_main(logic, app, dialogs);
    f_main.SetEffectPlayer(&effects);
    f_main.SetMusic(&music);
    ScoreWindows score_windows(logic, app, dialogs, f_main);
    // A stored theme that has gone ends the game where it is found, after its message.
    const end_process_t end_process = [](int code) {
        std::fflush(nullptr);
        std::_Exit(code);
    };
    Tf_options f_options(logic, app, f_main, dialogs, effects, music, end_process);
    f_main.SetCompanions(&score_windows, &f_options);
    MarkStartup("windows");
    // A track that ends wakes the game loop, which starts the next one. The handler is set
    // when the output opens (setting it loads the sound libraries) and goes before the main
    // window does.
    struct track_ended_handler_t {
        explicit track_ended_handler_t(Tf_main& f_main) {
            BackgroundMusic::SetTrackEndedHandler([&f_main] {
                QMetaObject::invokeMethod(
                    &f_main, [&f_main] { f_main.WakeLoop(); }, Qt::QueuedConnection);
            });
        }
        ~track_ended_handler_t() { BackgroundMusic::SetTrackEndedHandler({}); }
    };
    std::optional<track_ended_handler_t> track_ended_handler;

    // The window shows as soon as it can draw its first frame; the rest of the theme follows.
    f_main.SplitNextThemeLoad();
    try {
        if (!f_options.StartUp(FirstArgument(QApplication::arguments())))
            return 1;
    } catch (...) {
        dialogs.ShowMessage(nullptr, CaughtErrorText());
        return 1;
    }
    MarkStartup("start-up");
    if (const QScreen* screen = f_main.screen())
        f_main.move(screen->availableGeometry().center() - f_main.rect().center());
    RunAfterFirstFrame(f_main, [&] {
        // A package whose rest cannot be read ends the start as one that cannot be read at all.
        if (!f_main.CompleteTheme()) {
            QApplication::exit(1);
            return;
        }
        ShowGameIconOnWindows();
        track_ended_handler.emplace(f_main);
        audio_device->SetRestTimer(RestTimerOf(f_main, *audio_device));
        audio_device->FinishOpening();
        f_options.AudioOpened();
    });
    InstallStartupTrace(f_main);
    f_main.show();
    MarkStartup("show");
    f_main.activateWindow();
    return QApplication::exec();
}
