/*
 * Checks the integer helpers the round's scoring rests on. Sums and products clamp instead of
 * overflowing. Doubles and integer ratios are rounded with exact halves going to the even
 * neighbour, and money is rounded to tens the same way. The money each combo fruit earns is looked
 * up by island.
 */
#include "round/RoundScoring.h"

#include <gtest/gtest.h>

#include <climits>

// Sums clamp to the range 0 to INT_MAX. INT_MAX − 2 + 3 stops at INT_MAX, and a negative result
// such as 5 − 10 or 0 + INT_MIN becomes 0.
TEST(RoundScoring, SumsSaturateAtTheMaximum) {
    struct Case {
        int Value, Amount, Sum;
    };
    const Case cases[] = {
        {0, 3, 3},   {INT_MAX - 2, 3, INT_MAX},  {INT_MAX, INT_MAX, INT_MAX},
        {5, -10, 0}, {INT_MAX, -1, INT_MAX - 1}, {0, INT_MIN, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SaturatingAdd(c.Value, c.Amount), c.Sum) << c.Value << " + " << c.Amount;
    EXPECT_EQ(SaturatingMul(3, 20), 60);
    // INT_MAX / 2 times 3 would pass INT_MAX, so it is clamped; a negative product such as −3
    // times 20 gives 0.
    EXPECT_EQ(SaturatingMul(INT_MAX / 2, 3), INT_MAX);
    EXPECT_EQ(SaturatingMul(-3, 20), 0);
}

TEST(RoundScoring, HalvesRoundToEven) {
    struct Case {
        double Value;
        int Rounded;
    };
    // Only exact halves go to the even neighbour, in both signs: 2.5 gives 2, −1.5 gives −2 and
    // −0.5 gives 0. By contrast, 892.50002 is just over half and gives 893. Values beyond the int
    // range, such as 1e12, clamp to INT_MAX.
    const Case cases[] = {{0.5, 0},         {1.5, 2},         {2.5, 2},       {892.5, 892},
                          {892.50002, 893}, {997.49998, 997}, {-0.5, 0},      {-1.5, -2},
                          {3.4999, 3},      {3.5001, 4},      {1e12, INT_MAX}};
    for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.Value), c.Rounded) << c.Value;
    // The ratio form rounds numerator over denominator the same way: 39/2 = 19.5 gives 20, 65/10 =
    // 6.5 gives 6, and −75/10 = −7.5 gives −8. A zero denominator gives 0.
    EXPECT_EQ(RoundRatioHalfEven(39, 2), 20);
    EXPECT_EQ(RoundRatioHalfEven(65, 10), 6);
    EXPECT_EQ(RoundRatioHalfEven(-65, 10), -6);
    EXPECT_EQ(RoundRatioHalfEven(-75, 10), -8);
    EXPECT_EQ(RoundRatioHalfEven(7, 0), 0);
}

// Money is rounded to tens with a 5 going to the even ten.
TEST(RoundScoring, MoneyRoundsToTensHalvesToEven) {
    struct Case {
        int Money, Rounded;
    };
    // The tens digit decides where a 5 goes, always to the even ten: 1225 gives 1220, 1235 gives
    // 1240, 15 gives 20 and 5 gives 0.
    const Case cases[] = {{2281, 2280},
                          {1225, 1220},
                          {1235, 1240},
                          {1245, 1240},
                          {1255, 1260},
                          {5, 0},
                          {15, 20},
                          {1234, 1230},
                          {1236, 1240},
                          {0, 0},
                          {INT_MAX, INT_MAX / 10 * 10}};
    // INT_MAX, 2147483647, would round up past the int range, so it is expected at the ten below,
    // 2147483640.
    for (const Case& c : cases) EXPECT_EQ(RoundToTensHalfEven(c.Money), c.Rounded) << c.Money;
}

TEST(RoundScoring, MoneyPerComboFruitByIsland) {
    // The table is indexed by island 0 to 6. Islands 1 to 5 earn 7 to 11 per combo fruit, and
    // islands 0 and 6 earn 10.
    const int expected[] = {10, 7, 8, 9, 10, 11, 10};
    for (int island = 0; island <= 6; ++island)
        EXPECT_EQ(MoneyPerFruitComboForIsland(island), expected[island]) << island;
}
