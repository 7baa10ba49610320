#include "Main_form.h"

#include "BackgroundMusic.h"
#include "FreedMemory.h"
#include "Greeting.h"
#include "Help_form.h"
#include "Name_form.h"
#include "NotSaved.h"
#include "OptionsSeam.h"
#include "ScoreWindows.h"
#include "Scores_form.h"
#include "ThemeContract.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

namespace tilvora {

namespace {

// How long the aids show: the no-path cue (four flashes) and the level banner, in ticks.
constexpr int32_t no_path_cue_frames = 8;
constexpr int32_t level_banner_frames = 50;

} // namespace

Tf_main::Tf_main(QuandelLogic& logic, app_state_t& app, Dialogs& dialogs)
    : TSkineForm(dialogs), logic(logic), app(app), greeting_board(kCellCount, ' '),
      minimise_watch(
          *this, [this] { Guarded([this] { AppMinimize(); }); },
          [this] { Guarded([this] { AppRestore(); }); }) {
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
    cursor_cell = {0, 0};
    cursor_shown = false;
    ShowBanner({}, 0);
    StartLoop();
}

void Tf_main::tmrTimer() {
    TrackPointerOutside();
    const PlayControl::frame_result_t frame = control.RunFrame(logic, Theme().words_order);
    AgeAids();
    if (frame.level_up) {
        PlaySoundEffect(seLevelUp);
        ShowBanner("Next level!", level_banner_frames);
    }
    if (!isActiveWindow())
        FormDeactivate();
    if (music != nullptr)
        music->AdvanceAtEnd();
    if (frame.tick_result == trMoveEnded)
        StopMoveSound();
    if (frame.animation_step && greeting_steps != 0)
        GreetingStep(greeting_board, greeting_steps, greeting_text);
    for (int32_t i = 0; i < frame.explosion_sounds; ++i)
        PlaySoundEffect(seExplosion);
    if (frame.tick_result == trGameOver)
        ShowBanner("Game over", -1);
    SetButtonDimmed(button_undo, app.messages && !logic.HasUndoSnapshot());
    // The frame is on screen before anything else happens, the end of a game included.
    if (FaceNeedsPaint())
        RepaintFace();
    if (frame.tick_result == trGameOver) {
        EndOfGame();
        return;
    }
    // A game that waits for the player changes nothing but the clocks, which the next tick
    // catches up with; the loop sleeps until the player or the window system acts.
    if (tmr.isActive() && !LoopHasWork()) {
        tmr.stop();
        dozing = true;
        // A quiet moment after whatever the last events freed (an old theme's pictures, a
        // closed window, an ended game): its pages go back to the system now, else the
        // allocator keeps them between objects that live on and the process grows over hours.
        ReturnFreedMemory();
    }
}

bool Tf_main::FaceNeedsPaint() const {
    return SkinNeedsPaint() ||
           FacePicture(logic, {greeting_steps, greeting_board}, Aids()) != painted_picture;
}

face_aids_t Tf_main::Aids() const {
    face_aids_t aids;
    aids.landing_preview = app.landing_preview;
    if (cursor_shown)
        aids.cursor = cursor_cell;
    if (app.messages) {
        aids.no_path = no_path_cue;
        aids.banner = banner;
    }
    return aids;
}

void Tf_main::AgeAids() {
    if (no_path_cue && --no_path_cue->frames_left <= 0)
        no_path_cue.reset();
    if (banner_frames_left > 0 && --banner_frames_left == 0)
        banner.clear();
}

void Tf_main::ShowBanner(const std::string& text, int32_t frames) {
    banner = text;
    banner_frames_left = frames;
}

void Tf_main::FormPaint(QPainter& painter) {
    PaintSkin(painter);
    painted_picture = FacePicture(logic, {greeting_steps, greeting_board}, Aids());
    PaintFace(painter, Theme(), painted_picture);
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
    if (dialogs.Confirm(this, QStringLiteral("Start new game?")))
        StartNewGame();
}

// The skin's mouse handlers run these inside their error guard.
void Tf_main::FormMouseDown(QMouseEvent* event) {
    HandleButtonCommand();
    greeting_steps = 0;
    const QPoint point = event->position().toPoint();
    const auto picked = BoardMouseDown(point.x(), point.y());
    if (event->button() == Qt::LeftButton)
        drag_from = picked;
}

void Tf_main::FormMouseUp(QMouseEvent* event) {
    HandleButtonCommand();
    const auto from = std::exchange(drag_from, std::nullopt);
    if (!from || event->button() != Qt::LeftButton)
        return;
    // A letter dragged onto another cell moves as by a second click there.
    const theme_t& theme = Theme();
    const QPoint point = event->position().toPoint();
    const auto cell = CellAtPoint(point.x(), point.y(), theme.grid_left, theme.grid_top,
                                  theme.cell_width, theme.cell_height);
    if (cell && *cell != *from)
        PressCell(*cell);
}

std::optional<index_t> Tf_main::BoardMouseDown(int32_t x, int32_t y) {
    const theme_t& theme = Theme();
    const auto cell =
        CellAtPoint(x, y, theme.grid_left, theme.grid_top, theme.cell_width, theme.cell_height);
    if (!cell)
        return std::nullopt;
    // The mouse takes over from the keyboard: the cursor hides, and the next key shows it here.
    cursor_cell = *cell;
    cursor_shown = false;
    if (!PressCell(*cell))
        return std::nullopt;
    return cell;
}

bool Tf_main::PressCell(index_t cell) {
    const index_t from = control.last_cell;
    const PlayControl::press_result_t press = control.BoardPress(logic, cell);
    if (press.picked)
        PlaySoundEffect(sePick);
    if (press.move_result == mrNoPath) {
        PlaySoundEffect(seNoPath);
        no_path_cue = no_path_cue_t{cell, from, no_path_cue_frames};
    } else if (press.move_result == mrStarted) {
        PlaySoundEffect(seMove);
    }
    return press.picked;
}

void Tf_main::HandleButtonCommand() {
    if (pending_button.empty() || last_mouse_msg != mouse_msg_released)
        return;
    // The command may run a modal window whose events change the pending button.
    const std::string button = pending_button;
    RunCommand(button);
    pending_button.clear();
}

void Tf_main::RunCommand(std::string_view button) {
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
    if (dialogs.Confirm(this, QStringLiteral("Start a new game?")))
        StartNewGame();
}

file_dialog_t Tf_main::SavesDialog(const QString& title) const {
    return {title, QString::fromStdString(app.DataPath(saves_folder)),
            QStringLiteral("Tilvora save file (*.tvsav)"), QStringLiteral("tvsav"), QString()};
}

void Tf_main::SaveCommand() {
    const auto file = dialogs.AskSaveFile(this, SavesDialog(QStringLiteral("Save your game")));
    if (!file)
        return;
    // The loop may have slept while the player looked at the game or the dialog.
    logic.UpdatePlayTime();
    if (logic.SaveGame(file->toStdString()) != 0)
        ReportNotWritten(dialogs, this, QStringLiteral("The game was not saved"),
                         file->toStdString());
}

void Tf_main::LoadCommand() {
    const auto file = dialogs.AskOpenFile(this, SavesDialog(QStringLiteral("Load your game")));
    if (!file)
        return;
    const std::string path = file->toStdString();
    const load_game_result_t result = logic.LoadGame(path);
    if (result.status == load_game_result_t::other_dictionary)
        LoadWithDictionary(path, result.dictionary);
    ShowBanner({}, 0);
    // Whatever the load did, the loop shows it, also after a game that had ended.
    StartLoop();
}

void Tf_main::LoadWithDictionary(const std::string& path, const std::string& dictionary_name) {
    if (f_options == nullptr)
        return;
    // The game was played with another dictionary: switch to it when it is installed.
    const auto dictionary = f_options->InstalledDictionaryFile(dictionary_name);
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

bool Tf_main::LoopHasWork() const {
    if (logic.Animating() || greeting_steps != 0 || FaceNeedsPaint() || no_path_cue ||
        banner_frames_left > 0 || (music != nullptr && music->TrackEnded()))
        return true;
    // The pointer checks have work left: a button is held, or the pointer was found outside
    // and not everything was put back yet.
    if (!SkinAtRest())
        return true;
    // An inactive window puts its buttons back on every tick; that changes nothing once done,
    // unless the point it uses lies on a button.
    return !isActiveWindow() && (last_mouse_msg != mouse_msg_deactivated ||
                                 !pending_button.empty() || ButtonAt(0, 0) >= 0);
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
    if (f_help != nullptr)
        f_help->SetColors(theme.scores_font_color, theme.scores_back_color);
}

void Tf_main::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool control = event->modifiers() & Qt::ControlModifier;
    const QString text = event->text();
    Guarded([this, key, control, &text] {
        if (control ? CommandKey(key) : BoardKey(key))
            return;
        if (key == Qt::Key_F1) {
            Help().exec();
        } else if (text.compare(QStringLiteral("o"), Qt::CaseInsensitive) == 0) {
            RunCommand(button_options);
        } else if (text.compare(QStringLiteral("b"), Qt::CaseInsensitive) == 0) {
            RunCommand(button_minimize);
        }
    });
}

bool Tf_main::CommandKey(int key) {
    static constexpr std::pair<int, std::string_view> commands[] = {
        {Qt::Key_N, button_new},  {Qt::Key_Z, button_undo},   {Qt::Key_S, button_save},
        {Qt::Key_L, button_load}, {Qt::Key_H, button_scores}, {Qt::Key_Q, button_exit},
    };
    for (const auto& [command_key, button] : commands) {
        if (key == command_key) {
            RunCommand(button);
            return true;
        }
    }
    return false;
}

bool Tf_main::BoardKey(int key) {
    index_t moved = cursor_cell;
    switch (key) {
    case Qt::Key_Left:
        moved.column = std::max(moved.column - 1, 0);
        break;
    case Qt::Key_Right:
        moved.column = std::min(moved.column + 1, kBoardSize - 1);
        break;
    case Qt::Key_Up:
        moved.row = std::max(moved.row - 1, 0);
        break;
    case Qt::Key_Down:
        moved.row = std::min(moved.row + 1, kBoardSize - 1);
        break;
    case Qt::Key_Home:
        moved.column = 0;
        break;
    case Qt::Key_End:
        moved.column = kBoardSize - 1;
        break;
    case Qt::Key_PageUp:
        moved.row = 0;
        break;
    case Qt::Key_PageDown:
        moved.row = kBoardSize - 1;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        break;
    default:
        return false;
    }
    // Like a press on the board, a board key ends the greeting. The first key only shows the
    // cursor where it is.
    greeting_steps = 0;
    WakeLoop();
    if (!cursor_shown) {
        cursor_shown = true;
        return true;
    }
    if (moved != cursor_cell)
        cursor_cell = moved;
    else if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
        PressCell(cursor_cell);
    return true;
}

Tf_help& Tf_main::Help() {
    if (f_help == nullptr) {
        f_help = new Tf_help(this);
        const theme_t& theme = Theme();
        f_help->SetColors(theme.scores_font_color, theme.scores_back_color);
    }
    return *f_help;
}

void Tf_main::changeEvent(QEvent* event) {
    TSkineForm::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        Guarded([this] { FormDeactivate(); });
    } else if (event->type() == QEvent::WindowStateChange) {
        minimise_watch.StateChanged(static_cast<QWindowStateChangeEvent*>(event)->oldState());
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
