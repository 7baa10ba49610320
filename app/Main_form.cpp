#include "Main_form.h"

#include "BackgroundMusic.h"
#include "Greeting.h"
#include "Name_form.h"
#include "NotSaved.h"
#include "OptionsSeam.h"
#include "ScoreWindows.h"
#include "Scores_form.h"
#include "ThemeContract.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace tilvora {

Tf_main::Tf_main(QuandelLogic& logic, app_state_t& app, Dialogs& dialogs)
    : TSkineForm(dialogs), logic(logic), app(app), greeting_board(kCellCount, ' ') {
    setWindowTitle(QStringLiteral("Tilvora"));
    tmr.setInterval(tick_interval_ms);
    tmr.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tmr, &QTimer::timeout, this, [this] { Guarded([this] { tmrTimer(); }); });
}

void Tf_main::SetCompanions(ScoreWindows* scores, OptionsWindow* options) {
    score_windows = scores;
    f_options = options;
}

void Tf_main::StartNewGame() {
    logic.NewGame(app.DictionaryPath());
    WakeLoop();
}

void Tf_main::tmrTimer() {
    TrackPointerOutside();
    const PlayControl::frame_result_t frame = control.StepFrame(logic);
    if (frame.level_up)
        PlaySoundEffect(seLevelUp);
    if (!isActiveWindow())
        FormDeactivate();
    if (music != nullptr)
        music->AdvanceAtEnd();
    if (frame.tick_result == 0)
        StopMoveSound();
    else if (frame.tick_result == 2)
        EndOfGame();
    if (frame.animation_step && greeting_steps != 0)
        GreetingStep(greeting_board, greeting_steps, greeting_text);
    if (!skip_idle_paints || FaceNeedsPaint())
        RepaintFace();
    // Ticks of a game that waits for the player change nothing but the clocks, which the next
    // tick catches up with; the loop sleeps until the player or the window system acts.
    if (skip_idle_paints && tmr.isActive() && TickWouldChangeNothing()) {
        tmr.stop();
        dozing = true;
    }
}

bool Tf_main::FaceNeedsPaint() const {
    const bool board_step_idle = greeting_steps != 0 || BoardStepIsIdle(logic);
    return SkinNeedsPaint() || !board_step_idle ||
           !TargetWordsInDisplayOrder(logic, Theme().words_order) ||
           PaintedState(logic, {greeting_steps, greeting_board}) != painted_state;
}

void Tf_main::FormPaint(QPainter& painter) {
    PaintSkin(painter);
    const greeting_view_t greeting{greeting_steps, greeting_board};
    const int32_t sounds = PaintBoardAndPanels(painter, Theme(), logic, greeting);
    for (int32_t i = 0; i < sounds; ++i)
        PlaySoundEffect(seExplosion);
    painted_state = PaintedState(logic, greeting);
    ++paint_count;
}

void Tf_main::EndOfGame() {
    StopLoop();
    logic.LoadScores(app.ScoresPath());
    if (logic.IsHighScore() && score_windows != nullptr) {
        pending_button.clear();
        last_mouse_msg = 0;
        mouse_pressed = false;
        score_windows->Name().exec();
    }
    if (dialogs.Confirm(this, QStringLiteral("Start new game?"))) {
        StartNewGame();
        StartLoop();
    }
}

// The skin's mouse handlers run these inside their error guard.
void Tf_main::FormMouseDown(QMouseEvent* event) {
    HandleButtonCommand();
    greeting_steps = 0;
    const QPoint point = event->position().toPoint();
    BoardMouseDown(point.x(), point.y());
}

void Tf_main::FormMouseUp(QMouseEvent*) {
    HandleButtonCommand();
}

void Tf_main::BoardMouseDown(int32_t x, int32_t y) {
    const theme_t& theme = Theme();
    const auto cell =
        CellAtPoint(x, y, theme.grid_left, theme.grid_top, theme.cell_width, theme.cell_height);
    if (!cell)
        return;
    const PlayControl::press_result_t press = control.BoardPress(logic, *cell);
    if (press.picked)
        PlaySoundEffect(sePick);
    if (press.move_result == -1)
        PlaySoundEffect(seNoPath);
    else if (press.move_result == 2)
        PlaySoundEffect(seMove);
}

void Tf_main::HandleButtonCommand() {
    if (pending_button.empty() || last_mouse_msg != mouse_msg_released)
        return;
    // The command may run a modal window whose events change the pending button.
    const std::string button = pending_button;
    RunCommand(button);
    pending_button.clear();
}

void Tf_main::RunCommand(const std::string& button) {
    if (button == button_new) {
        NewGameCommand();
    } else if (button == button_scores) {
        if (score_windows != nullptr)
            score_windows->Scores().exec();
    } else if (button == button_exit) {
        close();
    } else if (button == button_undo) {
        logic.Undo();
    } else if (button == button_options) {
        if (f_options != nullptr)
            f_options->ShowModal();
    } else if (button == button_minimize) {
        showMinimized();
    } else if (button == button_save) {
        SaveCommand();
    } else if (button == button_load) {
        LoadCommand();
    }
}

void Tf_main::NewGameCommand() {
    if (dialogs.Confirm(this, QStringLiteral("Start a new game?"))) {
        StartNewGame();
        StartLoop();
    }
}

file_dialog_t Tf_main::SavesDialog(const QString& title) const {
    return {title, QString::fromStdString(app.DataPath(saves_folder)),
            QStringLiteral("Tilvora save file (*.tvsav)"), QStringLiteral("tvsav"), QString()};
}

void Tf_main::SaveCommand() {
    const auto file = dialogs.AskSaveFile(this, SavesDialog(QStringLiteral("Save your game")));
    if (file && logic.SaveGame(file->toStdString()) != 0)
        ReportNotWritten(dialogs, this, QStringLiteral("The game was not saved"),
                         file->toStdString());
}

void Tf_main::LoadCommand() {
    const auto file = dialogs.AskOpenFile(this, SavesDialog(QStringLiteral("Load your game")));
    if (!file)
        return;
    const std::string path = file->toStdString();
    const std::string result = logic.LoadGame(path);
    if (result == "ok" || result == "error" || f_options == nullptr)
        return;
    // The game was played with another dictionary: switch to it when it is installed.
    const auto dictionary = f_options->InstalledDictionaryFile(result);
    if (!dictionary)
        return;
    const std::string name = FileNamePart(*dictionary);
    logic.NewGame(JoinPath(app.DataPath(dictionaries_folder), name));
    logic.LoadGame(path);
    app.dictionary_file = name;
    f_options->bt_okClick();
}

void Tf_main::FormDeactivate() {
    pending_button.clear();
    last_mouse_msg = mouse_msg_deactivated;
    mouse_pressed = false;
    SkinMouseMove(0, 0);
}

void Tf_main::AppMinimize() {
    StopLoop();
    if (music != nullptr)
        music->AppMinimize();
}

void Tf_main::AppRestore() {
    StartLoop();
    if (music != nullptr)
        music->AppRestore();
}

void Tf_main::StartLoop() {
    dozing = false;
    tmr.start();
}

void Tf_main::StopLoop() {
    dozing = false;
    tmr.stop();
}

bool Tf_main::LoopEnabled() const {
    return tmr.isActive() || dozing;
}

void Tf_main::WakeLoop() {
    if (dozing)
        StartLoop();
}

bool Tf_main::TickWouldChangeNothing() const {
    if (logic.level_up || logic.moving || greeting_steps != 0 || !logic.dead_words.empty() ||
        logic.IsBoardEmpty() || !logic.HasRoom() || FaceNeedsPaint() ||
        (music != nullptr && music->TrackEnded()))
        return false;
    // Every letter rests on frame 1, none is selected and none explodes.
    for (int32_t column = 0; column < kBoardSize; ++column) {
        for (int32_t row = 0; row < kBoardSize; ++row) {
            const cell_t& cell = logic.Cell(column, row);
            if (cell.letter > 32 &&
                (cell.state == csExploding || cell.frame != 1 || logic.IsSelected(column, row)))
                return false;
        }
    }
    // The pointer checks have nothing left to do: it is over the window with no button held,
    // or it was found outside and everything was put back.
    if (!SkinAtRest())
        return false;
    // An inactive window puts its buttons back on every tick; that changes nothing once done,
    // unless the point it uses lies on a button.
    return isActiveWindow() || (last_mouse_msg == mouse_msg_deactivated && pending_button.empty() &&
                                ButtonAt(0, 0) < 0);
}

bool Tf_main::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::KeyPress:
    case QEvent::ActivationChange:
    case QEvent::WindowStateChange:
    case QEvent::Show:
        WakeLoop();
        break;
    default:
        break;
    }
    return TSkineForm::event(event);
}

void Tf_main::ThemeApplied() {
    WakeLoop();
    const theme_t& theme = Theme();
    if (score_windows != nullptr)
        score_windows->SetColors(theme.scores_font_color, theme.scores_back_color);
}

void Tf_main::keyPressEvent(QKeyEvent* event) {
    const QString key = event->text();
    Guarded([this, &key] {
        if (key.compare(QStringLiteral("o"), Qt::CaseInsensitive) == 0) {
            if (f_options != nullptr)
                f_options->ShowModal();
        } else if (key.compare(QStringLiteral("b"), Qt::CaseInsensitive) == 0) {
            showMinimized();
        }
    });
}

void Tf_main::changeEvent(QEvent* event) {
    TSkineForm::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        Guarded([this] { FormDeactivate(); });
    } else if (event->type() == QEvent::WindowStateChange) {
        const auto old_state = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        Guarded([this, old_state] {
            if (isMinimized() && !(old_state & Qt::WindowMinimized))
                AppMinimize();
            else if (!isMinimized() && (old_state & Qt::WindowMinimized))
                AppRestore();
        });
    }
}

void Tf_main::closeEvent(QCloseEvent* event) {
    event->ignore();
    Guarded([this, event] {
        if (dialogs.Confirm(this, QStringLiteral("Are you shure you want to exit?")))
            event->accept();
    });
}

} // namespace tilvora
