// The two board-wide effects that replace the grid: the shuffle and the
// board breaking up at time up. Their tiles are drawn through the drawer the
// main window hands them; here a drawer that records each tile's place.

#include "effects/LostBoardEffect.h"
#include "effects/ShuffleAwayEffect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "board/TileImages.h"
#include "engine/AudioRoutines.h"
#include "engine/General.h"
#include "engine/RecordingImageList.h"

namespace {

// Every tile a fruit of colour (column + row) mod 6 + 1, except the unused
// corner tiles.
TBoardData MakeGrid(int shift) {
    TBoardData g;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            TTileRecord& t = g.At(x, y);
            t = TTileRecord{};
            t.LockerColor = 1;
            t.ObjectKind = (x + y) % 2 ? okFruit : okLocker;
            t.FruitCode = uint8_t((x + y + shift) % 6 + 1);
            if ((x == 1 || x == 10) && (y == 1 || y == 10)) t.ObjectKind = okUnused;
        }
    return g;
}

struct TTileDraw {
    int Code;
    float X, Y;
};

// A drawer that keeps what it was asked to draw.
TBoardTileDrawer Recorder(std::vector<TTileDraw>& out) {
    return [&out](TVortanImageList&, const TTileRecord& t, float x, float y, int, int) {
        out.push_back({t.FruitCode, x, y});
    };
}

} // namespace

TEST(ShuffleAwayEffect, ShakesFliesOutFliesInSettlesAndHandsOverTheNewGrid) {
    RandomSeed(21);
    TRecordingImageList list;
    std::vector<TTileDraw> drawn;
    TShuffleAwayEffect e;
    e.VrtImgList = &list;
    e.TileDrawer = Recorder(drawn);
    int finished = 0;
    TBoardData handed;
    e.OnFinished = [&](const TBoardData& g) {
        ++finished;
        handed = g;
    };
    std::vector<std::string> sounds;
    PlaySoundListener = [&](const std::string& n) { sounds.push_back(n); };
    const TBoardData oldGrid = MakeGrid(0), newGrid = MakeGrid(3);
    e.Start(oldGrid, newGrid);

    // Shaking 600 ms: 20 frames, each of the 96 tiles within 2 px of its cell.
    for (int f = 1; f <= 19; ++f) {
        drawn.clear();
        e.UpdateAndDraw();
        ASSERT_EQ(e.Phase(), 1);
        ASSERT_EQ(drawn.size(), 96u);
        for (const TTileDraw& d : drawn) {
            const int col = int(std::lround((d.X - 215) / 46)) + 1,
                      row = int(std::lround((d.Y - 90) / 46)) + 1;
            EXPECT_NEAR(d.X, 215 + 46 * (col - 1), 2.0f);
            EXPECT_NEAR(d.Y, 90 + 46 * (row - 1), 2.0f);
            EXPECT_EQ(d.Code, oldGrid.At(col, row).FruitCode);
        }
    }
    EXPECT_TRUE(sounds.empty());
    e.UpdateAndDraw();
    EXPECT_EQ(e.Phase(), 2);
    EXPECT_EQ(sounds, std::vector<std::string>{"WhipAway"});
    PlaySoundListener = nullptr;

    int frames = 0;
    while (e.Phase() == 2 && frames < 200) {
        e.UpdateAndDraw();
        ++frames;
    }
    ASSERT_EQ(e.Phase(), 3);
    while (e.Phase() == 3 && frames < 400) {
        drawn.clear();
        e.UpdateAndDraw();
        ++frames;
    }
    ASSERT_EQ(e.Phase(), 4);
    // The new tiles stand in their cells.
    for (const TTileDraw& d : drawn) {
        const int col = int(std::lround((d.X - 215) / 46)) + 1, row = int(std::lround((d.Y - 90) / 46)) + 1;
        EXPECT_FLOAT_EQ(d.X, float(215 + 46 * (col - 1)));
        EXPECT_EQ(d.Code, newGrid.At(col, row).FruitCode);
    }
    // Settling 250 ms: the ninth frame hands the new grid over, once.
    for (int f = 1; f <= 8; ++f) e.UpdateAndDraw();
    EXPECT_EQ(finished, 0);
    // The handing-over frame still draws the grid, standing still in its
    // cells: the board only draws it from the next frame on.
    drawn.clear();
    e.UpdateAndDraw();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(drawn.size(), 96u);
    for (const TTileDraw& d : drawn) EXPECT_FLOAT_EQ(std::fmod(d.X - 215, 46.0f), 0.0f);
    EXPECT_EQ(e.Phase(), 0);
    EXPECT_EQ(std::memcmp(&handed, &newGrid, sizeof(TBoardData)), 0);
    drawn.clear();
    for (int f = 0; f < 10; ++f) e.UpdateAndDraw();
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(finished, 1);
}

TEST(ShuffleAwayEffect, EveryOldTileLeavesTheScreen) {
    for (int i = 0; i < TShuffleAwayEffect::EdgePointCount; ++i) {
        const TPoint p = TShuffleAwayEffect::EdgePoint(i);
        const bool outside = p.X + 46 <= 0 || p.X >= 800 || p.Y + 46 <= 0 || p.Y >= 600;
        EXPECT_TRUE(outside) << i << ": " << p.X << "," << p.Y;
    }
}

TEST(ShuffleAwayEffect, StoppedItFinishesNothing) {
    TShuffleAwayEffect e;
    int finished = 0;
    e.OnFinished = [&](const TBoardData&) { ++finished; };
    e.Start(MakeGrid(0), MakeGrid(1));
    for (int f = 0; f < 30; ++f) e.UpdateAndDraw();
    e.Stop();
    for (int f = 0; f < 500; ++f) e.UpdateAndDraw();
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(e.Active());
}

// Drawn through the board's own tile pictures: the uni-fruit shows the
// colour the effect was given, a hammer its picture, a locker its box.
TEST(ShuffleAwayEffect, DrawsTilesWithTheBoardsPictures) {
    TRecordingImageList list;
    TShuffleAwayEffect e;
    e.VrtImgList = &list;
    e.TileDrawer = DrawWholeTile;
    e.UniFruitColorIndex = 4;
    TBoardData g;
    for (TTileRecord& t : g.Tiles) t.ObjectKind = okUnused;
    g.At(1, 1) = TTileRecord{okFruit, 2, fcUniFruit};
    g.At(2, 1) = TTileRecord{okFruit, 1, fcHammer};
    g.At(3, 1) = TTileRecord{okLocker, 3, 2};
    e.Start(g, g);
    e.UpdateAndDraw();
    ASSERT_NE(list.LastOf("UniFruitInside"), nullptr);
    EXPECT_EQ(list.LastOf("UniFruitInside")->PatternIndex, 3);
    EXPECT_EQ(list.CountOf("Hammer"), 1);
    EXPECT_EQ(list.CountOf("Lockers"), 3);
}

TEST(LostBoardEffect, ShakesThenDropsInThreesFromTheBottom) {
    RandomSeed(8);
    std::vector<TTileDraw> drawn;
    TRecordingImageList list;
    TLostBoardEffect e;
    e.VrtImgList = &list;
    e.TileDrawer = Recorder(drawn);
    int dialog = 0;
    e.OnTimeForDialogWindow = [&] { ++dialog; };
    e.Start(MakeGrid(0));
    EXPECT_EQ(e.TileCount(), 96);
    // 1000 ms of trembling: 34 frames (the 34th reaches 1020 ms).
    for (int f = 1; f <= 33; ++f) {
        drawn.clear();
        e.UpdateAndDraw();
        ASSERT_EQ(e.Phase(), 1);
        EXPECT_EQ(drawn.size(), 96u);
    }
    EXPECT_EQ(e.DroppedCount(), 0);
    e.UpdateAndDraw();
    ASSERT_EQ(e.Phase(), 2);
    // The first three: the bottom row and the rows two and four above it.
    EXPECT_EQ(e.DroppedCount(), 3);
    int perRow[11] = {};
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            if (e.Tile(x, y).State != TLostBoardEffect::dsResting && e.Tile(x, y).Present) ++perRow[y];
    EXPECT_EQ(perRow[10], 1);
    EXPECT_EQ(perRow[8], 1);
    EXPECT_EQ(perRow[6], 1);
    // Then three more every 90 ms (three frames).
    e.UpdateAndDraw();
    e.UpdateAndDraw();
    EXPECT_EQ(e.DroppedCount(), 3);
    e.UpdateAndDraw();
    EXPECT_EQ(e.DroppedCount(), 6);

    int frames = 0, dialogAtDropped = 0;
    while (e.Active() && frames < 2000) {
        const int before = dialog;
        e.UpdateAndDraw();
        if (dialog != before) dialogAtDropped = e.DroppedCount();
        ++frames;
    }
    EXPECT_FALSE(e.Active());
    EXPECT_EQ(dialog, 1);
    // Raised as soon as seven tiles in ten were on their way down.
    EXPECT_GE(dialogAtDropped * 10, 96 * 7);
    EXPECT_LT((dialogAtDropped - 3) * 10, 96 * 7);
    EXPECT_EQ(e.DroppedCount(), 96);
}

TEST(LostBoardEffect, FallsToTheGroundAndBouncesOrIsGone) {
    struct Case {
        int Prob;
        bool Bounces;
    };
    const Case cases[] = {{1, true}, {0, false}};
    for (const Case& c : cases) {
        RandomSeed(3);
        TLostBoardEffect e;
        e.ShakingTime = 0;
        e.OneBounceEveryProb = c.Prob;
        TBoardData g;
        for (TTileRecord& t : g.Tiles) t.ObjectKind = okUnused;
        g.At(4, 10) = TTileRecord{okFruit, 1, 3};
        e.Start(g);
        e.UpdateAndDraw(); // shaking ends and the tile starts to drop
        ASSERT_EQ(e.Tile(4, 10).State, TLostBoardEffect::dsDropping);
        double y = e.Tile(4, 10).Y;
        e.UpdateAndDraw();
        const double fell = e.Tile(4, 10).Y - y;
        EXPECT_GE(fell, 25);
        EXPECT_LE(fell, 34);
        e.UpdateAndDraw();
        EXPECT_EQ(e.Tile(4, 10).State, c.Bounces ? TLostBoardEffect::dsBouncing : TLostBoardEffect::dsGone);
        EXPECT_EQ(e.Tile(4, 10).Y, 550);
        if (c.Bounces) {
            for (int s = 0; s < TLostBoardEffect::BounceSteps; ++s) e.UpdateAndDraw();
            EXPECT_EQ(e.Tile(4, 10).State, TLostBoardEffect::dsGone);
            EXPECT_EQ(e.Tile(4, 10).Y, 550); // the hop comes back to the ground
        }
        e.UpdateAndDraw();
        EXPECT_FALSE(e.Active());
    }
}

// A board without tiles asks for the dialog at once instead of never.
TEST(LostBoardEffect, AnEmptyBoardStillAsksForTheDialog) {
    TLostBoardEffect e;
    int dialog = 0;
    e.OnTimeForDialogWindow = [&] { ++dialog; };
    TBoardData g;
    for (TTileRecord& t : g.Tiles) t.ObjectKind = okUnused;
    e.Start(g);
    for (int f = 0; f < 40; ++f) e.UpdateAndDraw();
    EXPECT_EQ(dialog, 1);
    EXPECT_FALSE(e.Active());
}
