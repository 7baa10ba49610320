// The main window driven in-process with the default theme on a scratch copy of the game's
// data: the game loop against the window-free play control, board presses, the button
// commands, the greeting, the end of a game, saving and loading, minimising.
#include "FileBytes.h"
#include "FreedHole.h"
#include "GameFolder.h"
#include "Greeting.h"
#include "Help_form.h"
#include "Main_form.h"
#include "Name_form.h"
#include "ReadOnlyFolder.h"
#include "ScoreWindows.h"
#include "Scores_form.h"
#include "ScriptedDialogs.h"
#include "StartUp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace tilvora {
namespace {

using testing::game_folder_t;
using testing::ScriptedDialogs;

namespace fs = std::filesystem;

// Keeps the effects the window asks for.
class RecordedEffects : public EffectPlayer {
  public:
    void LoadThemeSounds(const theme_t&) override {}
    void PlaySoundEffect(SoundEffect effect) override { played.push_back(effect); }
    void StopMoveSound() override { played.push_back(stopped_move); }

    static constexpr auto stopped_move = static_cast<SoundEffect>(-1);
    std::vector<SoundEffect> played;
};

class MainWindowTest : public ::testing::Test {
  protected:
    MainWindowTest() {
        window.SetEffectPlayer(&effects);
        window.SetCompanions(&score_windows, nullptr);
        window.LoadTheme(game.app.ThemePath());
        window.StartNewGame();
    }

    // The centre of a board cell in window pixels.
    QPoint CellPoint(int32_t column, int32_t row) const {
        const theme_t& theme = window.Theme();
        return {theme.grid_left + column * theme.cell_width + theme.cell_width / 2,
                theme.grid_top + row * theme.cell_height + theme.cell_height / 2};
    }

    void Click(QPoint point, Qt::MouseButton button = Qt::LeftButton) {
        SendMouse(QEvent::MouseButtonPress, point, button);
        SendMouse(QEvent::MouseButtonRelease, point, button);
    }

    void SendMouse(QEvent::Type type, QPoint point, Qt::MouseButton button) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
        QMouseEvent event(type, point, window.mapToGlobal(point), button, held, Qt::NoModifier);
        QApplication::sendEvent(&window, &event);
    }

    // A release over a skinned button, as the skin leaves it for the window.
    void Release(const std::string& button) {
        window.pending_button = button;
        window.last_mouse_msg = mouse_msg_released;
        window.HandleButtonCommand();
    }

    void Tick() {
        now += tick_interval_ms + 1;
        window.tmrTimer();
    }

    game_folder_t game;
    int32_t now = 0;
    QuandelLogic logic{[this] { return now; }, 7u};
    ScriptedDialogs dialogs;
    RecordedEffects effects;
    Tf_main window{logic, game.app, dialogs};
    ScoreWindows score_windows{logic, game.app, dialogs, window};
};

// Cells of the board that hold a letter, or that are empty.
std::vector<index_t> Cells(const QuandelLogic& logic, bool with_letter) {
    std::vector<index_t> cells;
    for (int32_t column = 0; column < kBoardSize; ++column)
        for (int32_t row = 0; row < kBoardSize; ++row)
            if ((logic.Cell(column, row).letter > 32) == with_letter)
                cells.push_back({column, row});
    return cells;
}

// Lays the first target word along row 0 but for its last letter, which waits two cells
// below its place; returns the two presses that complete the word.
std::vector<index_t> PlantWord(QuandelLogic& logic) {
    const std::string& word = logic.target_words.front();
    const auto last = static_cast<int32_t>(word.size()) - 1;
    for (int32_t row = 0; row < 3; ++row)
        for (int32_t column = 0; column <= last; ++column)
            logic.Cell(column, row) = cell_t{};
    for (int32_t column = 0; column < last; ++column)
        logic.Cell(column, 0).letter = static_cast<uint8_t>(word[static_cast<size_t>(column)]);
    logic.Cell(last, 2).letter = static_cast<uint8_t>(word.back());
    return {{last, 2}, {last, 0}};
}

// Fills every cell, so that the next tick reports the game over.
void FillBoard(QuandelLogic& logic) {
    for (cell_t& cell : logic.board) {
        cell.letter = 'z';
        cell.state = csIdle;
    }
}

// What a full paint of the window's current skin and game shows.
QImage FreshFace(const Tf_main& window, const QuandelLogic& logic) {
    QImage image(window.Face().size(), window.Face().format());
    QPainter painter(&image);
    window.PaintSkin(painter);
    PaintBoardAndPanels(painter, window.Theme(), logic,
                        {window.greeting_steps, window.GreetingBoard()}, window.Aids());
    return image;
}

// The window and the window-free play control (what tilvora-sim runs) play the same game:
// the same seed, clock, presses and ticks leave the same board, words, score and level. The
// window paints only when its picture changes and sleeps while the game waits; whenever it
// sleeps, what it shows is exactly a fresh paint of the game.
TEST(MainWindowAgreement, PlaysTheSameGameAsThePlayControl) {
    for (const uint32_t seed : {1u, 2u, 3u}) {
        game_folder_t game;
        int32_t now = 0;
        const ClockSource clock = [&now] { return now; };
        QuandelLogic window_logic{clock, seed};
        QuandelLogic reference{clock, seed};
        ScriptedDialogs dialogs;
        Tf_main window{window_logic, game.app, dialogs};
        window.LoadTheme(game.app.ThemePath());
        window.greeting_steps = 0;
        window.show();
        QCursor::setPos(window.mapToGlobal(QPoint(-50, -50))); // the player looks elsewhere
        window.StartNewGame();
        reference.NewGame(game.app.DictionaryPath());
        PlayControl control;
        const theme_t& theme = window.Theme();

        std::vector<index_t> planted = PlantWord(window_logic);
        PlantWord(reference);

        // A press near a cell's top left corner, in the window and in the reference.
        const auto press = [&](index_t cell) {
            const QPoint point(theme.grid_left + cell.column * theme.cell_width + 3,
                               theme.grid_top + cell.row * theme.cell_height + 3);
            QMouseEvent event(QEvent::MouseButtonPress, point, point, Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&window, &event);
            control.BoardPress(reference, cell);
        };
        std::mt19937 random(seed);
        const int64_t paints_before = window.paint_count;
        int sleeps = 0;
        constexpr int ticks = 1500;
        for (int tick = 0; tick < ticks; ++tick) {
            // The two presses that complete the planted word, then alternately a letter and
            // an empty cell, so that moves happen.
            const auto cells = Cells(reference, tick % 12 == 0);
            if (tick < 2)
                press(planted[static_cast<size_t>(tick)]);
            else if (tick % 6 == 0 && !cells.empty())
                press(cells[random() % cells.size()]);
            now += tick_interval_ms + tick % 3; // animation steps due on some ticks only
            window.tmrTimer();
            control.RunFrame(reference, theme.words_order);
            ASSERT_EQ(window_logic.board, reference.board) << "seed " << seed << " tick " << tick;
            ASSERT_EQ(window_logic.target_words, reference.target_words);
            ASSERT_EQ(window_logic.dead_words, reference.dead_words);
            ASSERT_EQ(window_logic.score, reference.score);
            ASSERT_EQ(window_logic.level_progress, reference.level_progress);
            ASSERT_EQ(window.control.last_cell, control.last_cell);
            if (!window.tmr.isActive()) {
                ++sleeps;
                ASSERT_EQ(window.Face(), FreshFace(window, window_logic))
                    << "seed " << seed << " tick " << tick << ": asleep on a stale picture";
                window.WakeLoop(); // the agreement goes on tick by tick
            }
        }
        EXPECT_GT(reference.score, 0) << "no word formed with seed " << seed;
        EXPECT_GT(sleeps, 0) << "the loop never slept";
        EXPECT_LT(window.paint_count - paints_before, ticks) << "no paint was skipped";
    }
}

// Every shipped dictionary with every shipped theme: a seeded game of a few moves, made by
// clicks in the window, forms words and plays exactly as the play control plays it.
TEST(ShippedContent, EveryDictionaryPlaysWithEveryTheme) {
    game_folder_t game;
    const auto files = [&game](const char* folder, const char* extension) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(game.app.DataPath(folder)))
            if (entry.path().extension() == extension)
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> themes = files(themes_folder, ".tvt");
    const std::vector<std::string> dictionaries = files(dictionaries_folder, ".tvd");
    ASSERT_EQ(themes.size(), 3u);
    ASSERT_EQ(dictionaries.size(), 13u);
    for (const std::string& theme_file : themes) {
        for (const std::string& dictionary : dictionaries) {
            SCOPED_TRACE(theme_file + " " + dictionary);
            game.app.theme_file = theme_file;
            game.app.dictionary_file = dictionary;
            int32_t now = 0;
            const ClockSource clock = [&now] { return now; };
            QuandelLogic logic{clock, 5u};
            QuandelLogic reference{clock, 5u};
            ScriptedDialogs dialogs;
            Tf_main window{logic, game.app, dialogs};
            ASSERT_TRUE(window.LoadTheme(game.app.ThemePath()));
            window.greeting_steps = 0;
            window.StartNewGame();
            ASSERT_EQ(reference.NewGame(game.app.DictionaryPath()), ngStarted);
            ASSERT_EQ(logic.target_words.size(), 3u);
            const std::vector<index_t> planted = PlantWord(logic);
            PlantWord(reference);
            PlayControl control;
            const theme_t& theme = window.Theme();
            std::mt19937 random(5);
            for (int move = 0; move < 4; ++move) {
                std::vector<index_t> presses = planted;
                if (move > 0) {
                    const auto letters = Cells(reference, true);
                    const auto empty = Cells(reference, false);
                    presses = {letters[random() % letters.size()], empty[random() % empty.size()]};
                }
                for (const index_t cell : presses) {
                    const QPoint point(theme.grid_left + cell.column * theme.cell_width + 4,
                                       theme.grid_top + cell.row * theme.cell_height + 4);
                    QMouseEvent event(QEvent::MouseButtonPress, point, point, Qt::LeftButton,
                                      Qt::LeftButton, Qt::NoModifier);
                    QApplication::sendEvent(&window, &event);
                    control.BoardPress(reference, cell);
                }
                for (int tick = 0; tick < 40; ++tick) {
                    now += tick_interval_ms;
                    window.tmrTimer();
                    control.RunFrame(reference, theme.words_order);
                }
                ASSERT_EQ(logic.board, reference.board) << "move " << move;
            }
            EXPECT_GT(logic.score, 0) << "the planted word did not score";
        }
    }
}

TEST_F(MainWindowTest, AnIdleGamePaintsNothingAndAMovePaintsEveryStep) {
    window.greeting_steps = 0;
    Tick();
    Tick();
    const int64_t idle = window.paint_count;
    for (int i = 0; i < 10; ++i)
        Tick();
    EXPECT_EQ(window.paint_count, idle);

    const index_t from = Cells(logic, true).front();
    const index_t to = Cells(logic, false).back();
    Click(CellPoint(from.column, from.row));
    Click(CellPoint(to.column, to.row));
    ASSERT_TRUE(logic.moving);
    const int64_t before_move = window.paint_count;
    int ticks = 0;
    while (logic.moving && ticks < 200) {
        Tick();
        ++ticks;
    }
    EXPECT_EQ(window.paint_count - before_move, ticks);
}

TEST_F(MainWindowTest, ALoopFallingAsleepReturnsFreedMemoryToTheSystem) {
    if (!testing::glibc_allocator)
        GTEST_SKIP() << "another allocator than the C library's is in use";
    window.show();
    window.greeting_steps = 0;
    QCursor::setPos(window.mapToGlobal(QPoint(-50, -50)));
    ASSERT_TRUE(window.tmr.isActive());
    const testing::freed_hole_t hole;
    ASSERT_TRUE(hole.Between()) << "the allocator placed the blocks otherwise";
    const size_t freed_pages = hole.ResidentPages();

    for (int i = 0; i < 10 && window.tmr.isActive(); ++i)
        Tick();

    ASSERT_TRUE(window.LoopEnabled() && !window.tmr.isActive()) << "the loop did not fall asleep";
    // The ticks' own small blocks may take a page or two of the hole.
    EXPECT_LT(hole.ResidentPages(), freed_pages / 2);
}

TEST_F(MainWindowTest, PressesMapToCellsWithEdgesIncluded) {
    const theme_t& theme = window.Theme();
    const int32_t right = theme.grid_left + 10 * theme.cell_width;
    const int32_t bottom = theme.grid_top + 10 * theme.cell_height;
    const struct {
        QPoint point;
        index_t selected; // {-1, -1}: the press is ignored
    } cases[] = {
        {{theme.grid_left, theme.grid_top}, {0, 0}},
        {{right - 1, bottom - 1}, {9, 9}},
        {{theme.grid_left + theme.cell_width, theme.grid_top}, {1, 0}},
        {{right, theme.grid_top}, {-1, -1}},
        {{theme.grid_left, bottom}, {-1, -1}},
        {{theme.grid_left - 1, theme.grid_top}, {-1, -1}},
        {{theme.grid_left, theme.grid_top - 1}, {-1, -1}},
    };
    for (const auto& test : cases) {
        logic.selected_column = -1;
        logic.selected_row = -1;
        Click(test.point);
        EXPECT_EQ((index_t{logic.selected_column, logic.selected_row}), test.selected)
            << test.point.x() << "," << test.point.y();
    }
}

TEST_F(MainWindowTest, ClicksSelectAndMoveFromThePreviousCell) {
    window.greeting_steps = 0;
    const index_t letter = Cells(logic, true).front();
    const index_t other = Cells(logic, true).back();
    const index_t empty = Cells(logic, false).back();
    // The first click asks to move from (0, 0); a second letter only selects.
    Click(CellPoint(letter.column, letter.row));
    Click(CellPoint(other.column, other.row));
    EXPECT_EQ(effects.played, (std::vector<SoundEffect>{sePick, sePick}));
    EXPECT_TRUE(logic.IsSelected(other.column, other.row));
    EXPECT_FALSE(logic.moving);
    Click(CellPoint(empty.column, empty.row));
    EXPECT_TRUE(logic.moving);
    EXPECT_EQ(effects.played.back(), seMove);
    while (logic.moving)
        Tick();
    EXPECT_EQ(effects.played.back(), RecordedEffects::stopped_move);
    // After the arrival the next move is asked from (-1, -1), which the game refuses.
    EXPECT_EQ(window.control.last_cell, (index_t{-1, -1}));
    const index_t still_empty = Cells(logic, false).front();
    const size_t sounds = effects.played.size();
    Click(CellPoint(still_empty.column, still_empty.row));
    EXPECT_FALSE(logic.moving);
    EXPECT_EQ(effects.played.size(), sounds);
}

// Walls in the letter at (0, 0) with letters around it; returns an empty cell it cannot reach.
index_t WallInCorner(QuandelLogic& logic) {
    for (const index_t wall : {index_t{1, 0}, index_t{0, 1}, index_t{1, 1}})
        logic.Cell(wall.column, wall.row) = cell_t{'w', 0, 1, 0, csIdle, 1};
    logic.Cell(0, 0) = cell_t{'q', 0, 1, 0, csIdle, 1};
    logic.Cell(5, 5) = cell_t{};
    return {5, 5};
}

// A move without a free path flashes for a moment and then the loop can sleep again; the
// game is the one a move refused without the cue leaves.
TEST_F(MainWindowTest, AMoveWithoutAPathShowsItsCueForAMoment) {
    window.show();
    window.greeting_steps = 0;
    QCursor::setPos(window.mapToGlobal(QPoint(-50, -50)));
    const index_t target = WallInCorner(logic);
    Click(CellPoint(0, 0));
    Tick();
    Click(CellPoint(target.column, target.row));
    EXPECT_EQ(effects.played.back(), seNoPath);
    ASSERT_TRUE(window.Aids().no_path);
    EXPECT_EQ(window.Aids().no_path->letter, (index_t{0, 0}));
    std::vector<bool> lit;
    for (int i = 0; i < 10 && window.Aids().no_path; ++i) {
        Tick();
        lit.push_back(window.Face() != FreshFace(window, logic) ||
                      window.Aids().no_path.has_value());
    }
    EXPECT_FALSE(window.Aids().no_path) << "the cue ends";
    Tick();
    EXPECT_FALSE(window.tmr.isActive()) << "the loop sleeps after the cue";
    EXPECT_EQ(window.Face(), FreshFace(window, logic));
}

// With both switches off the window draws what it drew without aids: no preview, no cue, no
// banner, an Undo button like any other.
TEST_F(MainWindowTest, WithTheAidsOffTheWindowDrawsThePlainGame) {
    game.app.landing_preview = false;
    game.app.messages = false;
    window.greeting_steps = 0;
    const index_t target = WallInCorner(logic);
    logic.Cell(7, 7).next_letter = 'k';
    Click(CellPoint(0, 0));
    Click(CellPoint(target.column, target.row));
    logic.level_up = true;
    Tick();
    QImage plain(window.Face().size(), window.Face().format());
    {
        QPainter painter(&plain);
        window.SetButtonDimmed("btnUndo", false);
        window.PaintSkin(painter);
        PaintBoardAndPanels(painter, window.Theme(), logic, {0, window.GreetingBoard()});
    }
    EXPECT_EQ(window.Face(), plain);
}

// Undo is dimmed while there is nothing to take back (in a new game), and only then.
TEST_F(MainWindowTest, UndoIsDimmedWhileThereIsNothingToTakeBack) {
    window.greeting_steps = 0;
    const auto undo_area = [this] {
        for (const auto& [name, button] : window.Theme().skin_buttons)
            if (name == "btnUndo")
                return QRect(QPoint(button.x1, button.y1), QPoint(button.x2, button.y2));
        return QRect();
    };
    const auto undo_as_drawn = [&] { return window.Face().copy(undo_area()); };
    Tick();
    const QImage dimmed = undo_as_drawn();
    const index_t from = Cells(logic, true).front();
    const index_t to = Cells(logic, false).back();
    Click(CellPoint(from.column, from.row));
    Click(CellPoint(to.column, to.row));
    while (logic.moving)
        Tick();
    ASSERT_TRUE(logic.HasUndoSnapshot());
    EXPECT_NE(undo_as_drawn(), dimmed);
    window.StartNewGame();
    Tick();
    EXPECT_EQ(undo_as_drawn(), dimmed) << "a new game has nothing to take back";
}

// Pressing a letter and releasing over an empty cell moves it as two clicks do, with the
// same sounds; a release on the pressed cell is a plain click.
TEST_F(MainWindowTest, ADragMovesALetterAsTwoClicks) {
    window.greeting_steps = 0;
    const index_t from = Cells(logic, true).front();
    const index_t to = Cells(logic, false).back();
    SendMouse(QEvent::MouseButtonPress, CellPoint(from.column, from.row), Qt::LeftButton);
    SendMouse(QEvent::MouseButtonRelease, CellPoint(from.column, from.row), Qt::LeftButton);
    EXPECT_FALSE(logic.moving) << "a release on the pressed cell only selects";
    SendMouse(QEvent::MouseButtonPress, CellPoint(from.column, from.row), Qt::LeftButton);
    SendMouse(QEvent::MouseButtonRelease, CellPoint(to.column, to.row), Qt::LeftButton);
    EXPECT_TRUE(logic.moving);
    EXPECT_EQ(effects.played, (std::vector<SoundEffect>{sePick, sePick, seMove}));
}

void SendKey(QWidget& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&window, &press);
}

// Moves the keyboard cursor from where it is to the cell with arrow keys, then "clicks" it
// with Space or Return.
void KeyboardPress(Tf_main& window, index_t cell, bool with_return) {
    if (!window.CursorShown())
        SendKey(window, Qt::Key_Down); // the first key only shows the cursor
    while (window.CursorCell().column != cell.column)
        SendKey(window, window.CursorCell().column < cell.column ? Qt::Key_Right : Qt::Key_Left);
    while (window.CursorCell().row != cell.row)
        SendKey(window, window.CursorCell().row < cell.row ? Qt::Key_Down : Qt::Key_Up);
    SendKey(window, with_return ? Qt::Key_Return : Qt::Key_Space);
}

// The same seeded game played with the mouse in one window and the keyboard in another gives
// the same boards, scores and sounds, move after move.
TEST(KeyboardPlay, AgreesWithTheSameMovesByMouse) {
    game_folder_t game;
    int32_t now = 0;
    const ClockSource clock = [&now] { return now; };
    QuandelLogic by_mouse{clock, 11u};
    QuandelLogic by_keys{clock, 11u};
    ScriptedDialogs dialogs;
    RecordedEffects mouse_sounds;
    RecordedEffects key_sounds;
    Tf_main mouse_window{by_mouse, game.app, dialogs};
    Tf_main key_window{by_keys, game.app, dialogs};
    mouse_window.SetEffectPlayer(&mouse_sounds);
    key_window.SetEffectPlayer(&key_sounds);
    for (Tf_main* window : {&mouse_window, &key_window}) {
        window->LoadTheme(game.app.ThemePath());
        window->StartNewGame();
    }
    const theme_t& theme = mouse_window.Theme();
    const auto click = [&](index_t cell) {
        const QPoint point(theme.grid_left + cell.column * theme.cell_width + 5,
                           theme.grid_top + cell.row * theme.cell_height + 5);
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, point, mouse_window.mapToGlobal(point), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(&mouse_window, &event);
        }
    };
    std::mt19937 random(11);
    for (int move = 0; move < 12; ++move) {
        const auto letters = Cells(by_mouse, true);
        const auto empty = Cells(by_mouse, false);
        const index_t from = letters[random() % letters.size()];
        const index_t to = empty[random() % empty.size()];
        click(from);
        click(to);
        KeyboardPress(key_window, from, move % 2 == 0);
        KeyboardPress(key_window, to, move % 2 == 1);
        for (int tick = 0; tick < 40; ++tick) {
            now += tick_interval_ms;
            mouse_window.tmrTimer();
            key_window.tmrTimer();
        }
        ASSERT_EQ(by_keys.board, by_mouse.board) << "move " << move;
        ASSERT_EQ(by_keys.score, by_mouse.score);
    }
    EXPECT_EQ(key_sounds.played, mouse_sounds.played);
    EXPECT_GT(std::count(key_sounds.played.begin(), key_sounds.played.end(), seMove), 3);
}

// The cursor stays on the board, shows only after a key, and hides at a mouse press, which
// also puts it on the pressed cell.
TEST_F(MainWindowTest, TheCursorMovesWithinTheBoardAndGivesWayToTheMouse) {
    window.greeting_steps = 0;
    SendKey(window, Qt::Key_Left);
    EXPECT_TRUE(window.CursorShown());
    EXPECT_EQ(window.CursorCell(), (index_t{0, 0})) << "the first key only shows the cursor";
    Tick();
    EXPECT_EQ(window.Aids().cursor, (index_t{0, 0}));
    EXPECT_EQ(window.Face(), FreshFace(window, logic));
    const struct {
        int key;
        index_t cell;
    } steps[] = {
        {Qt::Key_Left, {0, 0}},     {Qt::Key_Up, {0, 0}},   {Qt::Key_Right, {1, 0}},
        {Qt::Key_Down, {1, 1}},     {Qt::Key_End, {9, 1}},  {Qt::Key_Right, {9, 1}},
        {Qt::Key_PageDown, {9, 9}}, {Qt::Key_Down, {9, 9}}, {Qt::Key_Home, {0, 9}},
        {Qt::Key_PageUp, {0, 0}},
    };
    for (const auto& step : steps) {
        SendKey(window, step.key);
        EXPECT_EQ(window.CursorCell(), step.cell) << "key " << step.key;
    }
    Click(CellPoint(4, 6));
    EXPECT_FALSE(window.CursorShown());
    EXPECT_EQ(window.CursorCell(), (index_t{4, 6}));
    SendKey(window, Qt::Key_Up);
    EXPECT_EQ(window.CursorCell(), (index_t{4, 6}));
}

TEST(Greeting, SpellsOneLetterPerStepWrapsLongLinesAndHoldsFortySteps) {
    std::string board(kCellCount, ' ');
    int32_t steps = 1;
    for (int i = 0; i < 16; ++i) // its 16 letters
        GreetingStep(board, steps, greeting_text);
    const auto row_text = [&board](int32_t row) {
        std::string text;
        for (int32_t column = 2; column < kBoardSize; ++column)
            text += board[static_cast<size_t>(CellIndex(column, row))];
        return text;
    };
    EXPECT_EQ(row_text(3), "welcome ");
    EXPECT_EQ(row_text(4), "to      ");
    EXPECT_EQ(row_text(5), "tilvora ");
    EXPECT_EQ(steps, 1);
    for (int i = 0; i < 39; ++i)
        GreetingStep(board, steps, greeting_text);
    EXPECT_EQ(steps, 40);
    GreetingStep(board, steps, greeting_text);
    EXPECT_EQ(steps, 0);

    std::string wrapped(kCellCount, ' ');
    steps = 1;
    for (int i = 0; i < 10; ++i)
        GreetingStep(wrapped, steps, "abcdefghij");
    EXPECT_EQ(wrapped[CellIndex(9, 3)], 'h');
    EXPECT_EQ(wrapped[CellIndex(2, 4)], 'i');
    EXPECT_EQ(wrapped[CellIndex(3, 4)], 'j');
}

TEST_F(MainWindowTest, TheGreetingRunsOnAnimationStepsAndAPressEndsItAndActsOnTheBoard) {
    for (int i = 0; i < 3; ++i)
        Tick();
    EXPECT_EQ(window.GreetingBoard()[CellIndex(4, 3)], 'l');
    EXPECT_EQ(window.greeting_steps, 1);
    const index_t letter = Cells(logic, true).front();
    Click(CellPoint(letter.column, letter.row), Qt::RightButton);
    EXPECT_EQ(window.greeting_steps, 0);
    EXPECT_TRUE(logic.IsSelected(letter.column, letter.row));
}

TEST_F(MainWindowTest, ButtonCommandsRunOnceOnARelease) {
    window.StopLoop();
    dialogs.confirm_answers = {false};
    const board_t board = logic.board;
    Release("btnNew");
    EXPECT_EQ(dialogs.questions, (std::vector<QString>{"Start a new game?"}));
    EXPECT_EQ(logic.board, board);
    EXPECT_FALSE(window.LoopEnabled());
    EXPECT_TRUE(window.pending_button.empty());

    dialogs.confirm_answers = {true};
    Release("btnNew");
    EXPECT_NE(logic.board, board);
    EXPECT_TRUE(window.LoopEnabled());

    // A release that is not over the pressed button, or a name of no command, runs nothing.
    window.pending_button = "btnNew";
    window.last_mouse_msg = mouse_msg_pressed;
    window.HandleButtonCommand();
    Release("btnNothing");
    EXPECT_EQ(dialogs.questions.size(), 2u);
}

TEST_F(MainWindowTest, TheExitButtonAsksBeforeClosing) {
    window.show();
    dialogs.confirm_answers = {false};
    Release("btnExit");
    EXPECT_TRUE(window.isVisible());
    dialogs.confirm_answers = {true};
    Release("btnExit");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(dialogs.questions, (std::vector<QString>(2, "Are you shure you want to exit?")));
}

TEST_F(MainWindowTest, UndoTakesBackTheLastMove) {
    window.greeting_steps = 0;
    const board_t before = logic.board;
    const index_t from = Cells(logic, true).front();
    const index_t to = Cells(logic, false).back();
    Click(CellPoint(from.column, from.row));
    Click(CellPoint(to.column, to.row));
    while (logic.moving)
        Tick();
    ASSERT_NE(logic.board, before);
    Release("btnUndo");
    EXPECT_EQ(logic.Cell(from.column, from.row).letter,
              before[CellIndex(from.column, from.row)].letter);
    EXPECT_EQ(logic.Cell(to.column, to.row).letter, 0);
}

TEST_F(MainWindowTest, SaveAndLoadGoThroughTheFileDialogs) {
    const QString saved = QString::fromStdString(game.app.DataPath(saves_folder) + "/mine.tvsav");
    dialogs.file_answers = {saved};
    Release("btnSave");
    ASSERT_EQ(dialogs.file_dialogs.size(), 1u);
    const file_dialog_t& asked = dialogs.file_dialogs[0];
    EXPECT_EQ(asked.title, "Save your game");
    EXPECT_EQ(asked.folder.toStdString(), game.app.DataPath(saves_folder));
    EXPECT_EQ(asked.filter, "Tilvora save file (*.tvsav)");
    EXPECT_EQ(asked.default_suffix, "tvsav");
    ASSERT_TRUE(fs::exists(saved.toStdString()));

    const board_t board = logic.board;
    const int32_t score = logic.score;
    logic.NewGame(game.app.DictionaryPath());
    logic.score = score + 5;
    dialogs.file_answers = {std::nullopt}; // cancelled: nothing is loaded
    Release("btnLoad");
    EXPECT_EQ(logic.score, score + 5);
    dialogs.file_answers = {saved};
    Release("btnLoad");
    EXPECT_EQ(dialogs.file_dialogs.back().title, "Load your game");
    EXPECT_EQ(logic.board, board);
    EXPECT_EQ(logic.score, score);
}

// The play time is the wall time of the game: the minute a save dialog stays open counts, as
// does the time the loop slept before; a loaded game does not gain the load dialog's minute.
TEST_F(MainWindowTest, ThePlayTimeIsRightAroundTheFileDialogs) {
    window.show();
    window.greeting_steps = 0;
    QCursor::setPos(window.mapToGlobal(QPoint(-50, -50)));
    Tick();
    Tick();
    ASSERT_FALSE(window.tmr.isActive()) << "the loop sleeps while the game waits";
    now += 5000;
    dialogs.while_file_dialog_open = [this] { now += 60000; };
    const QString saved = QString::fromStdString(game.app.DataPath(saves_folder) + "/time.tvsav");
    dialogs.file_answers = {saved};
    Release("btnSave");
    EXPECT_EQ(logic.elapsed_ms, now) << "the game started at clock 0";

    const int32_t saved_time = logic.elapsed_ms;
    dialogs.file_answers = {saved};
    Release("btnLoad");
    EXPECT_EQ(logic.elapsed_ms, saved_time);
    Tick();
    EXPECT_EQ(logic.elapsed_ms, saved_time + tick_interval_ms + 1);
}

// A load after a game that ended with No to a new game: the loop runs the loaded game.
TEST_F(MainWindowTest, ALoadAfterAFinishedGameRunsTheLoop) {
    window.greeting_steps = 0;
    const QString saved = QString::fromStdString(game.app.DataPath(saves_folder) + "/on.tvsav");
    dialogs.file_answers = {saved};
    Release("btnSave");
    FillBoard(logic);
    logic.score = 0;
    dialogs.confirm_answers = {false};
    Tick();
    ASSERT_FALSE(window.LoopEnabled());
    dialogs.file_answers = {saved};
    Release("btnLoad");
    EXPECT_TRUE(window.LoopEnabled());
    Tick();
    EXPECT_TRUE(logic.HasFreeCell());
    EXPECT_EQ(window.Face(), FreshFace(window, logic)) << "the loaded game shows at once";
}

// A save into a read-only folder says so and leaves the file there whole.
TEST_F(MainWindowTest, AFailedSaveIsReportedAndKeepsTheOldFile) {
    const std::string saved = game.app.DataPath(saves_folder) + "/mine.tvsav";
    ASSERT_EQ(logic.SaveGame(saved), 0);
    const std::vector<uint8_t> before = ReadWholeFile(saved, 1 << 20, BufferRule::file_size).bytes;
    testing::ReadOnlyFolder read_only(game.app.DataPath(saves_folder));
    if (!read_only.Mounted())
        GTEST_SKIP() << read_only.Problem();
    logic.score += 7;
    dialogs.file_answers = {QString::fromStdString(saved)};
    Release("btnSave");
    EXPECT_EQ(dialogs.messages, std::vector<QString>{QString::fromStdString(
                                    "The game was not saved: cannot write \"" + saved + "\"")});
    EXPECT_EQ(ReadWholeFile(saved, 1 << 20, BufferRule::file_size).bytes, before);
}

// Runs the event loop until the condition holds or 5 s have passed.
bool ProcessEventsUntil(const std::function<bool()>& condition) {
    QElapsedTimer waited;
    waited.start();
    while (!condition() && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

// The loop pauses while the window system keeps the minimised window off the screen (here
// the window is hidden as a window manager would unmap it) and runs again when it is back.
// A compositor that places windows itself puts them over the main window.
TEST_F(MainWindowTest, TheTopTenAndNameWindowsBelongToTheMainWindow) {
    for (const QWidget* companion : {static_cast<QWidget*>(&score_windows.Scores()),
                                     static_cast<QWidget*>(&score_windows.Name())}) {
        EXPECT_EQ(companion->parentWidget(), &window);
        EXPECT_TRUE(companion->isWindow());
    }
}

TEST_F(MainWindowTest, AMinimisedWindowOffTheScreenPausesTheLoop) {
    window.show();
    window.StopLoop();
    window.showMinimized();
    window.hide();
    EXPECT_TRUE(ProcessEventsUntil([this] { return window.minimise_watch.Hidden(); }));
    EXPECT_FALSE(window.LoopEnabled());
    window.showNormal();
    EXPECT_TRUE(ProcessEventsUntil([this] { return window.LoopEnabled(); }));
    EXPECT_FALSE(window.minimise_watch.Hidden());
}

// Without a window manager a minimise request leaves the window on screen: the game goes on,
// and the window returns to its normal state. The minimise button and the key "B" ask for
// it; other keys do nothing.
TEST_F(MainWindowTest, AMinimiseTheWindowSystemIgnoresLeavesTheGameRunning) {
    window.show();
    ASSERT_TRUE(ProcessEventsUntil([this] { return window.windowHandle()->isExposed(); }));
    window.minimise_watch.grace.setInterval(0);
    Release("btnMinimize");
    EXPECT_TRUE(window.isMinimized());
    EXPECT_TRUE(ProcessEventsUntil([this] { return !window.isMinimized(); }));
    EXPECT_TRUE(window.LoopEnabled());
    for (const char* key : {"x", "B"}) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(key));
        QApplication::sendEvent(&window, &press);
    }
    EXPECT_TRUE(window.isMinimized());
    EXPECT_TRUE(window.LoopEnabled());
    EXPECT_TRUE(ProcessEventsUntil([this] { return !window.isMinimized(); }));
    EXPECT_FALSE(window.minimise_watch.Hidden());
}

// Answers the modal windows of the end of a game as a player would: OK in the name window,
// Close in the Top-10 window. Keeps which windows it saw.
class ModalAnswerer {
  public:
    ModalAnswerer() {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != nullptr && on_modal)
                on_modal();
            // Clicked from the event loop: a timer does not fire again while its own slot
            // runs, and the name window's OK opens the Top-10 window modally.
            if (auto* name = dynamic_cast<Tf_name*>(modal)) {
                Answer("name", name->bt_ok);
            } else if (auto* scores = dynamic_cast<Tf_scores*>(modal)) {
                Answer("scores", scores->bt_close);
            }
        });
        timer.start();
    }
    QTimer timer;
    std::vector<std::string> seen;
    std::function<void()> on_modal; // runs while a modal window is open

  private:
    void Answer(const std::string& window, QPushButton* button) {
        if (!seen.empty() && seen.back() == window)
            return; // already answered, the window is closing
        seen.push_back(window);
        QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
    }
};

TEST_F(MainWindowTest, AQualifyingResultEntersTheTopTenBeforeTheNewGameQuestion) {
    window.greeting_steps = 0;
    window.StartLoop();
    FillBoard(logic);
    logic.score = 50;
    logic.Cell(3, 3).frame = 5; // the ending tick puts it back on frame 1
    dialogs.confirm_answers = {false};
    ModalAnswerer answerer;
    bool final_board_shown = true;
    answerer.on_modal = [&] { final_board_shown &= window.Face() == FreshFace(window, logic); };
    Tick();
    EXPECT_TRUE(final_board_shown) << "the end-of-game windows open over the final board";
    EXPECT_EQ(answerer.seen, (std::vector<std::string>{"name", "scores"}));
    EXPECT_EQ(dialogs.questions, (std::vector<QString>{"Start new game?"}));
    EXPECT_FALSE(window.LoopEnabled());
    logic.LoadScores(game.app.ScoresPath());
    EXPECT_EQ(std::string(logic.scores.front().name), "anonymous");
    EXPECT_EQ(logic.scores.front().score, 50);
}

TEST_F(MainWindowTest, ANonQualifyingResultOnlyAsksForANewGame) {
    window.greeting_steps = 0;
    window.StartLoop();
    FillBoard(logic);
    logic.score = 10; // equal to the tenth default entry: does not qualify
    dialogs.confirm_answers = {true};
    ModalAnswerer answerer;
    Tick();
    EXPECT_TRUE(answerer.seen.empty());
    EXPECT_EQ(dialogs.questions, (std::vector<QString>{"Start new game?"}));
    EXPECT_TRUE(window.LoopEnabled());
    EXPECT_EQ(logic.score, 0);
    EXPECT_TRUE(logic.HasFreeCell());
}

TEST(StartUp, TheSeedComesFromTheEnvironmentWhenItIsAnUnsigned32BitNumber) {
    const struct {
        const char* value;
        std::optional<uint32_t> seed;
    } cases[] = {{"42", 42u},          {"4294967295", 4294967295u}, {"4294967296", std::nullopt},
                 {"-1", std::nullopt}, {"12x", std::nullopt},       {"", std::nullopt}};
    for (const auto& test : cases) {
        setenv("TILVORA_SEED", test.value, 1);
        EXPECT_EQ(SeedFromEnvironment(), test.seed) << test.value;
    }
    unsetenv("TILVORA_SEED");
    EXPECT_EQ(SeedFromEnvironment(), std::nullopt);
}

// A running loop sleeps once a tick could only advance the clocks, and the player's next
// action wakes it; the game's clock catches up at the next tick.
TEST_F(MainWindowTest, TheLoopSleepsWhileTheGameWaitsAndWakesOnInput) {
    window.show();
    window.greeting_steps = 0;
    window.StartLoop();
    QCursor::setPos(window.mapToGlobal(QPoint(-50, -50))); // the player is elsewhere
    Tick();
    Tick();
    EXPECT_FALSE(window.tmr.isActive());
    EXPECT_TRUE(window.LoopEnabled());
    const int32_t elapsed = logic.elapsed_ms;
    now += 10000;
    SendMouse(QEvent::MouseMove, CellPoint(0, 0), Qt::NoButton);
    EXPECT_TRUE(window.tmr.isActive());
    Tick();
    EXPECT_EQ(logic.elapsed_ms, elapsed + 10000 + tick_interval_ms + 1);

    // A selected letter animates: no sleep while it pulses.
    const index_t letter = Cells(logic, true).front();
    Click(CellPoint(letter.column, letter.row));
    for (int i = 0; i < 5; ++i)
        Tick();
    EXPECT_TRUE(window.tmr.isActive());
    // Minimised off the screen, the loop is off and input does not wake it.
    window.showMinimized();
    window.hide();
    ASSERT_TRUE(ProcessEventsUntil([this] { return window.minimise_watch.Hidden(); }));
    SendMouse(QEvent::MouseMove, CellPoint(0, 0), Qt::NoButton);
    EXPECT_FALSE(window.LoopEnabled());
}

// Each command key runs what its button runs; F1 opens the help over the game.
TEST_F(MainWindowTest, CommandKeysRunTheirButtonsCommands) {
    window.show();
    window.StopLoop();
    SendKey(window, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(dialogs.questions.back(), "Start a new game?");
    SendKey(window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(dialogs.questions.back(), "Are you shure you want to exit?");
    SendKey(window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs.file_dialogs.back().title, "Save your game");
    SendKey(window, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(dialogs.file_dialogs.back().title, "Load your game");

    const index_t from = Cells(logic, true).front();
    const index_t to = Cells(logic, false).back();
    Click(CellPoint(from.column, from.row));
    Click(CellPoint(to.column, to.row));
    while (logic.moving)
        Tick();
    SendKey(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(logic.Cell(to.column, to.row).letter, 0) << "Ctrl+Z took the move back";

    ModalAnswerer answerer;
    SendKey(window, Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(answerer.seen, std::vector<std::string>{"scores"});
    QTimer::singleShot(0, [this] {
        EXPECT_EQ(QApplication::activeModalWidget(), &window.Help());
        EXPECT_EQ(window.Help().parentWidget(), &window);
        window.Help().bt_close->click();
    });
    SendKey(window, Qt::Key_F1);
    EXPECT_TRUE(window.Help().lb_text->text().contains("Ctrl+Z"));
}

} // namespace
} // namespace tilvora
