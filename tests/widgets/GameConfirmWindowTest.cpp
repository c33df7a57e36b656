#include "widgets/GameConfirmWindow.h"

#include <gtest/gtest.h>

#include "engine/RecordingImageList.h"

namespace {

struct TTextLine {
    int X, Y;
    std::string Text;
    float Scale;
    int Spacing;
};

struct TConfirmFixture {
    TRecordingImageList Log;
    TGameConfirmWindow W;
    std::vector<TTextLine> Lines;
    TConfirmFixture() {
        W.VrtImgList = &Log;
        Log.SetPatternSize("WindowYesButton", 90, 40);
        Log.SetPatternSize("WindowOKButton", 90, 40);
        Log.SetPatternSize("WindowNoButton", 90, 40);
        Log.SetPatternSize("WindowCancelButton", 90, 40);
        for (int k = 0; k < TGameConfirmWindow::KindCount; ++k) {
            W.KindTexts[k].Title = "T" + std::to_string(k);
            W.KindTexts[k].Descs[0] = "A" + std::to_string(k);
            W.KindTexts[k].Descs[1] = "B" + std::to_string(k);
            W.KindTexts[k].DescCount = k <= 2 ? 1 : 2;
        }
        W.DrawText = [this](int x, int y, const std::string& t, float s, int sp) {
            Lines.push_back({x, y, t, s, sp});
        };
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Lines.clear();
            Log.Clear();
            W.UpdateAndDraw();
        }
    }
};

} // namespace

TEST(GameConfirmWindow, KindsChooseTheirButtons) {
    struct Case {
        int Kind;
        const char* Positive;
        const char* Negative;
    };
    const Case cases[] = {
        {0, "WindowYesButton", "WindowNoButton"},    {1, "WindowYesButton", "WindowCancelButton"},
        {2, "WindowYesButton", "WindowNoButton"},    {3, "WindowOKButton", "WindowCancelButton"},
        {4, "WindowOKButton", "WindowCancelButton"}, {7, "WindowOKButton", "WindowCancelButton"},
    };
    for (const Case& c : cases) {
        TConfirmFixture f;
        f.W.OpenKind(c.Kind);
        EXPECT_EQ(f.W.PositiveButton().ImageName, c.Positive) << c.Kind;
        EXPECT_EQ(f.W.NegativeButton().ImageName, c.Negative) << c.Kind;
        EXPECT_EQ(f.W.PositiveButton().Width, 90);
    }
}

TEST(GameConfirmWindow, SlidesDownAndLaysOutTitleAndDescriptions) {
    TConfirmFixture f;
    f.W.OpenKind(1);
    f.Frames(10);
    ASSERT_EQ(f.W.Window().Phase(), mwShown);
    EXPECT_EQ(f.W.Window().Y(), 226);
    EXPECT_EQ(f.W.PositiveButton().Left, 235 + 55);
    EXPECT_EQ(f.W.NegativeButton().Top, 226 + 102);
    EXPECT_EQ(f.Log.Names(),
              (std::vector<std::string>{"ConfirmWindow", "WindowYesButton", "WindowCancelButton"}));
    ASSERT_EQ(f.Lines.size(), 2u);
    EXPECT_EQ(f.Lines[0].Text, "T1");
    EXPECT_EQ(f.Lines[0].X, 275);
    EXPECT_EQ(f.Lines[0].Y, 248);
    EXPECT_EQ(f.Lines[0].Spacing, 1);
    EXPECT_EQ(f.Lines[1].Y, 226 + 66);
    EXPECT_FLOAT_EQ(f.Lines[1].Scale, 0.75f);
    // Two lines around the same middle; kind 3's title is set tighter.
    f.W.OpenKind(3);
    f.Frames(10);
    ASSERT_EQ(f.Lines.size(), 3u);
    EXPECT_EQ(f.Lines[0].Spacing, -1);
    EXPECT_EQ(f.Lines[1].Y, 226 + 56);
    EXPECT_EQ(f.Lines[2].Y, 226 + 76);
    EXPECT_EQ(f.Lines[2].Text, "B3");
}

TEST(GameConfirmWindow, AnswersAndReportsWhenHidden) {
    for (bool positive : {true, false}) {
        TConfirmFixture f;
        int clicks = 0;
        std::vector<bool> answers;
        f.W.OnPositiveButtonClick = [&] { clicks += 1; };
        f.W.OnNegativeButtonClick = [&] { clicks += 10; };
        f.W.OnHidingComplete = [&](bool a) { answers.push_back(a); };
        f.W.OpenKind(1);
        f.Frames(10);
        const TGameButton& b = positive ? f.W.PositiveButton() : f.W.NegativeButton();
        const int x = b.Left + 5, y = b.Top + 5;
        f.W.MouseDown(x, y, mbLeft);
        f.W.MouseUp(x, y);
        EXPECT_EQ(clicks, positive ? 1 : 10);
        EXPECT_EQ(f.W.Window().Phase(), mwHiding);
        // A second click on the moving buttons changes nothing.
        f.W.MouseDown(x, y, mbLeft);
        f.W.MouseUp(x, y);
        f.Frames(15);
        EXPECT_EQ(answers, std::vector<bool>{positive});
        EXPECT_EQ(clicks, positive ? 1 : 10);
    }
}
