// The greeting the main window spells on the board at start-up, one letter per animation
// step, before the game board is shown.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tilvora {

inline constexpr std::string_view greeting_text = "welcome\nto\ntilvora";
// The whole text stays on the board for this many animation steps.
inline constexpr int32_t greeting_hold_steps = 40;

// One greeting step over board (100 characters, column c and row r at c * 10 + r): line k of
// the text goes to row 3 + k from column 2 on, a longer line wraps. Writes the first letter
// not yet on the board; once the whole text stands, counts steps up, and sets steps to 0
// when the greeting is over.
void GreetingStep(std::string& board, int32_t& steps, std::string_view text);

} // namespace tilvora
