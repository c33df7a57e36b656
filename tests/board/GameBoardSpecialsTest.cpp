// Special objects coming onto the board with new tiles, the uni-fruit's
// colour cycle and pop, the clickable objects and how the board draws them.
#include <gtest/gtest.h>

#include <set>

#include "board/GameBoard.h"
#include "board/SpecialsTestSupport.h"
#include "engine/AudioRoutines.h"
#include "engine/General.h"
#include "engine/RecordingImageList.h"

namespace {

// Runs the board until every hole is filled and every tile rests; matching
// is off, so what spawns stays where it lands. After every frame the check
// sees the board.
template <class Check> bool FillHoles(TGameBoard& b, Check check) {
    for (int frame = 0; frame < 1000; ++frame) {
        if (b.IsSettled() &&
            CountTiles(b, [](const TTileRecord& t) { return t.ObjectKind == okTempBlank; }) == 0)
            return true;
        b.UpdateAndDraw();
        check();
    }
    return false;
}
bool FillHoles(TGameBoard& b) {
    return FillHoles(b, [] {});
}

int CountCode(const TGameBoard& b, uint8_t code) {
    return CountTiles(b, [code](const TTileRecord& t) { return IsLockerOrFruit(t) && t.FruitCode == code; });
}
int CountBombs(const TGameBoard& b) {
    return CountTiles(b, [](const TTileRecord& t) { return IsLockerOrFruit(t) && t.FruitBomb; });
}

struct TSpawnRig {
    TGameBoard Board;
    int UniFruits = 0, Blasters = 0, Hammers = 0, Bombs = 0;
    int KeysHeld = 0, BroomsHeld = 0, AerosolsHeld = 0;

    explicit TSpawnRig(int colours = 4) {
        PlaceBoard(Board, colours);
        Board.CanMatch = false;
        Board.OnFruitBubbleAdded = [this] { ++UniFruits; };
        Board.OnFruitBlasterAdded = [this] { ++Blasters; };
        Board.OnHammerAdded = [this] { ++Hammers; };
        Board.OnFruitBombAdded = [this] { ++Bombs; };
        Board.OnAcquiredMagicKeysQuestion = [this](int& n) { n = KeysHeld; };
        Board.OnAcquiredBroomsQuestion = [this](int& n) { n = BroomsHeld; };
        Board.OnAcquiredAerosolsQuestion = [this](int& n) { n = AerosolsHeld; };
    }
    void FillEmptyBoard() {
        Board.LoadBoard(GridFromRows(HoleRows()));
        ASSERT_TRUE(FillHoles(Board));
    }
};

} // namespace

// ---------------------------------------------------------------- spawning

// A chance of 0 never spawns; a chance of 1 spawns on every new tile until
// the board holds the most it may, after the rolls that come first had their turn.
TEST(SpecialSpawn, HammersFollowTheirChanceAndStopAtTheMost) {
    struct Case {
        const char* Name;
        int HammerProb, MaxHammers, UniProb, MaxUni;
        int Hammers, UniFruits;
    } cases[] = {
        {"never", 0, 2, 0, 0, 0, 0},
        {"below zero is never too", -3, 2, 0, 0, 0, 0},
        {"every spawn until two", 1, 2, 0, 0, 2, 0},
        {"every spawn until five", 1, 5, 0, 0, 5, 0},
        {"none allowed", 1, 0, 0, 0, 0, 0},
        {"uni-fruits come first", 1, 3, 1, 1, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RandomSeed(11);
        TSpawnRig rig;
        rig.Board.OneHammerEveryProb = c.HammerProb;
        rig.Board.MaxHammersOnBoard = uint8_t(c.MaxHammers);
        rig.Board.OneUniFruitEveryProb = c.UniProb;
        rig.Board.MaxUniFruitOnBoard = uint8_t(c.MaxUni);
        rig.FillEmptyBoard();
        EXPECT_EQ(CountCode(rig.Board, fcHammer), c.Hammers);
        EXPECT_EQ(rig.Hammers, c.Hammers);
        EXPECT_EQ(CountCode(rig.Board, fcUniFruit), c.UniFruits);
        EXPECT_EQ(rig.UniFruits, c.UniFruits);
        // Hammers and uni-fruits arrive as visible fruits.
        for (uint8_t code : {fcHammer, fcUniFruit})
            EXPECT_EQ(CountTiles(rig.Board,
                                 [code](const TTileRecord& t) {
                                     return t.ObjectKind == okLocker && t.FruitCode == code;
                                 }),
                      0);
    }
}

// With every chance at 1 the first spawns show the order of the rolls: a
// uni-fruit first, then a multi-bubble, a hammer, a bomb and the three tools,
// each once its limit lets it. The columns of an empty board spawn left to
// right, and each first spawn falls to the bottom row.
TEST(SpecialSpawn, EachRollWaitsForTheOnesBeforeIt) {
    RandomSeed(2);
    TSpawnRig rig(5);
    TGameBoard& b = rig.Board;
    b.OneUniFruitEveryProb = b.OneMultiBubbleEveryProb = b.OneHammerEveryProb = b.OneFruitBombEveryProb = 1;
    b.OneMagicKeyEveryProb = b.OneBroomEveryProb = b.OneAerosolEveryProb = 1;
    b.MaxUniFruitOnBoard = b.MaxMultiBubbleOnBoard = b.MaxHammersOnBoard = b.MaxFruitBombsOnBoard = 1;
    rig.FillEmptyBoard();
    EXPECT_EQ(CountCode(b, fcUniFruit), 1);
    EXPECT_EQ(CountCode(b, fcMultiBubble), 1);
    EXPECT_EQ(CountCode(b, fcHammer), 1);
    EXPECT_EQ(CountBombs(b), 1);
    for (uint8_t tool : {fcMagicKey, fcBroom, fcAerosol}) EXPECT_EQ(CountCode(b, tool), 1) << int(tool);
    EXPECT_EQ(rig.UniFruits + rig.Blasters + rig.Hammers + rig.Bombs, 4);
    EXPECT_EQ(b.Tile(1, 10).FruitCode, fcUniFruit);
    EXPECT_EQ(b.Tile(2, 10).FruitCode, fcMultiBubble);
    EXPECT_GE(b.Tile(2, 10).BlasterColor, 1);
    EXPECT_LE(b.Tile(2, 10).BlasterColor, 5);
    EXPECT_EQ(b.Tile(3, 10).FruitCode, fcHammer);
    for (int X = 1; X <= 4; ++X) EXPECT_EQ(b.Tile(X, 10).ObjectKind, okFruit) << X;
    EXPECT_TRUE(b.Tile(4, 10).FruitBomb);
    EXPECT_GE(b.Tile(4, 10).FruitCode, 1);
    EXPECT_LE(b.Tile(4, 10).FruitCode, 5);
    // Tools stay hidden in their lockers.
    const uint8_t tools[] = {fcMagicKey, fcBroom, fcAerosol};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(b.Tile(5 + k, 10).FruitCode, tools[k]);
        EXPECT_EQ(b.Tile(5 + k, 10).ObjectKind, okLocker);
    }
}

// One tool of a kind at a time, none while the player holds nine, and only
// the tools unlocked so far.
TEST(SpecialSpawn, ToolsWaitForTheirTurn) {
    struct Case {
        const char* Name;
        uint8_t Tool;
        TToolKind MaxTool;
        int Held;
        uint8_t AlreadyThere; // kind of a tile at (1,10) holding the tool, or okTempBlank for none
        int Expected;
    } cases[] = {
        {"a key comes", fcMagicKey, toAerosol, 0, okTempBlank, 1},
        {"holding eight keys", fcMagicKey, toMagicKey, 8, okTempBlank, 1},
        {"holding nine keys", fcMagicKey, toAerosol, 9, okTempBlank, 0},
        {"a key in a locker already", fcMagicKey, toAerosol, 0, okLocker, 1},
        {"a key as a fruit already", fcMagicKey, toAerosol, 0, okFruit, 1},
        {"no tools unlocked", fcMagicKey, toNone, 0, okTempBlank, 0},
        {"a broom before it is unlocked", fcBroom, toMagicKey, 0, okTempBlank, 0},
        {"a broom once unlocked", fcBroom, toBroom, 0, okTempBlank, 1},
        {"holding nine brooms", fcBroom, toAerosol, 9, okTempBlank, 0},
        {"an aerosol before it is unlocked", fcAerosol, toBroom, 0, okTempBlank, 0},
        {"an aerosol once unlocked", fcAerosol, toAerosol, 0, okTempBlank, 1},
        {"a second aerosol", fcAerosol, toAerosol, 0, okLocker, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RandomSeed(7);
        TSpawnRig rig;
        TGameBoard& b = rig.Board;
        b.MaxToolKind = c.MaxTool;
        (c.Tool == fcMagicKey ? b.OneMagicKeyEveryProb
         : c.Tool == fcBroom  ? b.OneBroomEveryProb
                              : b.OneAerosolEveryProb) = 1;
        (c.Tool == fcMagicKey ? rig.KeysHeld
         : c.Tool == fcBroom  ? rig.BroomsHeld
                              : rig.AerosolsHeld) = c.Held;
        TBoardData grid = GridFromRows(HoleRows());
        if (c.AlreadyThere != okTempBlank) {
            grid.At(1, 10).ObjectKind = c.AlreadyThere;
            grid.At(1, 10).FruitCode = c.Tool;
        }
        b.LoadBoard(grid);
        ASSERT_TRUE(FillHoles(b));
        EXPECT_EQ(CountCode(b, c.Tool), c.Expected);
    }
}

// With every chance at 1 and no tools unlocked, no tool ever comes, however
// many tiles are spawned.
TEST(SpecialSpawn, NoToolWhileNoneIsUnlocked) {
    RandomSeed(4);
    TSpawnRig rig;
    TGameBoard& b = rig.Board;
    b.MaxToolKind = toNone;
    b.OneMagicKeyEveryProb = b.OneBroomEveryProb = b.OneAerosolEveryProb = 1;
    rig.FillEmptyBoard();
    for (int round = 0; round < 5; ++round) {
        TSimpleObjectArray all;
        all.Items.fill(1);
        b.TilesCollected(all);
        ASSERT_TRUE(FillHoles(b));
    }
    for (uint8_t tool : {fcMagicKey, fcBroom, fcAerosol}) EXPECT_EQ(CountCode(b, tool), 0);
}

// Over many spawns with frequent chances, no limit is ever passed after any
// frame, a tile never holds two special objects, and tutorial spawning makes
// none at all.
TEST(SpecialSpawn, LimitsHoldOverManySpawns) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomSeed(seed);
        TSpawnRig rig(int(seed % 6) + 1);
        TGameBoard& b = rig.Board;
        b.OneUniFruitEveryProb = int(seed % 3) + 2;
        b.OneMultiBubbleEveryProb = int(seed % 4) + 2;
        b.OneHammerEveryProb = 3;
        b.OneFruitBombEveryProb = 2;
        b.OneMagicKeyEveryProb = b.OneBroomEveryProb = b.OneAerosolEveryProb = 2;
        b.MaxUniFruitOnBoard = uint8_t(seed % 3);
        b.MaxMultiBubbleOnBoard = uint8_t(seed % 4 + 1);
        b.MaxHammersOnBoard = 2;
        b.MaxFruitBombsOnBoard = uint8_t(seed % 5);
        std::string broken;
        auto check = [&] {
            if (!broken.empty()) return;
            if (CountCode(b, fcUniFruit) > b.MaxUniFruitOnBoard) broken = "uni-fruits";
            if (CountCode(b, fcMultiBubble) > b.MaxMultiBubbleOnBoard) broken = "multi-bubbles";
            if (CountCode(b, fcHammer) > b.MaxHammersOnBoard) broken = "hammers";
            if (CountBombs(b) > b.MaxFruitBombsOnBoard) broken = "bombs";
            for (uint8_t tool : {fcMagicKey, fcBroom, fcAerosol})
                if (CountCode(b, tool) > 1) broken = "tools";
            if (CountTiles(b, [&](const TTileRecord& t) {
                    const bool special = t.FruitCode == fcUniFruit || t.FruitCode >= fcHammer;
                    return IsLockerOrFruit(t) && special && t.FruitBomb;
                }) > 0)
                broken = "two specials on a tile";
        };
        b.LoadBoard(GridFromRows(HoleRows()));
        ASSERT_TRUE(FillHoles(b, check));
        // Knock out random tiles again and again: the specials among them go
        // too, and new ones come while the limits allow.
        for (int round = 0; round < 25 && broken.empty(); ++round) {
            TSimpleObjectArray some;
            for (int k = 0; k < 15; ++k) some.At(Random(10) + 1, Random(10) + 1) = 1;
            b.TilesCollected(some);
            ASSERT_TRUE(FillHoles(b, check));
        }
        EXPECT_EQ(broken, "");
        EXPECT_GT(rig.Bombs + rig.Hammers + rig.Blasters, 0);
    }

    RandomSeed(3);
    TSpawnRig tutorial;
    tutorial.Board.OneUniFruitEveryProb = tutorial.Board.OneHammerEveryProb = 1;
    tutorial.Board.ApplyTutorialPreset();
    tutorial.FillEmptyBoard();
    EXPECT_EQ(tutorial.UniFruits + tutorial.Hammers, 0);
    EXPECT_EQ(CountCode(tutorial.Board, fcHammer) + CountCode(tutorial.Board, fcUniFruit), 0);
}

// ---------------------------------------------------------------- the uni-fruit

// Every UniFruitInterval of game time the colour steps on, from the last
// colour in play back to the first.
TEST(UniFruit, TheColourCyclesThroughTheColoursInPlay) {
    TGameBoard b;
    PlaceBoard(b, 3);
    b.LoadBoard(GridFromRows(NoGroupRows()));
    b.UniFruitInterval = 90; // three frames
    std::vector<int> seen;
    for (int frame = 1; frame <= 12; ++frame) {
        b.UpdateAndDraw();
        seen.push_back(b.UniFruitColor());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 2, 2, 2, 3, 3, 3, 1, 1, 1, 2}));
}

namespace {

// A uni-fruit at (1,1) beside two fruits of colour 3 at (2,1) and (3,1);
// nothing else on the board groups.
struct TPopRig {
    TGameBoard Board;
    int Requests = 0;
    TSimpleObjectArray Grouped;
    bool CheckCombos = false;
    TPoint ComboTile;
    std::vector<TPoint> Bubbles;

    TPopRig() {
        PlaceBoard(Board, 4);
        auto rows = NoGroupRows();
        rows[0].replace(0, 3, "133");
        TBoardData grid = GridFromRows(rows);
        grid.At(1, 1).FruitCode = fcUniFruit;
        Board.LoadBoard(grid);
        Board.UniFruitInterval = 60; // two frames
        Board.OnGroupedFruitsEffectRequest = [this](const TBoardData&, const TSimpleObjectArray& mask,
                                                    bool combos, TPoint tile) {
            ++Requests;
            Grouped = mask;
            CheckCombos = combos;
            ComboTile = tile;
        };
        Board.OnUniBubbleEffectRequest = [this](TPoint p) { Bubbles.push_back(p); };
    }
    void FramesUntilColour(int colour) {
        for (int i = 0; i < 20 && Board.UniFruitColor() != colour; ++i) Board.UpdateAndDraw();
        ASSERT_EQ(Board.UniFruitColor(), colour);
    }
};

} // namespace

// Popped while the bubble shows colour 3, the fruit is colour 3 for good,
// however the cycle moves on; twenty frames later the pass collects the
// group it makes, with the combo check counting from the middle of the board.
TEST(UniFruit, APoppedBubbleKeepsTheColourItShowedAndIsCollectedTwentyFramesLater) {
    TPopRig rig;
    std::vector<std::string> sounds;
    PlaySoundListener = [&](const std::string& n) { sounds.push_back(n); };
    rig.FramesUntilColour(3);
    ClickTile(rig.Board, 1, 1);
    PlaySoundListener = nullptr;
    EXPECT_EQ(sounds, (std::vector<std::string>{"BubblePop"}));
    EXPECT_EQ(rig.Bubbles, (std::vector<TPoint>{{1, 1}}));
    EXPECT_EQ(rig.Board.Tile(1, 1).FruitCode, 3);
    EXPECT_FALSE(rig.Board.Selected());
    std::set<int> colours;
    for (int frame = 1; frame < 20; ++frame) {
        rig.Board.UpdateAndDraw();
        colours.insert(rig.Board.UniFruitColor());
        ASSERT_TRUE(rig.Board.Popping(1, 1)) << "frame " << frame;
        ASSERT_EQ(rig.Requests, 0) << "frame " << frame;
    }
    EXPECT_EQ(colours.size(), 4u) << "the cycle went on meanwhile";
    EXPECT_EQ(rig.Board.Tile(1, 1).FruitCode, 3);
    rig.Board.UpdateAndDraw();
    EXPECT_FALSE(rig.Board.Popping(1, 1));
    ASSERT_EQ(rig.Requests, 1);
    EXPECT_EQ(MaskRows(rig.Grouped)[0], "ooo.......");
    EXPECT_EQ(rig.Grouped.Count(), 3);
    EXPECT_TRUE(rig.CheckCombos);
    EXPECT_EQ(rig.ComboTile, (TPoint{5, 5}));
}

// A bubble popped into a colour that makes no group just stays a fruit.
TEST(UniFruit, APopThatMakesNoGroupLeavesAPlainFruit) {
    TPopRig rig;
    rig.FramesUntilColour(2);
    ClickTile(rig.Board, 1, 1);
    for (int frame = 0; frame < 30; ++frame) rig.Board.UpdateAndDraw();
    EXPECT_EQ(rig.Requests, 0);
    EXPECT_EQ(rig.Board.Tile(1, 1).FruitCode, 2);
    EXPECT_FALSE(rig.Board.Popping(1, 1));
    EXPECT_TRUE(rig.Board.IsSettled());
}

// A popped fruit that another pass collects first, or that falls out of its
// cell, pops no more there: the tile that takes the cell is not drawn in its place.
TEST(UniFruit, APoppedFruitThatLeavesItsCellStopsPopping) {
    TPopRig rig;
    rig.FramesUntilColour(3);
    ClickTile(rig.Board, 1, 1);
    rig.Board.UpdateAndDraw();
    TSimpleObjectArray below;
    below.At(1, 2) = 1;
    rig.Board.TilesCollected(below); // (1,1) falls into (1,2)
    rig.Board.UpdateAndDraw();
    EXPECT_FALSE(rig.Board.Popping(1, 1));
    EXPECT_FALSE(rig.Board.Popping(1, 2));
}

// ---------------------------------------------------------------- clickable objects

// A clickable object is used by a click with nothing else selected; with a
// tile selected the click only drops that selection. Either way nothing stays selected.
TEST(ClickableObjects, AClickWithAnotherTileSelectedOnlyDropsTheSelection) {
    TGameBoard b;
    PlaceBoard(b, 4);
    TBoardData grid = GridFromRows(NoGroupRows());
    grid.At(5, 5).FruitCode = fcHammer;
    b.LoadBoard(grid);
    int hammers = 0;
    b.OnHammerEffectRequest = [&](TPoint p) {
        ++hammers;
        EXPECT_EQ(p, (TPoint{5, 5}));
    };
    ClickTile(b, 2, 2);
    ASSERT_TRUE(b.Selected());
    ClickTile(b, 5, 5);
    EXPECT_FALSE(b.Selected());
    EXPECT_EQ(hammers, 0);
    EXPECT_EQ(b.TileState(5, 5), tsFree);
    std::vector<std::string> sounds;
    PlaySoundListener = [&](const std::string& n) { sounds.push_back(n); };
    ClickTile(b, 5, 5);
    PlaySoundListener = nullptr;
    EXPECT_EQ(hammers, 1);
    EXPECT_EQ(b.TileState(5, 5), tsStruck);
    EXPECT_EQ(sounds, (std::vector<std::string>{"ItemActivate"}));
    EXPECT_FALSE(b.Selected());
    // A struck hammer takes no second click.
    ClickTile(b, 5, 5);
    EXPECT_EQ(hammers, 1);
}

// The multi-bubble turns into a plain fruit of the colour it held, and that
// colour becomes the blast colour; a webbed one cannot be used.
TEST(ClickableObjects, AMultiBubbleBecomesAFruitOfItsColour) {
    TGameBoard b;
    PlaceBoard(b, 5);
    TBoardData grid = GridFromRows(NoGroupRows());
    grid.At(3, 3).FruitCode = fcMultiBubble;
    grid.At(3, 3).BlasterColor = 4;
    grid.At(6, 6).FruitCode = fcMultiBubble;
    grid.At(6, 6).BlasterColor = 2;
    grid.At(6, 6).Webbed = 1;
    b.LoadBoard(grid);
    std::vector<std::pair<TPoint, int>> clicked;
    b.OnMultiBubbleClicked = [&](TPoint p, int colour) { clicked.push_back({p, colour}); };
    ClickTile(b, 6, 6);
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(b.Tile(6, 6).FruitCode, fcMultiBubble);
    std::vector<std::string> sounds;
    PlaySoundListener = [&](const std::string& n) { sounds.push_back(n); };
    ClickTile(b, 3, 3);
    PlaySoundListener = nullptr;
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0].first, (TPoint{3, 3}));
    EXPECT_EQ(clicked[0].second, 4);
    EXPECT_EQ(b.Tile(3, 3).FruitCode, 4);
    EXPECT_EQ(b.Tile(3, 3).ObjectKind, okFruit);
    EXPECT_EQ(b.BlastColor(), 4);
    EXPECT_EQ(b.TileState(3, 3), tsFree);
    EXPECT_EQ(sounds, (std::vector<std::string>{"ItemActivate"}));
    EXPECT_FALSE(b.Selected());
}

// ---------------------------------------------------------------- drawing

// Every uni-fruit bubble shows the colour of the moment; a popped one is
// drawn as the plain fruit of its colour over the other fruits.
TEST(SpecialsDrawing, BubblesShowTheCycleAndAPoppedFruitItsColour) {
    TRecordingImageList images;
    TGameBoard b;
    PlaceBoard(b, 4);
    b.VrtImgList = &images;
    b.UniFruitInterval = 60;
    TBoardData grid = GridFromRows(NoGroupRows());
    grid.At(2, 2).FruitCode = fcUniFruit;
    grid.At(7, 4).FruitCode = fcUniFruit;
    b.LoadBoard(grid);
    for (int frame = 0; frame < 4; ++frame) {
        images.Clear();
        b.UpdateAndDraw();
        const auto bubbles = images.CallsOf("UniFruitInside");
        ASSERT_EQ(bubbles.size(), 2u);
        for (const TDrawCall& c : bubbles) EXPECT_EQ(c.PatternIndex, b.UniFruitColor() - 1);
    }
    const int shown = b.UniFruitColor();
    ClickTile(b, 2, 2);
    images.Clear();
    b.UpdateAndDraw();
    EXPECT_EQ(images.CountOf("UniFruitInside"), 1);
    // The popped fruit is the last fruit drawn, at its tile, in the colour it took.
    const TDrawCall* last = images.LastOf("FruitsInside");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->PatternIndex, shown - 1);
    EXPECT_EQ(last->X, 215 + 46);
    EXPECT_EQ(last->Y, 90 + 46);
    EXPECT_EQ(images.CountOf("FruitsInside"), 99);
}

// The bombs' fuses flicker through the six sparks, all bombs on the same spark.
TEST(SpecialsDrawing, BombFusesFlickerTogether) {
    TRecordingImageList images;
    TGameBoard b;
    PlaceBoard(b, 4);
    b.VrtImgList = &images;
    TBoardData grid = GridFromRows(NoGroupRows());
    grid.At(1, 1).FruitBomb = 1;
    grid.At(9, 9).FruitBomb = 1;
    b.LoadBoard(grid);
    std::vector<int> sparks;
    for (int frame = 0; frame < 14; ++frame) {
        images.Clear();
        b.UpdateAndDraw();
        const auto bombs = images.CallsOf("FruitBomb");
        ASSERT_EQ(bombs.size(), 2u);
        EXPECT_EQ(bombs[0].PatternIndex, bombs[1].PatternIndex);
        sparks.push_back(bombs[0].PatternIndex);
    }
    EXPECT_EQ(sparks, (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 0, 0, 1}));
}
