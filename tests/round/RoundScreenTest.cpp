// The round's displays drawn with the generated pictures on the real
// (headless, software) screen device: the pictures are written to
// build/test-shots/Round*.png for review. Skipped when the game folder has
// no generated pictures.

#include <gtest/gtest.h>

#include "GeneratedScreen.h"

#include <filesystem>
#include <string>

#include "engine/GameFont.h"
#include "engine/GameFontCode.h"
#include "engine/GameTexts.h"
#include "engine/SpriteTileCount.h"
#include "engine/VortanImageList.h"
#include "engine/VortanScreen.h"
#include "engine/platform/HeadlessWindow.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/platform/RenderDevice.h"
#include "round/FlowerCollection.h"
#include "round/FruitGather.h"
#include "round/GameComment.h"
#include "round/JackpotScore.h"
#include "round/NewFlowerEffect.h"
#include "round/ObjectiveLogo.h"
#include "round/ProgressTube.h"
#include "round/TubeTimer.h"

namespace fs = std::filesystem;

namespace {

// The fixture opens the headless screen with two resource files and the listed pictures; the
// components below draw through the inherited List and Screen.
class RoundScreen : public TGeneratedScreen {
protected:
    void SetUp() override {
        OpenScreen({"Images/TubeTimer.png", "Fonts/CommentFont.txt"},
                   {"TubeTimer",
                    "TubeTimerEnergy",
                    "ProgressTubeBG",
                    "ProgressTubeEnergy",
                    "ProgressTubeEdgeCovers",
                    "ProgressTubeGlass",
                    "FruitPanel",
                    "FruitGather",
                    "PulsingFruits",
                    "FruitGatherLeftDone",
                    "FruitGatherNumber",
                    "FruitGatherNumberBlur",
                    "FlowerRoot",
                    "FlowersRooted",
                    "FlowersBig",
                    "FlowerShine",
                    "ObjectiveLogo",
                    "CommentFont",
                    "Score",
                    "ScoreBlur",
                    "LeftPanel",
                    "Lockers"},
                   true);
    }

    // The round's backdrop, an even board of closed lockers and the side panel.
    void DrawGround() {
        // Each picture starts from a flat colour, so a shot without the GameBG1 backdrop still has
        // a defined background.
        Screen.Clear(40, 70, 60, 255);
        if (Backdrop) List.Draw("GameBG1", 0, 0, 0);
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y) List.Draw("Lockers", 215 + x * 46 - 6, 90 + y * 46 - 2, (x + y) % 3);
        List.Draw("LeftPanel", 0, 0, 0);
    }
};

// Reads a row-major pixel at y times Width plus x, with the index computed in size_t; x and y must
// lie inside the shot.
uint32_t Pixel(const TPixelImage& shot, int x, int y) {
    return shot.Pixels[size_t(y) * shot.Width + x];
}

} // namespace

// A target-fruits round a little way in: the timer a quarter down, the tube
// half full, the score and the round comment waving.
TEST_F(RoundScreen, TargetFruitsRound) {
    TTubeTimer timer;
    timer.VrtImgList = &List;
    timer.ResolveSize();
    // After the warm-up loop below, with Time at 100, the timer is expected at 75 percent left.
    timer.Time = 100;
    TProgressTube tube;
    tube.VrtImgList = &List;
    tube.Reset();
    TObjectiveLogo logo;
    logo.VrtImgList = &List;
    TJackpotScore score;
    score.VrtImgList = &List;
    score.DigitImg = "Score";
    score.DigitBlurImg = "ScoreBlur";
    // A six-digit score without leading zeros, centred on its position, so 12450 shows five
    // digits.
    score.Digits = 6;
    score.Increment = 9;
    score.ShowLeadingZeros = false;
    score.AutoCentered = true;
    score.Left = 71;
    score.Top = 484;
    score.Set(12450);
    TGameComment comment;
    comment.VrtImgList = &List;
    comment.CenterAdjustX = 50;
    comment.CenterAdjustY = -32;

    timer.SlideInAndStart();
    // Paused is cleared after SlideInAndStart so the timer runs during the warm-up loop.
    timer.Paused = false;
    tube.Show();
    // The tube gets twenty-five fruits to fill toward during the warm-up.
    for (int i = 0; i < 25; ++i) tube.AddOneFruit();
    // The timer and tube are each updated once per frame for 942 warm-up frames before anything is
    // captured.
    for (int f = 0; f < 59 + 50 + 833; ++f) {
        timer.UpdateAndDraw();
        tube.UpdateAndDraw();
    }
    // The Go comment then gets 50 frames of its own.
    comment.Show(coGo);
    for (int f = 0; f < 50; ++f) comment.UpdateAndDraw();

    // The captured frame draws in layer order: ground, tube, comment, timer, logo and score, each
    // over the ones before.
    Screen.BeginFrame();
    DrawGround();
    tube.UpdateAndDraw();
    comment.UpdateAndDraw();
    timer.UpdateAndDraw();
    logo.UpdateAndDraw();
    score.UpdateAndDraw();
    Screen.EndFrame();
    const TPixelImage shot = Shot("RoundTargetFruits.png");
    EXPECT_EQ(timer.PercentLeft(), 75);
    // The timer's liquid fills the lower three quarters of the tube only.
    const int liquidX = 741 + 23 + 12;
    EXPECT_NE(Pixel(shot, liquidX, 111 + 16 + 332 - 20), Pixel(shot, liquidX, 111 + 16 + 20));
}

// A collect-fruits panel with a spider slot and a find-flowers panel with a
// flower on its way.
TEST_F(RoundScreen, FruitGatherAndFlowers) {
    TFruitGather gather;
    gather.VrtImgList = &List;
    // The gather panel gets targets for three fruit kinds and three spiders. Kind 3 is then
    // counted twice, and the end check expects counter 3 at 0.
    gather.TargetBananas = 12;
    gather.TargetApples = 2;
    gather.TargetPlums = 5;
    gather.TargetSpidersToHunt = 3;
    gather.Reset();
    gather.Show();
    gather.CountFruit(3);
    gather.CountFruit(3);
    for (int f = 0; f < 120; ++f) gather.UpdateAndDraw();

    TFlowerCollection flowers;
    flowers.VrtImgList = &List;
    flowers.FlowerSlots = 4;
    flowers.Top = 520;
    flowers.HidingPosY = 600;
    flowers.Reset();
    flowers.Show();
    // Slots 1 and 3 show as obtained.
    flowers.MarkObtained(1);
    flowers.MarkObtained(3);
    TNewFlowerEffect effect;
    effect.VrtImgList = &List;
    // The effect asks where a slot's root is through this callback. The answer is the collection's
    // slot centre, so the flying flower ends on the panel's slot.
    effect.OnRootPosQuestion = [&](int i, TPoint& p) { p = flowers.SlotCenter(i); };
    effect.Start({3, 7}, 2);
    for (int f = 0; f < 100; ++f) flowers.UpdateAndDraw();
    for (int f = 0; f < 30; ++f) effect.UpdateAndDraw();

    TGameComment name;
    name.VrtImgList = &List;
    // A second comment shows the flower's name, smaller at 0.6 size, with 4 px extra between
    // letters.
    name.LetterSizeRatio = 0.6;
    name.ShiftAdjListKind = slShorter;
    name.CenterAdjustX = 50;
    name.CenterAdjustY = 25;
    name.AdditionalHorzSpace = 4;
    name.ShowText(GameText("Flowers.Flower2"));
    for (int f = 0; f < 60; ++f) name.UpdateAndDraw();

    // The draw order puts the flower effect and the name over both panels.
    Screen.BeginFrame();
    DrawGround();
    gather.UpdateAndDraw();
    flowers.UpdateAndDraw();
    effect.UpdateAndDraw();
    name.UpdateAndDraw();
    Screen.EndFrame();
    Shot("RoundGatherAndFlowers.png");
    EXPECT_EQ(gather.Counter(3), 0);
}
