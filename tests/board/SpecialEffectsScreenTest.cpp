// The special objects' effects drawn with the generated pictures over a real
// board on the headless screen device. Each effect is shot at a few moments
// of its run, and the moments are laid out, enlarged, in
// build/test-shots/Special*.png for review. Skipped when the game folder has
// no generated pictures.

#include <gtest/gtest.h>

#include "GeneratedScreen.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "board/BlasterEffect.h"
#include "board/BombEffect.h"
#include "board/GameBoard.h"
#include "board/HammerEffect.h"
#include "board/HammeredObjectsEffect.h"
#include "board/StarsEffect.h"
#include "board/UniBubbleEffect.h"
#include "effects/ShineEffect.h"
#include "engine/General.h"
#include "engine/SpriteTileCount.h"
#include "engine/VortanImageList.h"
#include "engine/VortanScreen.h"
#include "engine/platform/HeadlessWindow.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/platform/RenderDevice.h"

namespace fs = std::filesystem;

namespace {

// A settled board of lockers and fruits with one of each special object.
TBoardData ShowBoard() {
    TBoardData g;
    for (int X = 1; X <= 10; ++X)
        for (int Y = 1; Y <= 10; ++Y) {
            TTileRecord& t = g.At(X, Y);
            t.ObjectKind = (X + Y) % 3 == 0 ? okLocker : okFruit;
            t.LockerColor = uint8_t((X * 2 + Y) % 3 + 1);
            t.FruitCode = uint8_t((X * 5 + Y * 3) % 6 + 1);
            t.BlasterColor = 1;
        }
    g.At(3, 3).ObjectKind = okFruit;
    g.At(3, 3).FruitCode = fcHammer;
    g.At(3, 2).FruitBomb = 1;
    g.At(8, 4).ObjectKind = okFruit;
    g.At(8, 4).FruitCode = fcMultiBubble;
    g.At(8, 4).BlasterColor = 5;
    g.At(5, 8).ObjectKind = okFruit;
    g.At(5, 8).FruitCode = fcUniFruit;
    g.At(2, 3).Webbed = 1;
    return g;
}

class SpecialEffectsScreen : public TGeneratedScreen {
protected:
    void SetUp() override {
        OpenScreen({"Images/HammerHitting.png", "Images/BombFlash.png"},
                   {"Lockers", "SpecialLockerMark", "FruitsInside", "FruitsEaten", "Hammer", "HammerHitting",
                    "FruitBlastersInside", "FruitBlasterBlur", "FruitBlasterWave", "UniFruitInside",
                    "FruitBomb", "WormEating", "Web", "BombFlash", "BombParticle", "ComboShine",
                    "BubbleBurst", "TubeBubble", "LittleStars"},
                   false);
        if (!Opened()) return;
        Board.VrtImgList = &List;
        Board.Left = 215;
        Board.Top = 90;
        Board.LoadBoard(ShowBoard());
        RandomSeed(7);
    }

    // One frame of the round: backdrop, board, then the effects in their order.
    void Frame(const std::function<void()>& effects) {
        Screen.BeginFrame();
        Screen.Clear(40, 70, 60, 255);
        if (Backdrop) List.Draw("GameBG1", 0, 0, 0);
        Board.UpdateAndDraw();
        effects();
        Screen.EndFrame();
    }

    // The square of the screen round (cx, cy), twice enlarged, pasted into
    // the sheet at place k (three places a row).
    void Grab(TPixelImage& sheet, int k, int cx, int cy) {
        TPixelImage shot;
        ASSERT_TRUE(Screen.Device()->ReadPixels(shot));
        const int left = (k % Columns) * Cell * Zoom, top = (k / Columns) * Cell * Zoom;
        for (int y = 0; y < Cell * Zoom; ++y)
            for (int x = 0; x < Cell * Zoom; ++x) {
                int sx = std::clamp(cx - Cell / 2 + x / Zoom, 0, shot.Width - 1);
                int sy = std::clamp(cy - Cell / 2 + y / Zoom, 0, shot.Height - 1);
                sheet.Pixels[size_t(top + y) * sheet.Width + left + x] =
                    shot.Pixels[size_t(sy) * shot.Width + sx];
            }
    }

    // Runs the effects on for the given frames and shoots them at each listed one.
    void Sheet(const std::string& file, const std::vector<int>& moments, int cx, int cy,
               const std::function<void()>& effects, int cell = 200) {
        Cell = cell;
        const int count = int(moments.size());
        TPixelImage sheet;
        sheet.Width = Cell * Zoom * std::min(count, Columns);
        sheet.Height = Cell * Zoom * ((count + Columns - 1) / Columns);
        sheet.Pixels.assign(size_t(sheet.Width) * sheet.Height, 0xFF000000);
        int frame = 0;
        for (int k = 0; k < count; ++k) {
            while (frame < moments[k]) {
                Frame(effects);
                ++frame;
            }
            Grab(sheet, k, cx, cy);
        }
        SaveShot(sheet, file);
    }

    static constexpr int Columns = 3, Zoom = 2;
    TGameBoard Board;
    int Cell = 200;
};

int CentreX(int X) {
    return 215 + 46 * (X - 1) + 23;
}
int CentreY(int Y) {
    return 90 + 46 * (Y - 1) + 23;
}

} // namespace

// The hammer on (3,3) swings, strikes its neighbours (which shake and tumble
// off) and lifts away.
TEST_F(SpecialEffectsScreen, HammerBlow) {
    THammerEffect hammer;
    THammeredObjectsEffect struck;
    TShineEffect shine;
    hammer.VrtImgList = struck.VrtImgList = shine.VrtImgList = &List;
    Board.SetTileState(3, 3, tsStruck);
    int hits = 0;
    hammer.OnHit = [&](TPoint tile) {
        ++hits;
        shine.Start(CentreX(tile.X), CentreY(tile.Y));
        TSimpleObjectArray mask;
        for (TPoint p : {TPoint{3, 2}, TPoint{4, 3}, TPoint{3, 4}, TPoint{2, 3}}) {
            mask.At(p.X, p.Y) = 1;
            Board.SetTileState(p.X, p.Y, tsStruck);
        }
        struck.Start(Board.BoardData(), mask);
    };
    struck.OnFinish = [&] {
        TBoardData gone = Board.BoardData();
        for (TPoint p : {TPoint{3, 3}, TPoint{3, 2}, TPoint{4, 3}, TPoint{3, 4}, TPoint{2, 3}})
            gone.At(p.X, p.Y).ObjectKind = okTempBlank;
        Board.LoadBoard(gone);
        Board.SetTileState(3, 3, tsFree); // the hole stays still in this shot
    };
    auto effects = [&] {
        struck.UpdateAndDraw();
        shine.UpdateAndDraw();
        hammer.UpdateAndDraw();
    };
    hammer.Start({3, 3});
    Sheet("SpecialHammer.png", {3, 10, 14, 16, 17, 18, 20, 24, 29}, CentreX(3), CentreY(3), effects);
    EXPECT_EQ(hits, 1);
    // On from frame 29: the struck objects knocked off at frame 31 fall to the ground.
    Sheet("SpecialHammerFall.png", {3, 7, 11, 15, 19, 23}, CentreX(3), 400, effects, 400);
}

// The multi-bubble on (8,4) spins up, turns its rings and spreads out.
TEST_F(SpecialEffectsScreen, Blaster) {
    TBlasterEffect blaster;
    TStarsEffect stars;
    blaster.VrtImgList = stars.VrtImgList = &List;
    auto effects = [&] {
        blaster.UpdateAndDraw();
        stars.UpdateAndDraw();
    };
    blaster.Start({8, 4}, 5);
    stars.Start({8, 4});
    Sheet("SpecialBlaster.png", {2, 5, 8, 20, 40, 48, 56, 66, 76, 84}, CentreX(8), CentreY(4), effects, 300);
}

// A bomb on (3,2) goes off; the bubble on (5,8) bursts.
TEST_F(SpecialEffectsScreen, BombAndBubble) {
    TBombEffect bomb;
    TUniBubbleEffect bubble;
    bomb.VrtImgList = bubble.VrtImgList = &List;
    auto effects = [&] {
        bomb.UpdateAndDraw();
        bubble.UpdateAndDraw();
    };
    bomb.Start(215 + 46 * 3 - 40, 90 + 46 * 2 - 40);
    Sheet("SpecialBomb.png", {1, 2, 3, 4, 6, 8, 11, 14, 18, 24}, CentreX(3), CentreY(2), effects);
    bubble.Start({5, 8});
    Sheet("SpecialBubble.png", {1, 2, 3, 4, 6, 8, 11, 15}, CentreX(5), CentreY(8), effects, 120);
}
