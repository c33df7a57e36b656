// The generated fonts of the built game folder: their tables load, agree with
// the strips, and Russian text drawn through DrawText puts real letters on
// the screen. Skipped when the game folder has no generated fonts.

#include <gtest/gtest.h>

#include "TestGameDir.h"

#include <filesystem>
#include <map>

#include "engine/GameFont.h"
#include "engine/GameFontCode.h"
#include "engine/GlobalGameText.h"
#include "engine/RecordingImageList.h"
#include "engine/platform/ImageDecoder.h"

namespace fs = std::filesystem;

namespace {

fs::path GameDir() {
    return TestGameDir();
}

// The test needs both the table file and the white strip.
bool HaveFonts() {
    return fs::exists(GameDir() / "Fonts" / "GlobalFont.txt") &&
           fs::exists(GameDir() / "Images/GlobalFontWhite.png");
}

// A font can keep its strips in a subfolder of Images.
fs::path StripPath(const TGameFont& font, const std::string& image) {
    fs::path p = GameDir() / "Images";
    if (!font.ImageFolder.empty()) p /= font.ImageFolder;
    return p / (image + ".png");
}

// An image list that paints every DrawSmooth into a picture from the glyph
// strips (nearest pixel, alpha blended), a small software screen.
class TCanvasImageList : public TRecordingImageList {
public:
    TPixelImage Canvas;
    std::map<std::string, TPixelImage> Strips;
    std::map<std::string, int> Columns;

    // Each call is recorded by the base list first and then painted onto Canvas.
    void DrawSmooth(const std::string& name, float X, float Y, float Angle, float PivotX, float PivotY,
                    float ScaleX, float ScaleY, uint8_t Red, uint8_t Green, uint8_t Blue, uint8_t Alpha,
                    int PatternIndex) override {
        TRecordingImageList::DrawSmooth(name, X, Y, Angle, PivotX, PivotY, ScaleX, ScaleY, Red, Green, Blue,
                                        Alpha, PatternIndex);
        const TPixelImage& strip = Strips.at(name);
        // A strip is a single row of cells, so a cell's width is the strip width divided by the
        // column count.
        const int cellW = strip.Width / Columns.at(name), cellH = strip.Height;
        const int w = int(cellW * ScaleX), h = int(cellH * ScaleY);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int cx = int(X) + x, cy = int(Y) + y;
                // Pixels that fall outside the canvas are skipped.
                if (cx < 0 || cy < 0 || cx >= Canvas.Width || cy >= Canvas.Height) continue;
                // Nearest pixel: the scaled offset is divided back by the scale inside the cell
                // chosen by PatternIndex.
                const uint32_t s = strip.Pixels[size_t(int(y / ScaleY)) * strip.Width + PatternIndex * cellW +
                                                int(x / ScaleX)];
                // The strip's alpha is multiplied by the draw alpha, so 255 with a draw alpha of
                // 128 gives 128.
                const int a = int(s >> 24) * Alpha / 255;
                uint32_t& d = Canvas.Pixels[size_t(cy) * Canvas.Width + cx];
                auto mix = [&](int shift, int tint) {
                    // The source channel is tinted by the draw colour and then mixed as (sc * a +
                    // dc * (255 - a)) / 255.
                    const int sc = int((s >> shift) & 255) * tint / 255, dc = int((d >> shift) & 255);
                    return uint32_t((sc * a + dc * (255 - a)) / 255) << shift;
                };
                // The painted pixel is always opaque.
                d = 0xFF000000u | mix(16, Red) | mix(8, Green) | mix(0, Blue);
            }
    }
};

} // namespace

TEST(GameFontImages, TablesLoadAndAgreeWithTheStrips) {
    if (!HaveFonts()) GTEST_SKIP() << "no generated fonts in " << GameDir();
    std::string errors;
    ASSERT_TRUE(LoadGameFonts((GameDir() / "Fonts").string(), errors)) << errors;
    for (int k = 0; k < GameFontKindCount; ++k) {
        const TGameFont& font = GameFont(TGameFontKind(k));
        TPixelImage strip;
        std::string error;
        ASSERT_TRUE(DecodePictureFile(StripPath(font, font.WhiteImage).string(), strip, error)) << error;
        // One cell per glyph, all in a single row.
        EXPECT_EQ(strip.Width, font.CellWidth * int(font.Glyphs().size())) << font.KindName;
        EXPECT_EQ(strip.Height, font.CellHeight) << font.KindName;
        for (auto& g : font.Glyphs()) {
            // Each glyph's advance must lie above 1 and no wider than its cell.
            EXPECT_GT(font.Advance[g.Code], 1) << font.KindName << " " << int(g.Code);
            EXPECT_LE(font.Advance[g.Code], font.CellWidth) << font.KindName << " " << int(g.Code);
            // The glyph's cell has ink.
            const int pattern = font.Pattern[g.Code];
            int ink = 0;
            for (int y = 0; y < strip.Height; ++y)
                for (int x = 0; x < font.CellWidth; ++x)
                    ink += (strip.Pixels[size_t(y) * strip.Width + pattern * font.CellWidth + x] >> 24) > 128;
            EXPECT_GT(ink, 2) << font.KindName << " glyph " << FontCodeToUtf8(std::string(1, char(g.Code)));
        }
        EXPECT_GT(font.Advance[' '], 1) << font.KindName;
    }
    // The story capitals are lifted onto the small letters' baseline.
    EXPECT_NE(GlyphRaise(fkBlackadder, 'A'), 0);
    // The font tables are reached through GameFont and shared between tests, so they are reset
    // after use.
    for (int k = 0; k < GameFontKindCount; ++k) GameFont(TGameFontKind(k)).ResetTables();
}

TEST(GameFontImages, RussianTextDrawsThroughDrawText) {
    if (!HaveFonts()) GTEST_SKIP() << "no generated fonts in " << GameDir();
    std::string errors;
    ASSERT_TRUE(LoadGameFonts((GameDir() / "Fonts").string(), errors)) << errors;
    TCanvasImageList list;
    for (const char* name : {"GlobalFontWhite", "GlobalFontYellow"}) {
        std::string error;
        ASSERT_TRUE(DecodePictureFile((GameDir() / "Images" / (std::string(name) + ".png")).string(),
                                      list.Strips[name], error))
            << error;
        // Both strips are cut into 92 cells for painting.
        list.Columns[name] = 92;
    }
    list.Canvas.Width = 420;
    list.Canvas.Height = 90;
    // The fill's red value, 0x3C, is below the 200 threshold, so the background never counts as
    // light.
    list.Canvas.Pixels.assign(size_t(420) * 90, 0xFF3C7A3Au);
    TGlobalGameText text;
    text.VrtImgList = &list;
    std::string line1, line2;
    Utf8ToFontCode("Съешь же ещё этих мягких булок!", line1);
    Utf8ToFontCode("Золото: 4:07   $1 250", line2);
    const int width = text.DrawText(20, 25, line1, 1.0f, 1, 255, 0, 0);
    text.DrawText(20, 60, line2, 1.0f, 1, 255, 0, 1);
    // DrawText returns the same width that TextWidth measures.
    EXPECT_EQ(width, text.TextWidth(line1, 1, 1.0f));
    EXPECT_GT(width, 200);
    EXPECT_LT(width, 400);
    // Every drawn letter left light pixels in its cell: the letters are there.
    int drawn = 0;
    for (const TDrawCall& c : list.Calls) {
        int light = 0;
        // Each draw's box is 19 by 24 pixels from its top-left corner.
        for (int y = int(c.Y); y < int(c.Y) + 24; ++y)
            for (int x = int(c.X); x < int(c.X) + 19; ++x) {
                const uint32_t p = list.Canvas.Pixels[size_t(y) * 420 + x];
                light += ((p >> 16) & 255) > 200 && ((p >> 8) & 255) > 150;
            }
        EXPECT_GT(light, 3) << "glyph " << c.PatternIndex;
        ++drawn;
    }
    // Each character other than a space makes one draw: 26 in the first line and 16 in the second.
    EXPECT_EQ(drawn, 26 + 16);
    const fs::path shots = GameDir().parent_path() / "test-shots";
    fs::create_directories(shots);
    // The canvas is saved beside the game folder in test-shots.
    EXPECT_TRUE(SavePicturePng(list.Canvas, (shots / "GameFontRussian.png").string()));
    for (int k = 0; k < GameFontKindCount; ++k) GameFont(TGameFontKind(k)).ResetTables();
}
