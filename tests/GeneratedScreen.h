#pragma once
// A fixture for tests that draw with the generated pictures on the real
// (headless, software) screen device and write what they drew to
// build/test-shots/ for review. A test is skipped when the game folder has
// no generated pictures.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "GameImageFile.h"
#include "TestGameDir.h"
#include "engine/GameFont.h"
#include "engine/GameTexts.h"
#include "engine/SpriteTileCount.h"
#include "engine/VortanImageList.h"
#include "engine/VortanScreen.h"
#include "engine/platform/HeadlessWindow.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/platform/PngFile.h"
#include "engine/platform/RenderDevice.h"

class TGeneratedScreen : public ::testing::Test {
protected:
    static std::filesystem::path Game() { return TestGameDir(); }

    // Skips the test unless every probe picture (a path in the game folder)
    // was generated; loads the game's fonts and texts when asked, opens the
    // screen, and loads the named pictures of Images/ and the first round
    // backdrop. A derived SetUp returns at once when this skipped or failed.
    void OpenScreen(std::initializer_list<const char*> Probes, std::initializer_list<const char*> Pictures,
                    bool WithTexts) {
        for (const char* probe : Probes)
            if (!std::filesystem::exists(Game() / probe))
                GTEST_SKIP() << "no generated pictures in " << Game();
        if (WithTexts) {
            std::string errors;
            ASSERT_TRUE(LoadGameFonts((Game() / "Fonts").string(), errors)) << errors;
            FontsLoaded = true;
            ASSERT_TRUE(GameTexts().LoadFolder((Game() / "Text").string(), errors)) << errors;
        }
        Screen.BindWindow(&Window);
        ASSERT_EQ(Screen.Initialize(), 0);
        List.VortanScreen = &Screen;
        for (const char* name : Pictures)
            ASSERT_TRUE(AddGameImageFile(List, Table, Game() / "Images" / (std::string(name) + ".png")))
                << name;
        Backdrop = AddGameImageFile(List, Table, Game() / "Images/LateLoad/GameBG1.jpg");
    }
    bool Opened() const { return !IsSkipped() && !HasFatalFailure(); }

    void TearDown() override {
        if (FontsLoaded)
            for (int k = 0; k < GameFontKindCount; ++k) GameFont(TGameFontKind(k)).ResetTables();
    }

    // Writes a picture to build/test-shots/.
    void SaveShot(const TPixelImage& Picture, const std::string& File) {
        const std::filesystem::path shots = Game().parent_path() / "test-shots";
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(SavePicturePng(Picture, (shots / File).string()));
    }
    // What the screen shows now, written to build/test-shots/ and returned.
    TPixelImage Shot(const std::string& File) {
        TPixelImage shot;
        EXPECT_TRUE(Screen.Device()->ReadPixels(shot));
        SaveShot(shot, File);
        return shot;
    }

    THeadlessWindow Window;
    TVortanScreen Screen;
    TVortanImageList List;
    TSpriteTileCount Table;
    bool Backdrop = false;

private:
    bool FontsLoaded = false;
};
