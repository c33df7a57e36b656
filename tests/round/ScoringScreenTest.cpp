// Score, combos, the shuffle button, the board-wide effects and the results
// window drawn with the generated pictures on the real (headless, software)
// screen device: the pictures are written to build/test-shots/Scoring*.png
// for review. Skipped when the game folder has no generated pictures.

#include <gtest/gtest.h>

#include "GeneratedScreen.h"

#include <filesystem>
#include <string>

#include "board/TileImages.h"
#include "effects/LostBoardEffect.h"
#include "effects/MedalShine.h"
#include "effects/MoneyEffect.h"
#include "effects/ShuffleAwayEffect.h"
#include "engine/GameFont.h"
#include "engine/GameTexts.h"
#include "engine/General.h"
#include "engine/GlobalGameText.h"
#include "engine/SpriteTileCount.h"
#include "engine/VortanImageList.h"
#include "engine/VortanScreen.h"
#include "engine/platform/HeadlessWindow.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/platform/PngFile.h"
#include "engine/platform/RenderDevice.h"
#include "round/Combos.h"
#include "round/InfoDigit.h"
#include "round/JackpotScore.h"
#include "round/ResultMedal.h"
#include "round/ResultStats.h"
#include "round/ShuffleButton.h"

namespace fs = std::filesystem;

namespace {

// A board of lockers and fruits with a few special objects.
TBoardData SampleGrid() {
    // Cells are indexed 1 to 10. The modulo formulas give locker colours 1 to 3 and fruit codes 1
    // to 5 that change between neighbours. Rows from 5 down, plus cells where x + y is a multiple
    // of 4, hold fruit; the rest are lockers.
    TBoardData g;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            TTileRecord& t = g.At(x, y);
            t.LockerColor = uint8_t((x * 7 + y * 3) % 3 + 1);
            t.FruitCode = uint8_t((x * 5 + y * 2) % 5 + 1);
            t.ObjectKind = y > 4 || (x + y) % 4 == 0 ? okFruit : okLocker;
        }
    // Fixed cells carry a hammer, a uni fruit, a fruit bomb and a multi bubble with blaster colour
    // 2, so every special object appears wherever this board is drawn.
    g.At(3, 7).FruitCode = fcHammer;
    g.At(8, 6).FruitCode = fcUniFruit;
    g.At(5, 9).FruitBomb = 1;
    g.At(6, 8).FruitCode = fcMultiBubble;
    g.At(6, 8).BlasterColor = 2;
    return g;
}

class ScoringScreen : public TGeneratedScreen {
protected:
    // Opens the headless screen with the listed pictures. The text setup below runs only when the
    // screen opened.
    void SetUp() override {
        OpenScreen({"Images/ShuffleButton.png", "Fonts/GlobalFont.txt"},
                   {"LeftPanel",
                    "Lockers",
                    "FruitsInside",
                    "FruitsEaten",
                    "UniFruitInside",
                    "Hammer",
                    "FruitBomb",
                    "FruitBlastersInside",
                    "SpecialLockerMark",
                    "Web",
                    "WormEating",
                    "FlowersInside",
                    "SmallToolIcons",
                    "ComboShine",
                    "ComboFruit",
                    "ComboText",
                    "ComboTextFruitRain",
                    "MoneyEffect",
                    "Score",
                    "ScoreBlur",
                    "Money",
                    "MoneyBlur",
                    "MoneyPanel",
                    "LevelInfoDigit",
                    "ObjectiveLogo",
                    "ShuffleButton",
                    "ShuffleButtonLiquid",
                    "ShuffleWave",
                    "ShuffleEdgeCover",
                    "TubeBubble",
                    "StageResultWindow",
                    "StageResultCaps",
                    "ResultMedals",
                    "NewBestTimeText",
                    "GlobalFontWhite",
                    "GlobalFontYellow",
                    "MedalShine",
                    "TubeTimer",
                    "TubeTimerEnergy",
                    "InGameMenuButton"},
                   true);
        if (!Opened()) return;
        Text.VrtImgList = &List;
        // The global text gets the image list before LoadLetterSize is called.
        Text.LoadLetterSize();
    }

    void DrawBackdrop() {
        Screen.Clear(40, 70, 60, 255);
        if (Backdrop) List.Draw("GameBG1", 0, 0, 0);
    }

    void DrawBoard(const TBoardData& g) {
        // Cell (1, 1) is drawn at (215, 90) and each further cell 46 px right or down, with no
        // shift, unlike the lockers in the round screen tests.
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y)
                DrawWholeTile(List, g.At(x, y), float(215 + (x - 1) * 46), float(90 + (y - 1) * 46), 3, 1);
    }

    // The side panel with its digits, objective logo, shuffle button, score
    // and menu button; the money panel with the money.
    void DrawPanels(TShuffleButton& button, TJackpotScore& score, TJackpotScore& money) {
        // The side panel is drawn first so the digits, logo, button, score and menu button sit on
        // it; the money panel and its counter follow the same way.
        List.Draw("LeftPanel", 0, 0, 0);
        TInfoDigit island, level;
        // The island and level digits are built fresh on each call, and the level is given at
        // least two digits.
        island.VrtImgList = level.VrtImgList = &List;
        island.Left = 35;
        island.Top = level.Top = 33;
        island.Value = 1;
        level.Left = 89;
        level.MinDigits = 2;
        level.Value = 7;
        island.UpdateAndDraw();
        level.UpdateAndDraw();
        List.Draw("ObjectiveLogo", 46, 78, 1);
        button.UpdateAndDraw();
        score.UpdateAndDraw();
        List.Draw("InGameMenuButton", 41, 548, 0);
        List.Draw("MoneyPanel", 643, 0, 0);
        money.UpdateAndDraw();
    }

    // Sets a counter up as six digits without leading zeros, centred at (left, top), and sets its
    // value last.
    void Counter(TJackpotScore& s, const char* digit, const char* blur, int left, int top, int value) {
        s.VrtImgList = &List;
        s.DigitImg = digit;
        s.DigitBlurImg = blur;
        s.Digits = 6;
        s.ShowLeadingZeros = false;
        s.AutoCentered = true;
        s.Left = left;
        s.Top = top;
        s.Set(value);
    }

    TGlobalGameText Text;
};

} // namespace

// Three combos arriving (a 5x on the right, a double match on the left and
// a fruit rain below the board) with their money floating, and the shuffle
// button two-thirds full.
TEST_F(ScoringScreen, CombosAndShuffleButtonFilling) {
    // A fixed seed makes each run draw the same picture from the random generator.
    RandomSeed(12);
    TCombos combos;
    combos.VrtImgList = &List;
    combos.MoneyPerFruitCombo = 7;
    TMoneyEffect moneyEffect;
    moneyEffect.VrtImgList = &List;
    moneyEffect.ScaleFactor = 0.7f;
    TJackpotScore score, money;
    Counter(score, "Score", "ScoreBlur", 71, 484, 12450);
    Counter(money, "Money", "MoneyBlur", 722, 20, 1530);
    // Each arriving combo adds its score, adds its money to the combos' bonus, and floats that
    // money from a point worked out from the combo kind and its position.
    combos.OnAComboArrive = [&](TComboItemKind k, int n, TPoint p) {
        score.Add(combos.ArrivalScore(k, n));
        const int m = combos.ArrivalMoney(k, n);
        combos.AddToMoneyBonus(m);
        const TPoint at = TCombos::MoneyEffectPos(k, p);
        moneyEffect.Show(m, at.X, at.Y);
    };
    TShuffleButton button;
    button.VrtImgList = &List;
    button.Reset();
    // 130 fruits and 130 frames let the button's liquid rise, and the end check expects 40 px of
    // liquid.
    for (int i = 0; i < 130; ++i) button.AddFruit();

    TBoardData grid = SampleGrid();
    TSimpleObjectArray mask;
    for (int x = 6; x <= 10; ++x) {
        // Row 5, columns 6 to 10, becomes five cells of fruit 4, marked in the mask as one group
        // that is checked at (8, 5).
        grid.At(x, 5).FruitCode = 4;
        mask.At(x, 5) = 1;
    }
    combos.CheckGroup(grid, mask, {8, 5});
    TSimpleObjectArray pair;
    for (int x = 1; x <= 3; ++x) {
        // Rows 2 and 4, columns 1 to 3, hold fruit 1 and fruit 6. Both lines go into one mask,
        // checked as a single double match.
        pair.At(x, 2) = pair.At(x, 4) = 1;
        grid.At(x, 2).FruitCode = 1;
        grid.At(x, 4).FruitCode = 6;
    }
    combos.CheckGroup(grid, pair, {2, 8});
    // Fourteen landed fruits: code 5 when i is a multiple of 3 (i = 0, 3, 6, 9 and 12, five times)
    // and code 2 for the other nine.
    for (int i = 0; i < 14; ++i) combos.CountLandedFruit(i % 3 ? 2 : 5);
    for (int f = 0; f < 130; ++f) button.UpdateAndDraw();
    // 14 frames let the combos arrive and their money start floating before the shot frame.
    for (int f = 0; f < 14; ++f) {
        combos.UpdateAndDraw();
        moneyEffect.UpdateAndDraw();
    }

    Screen.BeginFrame();
    DrawBackdrop();
    // The shot draws a fresh sample board, so the cells changed above for the combos do not show.
    DrawBoard(SampleGrid());
    moneyEffect.UpdateAndDraw();
    combos.UpdateAndDraw();
    DrawPanels(button, score, money);
    Screen.EndFrame();
    Shot("ScoringCombos.png");
    // With 7 money per combo fruit the expected total is 7 times (5 + 6 + 20), which is 217.
    EXPECT_EQ(combos.TotalMoneyBonus, 7 * (5 + 6 + 20));
    EXPECT_EQ(button.LiquidPixels(), 40);
}

// The full shuffle button glowing, then the shuffle-away effect with its
// tiles flying off and, in a second shot, the lost board breaking up.
TEST_F(ScoringScreen, ShuffleAndLostBoard) {
    RandomSeed(5);
    TJackpotScore score, money;
    Counter(score, "Score", "ScoreBlur", 71, 484, 3120);
    Counter(money, "Money", "MoneyBlur", 722, 20, 880);
    TShuffleButton button;
    button.VrtImgList = &List;
    // The button needs only 20 fruits here, and exactly 20 are added, so Full() holds at the end.
    button.FullRequiredFruits = 20;
    button.Reset();
    for (int i = 0; i < 20; ++i) button.AddFruit();
    for (int f = 0; f < 210; ++f) button.UpdateAndDraw();
    button.MouseMove(60, 400);

    TShuffleAwayEffect shuffle;
    shuffle.VrtImgList = &List;
    shuffle.TileDrawer = DrawWholeTile;
    shuffle.UniFruitColorIndex = 3;
    TBoardData next = SampleGrid();
    // The next board moves each plain fruit code 1 to 5 to the next one, with 5 wrapping to 1, so
    // those cells differ between the two boards.
    for (TTileRecord& t : next.Tiles) t.FruitCode = uint8_t(t.FruitCode % 5 + 1);
    shuffle.Start(SampleGrid(), next);
    // 26 frames run, plus the shot frame, and the effect is expected in phase 2 by then.
    for (int f = 0; f < 26; ++f) shuffle.UpdateAndDraw();
    Screen.BeginFrame();
    DrawBackdrop();
    shuffle.UpdateAndDraw();
    DrawPanels(button, score, money);
    Screen.EndFrame();
    Shot("ScoringShuffle.png");
    EXPECT_EQ(shuffle.Phase(), 2);
    EXPECT_TRUE(button.Full());

    TLostBoardEffect lost;
    lost.VrtImgList = &List;
    lost.TileDrawer = DrawWholeTile;
    // The lost board starts from the plain sample board and runs 74 frames before its shot, again
    // expected in phase 2.
    lost.Start(SampleGrid());
    for (int f = 0; f < 34 + 40; ++f) lost.UpdateAndDraw();
    Screen.BeginFrame();
    DrawBackdrop();
    lost.UpdateAndDraw();
    DrawPanels(button, score, money);
    Screen.EndFrame();
    Shot("ScoringLostBoard.png");
    EXPECT_EQ(lost.Phase(), 2);
}

// The results window at rest with a silver medal, a new best time and the
// money bonus counted halfway.
TEST_F(ScoringScreen, ResultsWindow) {
    TResultMedal medal;
    medal.VrtImgList = &List;
    medal.GlobGameText = &Text;
    // Round time 180 puts gold at 72 and silver at 117, so 97 s judges silver.
    medal.SetRoundTime(180);
    medal.Judge(97);
    TResultStats stats;
    stats.VrtImgList = &List;
    stats.GlobGameText = &Text;
    stats.PlayingTime = 97;
    stats.BestTime = 0;
    stats.LevelScore = 1854;
    // The bonus follows the judged medal: island 1's normal silver 997, plus 84 of combo money,
    // gives 1081.
    stats.MoneyBonus = stats.MoneyBonusFor(1, medal.MedalKind(), lkNormal, goTargetFruits) + 84;
    // This is island 1's default step, 40.
    stats.ProgressingMoneyStep = stats.ProgressingMoneyStepFor(1);
    stats.Reset();
    stats.StartCounting();
    const int x = 235, y = 119;
    stats.Left = x;
    stats.Top = y;
    // The medal's place is the window corner plus the medal's fixed in-window offset, and the
    // shine is centred 35 px into the medal.
    medal.Left = x + TResultMedal::InWindowX;
    medal.Top = y + TResultMedal::InWindowY;
    TMedalShine shine;
    shine.VrtImgList = &List;
    shine.MedalKind = medal.MedalKind();
    shine.CenterX = medal.Left + 35;
    shine.CenterY = medal.Top + 35;
    // 14 frames of counting, plus one more in the shot frame, make 15 steps of 40, which gives the
    // 600 checked at the end, still short of 1081.
    for (int f = 0; f < 14; ++f) stats.UpdateAndDraw();

    Screen.BeginFrame();
    DrawBackdrop();
    DrawBoard(SampleGrid());
    List.Draw("StageResultWindow", float(x), float(y), 0);
    // The shine is drawn before the medal, so it glows behind it.
    shine.UpdateAndDraw();
    medal.UpdateAndDraw();
    stats.UpdateAndDraw();
    Screen.EndFrame();
    Shot("ScoringResults.png");
    EXPECT_EQ(medal.MedalKind(), mdSilver);
    EXPECT_EQ(stats.MoneyBonus, 997 + 84);
    EXPECT_EQ(stats.ShownMoney(), 600);
}
