// Marks of the start-up for measurements. With TILVORA_TRACE_STARTUP set in the environment a
// mark prints one line "startup STEP MS CPU_MS" to standard error: MS is CLOCK_MONOTONIC in
// milliseconds, the clock a launcher can read just before it starts the game, so the two
// subtract; CPU_MS is the CPU time the process has used so far, all threads, which other
// work on the machine disturbs less. Both with three decimals. Without the variable a mark
// does nothing.
#pragma once

#include <string_view>

namespace tilvora {

void MarkStartup(std::string_view step);

} // namespace tilvora
