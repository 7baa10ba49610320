/*
 * Only when the trace variable is set, reads both clocks and prints one line to stderr, flushed at
 * once.
 */
#include "StartupMarks.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace tilvora {
namespace {

long long Microseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    // Seconds and nanoseconds become whole microseconds: 2 s and 345678901 ns give 2345678,
    // printed as 2345.678.
    return static_cast<long long>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
}

} // namespace

void MarkStartup(std::string_view step) {
    if (std::getenv("TILVORA_TRACE_STARTUP") == nullptr)
        return;
    const long long wall = Microseconds(CLOCK_MONOTONIC);
    const long long cpu = Microseconds(CLOCK_PROCESS_CPUTIME_ID);
    std::fprintf(stderr, "startup %.*s %lld.%03lld %lld.%03lld\n", static_cast<int>(step.size()),
                 step.data(), wall / 1000, wall % 1000, cpu / 1000, cpu % 1000);
    std::fflush(stderr);
}

} // namespace tilvora
