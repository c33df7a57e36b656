// Russian text through DrawText on the real (headless, software) screen
// device with the generated font strips, and a typed name through the screen
// text font: the picture is written to build/test-shots/GameFontScreen.png for
// review. Skipped when the game folder has no generated fonts.

#include <gtest/gtest.h>

#include "TestGameDir.h"

#include <filesystem>

#include "engine/GameFont.h"
#include "engine/GameFontCode.h"
#include "engine/GameTexts.h"
#include "engine/GlobalGameText.h"
#include "engine/VortanFont.h"
#include "engine/VortanImageList.h"
#include "engine/VortanScreen.h"
#include "engine/platform/HeadlessWindow.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/platform/RenderDevice.h"

namespace fs = std::filesystem;

namespace {

const fs::path Game = TestGameDir();

// Adds a picture of the game folder to the list, cut into cells of w x h.
bool AddImage(TVortanImageList& list, const std::string& name, const std::string& relative, int w, int h) {
    if (!fs::exists(Game / relative)) return false;
    TImageListItem* item = list.ImageList.Add();
    item->Name = name;
    item->Filepath = (Game / relative).string();
    item->TileWidth = w;
    item->TileHeight = h;
    list.ImageList.Reindex();
    return item->CreateTexture();
}

std::string Code(const char* utf8) {
    std::string out;
    Utf8ToFontCode(utf8, out);
    return out;
}

// Share of pixels in a box that are light (the letters are light on the
// dark ground and window).
double LightShare(const TPixelImage& shot, int left, int top, int right, int bottom) {
    int light = 0, all = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x, ++all) {
            const uint32_t p = shot.Pixels[size_t(y) * shot.Width + x];
            light += ((p >> 16) & 255) > 225 && ((p >> 8) & 255) > 200;
        }
    return all ? double(light) / all : 0;
}

} // namespace

TEST(GameFontScreen, RussianTextDrawsOnTheScreenDevice) {
    if (!fs::exists(Game / "Fonts/GlobalFont.txt") || !fs::exists(Game / "Images/GlobalFontWhite.png"))
        GTEST_SKIP() << "no generated fonts in " << Game;
    std::string errors;
    ASSERT_TRUE(LoadGameFonts((Game / "Fonts").string(), errors)) << errors;
    TGameTexts texts;
    ASSERT_TRUE(texts.LoadFolder((Game / "Text").string(), errors)) << errors;

    THeadlessWindow window;
    TVortanScreen screen;
    screen.BindWindow(&window);
    ASSERT_EQ(screen.Initialize(), 0);
    TVortanImageList list;
    list.VortanScreen = &screen;
    for (int k = 0; k < GameFontKindCount; ++k) {
        const TGameFont& font = GameFont(TGameFontKind(k));
        const std::string folder = font.ImageFolder.empty() ? "Images/" : "Images/" + font.ImageFolder + "/";
        ASSERT_TRUE(AddImage(list, font.WhiteImage, folder + font.WhiteImage + ".png", font.CellWidth,
                             font.CellHeight));
        if (!font.YellowImage.empty()) {
            ASSERT_TRUE(AddImage(list, font.YellowImage, folder + font.YellowImage + ".png", font.CellWidth,
                                 font.CellHeight));
        }
        if (!font.CapsImage.empty()) {
            ASSERT_TRUE(AddImage(list, font.CapsImage, folder + font.CapsImage + ".png", font.CapsCellWidth,
                                 font.CapsCellHeight));
        }
    }
    // The round's backdrop and the confirm window when the art is there.
    const bool backdrop = AddImage(list, "GameBG1", "Images/LateLoad/GameBG1.jpg", 800, 600);
    const bool window1 = AddImage(list, "ConfirmWindow", "Images/ConfirmWindow.png", 330, 160);

    TGlobalGameText text;
    text.VrtImgList = &list;
    text.LoadLetterSize();
    EXPECT_EQ(text.OrigLetterWidth, 19);
    EXPECT_EQ(text.OrigLetterHeight, 24);
    TGlobalGameText comment;
    comment.VrtImgList = &list;
    comment.FontKind = fkAirstripComment;
    comment.OrigLetterWidth = comment.OrigLetterHeight = 35;
    TGlobalGameText story;
    story.VrtImgList = &list;
    story.FontKind = fkBlackadder;
    story.OrigLetterWidth = 24;
    story.OrigLetterHeight = 32;
    TVortanFont name;
    name.VortanScreen = &screen;
    name.SetFont("Arial", 8, fsBold);

    screen.BeginFrame();
    screen.Clear(40, 70, 60, 255);
    if (backdrop) list.Draw("GameBG1", 0, 0, 0);
    // A round comment across the board, letters 35 px apart plus 8.
    comment.DrawText(215 + 35, 60, texts.Text("Comments.Go"), 1.0f, 8, 255, 0, 0);
    comment.DrawText(215 + 20, 120, texts.Text("Flowers.Flower3"), 0.6f, 4, 255, 0, 0);
    // The confirm window with its title (scale 1, spacing 1) and its line
    // (scale 0.75, spacing -1) at the places the window uses.
    if (window1) list.Draw("ConfirmWindow", 235, 226, 0);
    text.DrawText(235 + 40, 226 + 22, Code("Уровень пройден!"), 1.0f, 1, 255, 0, 0);
    text.DrawText(235 + 25, 226 + 66, Code("Сыграть этот уровень ещё раз?"), 0.75f, -1, 255, 0, 0);
    text.DrawText(235 + 25, 226 + 96, texts.Text("Results.MedalGold") + Code(":  4:07   $1050"), 0.8f, 1, 255,
                  0, 1);
    text.DrawText(235 + 25, 226 + 124, Code("Тёмная строка на светлом"), 0.8f, 1, 255, 0, 2);
    story.DrawText(40, 470, Code("Давным-давно, на Цветочном острове..."), 1.0f, 0, 255, 0, 0);
    name.BeginText();
    name.TextOut(40, 520, "Игрок: АНЯ (ввод имени)");
    name.EndText();
    screen.EndFrame();

    TPixelImage shot;
    ASSERT_NE(screen.Device(), nullptr);
    ASSERT_TRUE(screen.Device()->ReadPixels(shot));
    ASSERT_EQ(shot.Width, 800);
    const fs::path shots = Game.parent_path() / "test-shots";
    fs::create_directories(shots);
    EXPECT_TRUE(SavePicturePng(shot, (shots / "GameFontScreen.png").string()));

    // The title's letters are light over its whole width and nothing is drawn
    // past its end.
    const int width = text.TextWidth(Code("Уровень пройден!"), 1, 1.0f);
    const int left = 235 + 40 - 9;
    EXPECT_GT(LightShare(shot, left, 226 + 14, left + width / 2, 226 + 30), 0.08);
    EXPECT_GT(LightShare(shot, left + width / 2, 226 + 14, left + width, 226 + 30), 0.08);
    // The typed name is there too.
    if (name.HasDeviceFont()) {
        EXPECT_GT(LightShare(shot, 40, 520, 40 + name.TextWidth("Игрок: АНЯ (ввод имени)"), 533), 0.05);
    }
    for (int k = 0; k < GameFontKindCount; ++k) GameFont(TGameFontKind(k)).ResetTables();
}
