/*
 * Integer helpers for scoring: an add and a multiply that clamp their result to 0..INT_MAX,
 * half-to-even rounding of doubles and of integer ratios, rounding to tens, and the money per
 * fruit combo for each island.
 */
#include "round/RoundScoring.h"

#include <algorithm>
#include <climits>
#include <cmath>

// Widening to long long keeps the sum from overflowing; a result below 0 becomes 0.
int SaturatingAdd(int value, int amount) {
    return int(std::clamp<long long>((long long)value + amount, 0, INT_MAX));
}

int SaturatingMul(int a, int b) {
    return int(std::clamp<long long>((long long)a * b, 0, INT_MAX));
}

int RoundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    if (value >= double(INT_MAX)) return INT_MAX;
    if (value <= double(INT_MIN)) return INT_MIN;
    const double lower = std::floor(value);
    const double fraction = value - lower;
    double r = lower;
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0)) r = lower + 1;
    return int(std::clamp(r, double(INT_MIN), double(INT_MAX)));
}

int64_t RoundRatioHalfEven(int64_t numerator, int64_t denominator) {
    if (denominator == 0) return 0;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    int64_t q = numerator / denominator;
    int64_t r = numerator % denominator;
    // % truncates towards zero, so -7 / 2 first gives q -3 and r -1, which becomes q -4 and r 1;
    // the tie rule then keeps the even -4.
    if (r < 0) { // floor division
        --q;
        r += denominator;
    }
    if (2 * r > denominator || (2 * r == denominator && q % 2 != 0)) ++q;
    return q;
}

int RoundToTensHalfEven(int value) {
    const int64_t tens = RoundRatioHalfEven(value, 10) * 10;
    // The result is clamped to the largest multiples of ten that an int holds.
    return int(std::clamp<int64_t>(tens, int64_t(INT_MIN) / 10 * 10, int64_t(INT_MAX) / 10 * 10));
}

int MoneyPerFruitComboForIsland(int island) {
    // Island 1 gives 7 and island 5 gives 11; any other island gives 10.
    return island >= 1 && island <= 5 ? 6 + island : 10;
}
