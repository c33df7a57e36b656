#include "widgets/GameConfirmWindow.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/GlobalGameText.h"
#include "engine/RecordingImageList.h"

namespace {

// The glyphs of one line of text as the window drew them.
struct TTextLine {
    float Y;
    std::vector<TDrawCall> Glyphs;
};

struct TConfirmFixture {
    TRecordingImageList Log;
    TGlobalGameText Text;
    TGameConfirmWindow W;
    TConfirmFixture() {
        W.VrtImgList = &Log;
        Text.VrtImgList = &Log;
        W.GlobGameText = &Text;
        // The buttons' pictures: Yes and No in three patterns, OK and Cancel in four.
        for (auto [name, patterns] : {std::pair{"WindowYesButton", 3},
                                      {"WindowNoButton", 3},
                                      {"WindowOKButton", 4},
                                      {"WindowCancelButton", 4}}) {
            TImageListItem* item = Log.ImageList.Add(name);
            item->Picture.Width = 90 * patterns;
            item->Picture.Height = 40;
            item->Picture.Pixels.assign(size_t(90) * patterns * 40, 0xFFFFFFFF);
            item->TileWidth = 90;
            item->TileHeight = 40;
            item->CreateTexture();
        }
        // Digits, which the font draws in every position, of three lengths.
        for (int k = 0; k < TGameConfirmWindow::KindCount; ++k) {
            W.KindTexts[k].Title = "1234567";
            W.KindTexts[k].Descs[0] = "89";
            W.KindTexts[k].Descs[1] = "0123456789";
            W.KindTexts[k].DescCount = k <= 2 ? 1 : 2;
        }
    }
    ~TConfirmFixture() { Log.ImageList.Clear(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Log.Clear();
            W.UpdateAndDraw();
        }
    }
    // The lines of the last frame, top to bottom: the glyphs grouped by their height.
    std::vector<TTextLine> Lines() const {
        std::map<float, std::vector<TDrawCall>> byY;
        for (const TDrawCall& c : Log.Calls)
            if (c.Name == GameFont(Text.FontKind).WhiteImage) byY[c.Y].push_back(c);
        std::vector<TTextLine> lines;
        for (auto& [y, glyphs] : byY) lines.push_back({y, glyphs});
        return lines;
    }
    // The middle of a drawn line: its first letter's left edge plus half its width.
    float Middle(const TTextLine& line, const std::string& text, float scale, int spacing) const {
        return line.Glyphs.front().X + Text.TextWidth(text, spacing, scale) / 2.0f;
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

TEST(GameConfirmWindow, SlidesDownWithItsButtonsAndCentresItsLines) {
    TConfirmFixture f;
    f.W.OpenKind(1);
    f.Frames(10);
    ASSERT_EQ(f.W.Window().Phase(), mwShown);
    EXPECT_EQ(f.W.Window().Y(), 226);
    EXPECT_EQ(f.W.PositiveButton().Left, 235 + 55);
    EXPECT_EQ(f.W.NegativeButton().Top, 226 + 102);
    std::vector<std::string> names = f.Log.Names();
    names.resize(3);
    EXPECT_EQ(names, (std::vector<std::string>{"ConfirmWindow", "WindowYesButton", "WindowCancelButton"}));

    // Every line stands in the middle of the window (x 235..565): the title
    // above the rule at +47, the description lines between the rule and the
    // buttons at +102.
    const float middle = 235 + 330 / 2.0f;
    struct Case {
        int Kind;
        std::vector<std::string> Texts; // top to bottom
        std::vector<float> Scales;
        std::vector<int> Spacings;
    } cases[] = {
        {1, {"1234567", "89"}, {1.0f, 0.75f}, {1, -1}},
        {3, {"1234567", "89", "0123456789"}, {1.0f, 0.75f, 0.75f}, {-1, -1, -1}},
        {7, {"1234567", "89", "0123456789"}, {1.0f, 0.75f, 0.75f}, {1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kind);
        f.W.OpenKind(c.Kind);
        f.Frames(10);
        const std::vector<TTextLine> lines = f.Lines();
        ASSERT_EQ(lines.size(), c.Texts.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].Glyphs.size(), c.Texts[i].size()) << i;
            EXPECT_NEAR(f.Middle(lines[i], c.Texts[i], c.Scales[i], c.Spacings[i]), middle, 1.0f) << i;
            EXPECT_FLOAT_EQ(lines[i].Glyphs.front().ScaleX, c.Scales[i]) << i;
        }
        // A letter cell is 24 pixels high at scale 1: the title's letters end
        // above the rule, the lines' letters lie between the rule and the buttons.
        const float top = 226;
        EXPECT_LT(lines[0].Y + 24, top + 47);
        EXPECT_GT(lines[1].Y, top + 47);
        EXPECT_LT(lines.back().Y + 24 * 0.75f, top + 102);
        if (lines.size() == 3) {
            EXPECT_FLOAT_EQ(lines[2].Y - lines[1].Y, float(f.W.DescsGap));
        }
    }
}

TEST(GameConfirmWindow, APressedButtonFollowsItsPicturesPatterns) {
    // Yes has three patterns: pressed under the mouse it shows its hover
    // picture shifted, never the disabled one. OK has four: it shows its
    // pressed pattern in place.
    struct Case {
        int Kind;
        const char* Image;
        int Pattern;
        int Shift;
    } cases[] = {{1, "WindowYesButton", 1, 2}, {4, "WindowOKButton", 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Image);
        TConfirmFixture f;
        f.W.OpenKind(c.Kind);
        f.Frames(10);
        const TGameButton& b = f.W.PositiveButton();
        f.W.MouseMove(b.Left + 5, b.Top + 5);
        f.W.MouseDown(b.Left + 5, b.Top + 5, mbLeft);
        f.Frames(1);
        const TDrawCall* drawn = f.Log.LastOf(c.Image);
        ASSERT_TRUE(drawn);
        EXPECT_EQ(drawn->PatternIndex, c.Pattern);
        EXPECT_EQ(drawn->X, b.Left + c.Shift);
        EXPECT_EQ(drawn->Y, b.Top + c.Shift);
    }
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
