// Tilvora: the game core first, then the windows in their order, then the start of play.
#include "Main_form.h"
#include "Name_form.h"
#include "ProcessClock.h"
#include "Scores_form.h"
#include "StartUp.h"

#include <QApplication>
#include <QScreen>

#include <exception>

int main(int argc, char* argv[]) {
    using namespace tilvora;
    QuandelLogic logic(ProcessClockMs, SeedFromEnvironment());
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tilvora"));

    app_state_t app;
    app.app_dir = ExecutableFolder();
    QtDialogs dialogs;
    Tf_main f_main(logic, app, dialogs);
    Tf_scores f_scores(logic, app, dialogs);
    Tf_name f_name(logic, app, f_scores);
    f_main.SetCompanions(&f_scores, &f_name, nullptr);

    try {
        if (!StartGame(app, f_main, dialogs))
            return 1;
    } catch (const std::exception& error) {
        dialogs.ShowMessage(nullptr, QString::fromUtf8(error.what()));
        return 1;
    }
    if (const QScreen* screen = f_main.screen())
        f_main.move(screen->availableGeometry().center() - f_main.rect().center());
    f_main.show();
    f_main.activateWindow();
    return QApplication::exec();
}
