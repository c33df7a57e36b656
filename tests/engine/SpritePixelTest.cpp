// Sprites drawn through the real software renderer land exactly on their
// pixels: a pattern's rectangle maps texel for texel onto the screen.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/VortanImageList.h"
#include "engine/VortanScreen.h"
#include "engine/platform/HeadlessWindow.h"
#include "engine/platform/RenderDevice.h"

namespace {

uint32_t TexelColor(int x, int y) {
    return 0xFF000000u | uint32_t((40 + 50 * x) << 16) | uint32_t((60 + 80 * y) << 8) | 0x20u;
}

bool Near(uint32_t a, uint32_t b) {
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 3) return false;
    return true;
}

} // namespace

TEST(SpritePixels, PatternsMapTexelForTexelOntoTheScreen) {
    THeadlessWindow window;
    TVortanScreen screen;
    screen.BindWindow(&window);
    if (screen.Initialize() != 0) GTEST_SKIP() << "no software renderer";
    TVortanImageList list;
    list.VortanScreen = &screen;
    TImageListItem* item = list.ImageList.Add("Cells");
    item->Picture.Width = 4;
    item->Picture.Height = 2;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) item->Picture.Pixels.push_back(TexelColor(x, y));
    item->TileWidth = 2;
    item->TileHeight = 2;
    ASSERT_TRUE(item->CreateTexture());

    screen.BeginFrame();
    screen.Clear(0, 0, 0, 255);
    list.Draw("Cells", 10, 20, 1);  // pattern 1: texels x 2..3
    list.Draw("Cells", 30, 40, -1); // the whole picture
    screen.EndFrame();
    TPixelImage frame;
    ASSERT_TRUE(screen.Device()->ReadPixels(frame));
    auto at = [&](int x, int y) { return frame.Pixels[size_t(y) * frame.Width + x]; };

    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_TRUE(Near(at(10 + x, 20 + y), TexelColor(2 + x, y)))
                << "pattern pixel " << x << "," << y << ": " << std::hex << at(10 + x, 20 + y);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_TRUE(Near(at(30 + x, 40 + y), TexelColor(x, y)))
                << "picture pixel " << x << "," << y << ": " << std::hex << at(30 + x, 40 + y);
    // Nothing around them.
    for (auto [x, y] : {std::pair{9, 20}, {12, 20}, {10, 19}, {10, 22}, {29, 40}, {34, 41}, {30, 42}})
        EXPECT_EQ(at(x, y) & 0xFFFFFF, 0u) << x << "," << y;
}

// A big picture turned and enlarged past the screen's edges (the transition's iris does this)
// is clipped to the screen before the renderer gets it: it draws and covers the screen's centre.
TEST(SpritePixels, TurnedPictureReachingPastTheScreenDraws) {
    THeadlessWindow window;
    TVortanScreen screen;
    screen.BindWindow(&window);
    if (screen.Initialize() != 0) GTEST_SKIP() << "no software renderer";
    TVortanImageList list;
    list.VortanScreen = &screen;
    TImageListItem* item = list.ImageList.Add("Field");
    item->Picture.Width = 800;
    item->Picture.Height = 600;
    item->Picture.Pixels.assign(800 * 600, 0xFF30C060u);
    ASSERT_TRUE(item->CreateTexture());
    struct Case {
        float Angle, Scale;
    };
    for (Case c : {Case{30, 1.5f}, Case{45, 28}, Case{-80, 3}, Case{0, 1}}) {
        SCOPED_TRACE(c.Angle);
        screen.BeginFrame();
        screen.Clear(0, 0, 0, 255);
        list.DrawRGBA("Field", 0, 0, c.Angle, 0.5f, 0.5f, c.Scale, c.Scale, 255, 255, 255, 255, -1, 0);
        screen.EndFrame();
        TPixelImage frame;
        ASSERT_TRUE(screen.Device()->ReadPixels(frame));
        EXPECT_TRUE(Near(frame.Pixels[size_t(300) * frame.Width + 400], 0xFF30C060u));
    }
}
