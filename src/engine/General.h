#pragma once
// General routines shared by every component: the process-wide random
// generator, approaching values, clamps and small geometry helpers.

#include <cstdint>

#include "engine/platform/PlatformTypes.h"

// Game time advances by exactly this many milliseconds per frame, whatever
// time really passed.
inline constexpr int FrameMilliseconds = 30;

// Uniform integer in 0..n-1 from the one process-wide generator; 0 for n <= 0
// (a range without values has nothing to divide by).
int Random(int n);
// Reseeds the process-wide generator (tests and the driver use fixed seeds).
void RandomSeed(uint32_t seed);
// Reseeds from the clock, as rolling a round's fruits and building a shuffle
// do; the headless driver turns this off so that runs are reproducible.
void RandomSeedFromClock();
void SetClockReseedAllowed(bool allowed);

// value + round(value * Random(5) / 10): from +0 % to +40 %.
int RandomVariation(int value);

// Moves value towards target by at most step, never past it.
int Approach(int value, int target, int step);
double Approach(double value, double target, double step);

// value + add, but never above maxValue.
int AddClamped(int value, int add, int maxValue);

// The step vector towards a target: the longer axis moves by speed, the
// shorter one proportionally. A zero distance gives (0, 0).
void StepTowards(double fromX, double fromY, double toX, double toY, double speed, double& dx, double& dy);

// A point of two signed 32-bit coordinates; tile positions use it with
// 1-based columns and rows.
struct TPoint {
    int32_t X = 0, Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// True when (x, y) lies in the rectangle, right and bottom edges excluded.
bool PointInRect(int x, int y, const TRect& r);

// Packs a 32-bit ARGB colour.
constexpr uint32_t ARGB(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
    return (uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}
