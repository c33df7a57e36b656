/*
 * Tests the garden's 50 object slots. Slots 1 to 41 each hold one item kind and variant with a
 * fixed place and picture, and are drawn back to front in slot order; slots 42 to 50 hold aiNone
 * at x -999. Placing a slot starts a highlight, drawn as an extra added copy until it fades or
 * StopHighlights ends it. DrawTopParts lays the tall trees' upper parts again. The rainbow fades
 * in and its gradient alphas swing, and the placed flags go out and back in as a 50-byte array
 * whose index 0 is slot 1.
 */
#include "progress/QuennaIslandObjects.h"

#include <gtest/gtest.h>

#include "engine/RecordingImageList.h"

// Every used slot: its kind, variant, place and picture, in drawing order
// from the back; slots 42..50 place nothing.
TEST(QuennaIslandObjects, EverySlotHasItsPlaceAndOrder) {
    // Entry i describes slot i + 1; Group is the variant given to PlaceItem, 0 for kinds with a
    // single picture.
    const struct {
        TQuennaIslandItemType Type;
        int Group, X, Y;
        const char* Image;
    } slots[41] = {
        {aiPalmTree, 2, 640, 18, "QuenPalmTree2"},
        {aiPalmTree, 1, 378, 35, "QuenPalmTree1"},
        {aiZigzagTree, 1, 127, 8, "QuenZigzagTree1"},
        {aiSpottedRoot, 1, 399, 79, "QuenSpottedRoot1"},
        {aiStandingRoot, 1, 14, 49, "QuenStandingRoot1"},
        {aiPineTree, 1, 201, 89, "QuenPineTree1"},
        {aiPineTree, 2, 78, 87, "QuenPineTree2"},
        {aiAppleTree, 1, 271, 150, "QuenAppleTree1"},
        {aiSakuraTree, 1, 105, 171, "QuenSakuraTree1"},
        {aiSakuraTree, 2, 5, 180, "QuenSakuraTree2"},
        {aiCastleBase, 0, 239, 259, "QuenCastleBase"},
        {aiBridgePath, 0, 296, 350, "QuenBridgePath"},
        {aiCastleTower, 1, 271, 203, "QuenCastleTower1"},
        {aiCastleRoof, 0, 263, 242, "QuenCastleRoof"},
        {aiCastleTower, 2, 255, 224, "QuenCastleTower2"},
        {aiCastleFlags, 0, 287, 180, "QuenCastleFlag"},
        {aiCastleLogo, 0, 297, 282, "QuenCastleLogo"},
        {aiStandingRoot, 2, 698, 80, "QuenStandingRoot2"},
        {aiBigTree, 1, 495, 165, "QuenBigTree1"},
        {aiBigTree, 2, 578, 195, "QuenBigTree2"},
        {aiAppleTree, 2, 0, 165, "QuenAppleTree2"},
        {aiSpottedRoot, 2, 41, 259, "QuenSpottedRoot2"},
        {aiFacedOakTree, 0, 418, 183, "QuenFacedOakTree"},
        {aiZigzagTree, 2, 675, 111, "QuenZigzagTree2"},
        {aiStandingRoot, 3, 613, 167, "QuenStandingRoot3"},
        {aiBerryBush, 1, 172, 346, "QuenBerryBush1"},
        {aiBerryBush, 2, 0, 377, "QuenBerryBush2"},
        {aiBonsai, 1, 146, 397, "QuenBonsai1"},
        {aiBonsai, 2, 0, 424, "QuenBonsai2"},
        {aiStone, 1, 439, 415, "QuenStone1"},
        {aiStone, 2, 322, 350, "QuenStone2"},
        {aiMushroom, 1, 623, 405, "QuenMushroom1"},
        {aiMushroom, 2, 380, 407, "QuenMushroom2"},
        {aiYellowBush, 1, 581, 470, "QuenYellowBush1"},
        {aiYellowBush, 2, 449, 446, "QuenYellowBush2"},
        {aiPinkFurballs, 0, 389, 455, "QuenPinkFurballs"},
        {aiBalloonCactus, 0, 685, 392, "QuenBalloonCactus"},
        {aiRainbow, 0, 0, 222, "QuenRainbow"},
        {aiPond, 0, 193, 442, "QuenPond"},
        {aiRedFlowers, 0, 548, 518, "QuenRedFlowers"},
        {aiSunFlowers, 0, 0, 508, "QuenSunFlowers"},
    };
    TQuennaIslandObjects objects;
    TRecordingImageList log;
    objects.VrtImgList = &log;
    for (int i = 0; i < 41; ++i) {
        // Slots are numbered from 1, so entry i is read as Slot(i + 1).
        const TGardenObjectSlot& s = objects.Slot(i + 1);
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(s.ItemType, slots[i].Type);
        EXPECT_EQ(s.GroupIdx, slots[i].Group);
        EXPECT_EQ(s.X, slots[i].X);
        EXPECT_EQ(s.Y, slots[i].Y);
        EXPECT_EQ(s.ImageName, slots[i].Image);
        // Nothing is placed at first; placing by kind and variant marks exactly this slot, as the
        // final count of 41 shows.
        EXPECT_FALSE(s.Placed);
        objects.PlaceItem(s.ItemType, s.GroupIdx);
    }
    for (int i = 42; i <= 50; ++i) {
        EXPECT_EQ(objects.Slot(i).ItemType, aiNone);
        EXPECT_EQ(objects.Slot(i).X, -999);
    }
    EXPECT_EQ(objects.PlacedCount(), 41);
    // Drawn back to front in slot order, each object once at its place (the
    // flags four times, one per pole).
    objects.StopHighlights();
    // Highlights are stopped first, since each just-placed object would also draw an added glow
    // copy and break the one-call-per-object order.
    objects.DrawObjects();
    std::vector<std::string> order;
    // Only "Quen" pictures count. The riffle and shine overlays are dropped, and repeats in a row
    // are merged, so the four flag calls count once.
    for (const TDrawCall& c : log.Calls)
        if (c.Name.rfind("Quen", 0) == 0 && c.Name.find("Riffle") == std::string::npos &&
            c.Name.find("Shine") == std::string::npos && (order.empty() || order.back() != c.Name))
            order.push_back(c.Name);
    ASSERT_EQ(order.size(), 41u);
    for (int i = 0; i < 41; ++i) EXPECT_EQ(order[size_t(i)], slots[i].Image);
    const auto flags = log.CallsOf("QuenCastleFlag");
    ASSERT_EQ(flags.size(), 4u);
    // The third and fourth flags are offset from the slot's place: 16 pixels left and 21 pixels
    // down respectively.
    EXPECT_EQ(flags[2].X, 287 - 16);
    EXPECT_EQ(flags[3].Y, 180 + 21);
    // The living parts ride on their objects.
    ASSERT_NE(log.LastOf("QuenCastleRiffle"), nullptr);
    // Overlays follow their objects: the castle riffle is 25 right of the base's 239, the logo
    // shine 6 above the logo's 282, and the pond riffle 16 right of the pond's 193.
    EXPECT_EQ(log.LastOf("QuenCastleRiffle")->X, 239 + 25);
    EXPECT_EQ(log.LastOf("QuenCastleLogoShine")->Y, 282 - 6);
    EXPECT_EQ(log.LastOf("QuenPondRiffle")->X, 193 + 16);
}

// The tall trees' top parts are laid again over the creatures.
TEST(QuennaIslandObjects, TallTreesHaveTopParts) {
    TQuennaIslandObjects objects;
    TRecordingImageList log;
    objects.VrtImgList = &log;
    // Every used slot is placed so that all trees with tops are present.
    for (int i = 1; i <= 41; ++i) objects.PlaceItem(objects.Slot(i).ItemType, objects.Slot(i).GroupIdx);
    // Only the eight top parts are drawn, in slot order, at their objects' own x (675 for the
    // second zigzag tree).
    objects.DrawTopParts();
    const std::vector<std::string> expected = {
        "QuenPalmTree2_Top",     "QuenPalmTree1_Top", "QuenZigzagTree1_Top", "QuenSpottedRoot1_Top",
        "QuenStandingRoot1_Top", "QuenPineTree1_Top", "QuenPineTree2_Top",   "QuenZigzagTree2_Top",
    };
    EXPECT_EQ(log.Names(), expected);
    EXPECT_EQ(log.LastOf("QuenZigzagTree2_Top")->X, 675);
}

// A new object glows, bright for five seconds, then fades quickly; entering
// the island stops every glow.
TEST(QuennaIslandObjects, ArrivalHighlightFades) {
    TQuennaIslandObjects objects;
    TRecordingImageList log;
    objects.VrtImgList = &log;
    // Placing returns 1 for the pond's single slot, and 0 when no slot has that kind and variant,
    // since the pond has only variant 0.
    EXPECT_EQ(objects.PlaceItem(aiPond, 0), 1);
    EXPECT_EQ(objects.PlaceItem(aiPond, 1), 0) << "no such variant";
    int frames = 0;
    // Slot 39 is the pond; its highlight stays at 0.7 or above for 167 frames, the five seconds.
    while (objects.Slot(39).Highlight >= 0.7) {
        objects.Update();
        ++frames;
    }
    EXPECT_EQ(frames, 167);
    // The fade from below 0.7 to zero then takes only 22 more frames.
    while (objects.Slot(39).Highlight > 0) {
        objects.Update();
        ++frames;
    }
    EXPECT_EQ(frames, 167 + 22);
    // Placing an already placed object starts its glow again, so the next draw shows two pond
    // calls.
    objects.PlaceItem(aiPond, 0);
    log.Clear();
    objects.DrawObjects();
    ASSERT_EQ(log.CountOf("QuenPond"), 2);
    // The second call is the glow copy in added blending (mode 2), drawn over the plain picture.
    EXPECT_EQ(log.CallsOf("QuenPond")[1].BlendMode, 2);
    objects.StopHighlights();
    log.Clear();
    objects.DrawObjects();
    // After StopHighlights only the plain picture is drawn.
    EXPECT_EQ(log.CountOf("QuenPond"), 1);
}

// The rainbow fades in after a restart and its two gradient alphas bounce
// between 100 and 255.
TEST(QuennaIslandObjects, RainbowBreathes) {
    TQuennaIslandObjects objects;
    TRecordingImageList log;
    objects.VrtImgList = &log;
    objects.PlaceItem(aiRainbow, 0);
    // After a restart the rainbow is fully faded in within 40 updates.
    objects.RestartRainbow();
    for (int i = 0; i < 40; ++i) objects.Update();
    EXPECT_DOUBLE_EQ(objects.RainbowAlpha(), 1.0);
    int lo = 255, hi = 0;
    // 300 updates cover full swings, so both ends of the bounce are reached exactly: 100 and 255.
    for (int i = 0; i < 300; ++i) {
        objects.Update();
        lo = std::min(lo, objects.RainbowGradientAlpha(0));
        hi = std::max(hi, objects.RainbowGradientAlpha(0));
    }
    EXPECT_EQ(lo, 100);
    EXPECT_EQ(hi, 255);
    objects.DrawObjects();
    // The rainbow's draw uses the corners kind rather than a plain draw.
    EXPECT_EQ(log.LastOf("QuenRainbow")->Kind, dkDrawCorners);
}

// The record's flags: a flag of an unused slot places nothing.
TEST(QuennaIslandObjects, PlacedFlagsRoundTrip) {
    std::array<uint8_t, 50> in{};
    // Index 10 is slot 11, the castle's base; index 45 is slot 46, an unused slot.
    in[10] = 1;
    in[45] = 1;
    TQuennaIslandObjects objects;
    objects.ImportPlaced(in);
    EXPECT_TRUE(objects.Slot(11).Placed);
    EXPECT_TRUE(objects.AnyPlaced(aiCastleBase));
    EXPECT_FALSE(objects.Slot(46).Placed);
    std::array<uint8_t, 50> out{};
    objects.ExportPlaced(out);
    std::array<uint8_t, 50> expected{};
    expected[10] = 1;
    // The export holds only the castle's base; the unused slot's flag was dropped on import.
    EXPECT_EQ(out, expected);
}
