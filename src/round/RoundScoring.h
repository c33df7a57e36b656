#pragma once
// The round's arithmetic rules in one place: what a collected fruit, a
// cleared locker frame and a found flower are worth, money per combo fruit by
// island, and the saturating sums and half-to-even roundings that the score,
// the money and the results are computed with. Plain functions, so the rules
// are tested without any component around them.

#include <cstdint>

// Score of one collected fruit when it lands (also what a combo fruit is worth).
inline constexpr int FruitScore = 3;
// Score of a cleared locker frame.
inline constexpr int LockerFrameScore = 25;
// Score of a found flower when it has finished its stretch.
inline constexpr int FlowerScore = 60;

// value + amount, kept within 0 .. the 32-bit maximum: a score, a money total
// or a counter never wraps round to a negative number.
int SaturatingAdd(int value, int amount);
// a x b within 0 .. the 32-bit maximum (a negative product gives 0).
int SaturatingMul(int a, int b);

// The nearest integer, a half going to the even neighbour (2.5 -> 2,
// 3.5 -> 4), clamped to the int range.
int RoundHalfEven(double value);
// numerator / denominator rounded the same way, computed exactly in
// integers; 0 for a denominator of 0.
int64_t RoundRatioHalfEven(int64_t numerator, int64_t denominator);
// The value rounded to tens, a 5 going to the even ten (1225 -> 1220,
// 1235 -> 1240); never above the largest ten an int holds.
int RoundToTensHalfEven(int value);

// Money paid per fruit of a combo on islands 1..5: 7, 8, 9, 10, 11; 10 for
// any other island.
int MoneyPerFruitComboForIsland(int island);
