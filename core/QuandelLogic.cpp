// Construction, new game, selection, board predicates and the per-tick step.
#include "QuandelLogic.h"

#include "DataEnvelope.h"
#include "ProcessClock.h"

#include <algorithm>

namespace tilvora {

QuandelLogic::QuandelLogic(ClockSource clock_source, std::optional<uint32_t> seed)
    : clock(clock_source ? std::move(clock_source) : ClockSource(ProcessClockMs)) {
    // Without a given seed the current clock reading becomes the seed, so two games started at
    // different moments draw different letters.
    random.Seed(seed ? *seed : static_cast<uint32_t>(clock()));
    ResetGame();
    // Keys the cipher that the dictionary header check, the score table and saved games all go
    // through.
    KeyDataCipher(cipher);
}

void QuandelLogic::ResetGame() {
    level_up = false;
    target_count = 3;
    score = 0;
    undo_score = 0;
    undo_progress = 0;
    announce_per_turn = 4;
    moving = false;
    // Off-board coordinates clear the selection; SelectCell returns false for them.
    SelectCell(-1, -1);
    level_goal = 60;
    level_progress = 0;
    elapsed_ms = 0;
    for (cell_t& cell : board) {
        cell.letter = 0;
        cell.next_letter = 0;
        cell.state = csIdle;
    }
    ClearUndoBoard();
}

void QuandelLogic::ClearUndoBoard() {
    constexpr cell_t zero_cell{0, 0, 0, 0, 0, 0};
    undo_board.fill(zero_cell);
}

NewGameResult QuandelLogic::NewGame(const std::string& path) {
    const std::string name = ReadHeaderName(path);
    // When the header names the dictionary already loaded, the short-circuit skips LoadDictionary
    // and reuses the word store.
    const bool loaded = name == dictionary_name || LoadDictionary(path) == 0;
    // What the dictionary list kept was for this game alone.
    dictionary_images = {};
    // On failure the game state and dictionary_name stay untouched.
    if (!loaded) {
        return ngNoDictionary;
    }
    StartGame();
    dictionary_name = name;
    return ngStarted;
}

// Steps of a new game that follow the dictionary loading.
void QuandelLogic::StartGame() {
    ResetGame();
    ChooseTargetWords();
    // After ResetGame no cell is announced, so the first step only announces (up to
    // announce_per_turn, 4, letters) and the second places those letters and announces new ones.
    SupplyStep();
    SupplyStep();
    // Play time starts counting from here, not from the previous game's last tick.
    last_tick_clock = clock();
}

bool QuandelLogic::SelectCell(int32_t column, int32_t row) {
    selected_column = column;
    selected_row = row;
    // The coordinates are stored even when off board or empty; only the result tells whether a
    // letter was selected.
    return OnBoard(column, row) && Cell(column, row).letter != 0;
}

bool QuandelLogic::IsSelected(int32_t column, int32_t row) const {
    return column == selected_column && row == selected_row;
}

bool QuandelLogic::HasRoom() const {
    return std::any_of(board.begin(), board.end(), [](const cell_t& c) {
        // Matched and exploding cells count as room because they are about to be cleared.
        return c.letter == 0 || c.state == csMatched || c.state == csExploding;
    });
}

bool QuandelLogic::HasFreeCell() const {
    return std::any_of(board.begin(), board.end(), [](const cell_t& c) {
        // Stricter than HasRoom: an empty cell counts only when no letter is announced for it.
        return (c.letter == 0 && c.next_letter == 0) || c.state == csMatched ||
               c.state == csExploding;
    });
}

bool QuandelLogic::IsBoardEmpty() const {
    return std::all_of(board.begin(), board.end(), [](const cell_t& c) { return c.letter == 0; });
}

bool QuandelLogic::NoneExploding() const {
    return std::none_of(board.begin(), board.end(),
                        [](const cell_t& c) { return c.state == csExploding; });
}

TickResult QuandelLogic::Tick() {
    if (IsBoardEmpty()) {
        SupplyStep();
        SupplyStep();
    } else if (moving && TravelStep()) {
        moving = false;
        SelectCell(-1, -1);
        // A move that forms no word brings a supply step, whose new letters may form a word, so
        // words are searched again.
        if (FindWords() == 0) {
            SupplyStep();
            FindWords();
        }
        // Returns before UpdatePlayTime; last_tick_clock is left as it was, so the next update
        // still counts this span.
        return trMoveEnded;
    }
    UpdatePlayTime();
    return HasRoom() ? trPlaying : trGameOver;
}

void QuandelLogic::UpdatePlayTime() {
    const int32_t now = clock();
    // Each span runs from last_tick_clock, which StartGame, LoadGame and this method set, so no
    // span is counted twice.
    elapsed_ms = WrapAdd(elapsed_ms, WrapSub(now, last_tick_clock));
    last_tick_clock = now;
}

bool QuandelLogic::Animating() const {
    if (moving || level_up || !dead_words.empty() || !HasRoom() ||
        (IsBoardEmpty() && !target_words.empty())) {
        return true;
    }
    if (OnBoard(selected_column, selected_row)) {
        const cell_t& selected = Cell(selected_column, selected_row);
        if (selected.letter > 32 && selected.state != csExploding) {
            return true;
        }
    }
    return !NoneExploding();
}

} // namespace tilvora
