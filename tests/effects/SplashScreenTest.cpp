// The splash scene's layers and motion, checked on the recorded draw calls.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "effects/SplashScreen.h"
#include "engine/RecordingImageList.h"

namespace {

// Position of the first (or last) draw of `name`, -1 when it is not drawn.
int IndexOf(const std::vector<std::string>& names, const std::string& name, bool last = false) {
    int found = -1;
    for (int i = 0; i < int(names.size()); ++i)
        if (names[i] == name) {
            found = i;
            if (!last) break;
        }
    return found;
}

} // namespace

// The kiosk, the palm and the bushes (the front layer) cover the sky, the clouds, the wash and the
// glints on the water; only the heroine and her hair stand before them.
TEST(SplashScreen, FrontLayerLiesOverCloudsAndWashAndUnderTheHeroine) {
    TRecordingImageList images;
    TSplashScreen splash;
    splash.VrtImgList = &images;
    splash.Reset();
    splash.UpdateAndDrawBack();
    const std::vector<std::string> names = images.Names();
    const int front = IndexOf(names, "SplashFront");
    ASSERT_GE(front, 0);
    for (const char* behind :
         {"SplashBG", "SplashCloud1", "SplashCloud2", "SplashCloud3", "SplashWave", "SplashWaterBlink"}) {
        SCOPED_TRACE(behind);
        ASSERT_GE(IndexOf(names, behind, true), 0);
        EXPECT_LT(IndexOf(names, behind, true), front);
    }
    EXPECT_GT(IndexOf(names, "SplashQuenna"), front);
    EXPECT_GT(IndexOf(names, "SplashQuennaHair"), IndexOf(names, "SplashQuenna"));
}

// Over a few seconds the ponytail swings both ways about one fixed tie, and the florist hovers a few
// pixels about her place by the kiosk, coming back to it.
TEST(SplashScreen, PonytailSwingsAboutItsTieAndTheFloristHovers) {
    TRecordingImageList images;
    TSplashScreen splash;
    splash.VrtImgList = &images;
    splash.Reset();
    float minAngle = 0, maxAngle = 0, minY = 1e9f, maxY = -1e9f;
    TDrawCall hair0;
    for (int frame = 0; frame < 200; ++frame) {
        images.Clear();
        splash.UpdateAndDrawBack();
        splash.UpdateAndDrawFlorist();
        const TDrawCall* hair = images.LastOf("SplashQuennaHair");
        const TDrawCall* florist = images.LastOf("SplashFlorist");
        ASSERT_TRUE(hair && florist);
        if (frame == 0) hair0 = *hair;
        EXPECT_EQ(hair->X, hair0.X);
        EXPECT_EQ(hair->Y, hair0.Y);
        EXPECT_EQ(hair->PivotX, hair0.PivotX);
        EXPECT_EQ(hair->PivotY, hair0.PivotY);
        minAngle = std::min(minAngle, hair->Angle);
        maxAngle = std::max(maxAngle, hair->Angle);
        minY = std::min(minY, florist->Y);
        maxY = std::max(maxY, florist->Y);
        EXPECT_EQ(florist->X, 610);
    }
    EXPECT_LT(minAngle, -4);
    EXPECT_GT(maxAngle, 4);
    EXPECT_LE(maxY - minY, 8);
    EXPECT_GE(maxY - minY, 4);
    EXPECT_LE(minY, 262);
    EXPECT_GE(maxY, 262);
}
