#include "progress/PlantAnnouncer.h"

#include <gtest/gtest.h>

#include "engine/AudioRoutines.h"
#include "engine/RecordingImageList.h"
#include "progress/SaveRecords.h"

// Each level that unlocks a kind announces it once; a level without a kind
// announces nothing.
TEST(PlantAnnouncer, EachLevelAnnouncesItsItemOnce) {
    std::vector<std::string> sounds;
    PlaySoundListener = [&](const std::string& n) { sounds.push_back(n); };
    const struct {
        int Island, Level;
        TQuennaIslandItemType Item;
    } cases[] = {
        {1, 1, aiCastleBase},   {1, 14, aiPinkButterflies},
        {2, 3, aiNone},         {3, 8, aiSmallFairies},
        {5, 21, aiSpottedRoot}, {5, 22, aiNone},
        {6, 1, aiNone},         {0, 0, aiNone},
    };
    TPlantAnnouncer a;
    std::vector<TQuennaIslandItemType> announced;
    a.OnPlantAnnounced = [&](TQuennaIslandItemType t) { announced.push_back(t); };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Island) + "-" + std::to_string(c.Level));
        sounds.clear();
        EXPECT_EQ(TPlantAnnouncer::ItemUnlockedBy(c.Island, c.Level), c.Item);
        const bool shows = c.Item != aiNone;
        EXPECT_EQ(a.Announce(c.Island, c.Level), shows);
        EXPECT_EQ(a.Showing(), shows);
        EXPECT_EQ(sounds.size(), shows ? 1u : 0u);
        if (shows) {
            EXPECT_EQ(a.ItemType(), c.Item);
        }
        // The second win of the level announces nothing.
        a.Reset();
        EXPECT_FALSE(a.Announce(c.Island, c.Level));
        EXPECT_FALSE(a.Showing());
    }
    EXPECT_EQ(announced, (std::vector<TQuennaIslandItemType>{aiCastleBase, aiPinkButterflies, aiSmallFairies,
                                                             aiSpottedRoot}));
    std::array<uint8_t, 150> flags{};
    a.ExportFlags(flags);
    EXPECT_EQ(flags[size_t(SaveLevelIndex(1, 1))], 1);
    EXPECT_EQ(flags[size_t(SaveLevelIndex(2, 3))], 0);
    // The record's flags back in: already announced.
    TPlantAnnouncer b;
    b.ImportFlags(flags);
    EXPECT_FALSE(b.ToBeAnnounced(1, 1));
    EXPECT_TRUE(b.ToBeAnnounced(1, 2));
    b.ClearFlags();
    EXPECT_TRUE(b.ToBeAnnounced(1, 1));
    PlaySoundListener = nullptr;
}

// Every kind's picture in the window.
TEST(PlantAnnouncer, EveryKindHasItsPicture) {
    for (int t = 1; t <= GardenItemTypeCount; ++t) {
        const TPlantPicture p = TPlantAnnouncer::PictureOf(TQuennaIslandItemType(t));
        ASSERT_NE(p.Image, nullptr) << t;
        EXPECT_GT(p.Scale, 0.4f);
    }
    EXPECT_EQ(TPlantAnnouncer::PictureOf(aiNone).Image, nullptr);
    const TPlantPicture rainbow = TPlantAnnouncer::PictureOf(aiRainbow);
    EXPECT_STREQ(rainbow.Image, "QuenRainbow");
    EXPECT_EQ(rainbow.OffsetY, 43);
    EXPECT_FLOAT_EQ(rainbow.Scale, 0.45f);
    EXPECT_STREQ(TPlantAnnouncer::PictureOf(aiSmallFairies).Image, "QuenSmallFairy");
}

// The window rises from below the screen to its place, pops its title, its
// line and the picture in turn, waits and leaves; its end is reported once.
TEST(PlantAnnouncer, RisesPopsWaitsAndLeaves) {
    TRecordingImageList log;
    TPlantAnnouncer a;
    a.VrtImgList = &log;
    int hidden = 0, hiding = 0;
    a.OnHidingComplete = [&] { ++hidden; };
    a.OnStartHiding = [&] { ++hiding; };
    ASSERT_TRUE(a.Announce(1, 5));
    EXPECT_EQ(a.Phase(), 1);
    int frames = 0;
    while (a.Phase() == 1 && frames < 500) {
        a.UpdateAndDraw();
        ++frames;
    }
    EXPECT_EQ(a.Y(), TPlantAnnouncer::RestY);
    EXPECT_EQ(a.X(), TPlantAnnouncer::RestX);
    ASSERT_NE(log.LastOf("QuenFacedOakTree"), nullptr);
    EXPECT_EQ(log.LastOf("QuenFacedOakTree")->X, 152 + 145);
    EXPECT_EQ(log.LastOf("QuenFacedOakTree")->ScaleX, 0.62f);
    EXPECT_EQ(log.LastOf("ObjInfoShadow")->Alpha(), 180);
    // The glow copy: yellow, added, 3 pixels lower right.
    const auto pictures = log.CallsOf("QuenFacedOakTree");
    const TDrawCall& glow = pictures[pictures.size() - 2];
    EXPECT_EQ(glow.BlendMode, 2);
    EXPECT_EQ(glow.X, 152 + 145 + 3);
    EXPECT_EQ(glow.Color() & 0xFF, 0u);
    while (!a.PicturePopper().Begun() && frames < 500) {
        a.UpdateAndDraw();
        ++frames;
    }
    // A press ends the wait.
    a.EndShowTime();
    while (a.Phase() != 0 && frames < 1000) {
        a.UpdateAndDraw();
        ++frames;
    }
    EXPECT_EQ(hiding, 1);
    EXPECT_EQ(hidden, 1);
    // Without auto hiding it stays.
    a.AutoHiding = false;
    ASSERT_TRUE(a.Announce(1, 6));
    for (int i = 0; i < 400; ++i) a.UpdateAndDraw();
    EXPECT_EQ(a.Phase(), 2);
}
