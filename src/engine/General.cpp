/*
 * Shared helpers: one process-wide generator behind Random and the seeding calls, approach steps,
 * a clamped add, a step vector and a half-open rectangle test. The generator and the clock-reseed
 * switch are the only shared state; the other routines depend only on their arguments.
 */
#include "engine/General.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <random>

namespace {
std::mt19937& Generator() {
    // Seeded with 1 on first use, so until a reseed every run draws the same sequence.
    static std::mt19937 gen(1);
    return gen;
}
bool ClockReseedAllowed = true;
} // namespace

int Random(int n) {
    if (n <= 0) return 0;
    return int(Generator()() % uint32_t(n));
}

void RandomSeed(uint32_t seed) {
    Generator().seed(seed);
}

void RandomSeedFromClock() {
    if (!ClockReseedAllowed) return;
    auto t = std::chrono::steady_clock::now().time_since_epoch().count();
    // Folds the high half of the tick count into the low half so both reach the 32-bit seed.
    Generator().seed(uint32_t(t ^ (t >> 32)));
}

void SetClockReseedAllowed(bool allowed) {
    ClockReseedAllowed = allowed;
}

int RandomVariation(int value) {
    // Example: value 100 and Random(5) = 3 give 100 + 30 = 130.
    return value + int(std::lround(value * Random(5) / 10.0));
}

int Approach(int value, int target, int step) {
    if (value < target) return value + step >= target ? target : value + step;
    if (value > target) return value - step <= target ? target : value - step;
    return value;
}

double Approach(double value, double target, double step) {
    if (value < target) return value + step >= target ? target : value + step;
    if (value > target) return value - step <= target ? target : value - step;
    return value;
}

int AddClamped(int value, int add, int maxValue) {
    long long sum = (long long)value + add;
    return sum > maxValue ? maxValue : int(sum);
}

void StepTowards(double fromX, double fromY, double toX, double toY, double speed, double& dx, double& dy) {
    double ex = toX - fromX, ey = toY - fromY;
    double divisor = std::max(std::fabs(ex), std::fabs(ey));
    if (divisor == 0) divisor = 1;
    dx = ex / divisor * speed;
    dy = ey / divisor * speed;
}

bool PointInRect(int x, int y, const TRect& r) {
    return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}
