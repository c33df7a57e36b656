/*
 * Checks TVortanImageList against a recording render device. Most tests add a picture as a sheet
 * of equal patterns, draw it once, and compare the four corners of the single recorded quad. Each
 * corner has a position and a texture coordinate, and the corners are checked clockwise from the
 * top left. Other tests cover the edge cases: pattern -999 and missing names draw nothing,
 * DrawClipped sets and restores a clip rectangle, smooth draws switch filtering on and off, Find
 * is exact and returns the first of duplicates, and textures can be made, failed, dropped and
 * remade. The last tests cover TRecordingImageList's records and forwarding, and loading a picture
 * from a file relative to ProgramFolder.
 */
#include "engine/VortanImageList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "engine/RecordingImageList.h"
#include "engine/RecordingRenderDevice.h"
#include "engine/platform/ImageDecoder.h"

namespace {

// Fills w × h pixels with one colour. Both sizes are widened to size_t before they are multiplied.
TPixelImage Picture(int w, int h, uint32_t color = 0xFF336699) {
    TPixelImage p;
    p.Width = w;
    p.Height = h;
    p.Pixels.assign(size_t(w) * size_t(h), color);
    return p;
}

// An image list bound to a screen that draws on a recording device.
struct TDrawFixture {
    TRecordingRenderDevice Device;
    TVortanScreen Screen;
    TVortanImageList List;

    TDrawFixture() {
        Screen.BindDevice(&Device);
        Screen.Initialize();
        Screen.BeginFrame();
        List.VortanScreen = &Screen;
    }
    TImageListItem* AddSheet(const std::string& name, int w, int h, int tileW, int tileH) {
        TImageListItem* item = List.ImageList.Add(name);
        item->Picture = Picture(w, h);
        item->TileWidth = tileW;
        item->TileHeight = tileH;
        // EXPECT is used here rather than ASSERT, because gtest's ASSERT macros can only be used
        // in functions that return void.
        EXPECT_TRUE(item->CreateTexture());
        return item;
    }
};

struct TCorner {
    float x, y, u, v;
};

// Positions are compared to within 1e-4 and texture coordinates to within 1e-6. Each vertex must
// also carry z 0 and rhw 1.
void ExpectQuad(const TRecordingRenderDevice::TQuad& q, const TCorner (&expected)[4],
                const std::string& what) {
    const char* corner[4] = {"top-left", "top-right", "bottom-right", "bottom-left"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(what + ", " + corner[i]);
        EXPECT_NEAR(q.V[i].x, expected[i].x, 1e-4);
        EXPECT_NEAR(q.V[i].y, expected[i].y, 1e-4);
        EXPECT_NEAR(q.V[i].u, expected[i].u, 1e-6);
        EXPECT_NEAR(q.V[i].v, expected[i].v, 1e-6);
        EXPECT_FLOAT_EQ(q.V[i].z, 0);
        EXPECT_FLOAT_EQ(q.V[i].rhw, 1);
    }
}

} // namespace

// A 64 x 32 sheet of 16 x 16 patterns: 4 columns, 2 rows, 8 patterns.
TEST(VortanImageList, DrawGeometryTable) {
    struct Case {
        std::string what;
        std::function<void(TVortanImageList&)> draw;
        TCorner expected[4];
    };
    // Worked through for pattern 0: u runs from 0 to 16/64 = 0.25 and v from 0 to 16/32 = 0.5. The
    // left and top edges move out by half a pixel (100 becomes 99.5), while the right edge stays
    // at 100 + 16 = 116.
    const Case cases[] = {
        {"pattern 0 at (100, 50), half-pixel shift on the left and top edges",
         [](TVortanImageList& l) { l.Draw("Sheet", 100, 50, 0); },
         {{99.5f, 49.5f, 0, 0}, {116, 49.5f, 0.25f, 0}, {116, 66, 0.25f, 0.5f}, {99.5f, 66, 0, 0.5f}}},
        {"pattern 5 is column 1 of row 1",
         [](TVortanImageList& l) { l.Draw("Sheet", 0, 0, 5); },
         {{-0.5f, -0.5f, 0.25f, 0.5f}, {16, -0.5f, 0.5f, 0.5f}, {16, 16, 0.5f, 1}, {-0.5f, 16, 0.25f, 1}}},
        {"pattern past the end is the last pattern",
         [](TVortanImageList& l) { l.Draw("Sheet", 0, 0, 99); },
         {{-0.5f, -0.5f, 0.75f, 0.5f}, {16, -0.5f, 1, 0.5f}, {16, 16, 1, 1}, {-0.5f, 16, 0.75f, 1}}},
        {"pattern -1 is the whole picture",
         [](TVortanImageList& l) { l.Draw("Sheet", 10, 20, -1); },
         {{9.5f, 19.5f, 0, 0}, {74, 19.5f, 1, 0}, {74, 52, 1, 1}, {9.5f, 52, 0, 1}}},
        {"scale 0 counts as 1",
         [](TVortanImageList& l) {
             // Gives the same corners as the first case.
             l.DrawRGBA("Sheet", 100, 50, 0, 0.5f, 0.5f, 0, 0, 255, 255, 255, 255, 0, 0);
         },
         {{99.5f, 49.5f, 0, 0}, {116, 49.5f, 0.25f, 0}, {116, 66, 0.25f, 0.5f}, {99.5f, 66, 0, 0.5f}}},
        {"scale 2 about the centre pivot",
         [](TVortanImageList& l) {
             // The half-pixel shift is applied before scaling, so it doubles to 1. The pivot is at
             // (108, 58) and the half-size becomes 16: the left edge is 108 - 16 - 1 = 91 and the
             // right edge 108 + 16 = 124.
             l.DrawRGBA("Sheet", 100, 50, 0, 0.5f, 0.5f, 2, 2, 255, 255, 255, 255, 0, 0);
         },
         {{91, 41, 0, 0}, {124, 41, 0.25f, 0}, {124, 74, 0.25f, 0.5f}, {91, 74, 0, 0.5f}}},
        {"scale x only, pivot at the left",
         [](TVortanImageList& l) { l.DrawRGBA("Sheet", 100, 50, 0, 0, 0, 3, 1, 255, 255, 255, 255, 0, 0); },
         {{98.5f, 49.5f, 0, 0}, {148, 49.5f, 0.25f, 0}, {148, 66, 0.25f, 0.5f}, {98.5f, 66, 0, 0.5f}}},
        {"90 degrees turn clockwise about the top-left pivot",
         [](TVortanImageList& l) { l.DrawRGBA("Sheet", 100, 50, 90, 0, 0, 1, 1, 255, 255, 255, 255, 0, 0); },
         {{100.5f, 49.5f, 0, 0}, {100.5f, 66, 0.25f, 0}, {84, 66, 0.25f, 0.5f}, {84, 49.5f, 0, 0.5f}}},
        {"flip horizontal exchanges left and right texture coordinates",
         [](TVortanImageList& l) {
             l.DrawColor("Sheet", 0, 0, 0, 0, 0, 1, 1, 0xFFFFFFFF, false, true, 0, 0);
         },
         {{-0.5f, -0.5f, 0.25f, 0}, {16, -0.5f, 0, 0}, {16, 16, 0, 0.5f}, {-0.5f, 16, 0.25f, 0.5f}}},
        {"flip vertical exchanges top and bottom",
         [](TVortanImageList& l) {
             l.DrawColor("Sheet", 0, 0, 0, 0, 0, 1, 1, 0xFFFFFFFF, true, false, 0, 0);
         },
         {{-0.5f, -0.5f, 0, 0.5f}, {16, -0.5f, 0.25f, 0.5f}, {16, 16, 0.25f, 0}, {-0.5f, 16, 0, 0}}},
        {"both flips turn the picture by 180 degrees",
         [](TVortanImageList& l) { l.DrawColor("Sheet", 0, 0, 0, 0, 0, 1, 1, 0xFFFFFFFF, true, true, 0, 0); },
         {{-0.5f, -0.5f, 0.25f, 0.5f}, {16, -0.5f, 0, 0.5f}, {16, 16, 0, 0}, {-0.5f, 16, 0.25f, 0}}},
        {"flip horizontal and 90 degrees: mirrored coordinates, then the quad turns",
         [](TVortanImageList& l) {
             // The u values are exchanged first. The quad then turns exactly as in the unflipped
             // 90-degree case.
             l.DrawColor("Sheet", 100, 50, 90, 0, 0, 1, 1, 0xFFFFFFFF, false, true, 0, 0);
         },
         {{100.5f, 49.5f, 0.25f, 0}, {100.5f, 66, 0, 0}, {84, 66, 0, 0.5f}, {84, 49.5f, 0.25f, 0.5f}}},
        {"180 degrees about the centre",
         [](TVortanImageList& l) {
             // The pivot is at (8, 8). The top-left corner sits at (-8.5, -8.5) from it, which
             // becomes (8.5, 8.5), so the corner lands at (16.5, 16.5).
             l.DrawRGBA("Sheet", 0, 0, 180, 0.5f, 0.5f, 1, 1, 255, 255, 255, 255, 0, 0);
         },
         {{16.5f, 16.5f, 0, 0}, {0, 16.5f, 0.25f, 0}, {0, 0, 0.25f, 0.5f}, {16.5f, 0, 0, 0.5f}}},
        {"DrawPart takes size and coordinates from the source rectangle",
         [](TVortanImageList& l) {
             // The source rectangle is 32 × 16. Its u values are 8/64 = 0.125 and 40/64 = 0.625,
             // and its v values are 4/32 = 0.125 and 20/32 = 0.625. The tile size plays no part
             // here.
             l.DrawPart("Sheet", TRect{8, 4, 40, 20}, 10, 20, 0, 0, 0, 1, 1, 255, 255, 255, 255, false, false,
                        0);
         },
         {{9.5f, 19.5f, 0.125f, 0.125f},
          {42, 19.5f, 0.625f, 0.125f},
          {42, 36, 0.625f, 0.625f},
          {9.5f, 36, 0.125f, 0.625f}}},
        {"DrawPart flipped horizontally",
         [](TVortanImageList& l) {
             // The source covers u from 0 to 0.5, and the flip exchanges the left and right
             // values.
             l.DrawPart("Sheet", TRect{0, 0, 32, 16}, 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, false, true,
                        0);
         },
         {{-0.5f, -0.5f, 0.5f, 0}, {32, -0.5f, 0, 0}, {32, 16, 0, 0.5f}, {-0.5f, 16, 0.5f, 0.5f}}},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh fixture, so the only quad recorded is the one from that case.
        TDrawFixture f;
        f.AddSheet("Sheet", 64, 32, 16, 16);
        c.draw(f.List);
        ASSERT_EQ(f.Device.Quads.size(), 1u) << c.what;
        ExpectQuad(f.Device.Quads[0], c.expected, c.what);
    }
}

TEST(VortanImageList, TwoByOneSheetDrawsPatternOneForFive) {
    TDrawFixture f;
    f.AddSheet("Pair", 20, 10, 10, 10);
    // A 2 × 1 sheet has patterns 0 and 1, so pattern 5 is clamped to pattern 1, which covers u
    // from 0.5 to 1.
    f.List.Draw("Pair", 0, 0, 5);
    ASSERT_EQ(f.Device.Quads.size(), 1u);
    EXPECT_FLOAT_EQ(f.Device.Quads[0].V[0].u, 0.5f);
    EXPECT_FLOAT_EQ(f.Device.Quads[0].V[1].u, 1.0f);
}

TEST(VortanImageList, TextureCoordinatesUseTheDevicesRoundedTextureSize) {
    TDrawFixture f;
    // The device rounds texture sizes up to powers of two: 20 × 10 becomes 32 × 16.
    f.Device.PowerOfTwoTextures = true;
    TImageListItem* item = f.AddSheet("Pair", 20, 10, 10, 10);
    EXPECT_EQ(item->TextureWidth(), 32);
    EXPECT_EQ(item->TextureHeight(), 16);
    f.List.Draw("Pair", 0, 0, 1);
    f.List.Draw("Pair", 0, 0, -1);
    ASSERT_EQ(f.Device.Quads.size(), 2u);
    // Texture coordinates are divided by the rounded size, so pattern 1 covers u from 10/32 to
    // 20/32.
    EXPECT_FLOAT_EQ(f.Device.Quads[0].V[0].u, 10.0f / 32);
    EXPECT_FLOAT_EQ(f.Device.Quads[0].V[2].u, 20.0f / 32);
    EXPECT_FLOAT_EQ(f.Device.Quads[0].V[2].v, 10.0f / 16);
    EXPECT_FLOAT_EQ(f.Device.Quads[1].V[2].u, 20.0f / 32); // the whole picture, not the whole texture
    EXPECT_FLOAT_EQ(f.Device.Quads[1].V[2].v, 10.0f / 16);
}

TEST(VortanImageList, PatternMinus999DrawsNothing) {
    TDrawFixture f;
    f.AddSheet("Sheet", 64, 32, 16, 16);
    f.List.Draw("Sheet", 0, 0, -999);
    f.List.DrawRGBA("Sheet", 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, -999, 0);
    f.List.DrawColor("Sheet", 0, 0, 0, 0, 0, 1, 1, 0xFFFFFFFF, false, false, -999, 0);
    f.List.DrawCorners("Sheet", 0, 0, 0, 0, 0, 1, 1, 1, 2, 3, 4, false, false, -999, 0);
    // -999 makes each of the five draw calls send nothing.
    f.List.DrawSmooth("Sheet", 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, -999);
    EXPECT_TRUE(f.Device.Quads.empty());
}

TEST(VortanImageList, CornerColoursGoClockwiseFromTopLeft) {
    TDrawFixture f;
    f.AddSheet("Sheet", 64, 32, 16, 16);
    f.List.DrawCorners("Sheet", 0, 0, 0, 0, 0, 1, 1, 0x11111111, 0x22222222, 0x33333333, 0x44444444, false,
                       false, 0, 0);
    // The colours are read from the renderer's own vertices, not from the device's quads.
    const TVortanRenderer& r = f.List.Renderer;
    EXPECT_EQ(r.Vertices[0].color, 0x11111111u);
    EXPECT_EQ(r.Vertices[1].color, 0x22222222u);
    EXPECT_EQ(r.Vertices[2].color, 0x33333333u);
    EXPECT_EQ(r.Vertices[3].color, 0x44444444u);
    f.List.DrawRGBA("Sheet", 0, 0, 0, 0, 0, 1, 1, 0x10, 0x20, 0x30, 0x80, 0, 0);
    // DrawRGBA packs its arguments as alpha, red, green, blue: 0x80, 0x10, 0x20 and 0x30 give
    // 0x80102030 on every corner.
    for (const TVertex& v : r.Vertices) EXPECT_EQ(v.color, 0x80102030u);
}

TEST(VortanImageList, BlendModeIsSetUnlessMinusOne) {
    TDrawFixture f;
    f.AddSheet("Sheet", 64, 32, 16, 16);
    f.List.DrawRGBA("Sheet", 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0, 2);
    f.List.DrawRGBA("Sheet", 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0, -1);
    f.List.Draw("Sheet", 0, 0, 0);
    ASSERT_EQ(f.Device.Quads.size(), 3u);
    EXPECT_EQ(f.Device.Quads[0].BlendMode, 2);
    // Blend mode -1 leaves the device's blend mode unchanged, so it stays 2. Plain Draw uses mode
    // 0.
    EXPECT_EQ(f.Device.Quads[1].BlendMode, 2);
    EXPECT_EQ(f.Device.Quads[2].BlendMode, 0);
}

TEST(VortanImageList, DrawClippedShowsTheSourcePartAtThePosition) {
    TDrawFixture f;
    // A tile size of 0 makes the whole 60 × 20 picture one pattern.
    f.AddSheet("Bar", 60, 20, 0, 0);
    f.List.DrawClipped("Bar", TRect{10, 0, 50, 20}, 100, 100);
    ASSERT_EQ(f.Device.Clips.size(), 2u);
    EXPECT_FALSE(f.Device.Clips[0].Whole);
    // The clip is the source rectangle moved to (100, 100): 40 wide and 20 high.
    EXPECT_EQ(f.Device.Clips[0].Rect.Left, 100);
    EXPECT_EQ(f.Device.Clips[0].Rect.Top, 100);
    EXPECT_EQ(f.Device.Clips[0].Rect.Right, 140);
    EXPECT_EQ(f.Device.Clips[0].Rect.Bottom, 120);
    // The previous clip (the whole screen) is back.
    const auto& back = f.Device.Clips[1];
    EXPECT_TRUE(back.Whole || (back.Rect.Left == 0 && back.Rect.Top == 0 && back.Rect.Right == 800 &&
                               back.Rect.Bottom == 600));
    ASSERT_EQ(f.Device.Quads.size(), 1u);
    // The whole picture is drawn 10 pixels to the left, so column 10 lands on x 100.
    const TCorner expected[4] = {
        {89.5f, 99.5f, 0, 0}, {150, 99.5f, 1, 0}, {150, 120, 1, 1}, {89.5f, 120, 0, 1}};
    ExpectQuad(f.Device.Quads[0], expected, "clipped");
}

TEST(VortanImageList, SmoothDrawsFilterLinearlyAndSwitchBack) {
    TDrawFixture f;
    f.AddSheet("Sheet", 64, 32, 16, 16);
    f.List.DrawSmooth("Sheet", 0, 0, 30, 0.5f, 0.5f, 1, 1, 255, 255, 255, 255, 0);
    f.List.DrawSmoothBlend("Sheet", 0, 0, 30, 0.5f, 0.5f, 1, 1, 255, 255, 255, 255, 0, 2);
    f.List.Draw("Sheet", 0, 0, 0);
    ASSERT_EQ(f.Device.Quads.size(), 3u);
    EXPECT_TRUE(f.Device.Quads[0].Smooth);
    EXPECT_EQ(f.Device.Quads[0].BlendMode, 0);
    EXPECT_TRUE(f.Device.Quads[1].Smooth);
    EXPECT_EQ(f.Device.Quads[1].BlendMode, 2);
    EXPECT_FALSE(f.Device.Quads[2].Smooth);
    // Linear filtering stays on only for the smooth draws. After them the screen's filter is
    // switched back off, so the plain Draw is not smooth.
    EXPECT_FALSE(f.Screen.SmoothFilter());
}

TEST(VortanImageList, FindIsExactCaseSensitiveAndFirstOfDuplicates) {
    TVortanImageList list;
    TImageListItem* a = list.ImageList.Add("Score");
    TImageListItem* b = list.ImageList.Add("Score");
    TImageListItem* c = list.ImageList.Add("Money");
    EXPECT_EQ(list.Find("Score"), a);
    EXPECT_EQ(list.Find("Money"), c);
    EXPECT_EQ(list.Find("score"), nullptr);
    EXPECT_EQ(list.Find("SCORE"), nullptr);
    EXPECT_EQ(list.Find("Score "), nullptr);
    EXPECT_EQ(list.Find(""), nullptr);
    // Once the first "Score" is freed, the second one is found and the count drops to 2.
    list.ImageList.Free(a);
    EXPECT_EQ(list.Find("Score"), b);
    EXPECT_EQ(list.ImageList.Count(), 2);
    // Items named after Add are found too, and an item is never handed out
    // under a name it no longer has.
    TImageListItem* d = list.ImageList.Add();
    d->Name = "Late";
    EXPECT_EQ(list.Find("Late"), d);
    c->Name = "Renamed";
    // Lookups follow the current name, so an item found under an old name cannot be returned after
    // it is renamed.
    EXPECT_EQ(list.Find("Money"), nullptr);
    EXPECT_EQ(list.Find("Renamed"), c);
    TImageListItem* e = list.ImageList.Add();
    e->Name = "Score"; // a later duplicate does not shadow the first
    EXPECT_EQ(list.Find("Score"), b);
}

TEST(VortanImageList, MissingImageDrawsNothingAndSizesKeepTheirDefaults) {
    TDrawFixture f;
    f.List.Draw("Nowhere", 0, 0, 0);
    f.List.DrawClipped("Nowhere", TRect{0, 0, 5, 5}, 0, 0);
    f.List.DrawSmooth("Nowhere", 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
    EXPECT_TRUE(f.Device.Quads.empty());
    EXPECT_TRUE(f.Device.Clips.empty());
    // A missing name returns the default that was passed in, and PatternHeight's default is 1.
    EXPECT_EQ(f.List.PatternWidth("Nowhere", 46), 46);
    EXPECT_EQ(f.List.PatternHeight("Nowhere"), 1);
}

TEST(VortanImageList, TextureCreationFillsSizesAndReportsFailure) {
    TDrawFixture f;
    TImageListItem* item = f.AddSheet("Whole", 30, 12, 0, -3);
    // A tile size of 0 or below takes the picture's size, so the picture is one pattern.
    EXPECT_EQ(item->TileWidth, 30);
    EXPECT_EQ(item->TileHeight, 12);
    EXPECT_EQ(item->PatternCount(), 1);
    EXPECT_NE(item->Texture(), 0u);

    std::string failed;
    // OnTextureError receives the name of the item whose texture could not be made.
    f.List.OnTextureError = [&](const std::string& name) { failed = name; };
    f.Device.FailTextures = true;
    TImageListItem* bad = f.List.ImageList.Add("Broken");
    bad->Picture = Picture(4, 4);
    EXPECT_FALSE(bad->CreateTexture());
    EXPECT_EQ(failed, "Broken");
    f.List.Draw("Broken", 0, 0, 0); // no texture: nothing reaches the device
    EXPECT_TRUE(f.Device.Quads.empty());

    f.List.ImageList.Free(item);
    // Only item had a texture (Broken failed to get one), so freeing item destroys exactly one
    // texture.
    EXPECT_EQ(f.Device.Destroyed, 1);
}

TEST(VortanImageList, ItemWithoutDeviceGetsItsTextureWhenTexturesAreCreated) {
    TRecordingRenderDevice device;
    TVortanScreen screen;
    TVortanImageList list;
    list.VortanScreen = &screen;
    TImageListItem* item = list.ImageList.Add("Early");
    item->Picture = Picture(100, 40);
    item->TileWidth = 25;
    item->TileHeight = 20;
    // No device is bound yet, so CreateTexture succeeds without making a texture.
    EXPECT_TRUE(item->CreateTexture());
    EXPECT_EQ(item->Texture(), 0u);
    // These sizes are preset to the powers of two that hold the picture: 100 rounds up to 128 and
    // 40 to 64. The pattern count is 100/25 × 40/20 = 8.
    EXPECT_EQ(item->TextureWidth(), 128); // preset to powers of two that hold the picture
    EXPECT_EQ(item->TextureHeight(), 64);
    EXPECT_EQ(item->PatternCount(), 8);
    screen.BindDevice(&device);
    screen.Initialize();
    // CreateTextures makes the texture that was put off. This device does not round sizes, so the
    // width becomes 100.
    EXPECT_TRUE(list.CreateTextures());
    EXPECT_NE(item->Texture(), 0u);
    EXPECT_EQ(item->TextureWidth(), 100);
    list.DropTextures();
    EXPECT_EQ(item->Texture(), 0u);
    EXPECT_EQ(device.Destroyed, 1);
}

TEST(RecordingImageList, RecordsEveryCallInNormalisedForm) {
    TRecordingImageList rec;
    rec.Draw("Score", 10, 20, 3);
    rec.DrawRGBA("Glow", 1, 2, 45, 0.5f, 0.5f, 2, 3, 10, 20, 30, 40, 1, 2);
    rec.DrawColor("Fruit", 5, 6, 90, 0, 0, 1, 1, 0x80FFFFFF, true, false, 4, 0);
    rec.DrawCorners("Panel", 0, 0, 0, 0, 0, 1, 1, 1, 2, 3, 4, false, true, -1, 0);
    rec.DrawPart("Tube", TRect{0, 0, 30, 10}, 7, 8, 0, 0, 0, 1, 1, 255, 255, 255, 200, false, false, 0);
    rec.DrawClipped("Bar", TRect{10, 0, 50, 20}, 100, 100);
    rec.DrawSmooth("Spark", 3, 4, 10, 0.5f, 0.5f, 1.5f, 1.5f, 255, 255, 255, 128, 2);
    rec.DrawSmoothBlend("Spark", 3, 4, 10, 0.5f, 0.5f, 1.5f, 1.5f, 255, 255, 255, 128, 2, 2);
    ASSERT_EQ(rec.Calls.size(), 8u);
    EXPECT_EQ(rec.Names(),
              (std::vector<std::string>{"Score", "Glow", "Fruit", "Panel", "Tube", "Bar", "Spark", "Spark"}));

    const TDrawCall& d = rec.Calls[0];
    EXPECT_EQ(d.Kind, dkDraw);
    EXPECT_EQ(d.PatternIndex, 3);
    EXPECT_FLOAT_EQ(d.X, 10);
    // A plain Draw is recorded with the defaults the other calls spell out: scale 1, white and
    // blend 0.
    EXPECT_FLOAT_EQ(d.ScaleX, 1);
    EXPECT_EQ(d.Color(), 0xFFFFFFFFu);
    EXPECT_EQ(d.BlendMode, 0);

    const TDrawCall& g = rec.Calls[1];
    // 40, 10, 20 and 30 become 0x28, 0x0A, 0x14 and 0x1E, packed as alpha, red, green, blue.
    EXPECT_EQ(g.Color(), 0x280A141Eu);
    EXPECT_EQ(g.Alpha(), 40);
    EXPECT_FLOAT_EQ(g.Angle, 45);
    EXPECT_FLOAT_EQ(g.ScaleY, 3);
    EXPECT_EQ(g.BlendMode, 2);

    EXPECT_TRUE(rec.Calls[2].FlipVertical);
    EXPECT_FALSE(rec.Calls[2].FlipHorizontal);
    EXPECT_EQ(rec.Calls[3].Colors[2], 3u);
    EXPECT_TRUE(rec.Calls[3].FlipHorizontal);
    EXPECT_TRUE(rec.Calls[4].HasSource);
    EXPECT_EQ(rec.Calls[4].Source.Right, 30);
    EXPECT_EQ(rec.Calls[4].Alpha(), 200);
    EXPECT_EQ(rec.Calls[5].Kind, dkDrawClipped);
    EXPECT_EQ(rec.Calls[5].Source.Left, 10);
    EXPECT_TRUE(rec.Calls[6].Smooth);
    EXPECT_EQ(rec.Calls[7].BlendMode, 2);

    EXPECT_EQ(rec.CountOf("Spark"), 2);
    EXPECT_EQ(rec.LastOf("Spark")->Kind, dkDrawSmoothBlend);
    EXPECT_EQ(rec.LastOf("None"), nullptr);
    rec.Clear();
    EXPECT_TRUE(rec.Calls.empty());
}

TEST(RecordingImageList, ForwardsToTheRealDrawingOnce) {
    TDrawFixture f;
    TRecordingImageList rec;
    rec.VortanScreen = &f.Screen;
    TImageListItem* item = rec.ImageList.Add("Sheet");
    item->Picture = Picture(64, 32);
    item->TileWidth = item->TileHeight = 16;
    item->CreateTexture();
    // With Forward set, each recorded call also draws through the real list once. With it cleared,
    // a call is only recorded.
    rec.Forward = true;
    rec.DrawSmooth("Sheet", 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
    rec.Draw("Sheet", 0, 0, 1);
    EXPECT_EQ(rec.Calls.size(), 2u);
    EXPECT_EQ(f.Device.Quads.size(), 2u);
    rec.Forward = false;
    rec.Draw("Sheet", 0, 0, 1);
    EXPECT_EQ(f.Device.Quads.size(), 2u);
}

TEST(RecordingImageList, PretendedPatternSizes) {
    TRecordingImageList rec;
    // The pretended size answers only for "Lockers". Any other name gets the default it passes in.
    rec.SetPatternSize("Lockers", 46, 46);
    EXPECT_EQ(rec.PatternWidth("Lockers"), 46);
    EXPECT_EQ(rec.PatternHeight("Lockers"), 46);
    EXPECT_EQ(rec.PatternWidth("Other", 7), 7);
}

TEST(VortanImageList, ItemFilepathIsReadAgainstTheProgramFolder) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("qm-filepath-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Images");
    ASSERT_TRUE(SavePicturePng(Picture(12, 6), (dir / "Images" / "Pic.png").string()));
    TDrawFixture f;
    f.List.ProgramFolder = dir.string() + "/";
    TImageListItem* relative = f.List.ImageList.Add("Relative");
    // The spaces around the path are trimmed, and the path is read relative to ProgramFolder.
    relative->Filepath = "  Images/Pic.png ";
    relative->TileWidth = 6;
    relative->TileHeight = 0;
    EXPECT_TRUE(relative->CreateTexture());
    EXPECT_EQ(relative->PictureWidth(), 12);
    // A tile height of 0 takes the picture's 6, and tiles 6 wide across 12 pixels give 2 patterns.
    EXPECT_EQ(relative->PatternCount(), 2);
    EXPECT_NE(relative->Texture(), 0u);
    EXPECT_TRUE(relative->Picture.Empty()); // the texture keeps the image

    TImageListItem* missing = f.List.ImageList.Add("Missing");
    missing->Filepath = "Images/None.png";
    // A file that does not exist is not counted as a failure: CreateTexture returns true but makes
    // no texture.
    EXPECT_TRUE(missing->CreateTexture()); // nothing to make a texture of
    EXPECT_EQ(missing->Texture(), 0u);
    std::filesystem::remove_all(dir);
}
