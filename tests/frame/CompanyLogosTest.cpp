#include "frame/CompanyLogos.h"

#include <gtest/gtest.h>

#include "engine/RecordingImageList.h"

TEST(CompanyLogos, FadeInHoldAndMoveOn) {
    TRecordingImageList log;
    TCompanyLogos c;
    c.VrtImgList = &log;
    // 255 / 6 -> 43 frames to reach 255, then 750 ms (25 frames) of hold,
    // the 43rd frame counting as the first.
    int frames = 0;
    while (c.Current() == 1 && frames < 200) {
        c.UpdateAndDraw();
        ++frames;
    }
    EXPECT_EQ(frames, 43 + 24);
    EXPECT_EQ(c.Alpha(1), 255);
    EXPECT_EQ(c.Alpha(2), 6); // logo 2 starts in the same frame
    while (!c.Finished() && frames < 400) {
        c.UpdateAndDraw();
        ++frames;
    }
    EXPECT_EQ(frames, 43 + 24 + 42 + 31); // logo 2 started one step ahead; 950 ms is 32 frames
    log.Clear();
    c.UpdateAndDraw();
    // Finished: no white screen, only the last logo fading out.
    ASSERT_EQ(log.Calls.size(), 1u);
    EXPECT_EQ(log.Calls[0].Name, "CompanyLogo2");
    EXPECT_EQ(log.Calls[0].Alpha(), 255 - 12);
}

TEST(CompanyLogos, DrawsWhiteScreenAndTheCurrentAndPreviousLogo) {
    TRecordingImageList log;
    TCompanyLogos c;
    c.VrtImgList = &log;
    c.LogoCount = 3;
    c.UpdateAndDraw();
    ASSERT_EQ(log.Calls.size(), 2u);
    EXPECT_EQ(log.Calls[0].Name, "WhiteRect");
    EXPECT_EQ(log.Calls[0].ScaleX, 2);
    EXPECT_EQ(log.Calls[1].Name, "CompanyLogo1");
    EXPECT_EQ(log.Calls[1].Alpha(), 6);
}

TEST(CompanyLogos, PressCutsTheHoldOnceFadedIn) {
    TCompanyLogos c;
    c.MouseDown(); // still fading in: the logo stays until it is fully shown
    int frames = 0;
    while (c.Current() == 1 && frames < 200) {
        c.UpdateAndDraw();
        ++frames;
    }
    EXPECT_EQ(frames, 43);
    c.UpdateAndDraw();
    c.MouseDown();
    for (int i = 0; i < 50 && c.Current() == 2; ++i) c.UpdateAndDraw();
    EXPECT_EQ(c.Current(), 3);
    EXPECT_TRUE(c.Finished());
}
