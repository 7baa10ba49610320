/*
 * Advances the start-up greeting by one letter per call: it compares the text with the board and
 * writes the first cell that differs.
 */
#include "Greeting.h"

#include "GameTypes.h"

namespace tilvora {

void GreetingStep(std::string& board, int32_t& steps, std::string_view text) {
    constexpr int32_t first_row = 3;
    constexpr int32_t first_column = 2;
    int32_t row = first_row;
    int32_t column = first_column;
    for (size_t i = 0; i < text.size() && row < kBoardSize; ++i) {
        char& cell = board[static_cast<size_t>(CellIndex(column, row))];
        const char ch = text[i];
        // A newline in the text moves to the next row from column 2 on; any other differing letter
        // is written and the step ends.
        if (ch != cell) {
            if (ch != '\n') {
                cell = ch;
                return;
            }
            ++row;
            column = first_column;
            continue;
        }
        // Reached only when every letter already stands. Counting from 1 as Tf_main does, steps
        // passes 40 and resets to 0, which ends the greeting.
        if (i + 1 == text.size()) {
            ++steps;
            if (steps > greeting_hold_steps)
                steps = 0;
            return;
        }
        if (++column >= kBoardSize) {
            ++row;
            column = first_column;
        }
    }
}

} // namespace tilvora
