/*
 * Checks TVortanFont drawing through a TVortanScreen onto a recording device, together with the
 * system text face underneath it. The fixture binds the device, initializes the screen and begins
 * a frame, then points the font at the screen. Each test that needs real glyphs calls RequireFace
 * first and is skipped when the machine has no face. Each distinct line of text becomes one
 * texture that is reused on later draws, and every TextOut sends one quad. The screen's release
 * and restore hooks drop the font and bring it back.
 */
#include "engine/VortanFont.h"

#include <gtest/gtest.h>

#include "engine/RecordingRenderDevice.h"
#include "engine/platform/SystemTextFont.h"

namespace {

class VortanFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen.BindDevice(&Device);
        Screen.Initialize();
        Screen.BeginFrame();
        Font.VortanScreen = &Screen;
    }
    // Declared in this order so the font goes before the screen and the device.
    TRecordingRenderDevice Device;
    TVortanScreen Screen;
    TVortanFont Font;

    // Creates the device font. If the system face cannot be made, the test is skipped with the
    // font's error rather than failed.
    void RequireFace() {
        Font.SetFont("Arial", 8, fsBold);
        if (!Font.HasDeviceFont()) GTEST_SKIP() << "no text face: " << Font.LastError();
    }
};

} // namespace

TEST_F(VortanFontTest, NothingIsDrawnBeforeTheDeviceFontExists) {
    Font.TextOut(10, 10, "Игрок");
    // No SetFont has been called, so no texture is created and no quad is sent.
    EXPECT_TRUE(Device.Quads.empty());
    EXPECT_TRUE(Device.Textures.empty());
}

TEST_F(VortanFontTest, TextOutPlacesTheLineAtItsTopLeftInTheCurrentColour) {
    RequireFace();
    EXPECT_EQ(Font.Color(), 0xFFFFFFFFu);
    Font.SetColor(0xC0FFEE00);
    Font.TextOut(100, 40, "Игрок Один");
    ASSERT_EQ(Device.Quads.size(), 1u);
    const auto& q = Device.Quads[0];
    ASSERT_NE(q.Texture, 0u);
    const auto size = Device.Textures[q.Texture];
    // The top-left corner is shifted by half a pixel. The bottom-right corner is not shifted and
    // sits one texture size away from (100, 40).
    EXPECT_FLOAT_EQ(q.V[0].x, 99.5f);
    EXPECT_FLOAT_EQ(q.V[0].y, 39.5f);
    EXPECT_FLOAT_EQ(q.V[2].x, 100.0f + size.first);
    EXPECT_FLOAT_EQ(q.V[2].y, 40.0f + size.second);
    // The screen's global colour multiply (255 x c div 256) is applied on the way.
    for (auto& v : q.V) EXPECT_EQ(v.color, 0xBFFEED00u);
    EXPECT_EQ(q.BlendMode, 0);
    EXPECT_FALSE(q.Smooth);
    // 8-point bold on a 96-dpi screen: a line about 13 px high.
    EXPECT_GE(size.second, 11);
    EXPECT_LE(size.second, 16);
    // TextWidth reports the same width as the texture TextOut draws.
    EXPECT_EQ(Font.TextWidth("Игрок Один"), size.first);
}

TEST_F(VortanFontTest, LinesAreRenderedOnceAndKeptAsTextures) {
    RequireFace();
    for (int frame = 0; frame < 5; ++frame) {
        Font.TextOut(0, 0, "VODUZ");
        Font.TextOut(0, 20, "АНЯ");
    }
    // Two distinct strings over five frames give two textures and ten quads. Each line is rendered
    // once, and later draws reuse its texture.
    EXPECT_EQ(Device.Textures.size(), 2u);
    EXPECT_EQ(Device.Quads.size(), 10u);
}

TEST_F(VortanFontTest, FontCodeTextDrawsLikeItsUtf8) {
    RequireFace();
    // "Игрок" in the font code: not UTF-8, so read as font code.
    EXPECT_EQ(Font.TextWidth("\xC8\xE3\xF0\xEE\xEA"), Font.TextWidth("Игрок"));
    // This check keeps the equality above from passing when both widths are 0.
    EXPECT_GT(Font.TextWidth("Игрок"), 20);
}

TEST_F(VortanFontTest, DeviceResetDropsAndRemakesTheFont) {
    RequireFace();
    Font.TextOut(0, 0, "Имя");
    ASSERT_EQ(Device.Textures.size(), 1u);
    // Running the release hooks acts like a device loss: the font and its textures go away, and
    // the TextOut after it draws nothing.
    for (auto& hook : Screen.ReleaseResourceHooks) hook();
    EXPECT_FALSE(Font.HasDeviceFont());
    EXPECT_TRUE(Device.Textures.empty());
    Font.TextOut(0, 0, "Имя");
    EXPECT_EQ(Device.Quads.size(), 1u);
    // The restore hooks recreate the font without a new SetFont call, so the next TextOut draws
    // again.
    for (auto& hook : Screen.RestoreResourceHooks) hook();
    EXPECT_TRUE(Font.HasDeviceFont());
    Font.TextOut(0, 0, "Имя");
    EXPECT_EQ(Device.Quads.size(), 2u);
}

TEST_F(VortanFontTest, TextKeepsTheScenesBlendModeBetweenBeginAndEnd) {
    RequireFace();
    Screen.SetBlendMode(2);
    Font.BeginText();
    Font.TextOut(0, 0, "Счёт");
    // Between BeginText and EndText, text draws with blend mode 0. EndText then brings back the
    // mode the scene had, which is 2 here.
    EXPECT_EQ(Device.Quads.back().BlendMode, 0);
    Font.EndText();
    EXPECT_EQ(Screen.BlendMode(), 2);
}

TEST(SystemTextFont, RussianLettersAreRealGlyphsAndDraw) {
    std::string error;
    auto font = CreateSystemTextFont("Arial", 8, true, false, false, false, error);
    if (!font) GTEST_SKIP() << error;
    // Checks the Cyrillic and Latin letters listed, including ё.
    for (char32_t ch : {U'А', U'Я', U'ё', U'Ж', U'щ', U'Z'}) EXPECT_TRUE(font->HasGlyph(ch)) << unsigned(ch);
    TPixelImage whole, part;
    // The whole phrase must render wider than its first word, which shows that every character
    // advances the line.
    ASSERT_TRUE(font->Render("Привет, мир!", whole));
    ASSERT_TRUE(font->Render("Привет", part));
    EXPECT_GT(whole.Width, part.Width);
    int ink = 0;
    for (uint32_t p : whole.Pixels)
        if ((p >> 24) > 128) {
            ++ink;
            EXPECT_EQ(p & 0xFFFFFF, 0xFFFFFFu); // white letters
        }
    EXPECT_GT(ink, 100);
    // An empty string cannot be rendered, so Render returns false.
    EXPECT_FALSE(font->Render("", whole));
}
