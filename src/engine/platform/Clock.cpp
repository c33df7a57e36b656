/*
 * Wraps the standard monotonic clock and sleep in microseconds.
 */
#include "engine/platform/Clock.h"

#include <chrono>
#include <thread>

int64_t TSteadyClock::NowMicroseconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void TSteadyClock::SleepMicroseconds(int64_t microseconds) {
    // Zero or negative waits return at once.
    if (microseconds > 0) std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
}
