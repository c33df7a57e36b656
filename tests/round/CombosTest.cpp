/*
 * Tests drive TCombos through CheckGroup, which takes a marked group on a board, and
 * CountLandedFruit, which takes landings. They then advance it frame by frame with UpdateAndDraw
 * and check the popup records, the sides and rows they take, and what is paid when they arrive.
 * Payment is seen only through OnAComboArrive, which a test-side purse wires to ArrivalScore,
 * ArrivalMoney and AddToMoneyBonus, so nothing is paid before a popup reaches its target. Popup
 * speeds and alphas are random, so tests that check them or count arrivals seed RandomSeed first.
 * Drawing is checked through a recording image list, and sounds through PlaySoundListener, which
 * the tests that set it clear again.
 */
#include "round/Combos.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

#include "engine/AudioRoutines.h"
#include "engine/General.h"
#include "engine/RecordingImageList.h"
#include "round/RoundScoring.h"

namespace {

// One tile of a group: its board position and the fruit code stored there.
struct TGroupTile {
    int X, Y;
    int Code;
};

// A grid of plain fruits of colour 1 with the given tiles set and marked.
void MakeGroup(const std::vector<TGroupTile>& tiles, TBoardData& grid, TSimpleObjectArray& mask) {
    // Both are reset so that no tiles or marks from an earlier case remain.
    grid = TBoardData{};
    mask = TSimpleObjectArray{};
    // Every tile first becomes a colour-1 fruit, so unmarked tiles are plain background; only
    // listed tiles are marked in the mask.
    for (TTileRecord& t : grid.Tiles) {
        t.ObjectKind = okFruit;
        t.LockerColor = 1;
        t.FruitCode = 1;
    }
    for (const TGroupTile& g : tiles) {
        // The code is narrowed to uint8_t, so 102 or 105 fit but negative codes would wrap.
        grid.At(g.X, g.Y).FruitCode = uint8_t(g.Code);
        mask.At(g.X, g.Y) = 1;
    }
}

// n tiles along a row, e.g. Line(1, 1, 3, 1) gives (1,1), (2,1) and (3,1), all with code 1.
std::vector<TGroupTile> Line(int x, int y, int n, int code) {
    std::vector<TGroupTile> v;
    for (int i = 0; i < n; ++i) v.push_back({x + i, y, code});
    return v;
}

// Joins two tile lists so that groups can be combined in the case tables; a is taken by value, so
// the left operand is left untouched.
std::vector<TGroupTile> operator+(std::vector<TGroupTile> a, const std::vector<TGroupTile>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct TArrival {
    TComboItemKind Kind;
    int Count;
    TPoint Pos;
};

// The main window's part: what an arriving combo pays while the round runs.
struct TRoundPurse {
    int Score = 0;
    std::vector<TArrival> Arrivals;

    void Connect(TCombos& c) {
        // The lambda keeps this and c by reference, so the purse and the combos must both live as
        // long as any frame can make a popup arrive. Score saturates through SaturatingAdd, and
        // money through AddToMoneyBonus.
        c.OnAComboArrive = [this, &c](TComboItemKind k, int n, TPoint p) {
            Arrivals.push_back({k, n, p});
            Score = SaturatingAdd(Score, c.ArrivalScore(k, n));
            c.AddToMoneyBonus(c.ArrivalMoney(k, n));
        };
    }
};

// One UpdateAndDraw is one frame; the five-banana test treats 40 frames as 1200 ms, which is 30 ms
// a frame.
void Frames(TCombos& c, int n) {
    for (int i = 0; i < n; ++i) c.UpdateAndDraw();
}

} // namespace

// A table of swaps and the combos their groups give: what pops up, where,
// and the score and combo money paid when the popups arrive.
TEST(Combos, GroupsGiveTheirCombosAndPayOnArrival) {
    // Expected pay is 3 score and MoneyPerFruit money per fruit of the match-X, e.g. seven grapes
    // at 7 give 21 and 49. Both double-match cases expect 18 score and 6 times MoneyPerFruit.
    struct Case {
        const char* Name;
        std::vector<TGroupTile> Group;
        TPoint Swapped;
        int MoneyPerFruit;
        std::vector<TComboItemKind> Kinds; // in the order they arrive
        int Score, Money;
        // Side 0 is left and 1 is right, judged by whether the arrival point's X is above 400.
        int Side; // of the popups
    };
    // The side follows the swapped tile's column: columns 2 and 1 give the left side and 6 and 7
    // the right, whatever columns the group lies in.
    const Case cases[] = {
        {"three bananas: nothing", Line(1, 1, 3, 1), {2, 1}, 10, {}, 0, 0, 0},
        {"five bananas: 5x", Line(1, 1, 5, 1), {3, 1}, 10, {ciMatchX}, 15, 50, 0},
        {"four plums on the right: 4x", Line(6, 8, 4, 6), {7, 8}, 9, {ciMatchX}, 12, 36, 1},
        {"seven grapes: 7x", Line(1, 5, 7, 4), {7, 5}, 7, {ciMatchX}, 21, 49, 1},
        {"eight grapes: no match-X", Line(1, 5, 8, 4), {7, 5}, 7, {}, 0, 0, 1},
        {"three bananas and three apples: double only",
         Line(1, 1, 3, 1) + Line(1, 3, 3, 3),
         {2, 1},
         11,
         {ciDoubleMatch},
         18,
         66,
         0},
        {"five bananas and three apples: double and 5x",
         Line(1, 1, 5, 1) + Line(1, 3, 3, 3),
         {2, 9},
         8,
         {ciDoubleMatch, ciMatchX},
         18 + 15,
         48 + 40,
         0},
        {"a flower and a tool in the group count for nothing",
         Line(1, 1, 4, 2) + Line(1, 2, 1, 102) + Line(2, 2, 1, 105) + Line(3, 2, 1, 0),
         {6, 1},
         10,
         {ciMatchX},
         12,
         40,
         1},
        {"codes beyond the round's colours count for nothing",
         Line(1, 1, 3, 5) + Line(1, 2, 4, 6),
         {1, 1},
         10,
         {},
         0,
         0,
         0},
    };
    // Each case gets a fresh TCombos and purse, and the same seed makes the random popup speeds
    // repeat.
    for (const Case& c : cases) {
        RandomSeed(7);
        TCombos combos;
        combos.Clear();
        combos.MoneyPerFruitCombo = c.MoneyPerFruit;
        // Only the "beyond" case is found by its name; it limits the round to four colours, so its
        // codes 5 and 6 fall outside them.
        if (std::string(c.Name).find("beyond") != std::string::npos) combos.FruitColorCount = 4;
        TRoundPurse purse;
        purse.Connect(combos);
        TBoardData grid;
        TSimpleObjectArray mask;
        MakeGroup(c.Group, grid, mask);
        combos.CheckGroup(grid, mask, c.Swapped);
        Frames(combos, 60);
        ASSERT_EQ(purse.Arrivals.size(), c.Kinds.size()) << c.Name;
        for (size_t i = 0; i < c.Kinds.size(); ++i) {
            // Popups slide at different speeds: compare as a set.
            bool found = false;
            // The check is for membership only: neither the order of arrival nor how often each
            // kind occurs is checked beyond the total count.
            for (const TArrival& a : purse.Arrivals) found = found || a.Kind == c.Kinds[i];
            EXPECT_TRUE(found) << c.Name << " kind " << int(c.Kinds[i]);
        }
        for (const TArrival& a : purse.Arrivals) {
            const bool right = a.Pos.X > 400;
            EXPECT_EQ(right ? 1 : 0, c.Side) << c.Name;
        }
        EXPECT_EQ(purse.Score, c.Score) << c.Name;
        EXPECT_EQ(combos.TotalMoneyBonus, c.Money) << c.Name;
    }
}

TEST(Combos, FiveBananasGiveA5xPopupOnTheSwappedSide) {
    RandomSeed(3);
    TCombos combos;
    TRecordingImageList list;
    combos.VrtImgList = &list;
    combos.MoneyPerFruitCombo = 7;
    TRoundPurse purse;
    purse.Connect(combos);
    std::vector<std::string> sounds;
    // The listener is cleared right after CheckGroup, so the later frames record no sounds into
    // this vector.
    PlaySoundListener = [&](const std::string& n) { sounds.push_back(n); };
    TBoardData grid;
    TSimpleObjectArray mask;
    MakeGroup(Line(6, 5, 5, 1), grid, mask);
    // The swap at column 8 puts the popup on the right side, even though the group itself is five
    // tiles long.
    combos.CheckGroup(grid, mask, {8, 5});
    PlaySoundListener = nullptr;
    EXPECT_EQ(sounds, std::vector<std::string>{"Combo"});
    ASSERT_EQ(combos.ActiveOnSide(1), 1);
    ASSERT_EQ(combos.ActiveOnSide(0), 0);
    // Band 2 takes row 1 first: the popup slides in from 120 px right of it.
    int slot = -1;
    for (int i = 0; i < TCombos::PopupCount; ++i)
        if (combos.Popup(i).State) slot = i;
    ASSERT_GE(slot, 0);
    const TCombos::TPopup& p = combos.Popup(slot);
    EXPECT_EQ(p.Row, 1);
    EXPECT_EQ(p.Target, TCombos::PlaceOf(1, 1));
    // HidePos is the target moved 120 px right at the same height; PlaceOf(1, 1) is (655, 129), as
    // the arrival position below confirms.
    EXPECT_EQ(p.HidePos, (TPoint{655 + 120, 129}));
    EXPECT_GE(p.Speed, 10);
    EXPECT_LE(p.Speed, 13);
    EXPECT_GE(p.AlphaRise, 25);
    EXPECT_LE(p.AlphaRise, 35);
    EXPECT_GE(p.AlphaFall, 50);
    EXPECT_LE(p.AlphaFall, 80);
    // AlphaFall must be 50 plus a multiple of 3, so 50, 53, and so on up to 80.
    EXPECT_EQ((p.AlphaFall - 50) % 3, 0);

    // Nothing is paid before it arrives; it arrives after 120 / speed frames.
    const int frames = (120 + p.Speed - 1) / p.Speed;
    Frames(combos, frames - 1);
    EXPECT_TRUE(purse.Arrivals.empty());
    Frames(combos, 1);
    ASSERT_EQ(purse.Arrivals.size(), 1u);
    EXPECT_EQ(purse.Arrivals[0].Kind, ciMatchX);
    EXPECT_EQ(purse.Arrivals[0].Count, 5);
    EXPECT_EQ(purse.Arrivals[0].Pos, (TPoint{655, 129}));
    // 15 is 5 fruits times 3, and 35 is 5 fruits times MoneyPerFruitCombo 7.
    EXPECT_EQ(purse.Score, 15);
    EXPECT_EQ(combos.TotalMoneyBonus, 35);
    // For a match-X the money effect sits 4 px right of and 4 px above the arrival point.
    EXPECT_EQ(TCombos::MoneyEffectPos(ciMatchX, purse.Arrivals[0].Pos), (TPoint{659, 125}));
    // State 2 is showing, 3 is sliding out and 0 is a free record.
    EXPECT_EQ(p.State, 2);

    // It shows 1200 ms (40 frames), then slides out and frees its record.
    Frames(combos, 39);
    EXPECT_EQ(p.State, 2);
    Frames(combos, 1);
    EXPECT_EQ(p.State, 3);
    // Sliding out takes as many frames as sliding in did.
    Frames(combos, frames);
    EXPECT_EQ(p.State, 0);
    EXPECT_EQ(combos.ActiveOnSide(1), 0);

    // Drawing: the shine under one fruit of colour 1 and the "5x" caption.
    list.Clear();
    // The same group and swap are replayed on a cleared log, so only the first frame of the new
    // popup is recorded.
    MakeGroup(Line(6, 5, 5, 1), grid, mask);
    combos.CheckGroup(grid, mask, {8, 5});
    Frames(combos, 1);
    EXPECT_EQ(list.Names(), (std::vector<std::string>{"ComboShine", "ComboFruit", "ComboText"}));
    // The fruit pattern is the colour minus one; the double-match test gives colours 2 and 4
    // patterns 1 and 3.
    EXPECT_EQ(list.LastOf("ComboFruit")->PatternIndex, 0);
    EXPECT_FLOAT_EQ(list.LastOf("ComboFruit")->ScaleX, 0.85f);
    EXPECT_EQ(list.LastOf("ComboText")->PatternIndex, 1);
}

// The row a popup takes from the swapped tile's band, given the rows
// already showing on that side.
TEST(Combos, RowSelectionByBand) {
    struct Case {
        int Band;
        bool Taken1, Taken2, Taken3;
        int Row;
    };
    // Bands 1 and 2 take the lowest free row, band 3 the highest, and 0 means all three rows are
    // taken.
    const Case cases[] = {
        {1, false, false, false, 1}, {1, true, false, false, 2},  {1, true, true, false, 3},
        {2, false, false, false, 1}, {2, true, false, false, 2},  {2, true, true, false, 3},
        {2, false, true, false, 1},  {3, false, false, false, 3}, {3, false, false, true, 2},
        {3, false, true, true, 1},   {3, true, true, true, 0},    {1, true, true, true, 0},
    };
    for (const Case& c : cases) {
        // Index 0 stays false and unused, so rows 1 to 3 index the array directly.
        std::array<bool, 4> taken{false, c.Taken1, c.Taken2, c.Taken3};
        EXPECT_EQ(TCombos::PickRow(c.Band, taken), c.Row)
            << "band " << c.Band << " taken " << c.Taken1 << c.Taken2 << c.Taken3;
    }
}

// Bands from the swapped tile's row, sides from its column.
TEST(Combos, SideAndBandOfTheSwappedTile) {
    struct Case {
        TPoint Swapped;
        int Side, Row;
    };
    // Columns 1 to 5 give side 0 and 6 to 10 side 1; with nothing else showing, rows 1, 3, 4 and 6
    // land in popup row 1 and rows 7 and 10 in row 3.
    const Case cases[] = {
        {{5, 1}, 0, 1}, {{6, 3}, 1, 1}, {{1, 4}, 0, 1}, {{10, 6}, 1, 1}, {{3, 7}, 0, 3}, {{9, 10}, 1, 3},
    };
    for (const Case& c : cases) {
        TCombos combos;
        TBoardData grid;
        TSimpleObjectArray mask;
        MakeGroup(Line(1, 1, 4, 2), grid, mask);
        combos.CheckGroup(grid, mask, c.Swapped);
        int found = 0;
        for (int i = 0; i < TCombos::PopupCount; ++i) {
            const TCombos::TPopup& p = combos.Popup(i);
            if (!p.State) continue;
            ++found;
            EXPECT_EQ(p.Side, c.Side) << c.Swapped.X << "," << c.Swapped.Y;
            EXPECT_EQ(p.Row, c.Row) << c.Swapped.X << "," << c.Swapped.Y;
            EXPECT_EQ(p.Target, TCombos::PlaceOf(c.Side, c.Row));
        }
        EXPECT_EQ(found, 1);
    }
}

// Three popups on a side fill it: a fourth is dropped without a sound, the
// other side still takes combos, and a side frees as its popups leave.
TEST(Combos, AFourthComboOnAFullSideIsDroppedSilently) {
    RandomSeed(11);
    TCombos combos;
    TRoundPurse purse;
    purse.Connect(combos);
    TBoardData grid;
    TSimpleObjectArray mask;
    MakeGroup(Line(1, 1, 4, 3), grid, mask);
    // The swaps at rows 1, 4 and 7 all use column 2, so all three go to the left side and fill its
    // rows.
    for (int i = 0; i < 3; ++i) combos.CheckGroup(grid, mask, {2, 1 + 3 * i});
    EXPECT_EQ(combos.ActiveOnSide(0), 3);
    std::vector<std::string> sounds;
    PlaySoundListener = [&](const std::string& n) { sounds.push_back(n); };
    combos.CheckGroup(grid, mask, {2, 5});
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(combos.ActiveOnSide(0), 3);
    // Column 9 sends the group to the right side, which is still empty and so accepts it.
    combos.CheckGroup(grid, mask, {9, 5});
    PlaySoundListener = nullptr;
    EXPECT_EQ(sounds, std::vector<std::string>{"Combo"});
    EXPECT_EQ(combos.ActiveOnSide(1), 1);
    // All rows 1..3 of the left side are taken, each once.
    std::array<int, 4> rows{};
    for (int i = 0; i < TCombos::PopupCount; ++i)
        if (combos.Popup(i).State && combos.Popup(i).Side == 0) ++rows[combos.Popup(i).Row];
    EXPECT_EQ(rows, (std::array<int, 4>{0, 1, 1, 1}));
    Frames(combos, 200);
    // Four arrivals: the dropped fourth left popup never pays.
    EXPECT_EQ(purse.Arrivals.size(), 4u);
    EXPECT_EQ(combos.ActiveOnSide(0), 0);
    combos.CheckGroup(grid, mask, {2, 5});
    EXPECT_EQ(combos.ActiveOnSide(0), 1);
}

// Fourteen fruits without a gap of 300 ms give a fruit rain with the two most
// landed colours; a gap of ten frames starts the count afresh.
TEST(Combos, FruitRainNeedsFourteenFruitsWithoutAGap) {
    struct Case {
        const char* Name;
        // Ten frames is 300 ms at 30 ms a frame; nine frames apart keeps the count going.
        int GapFrames; // frames between two landings
        std::vector<int> Colors;
        bool Rain;
        int Color1, Color2;
    };
    // Colour 2 lands five times; colours 3 and 5 land four times each, and the expected second
    // colour is 3.
    const std::vector<int> mixed = {2, 2, 2, 2, 2, 3, 3, 3, 3, 5, 5, 5, 5, 1};
    const std::vector<int> tie = {4, 4, 4, 1, 1, 1, 6, 6, 6, 6, 2, 2, 2, 2};
    const std::vector<int> one = std::vector<int>(14, 5);
    const Case cases[] = {
        {"every frame", 1, mixed, true, 2, 3},
        {"nine frames apart", 9, mixed, true, 2, 3},
        {"ten frames apart", 10, mixed, false, 0, 0},
        {"ties go to the smaller colour", 2, tie, true, 2, 1},
        {"one colour only", 1, one, true, 5, 5},
        {"thirteen are not enough", 1, std::vector<int>(13, 5), false, 0, 0},
        {"flowers and tools do not count",
         1,
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 102, 0, 104},
         false,
         0,
         0},
    };
    for (const Case& c : cases) {
        RandomSeed(5);
        TCombos combos;
        TRoundPurse purse;
        purse.Connect(combos);
        for (size_t i = 0; i < c.Colors.size(); ++i) {
            // No gap precedes the first landing.
            if (i) Frames(combos, c.GapFrames);
            combos.CountLandedFruit(c.Colors[i]);
        }
        // The rain uses a record of its own, FruitRainRecord, among the popups.
        const TCombos::TPopup& rain = combos.Popup(TCombos::FruitRainRecord);
        EXPECT_EQ(rain.State != 0, c.Rain) << c.Name;
        if (!c.Rain) continue;
        EXPECT_EQ(rain.Kind, ciFruitRain);
        EXPECT_EQ(rain.Color1, c.Color1) << c.Name;
        EXPECT_EQ(rain.Color2, c.Color2) << c.Name;
        EXPECT_EQ(rain.Target, (TPoint{388, 540}));
        EXPECT_EQ(rain.HidePos, (TPoint{388, 660}));
        // Starting a rain sets the landed count back to zero.
        EXPECT_EQ(combos.RainTotal(), 0);
        Frames(combos, 20);
        ASSERT_EQ(purse.Arrivals.size(), 1u) << c.Name;
        // Every rain case expects the same 60 score and 200 money, whatever colours landed.
        EXPECT_EQ(purse.Score, 60);
        EXPECT_EQ(combos.TotalMoneyBonus, 200);
        // The rain's money effect sits 45 px right of and 4 px above its arrival point.
        EXPECT_EQ(TCombos::MoneyEffectPos(ciFruitRain, purse.Arrivals[0].Pos), (TPoint{433, 536}));
    }
}

// A rain earned while the last one still shows follows it instead of being lost.
TEST(Combos, ASecondRainWaitsForTheFirst) {
    RandomSeed(9);
    TCombos combos;
    TRoundPurse purse;
    purse.Connect(combos);
    for (int i = 0; i < 14; ++i) combos.CountLandedFruit(1);
    Frames(combos, 3);
    // The second fourteen land 3 frames in, while the first rain still shows, so it is queued and
    // RainPending reports it.
    for (int i = 0; i < 14; ++i) combos.CountLandedFruit(2);
    EXPECT_TRUE(combos.RainPending());
    Frames(combos, 300);
    EXPECT_FALSE(combos.RainPending());
    EXPECT_EQ(purse.Arrivals.size(), 2u);
    // 400 is two rains at 200 each.
    EXPECT_EQ(combos.TotalMoneyBonus, 400);
}

TEST(Combos, ClearFreesEverythingAndZeroesTheMoney) {
    TCombos combos;
    TBoardData grid;
    TSimpleObjectArray mask;
    MakeGroup(Line(1, 1, 5, 1), grid, mask);
    combos.CheckGroup(grid, mask, {3, 3});
    // Ten landings are fewer than the fourteen a rain needs, so a running count remains for Clear
    // to zero.
    for (int i = 0; i < 10; ++i) combos.CountLandedFruit(1);
    combos.TotalMoneyBonus = 500;
    combos.Clear();
    for (int i = 0; i < TCombos::PopupCount; ++i) EXPECT_EQ(combos.Popup(i).State, 0);
    EXPECT_EQ(combos.RainTotal(), 0);
    EXPECT_EQ(combos.TotalMoneyBonus, 0);
}

// Combo money and score saturate at the 32-bit maximum.
TEST(Combos, RewardsSaturate) {
    TCombos combos;
    combos.MoneyPerFruitCombo = INT_MAX / 2;
    // Rain money does not depend on the count passed here; the score for a count of INT_MAX must
    // cap rather than wrap.
    EXPECT_EQ(combos.ArrivalMoney(ciFruitRain, 0), INT_MAX);
    EXPECT_EQ(combos.ArrivalScore(ciMatchX, INT_MAX), INT_MAX);
    combos.TotalMoneyBonus = INT_MAX - 10;
    combos.AddToMoneyBonus(100);
    EXPECT_EQ(combos.TotalMoneyBonus, INT_MAX);
}

// The double match and fruit rain draw two fruits, the second mirrored, the
// rain's larger and further apart, with their own captions.
TEST(Combos, DrawingOfTheTwoFruitKinds) {
    RandomSeed(1);
    TCombos combos;
    TRecordingImageList list;
    combos.VrtImgList = &list;
    TBoardData grid;
    TSimpleObjectArray mask;
    MakeGroup(Line(1, 1, 3, 2) + Line(1, 3, 3, 4), grid, mask);
    combos.CheckGroup(grid, mask, {2, 2});
    Frames(combos, 1);
    auto fruits = list.CallsOf("ComboFruit");
    ASSERT_EQ(fruits.size(), 2u);
    EXPECT_EQ(fruits[0].PatternIndex, 1);
    EXPECT_EQ(fruits[1].PatternIndex, 3);
    EXPECT_FLOAT_EQ(fruits[0].ScaleX, 0.75f);
    EXPECT_FLOAT_EQ(fruits[1].ScaleX, 0.7f);
    // The second fruit is mirrored: its angle is the first fruit's angle negated.
    EXPECT_FLOAT_EQ(fruits[0].Angle, -fruits[1].Angle);
    // This gap is kept to compare with the rain's pair below.
    const float pairGap = (fruits[1].X - fruits[0].X);
    EXPECT_EQ(list.LastOf("ComboText")->PatternIndex, 4);

    combos.Clear();
    list.Clear();
    // Seven landings each of colours 6 and 3; the fourteenth starts a rain that draws on the next
    // frame.
    for (int i = 0; i < 14; ++i) combos.CountLandedFruit(i % 2 ? 3 : 6);
    Frames(combos, 1);
    fruits = list.CallsOf("ComboFruit");
    ASSERT_EQ(fruits.size(), 2u);
    // The rain's fruits are the double match's scaled by 1.4, and they stand 90 px further apart.
    EXPECT_FLOAT_EQ(fruits[0].ScaleX, 0.75f * 1.4f);
    EXPECT_FLOAT_EQ(fruits[1].ScaleX, 0.7f * 1.4f);
    EXPECT_NEAR(fruits[1].X - fruits[0].X, pairGap + 90, 0.01);
    EXPECT_EQ(list.CountOf("ComboTextFruitRain"), 1);
    EXPECT_EQ(list.CountOf("ComboText"), 0);
}
