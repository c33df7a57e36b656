/*
 * Checks TLoadingBar as a counter and as a drawing. ImageCountToLoad is set first, each Step adds
 * one loaded image up to that count, and the percentage and edge pattern follow from the two
 * numbers. UpdateAndDraw then sends its parts to VrtImgList, here a TRecordingImageList, so the
 * tests can read names, places, clipping and alpha from the recorded calls.
 */
#include "frame/LoadingBar.h"

#include <gtest/gtest.h>

#include "engine/RecordingImageList.h"

// One hundred steps are planned, and the first 99 are the bulk load. LoadingMinusOneFinished turns
// true at 99, while LoadingFinished waits for the 100th. Steps after that leave the count at 100,
// and Reset clears it back to zero.
TEST(LoadingBar, NinetyNineImagesStandAt99Of100UntilTheLastStep) {
    TLoadingBar bar;
    bar.ImageCountToLoad = 99 + 1;
    EXPECT_FALSE(bar.LoadingFinished());
    EXPECT_FALSE(bar.LoadingMinusOneFinished());
    for (int i = 0; i < 98; ++i) bar.Step();
    EXPECT_FALSE(bar.LoadingMinusOneFinished());
    bar.Step(); // the bulk load ends here
    EXPECT_EQ(bar.LoadedCount(), 99);
    EXPECT_TRUE(bar.LoadingMinusOneFinished());
    EXPECT_FALSE(bar.LoadingFinished());
    EXPECT_EQ(bar.Percent(), 99);
    // 99 percent is above 75, which is the top band in the table of the next test.
    EXPECT_EQ(bar.EdgePattern(), 3);
    bar.Step(); // the splash's own step
    EXPECT_TRUE(bar.LoadingFinished());
    bar.Step();
    EXPECT_EQ(bar.LoadedCount(), 100); // held
    bar.Reset();
    EXPECT_EQ(bar.LoadedCount(), 0);
    EXPECT_FALSE(bar.LoadingFinished());
}

// With 100 images the loaded count is also the percentage. The bands switch just past each
// quarter: 0..25 gives 0, 26..50 gives 1, 51..75 gives 2, and 76..100 gives 3.
TEST(LoadingBar, EdgePatternByPercentage) {
    struct Case {
        int loaded, pattern;
    } cases[] = {{0, 0}, {25, 0}, {26, 1}, {50, 1}, {51, 2}, {75, 2}, {76, 3}, {100, 3}};
    for (const Case& c : cases) {
        TLoadingBar bar;
        bar.ImageCountToLoad = 100;
        for (int i = 0; i < c.loaded; ++i) bar.Step();
        EXPECT_EQ(bar.EdgePattern(), c.pattern) << c.loaded;
    }
}

TEST(LoadingBar, DrawsItsPartsAtTheirPlaces) {
    TRecordingImageList rec;
    // The recorder reports the fill picture as 240 x 14, so ResolveFillSize takes its FillWidth
    // and FillHeight from there.
    rec.SetPatternSize("LoadingBarFill", 240, 14);
    TLoadingBar bar;
    bar.VrtImgList = &rec;
    bar.ImageCountToLoad = 4;
    bar.ResolveFillSize();
    EXPECT_EQ(bar.FillWidth, 240);
    EXPECT_EQ(bar.FillHeight, 14);
    // One step of four is 25 percent, which is why the fill source is clipped to 60 px and the
    // edge still uses pattern 0.
    bar.Step();
    bar.UpdateAndDraw();
    EXPECT_EQ(rec.Names(), (std::vector<std::string>{"LoadingBarBG", "LoadingBarFill", "LoadingBarFillEdge",
                                                     "LoadingBarCover", "LoadingBarGlass", "LoadingText"}));
    const TDrawCall* fill = rec.LastOf("LoadingBarFill");
    EXPECT_EQ(fill->Kind, dkDrawClipped);
    EXPECT_EQ(fill->Source.Right, 60); // a quarter of 240
    EXPECT_EQ(fill->Source.Bottom, 14);
    // The bar stands at (256, 526) and the fill is offset by (21, 38) from it.
    EXPECT_FLOAT_EQ(fill->X, 256 + 21);
    EXPECT_FLOAT_EQ(fill->Y, 526 + 38);
    const TDrawCall* edge = rec.LastOf("LoadingBarFillEdge");
    EXPECT_FLOAT_EQ(edge->X, 256 + 60 + 15);
    EXPECT_EQ(edge->PatternIndex, 0);
    EXPECT_FLOAT_EQ(rec.LastOf("LoadingBarCover")->X, 266);
    EXPECT_FLOAT_EQ(rec.LastOf("LoadingBarGlass")->Y, 563);
    EXPECT_EQ(rec.LastOf("LoadingText")->Alpha(), 120);
    EXPECT_FLOAT_EQ(rec.LastOf("LoadingText")->Y, 524);

    // The text pulses 120, 128, ... 248, 255, then down by 8.
    std::vector<int> alphas;
    // On the first draw the alpha was 120, and each later frame adds 8: frame k gives 128 + 8k, so
    // 248 at k = 15. Frame 16 is held at 255, and from there it falls by 8 each frame, giving 247.
    for (int i = 0; i < 19; ++i) {
        rec.Clear();
        bar.UpdateAndDraw();
        alphas.push_back(rec.LastOf("LoadingText")->Alpha());
    }
    EXPECT_EQ(alphas[0], 128);
    EXPECT_EQ(alphas[15], 248);
    EXPECT_EQ(alphas[16], 255);
    EXPECT_EQ(alphas[17], 247);

    // These steps bring the bar to 4 of 4 and finish it. From then on the text is replaced by the
    // click-anywhere prompt.
    for (int i = 0; i < 3; ++i) bar.Step();
    rec.Clear();
    bar.UpdateAndDraw();
    EXPECT_EQ(rec.CountOf("LoadingText"), 0);
    const TDrawCall* click = rec.LastOf("LoadingClickAnywhere");
    ASSERT_NE(click, nullptr);
    EXPECT_FLOAT_EQ(click->X, 256 + 117);
    EXPECT_FLOAT_EQ(click->Y, 526 + 41);
    EXPECT_EQ(click->Alpha(), 40);
}

TEST(LoadingBar, EmptyBarDrawsNoFillAndSlidesAwayTenPixels) {
    TRecordingImageList rec;
    TLoadingBar bar;
    bar.VrtImgList = &rec;
    // Here the fill size is set directly, without ResolveFillSize.
    bar.FillWidth = 200;
    bar.FillHeight = 10;
    bar.ImageCountToLoad = 10;
    bar.UpdateAndDraw();
    EXPECT_EQ(rec.CountOf("LoadingBarFill"), 0);
    bar.SlideAway();
    for (int i = 0; i < 15; ++i) bar.UpdateAndDraw();
    // The bar settled 10 px below 526 even though 15 frames ran. Hide then stops all drawing.
    EXPECT_EQ(bar.Y(), 536);
    EXPECT_FLOAT_EQ(rec.LastOf("LoadingBarBG")->Y, 536);
    bar.Hide();
    rec.Clear();
    bar.UpdateAndDraw();
    EXPECT_TRUE(rec.Calls.empty());
}
