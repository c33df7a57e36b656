#include "progress/MapIslands.h"

#include <gtest/gtest.h>

#include "engine/RecordingImageList.h"

// The map's tables with every y moved up by 65.
TEST(MapIslands, PlacesComeFromTheTablesMovedUp) {
    TMapIslands map;
    EXPECT_EQ(map.Island(1).X, 152);
    EXPECT_EQ(map.Island(1).Y, 407 - 65);
    EXPECT_EQ(map.Island(5).Hit1.Top, 192 - 65);
    EXPECT_EQ(map.Island(5).Hit2.Bottom, 416 - 65);
    EXPECT_EQ(map.Island(6).ArrowY, 343 - 65);
    EXPECT_EQ(map.Island(4).LabelX, 537);
}

// A new player: islands 1 and 6 open, island 1 selected. Selecting goes to the
// highest open island at or below the number; only level islands unlock.
TEST(MapIslands, SelectionAndUnlocking) {
    TMapIslands map;
    EXPECT_TRUE(map.Unlocked(1));
    EXPECT_TRUE(map.Unlocked(6));
    EXPECT_FALSE(map.Unlocked(2));
    EXPECT_EQ(map.SelectedIsland(), 1);
    map.SelectIsland(4);
    EXPECT_EQ(map.SelectedIsland(), 1);
    map.UnlockIsland(3);
    map.SelectIsland(4);
    EXPECT_EQ(map.SelectedIsland(), 3);
    map.SelectIsland(0);
    EXPECT_EQ(map.SelectedIsland(), 1);
    map.SelectIsland(9);
    EXPECT_EQ(map.SelectedIsland(), 6);
    map.UnlockIsland(0);
    map.UnlockIsland(7);
    TPlayerSaveRecord r;
    map.CollectRecord(r);
    EXPECT_EQ(r.IslandsUnlocked, (std::array<uint8_t, 6>{1, 0, 1, 0, 0, 1}));
}

// Islands open but neither entered nor announced are announced once each; the
// highest of them is the one to tell. The flags go to the record and back.
TEST(MapIslands, AnnouncementsAndTheRecord) {
    TPlayerSaveRecord r;
    r.IslandsUnlocked = {1, 1, 1, 0, 0, 1};
    r.IslandsEntered = {1, 0, 0, 0, 0};
    r.IslandsAnnounced = {0, 0, 1, 0, 0};
    r.LastIsland = 9; // out of range: held
    TMapIslands map;
    map.ApplyRecord(r);
    EXPECT_EQ(map.LastIsland(), 5);
    EXPECT_EQ(map.AnnounceNewIslands(), 2);
    EXPECT_EQ(map.AnnounceNewIslands(), 0);
    map.SelectIsland(3);
    map.MarkSelectedEntered();
    TPlayerSaveRecord out;
    map.CollectRecord(out);
    EXPECT_EQ(out.IslandsAnnounced, (std::array<uint8_t, 5>{0, 1, 1, 0, 0}));
    EXPECT_EQ(out.IslandsEntered, (std::array<uint8_t, 5>{1, 0, 1, 0, 0}));
    EXPECT_EQ(out.LastIsland, 3);
    // The garden is never entered as a level island.
    map.SelectIsland(6);
    map.MarkSelectedEntered();
    map.CollectRecord(out);
    EXPECT_EQ(out.LastIsland, 3);
}

// The mouse over either hit rectangle of an open island hovers it; over a
// locked island nothing. A press selects the hovered island.
TEST(MapIslands, HoverAndPress) {
    TMapIslands map;
    int clicks = 0;
    map.OnIslandClick = [&] { ++clicks; };
    EXPECT_TRUE(map.MouseMove(400, 400 - 65)); // island 6, first rectangle
    EXPECT_EQ(map.HoveredIsland(), 6);
    EXPECT_TRUE(map.MouseMove(400, 480 - 65));  // its second rectangle
    EXPECT_FALSE(map.MouseMove(100, 300 - 65)); // island 2 is locked
    EXPECT_EQ(map.HoveredIsland(), 0);
    map.MouseDown(100, 300 - 65, mbLeft);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(map.SelectedIsland(), 1);
    map.MouseMove(400, 400 - 65);
    map.MouseDown(400, 400 - 65, mbLeft);
    EXPECT_EQ(map.SelectedIsland(), 6);
    EXPECT_EQ(clicks, 1);
}

// A locked island is drawn black; the hovered one has a glow behind it that
// rises by 10 a frame to 50. Names: faint when locked, full when selected, growing to full size.
TEST(MapIslands, Drawing) {
    TRecordingImageList log;
    TMapIslands map;
    map.VrtImgList = &log;
    map.MouseMove(400, 400 - 65);
    for (int i = 0; i < 30; ++i) map.UpdateAndDraw();
    log.Clear();
    map.UpdateAndDraw();
    const std::vector<TDrawCall> locked = log.CallsOf("MapIsland2");
    ASSERT_FALSE(locked.empty());
    EXPECT_EQ(locked.back().Colors[0], 0xFF000000u);
    // The hovered garden: its glow (yellow, added, at twice the glow's 50) behind it, larger.
    std::vector<TDrawCall> garden = log.CallsOf("MapIsland6");
    ASSERT_EQ(garden.size(), 3u);
    for (int i : {0, 1}) {
        EXPECT_EQ(garden[i].BlendMode, 2);
        EXPECT_EQ(garden[i].Colors[0], 0x64FFFF00u);
        EXPECT_GT(garden[i].ScaleX, 1.0f);
    }
    EXPECT_EQ(garden[2].BlendMode, 0);
    std::vector<TDrawCall> names = log.CallsOf("IslandNames");
    ASSERT_EQ(names.size(), 6u);
    EXPECT_EQ(names[0].Colors[0] >> 24, 255u); // selected
    EXPECT_FLOAT_EQ(names[0].ScaleX, 1.0f);
    EXPECT_EQ(names[1].Colors[0] >> 24, 55u);  // locked
    EXPECT_EQ(names[5].Colors[0] >> 24, 255u); // hovered
    EXPECT_FLOAT_EQ(names[5].ScaleX, 0.83f);
    EXPECT_EQ(names[0].X, 300 - 7);
    EXPECT_EQ(log.CallsOf("MapArrow").size(), 1u);
    EXPECT_EQ(log.CallsOf("MapArrow")[0].X, 266);
}
