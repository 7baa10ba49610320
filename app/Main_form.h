// The main window: the controller of play. Its 40 ms timer advances the game and its
// animations, a released skinned button becomes a command, a press on the board becomes a
// cell selection and a move, and at the end of a game the Top-10 table takes the result.
#pragma once

#include "AppFolder.h"
#include "BoardPainter.h"
#include "MinimiseWatch.h"
#include "PlayControl.h"
#include "QuandelLogic.h"
#include "Uskineform.h"

#include <QTimer>

#include <optional>
#include <string>
#include <string_view>

namespace tilvora {

class BackgroundMusic;
class Tf_help;
class OptionsWindow;
class ScoreWindows;

class Tf_main : public TSkineForm {
  public:
    Tf_main(QuandelLogic& logic, app_state_t& app, Dialogs& dialogs);

    // The windows created after this one.
    void SetCompanions(ScoreWindows* scores, OptionsWindow* options);
    // The background music that the loop advances and minimising pauses.
    void SetMusic(BackgroundMusic* background_music) { music = background_music; }

    // A new game with the current dictionary; the loop runs it.
    void StartNewGame();
    // One 40 ms tick of the game loop.
    void tmrTimer();
    QTimer tmr;
    // The game loop runs, or sleeps while the game waits for the player.
    bool LoopEnabled() const;
    void StartLoop();
    void StopLoop();
    // A sleeping loop runs again; whatever changes the game from outside the main window's
    // own events calls this.
    void WakeLoop();

    // Runs the command of the button released over itself, once.
    void HandleButtonCommand();
    // A press at a point of the window; returns the cell when it picked a letter there.
    std::optional<index_t> BoardMouseDown(int32_t x, int32_t y);
    // The aids the window lays over the game now, as the player's switches allow.
    face_aids_t Aids() const;
    void FormDeactivate();
    void AppMinimize();
    void AppRestore();

    const std::string& GreetingBoard() const { return greeting_board; }
    // The keyboard cursor's cell, and whether it is shown.
    index_t CursorCell() const { return cursor_cell; }
    bool CursorShown() const { return cursor_shown; }
    // The help window, made when first asked for.
    Tf_help& Help();
    int32_t greeting_steps = 1;
    PlayControl control;

    // Full paints so far (for measurements).
    int64_t paint_count = 0;

  protected:
    void FormPaint(QPainter& painter) override;
    void FormMouseDown(QMouseEvent* event) override;
    void FormMouseUp(QMouseEvent* event) override;
    void ThemeApplied() override;

    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void RunCommand(std::string_view button);
    // Keys of the board: show or move the cursor, click under it; false for other keys.
    bool BoardKey(int key);
    // Ctrl with a letter: the command of a button; false for other letters.
    bool CommandKey(int key);
    void NewGameCommand();
    // The save and load dialogs: saved games in data/saves.
    file_dialog_t SavesDialog(const QString& title) const;
    void SaveCommand();
    void LoadCommand();
    // Loads a game saved with another dictionary, switching to it when it is installed.
    void LoadWithDictionary(const std::string& path, const std::string& dictionary_name);
    void EndOfGame();
    // A press on a board cell, by a click or at the end of a drag: selection, move, sounds.
    // True when the cell holds a letter.
    bool PressCell(index_t cell);
    // One tick of the aids' own animations.
    void AgeAids();
    void ShowBanner(const std::string& text, int32_t frames);
    // The face drawn last differs from the one of the current game and skin.
    bool FaceNeedsPaint() const;
    // True while ticks have something to do: the game animates, the greeting runs, the face
    // is not up to date, a track ended, or the pointer or deactivation checks are not done.
    bool LoopHasWork() const;

    QuandelLogic& logic;
    app_state_t& app;
    ScoreWindows* score_windows = nullptr;
    OptionsWindow* f_options = nullptr;
    BackgroundMusic* music = nullptr;
    std::string greeting_board;
    face_picture_t painted_picture; // what the window shows over its skin
    std::optional<no_path_cue_t> no_path_cue;
    std::string banner;
    int32_t banner_frames_left = 0; // -1: until the next game
    // A press on a letter that a release over another cell turns into a move.
    std::optional<index_t> drag_from;
    index_t cursor_cell{0, 0};
    bool cursor_shown = false;
    Tf_help* f_help = nullptr;

  public:
    // Pauses the game while the window system really keeps the minimised window hidden.
    MinimiseWatch minimise_watch;

  private:
    bool dozing = false;
};

} // namespace tilvora
