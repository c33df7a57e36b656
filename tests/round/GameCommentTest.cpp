/*
 * Checks the comment banner that shows a text letter by letter, stepping one UpdateAndDraw per
 * frame through the idle, flying-in, waving and spreading phases. Letters fly in from points
 * around the edges, bob in a wave, then fade out, and OnWavingFinished is raised once when waving
 * ends. Texts are turned from UTF-8 into font codes with Code, and the round texts are loaded into
 * GameTexts before Show picks them by type. The tests drive frames with RunWhile, read letters
 * back through Letter, and inspect the draw calls recorded by a TRecordingImageList.
 */
#include "round/GameComment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/GameFontCode.h"
#include "engine/GameTexts.h"
#include "engine/RecordingImageList.h"

namespace {

// Turns a UTF-8 literal into the font-code string that ShowText and GameTexts take; every text
// shown here goes through it except the raw ASCII run and the empty string.
std::string Code(const char* utf8) {
    std::string code;
    Utf8ToFontCode(utf8, code);
    return code;
}

// Steps frames until the phase leaves `phase`; returns how many were taken.
int RunWhile(TGameComment& c, TGameComment::TPhase phase, int limit = 5000) {
    // The limit keeps a phase that never ends, such as waving with WaveOnly set, from hanging the
    // test; a result equal to limit means the phase was still running.
    int frames = 0;
    while (c.Phase() == phase && frames < limit) {
        c.UpdateAndDraw();
        ++frames;
    }
    return frames;
}

// The round comments of the game, as the build converts them.
void LoadCommentTexts() {
    // Opened in binary so the parser gets the file byte for byte.
    std::ifstream in(std::string(QM_SOURCE_DIR) + "/data/text/ru/Comments.txt", std::ios::binary);
    std::stringstream source;
    source << in.rdbuf();
    std::vector<TTextEntry> entries;
    std::string error;
    ASSERT_TRUE(ParseTextFile(source.str(), entries, error)) << error;
    std::string converted;
    // Each parsed entry is written back as a key = text line with its text already in font code,
    // and the whole block is registered as the Comments file.
    for (const TTextEntry& e : entries) converted += e.Key + " = " + Code(e.Text.c_str()) + "\n";
    ASSERT_TRUE(GameTexts().AddFile("Comments", converted, error)) << error;
}

} // namespace

// Flying in takes 45 frames, waving WavingTime, and the fade-out
// LetterAlphaDec a frame (or SpreadingTime at most).
TEST(GameComment, PhasesAndTheWavingFinishedEvent) {
    // Expected counts follow from the settings at 30 ms a frame: a WavingTime of 1500 waves 50
    // frames, 3000 waves 100, 30 waves 1. The fade takes 255 / AlphaDec frames rounded up, capped
    // by SpreadingTime: 20 gives 13 (12.75 up), 255 gives 1, and 5 would need 51 but 600 ms caps
    // it at 20.
    struct Case {
        int WavingTime, AlphaDec, SpreadingTime;
        int WaveFrames, FadeFrames;
    };
    const Case cases[] = {
        {1500, 20, 600, 50, 13}, {3000, 20, 600, 100, 13}, {30, 20, 600, 1, 13},
        {1500, 5, 600, 50, 20},  {1500, 255, 600, 50, 1},
    };
    for (const Case& c : cases) {
        TGameComment gc;
        gc.WavingTime = c.WavingTime;
        gc.LetterAlphaDec = c.AlphaDec;
        gc.SpreadingTime = c.SpreadingTime;
        std::vector<TGameCommentType> finished;
        // Records each OnWavingFinished call with its type, to check it fires exactly once.
        gc.OnWavingFinished = [&](TGameCommentType t) { finished.push_back(t); };
        gc.ShowText(Code("ВПЕРЁД!"));
        EXPECT_EQ(gc.LetterCount(), 7);
        // ShowText starts straight in cpFlyingIn, with one letter per glyph, the exclamation mark
        // included.
        EXPECT_EQ(gc.Phase(), TGameComment::cpFlyingIn);
        EXPECT_EQ(RunWhile(gc, TGameComment::cpFlyingIn), 45);
        EXPECT_EQ(RunWhile(gc, TGameComment::cpWaving), c.WaveFrames) << c.WavingTime;
        // The event is raised on the frame waving ends, before any fading frame, and carries
        // coCustomText because the text came from ShowText.
        ASSERT_EQ(finished.size(), 1u);
        EXPECT_EQ(finished[0], coCustomText);
        EXPECT_EQ(gc.Phase(), TGameComment::cpSpreading);
        EXPECT_EQ(RunWhile(gc, TGameComment::cpSpreading), c.FadeFrames) << c.AlphaDec;
        EXPECT_EQ(gc.Phase(), TGameComment::cpIdle);
        // Frames after cpIdle must not raise the event a second time.
        for (int i = 0; i < 100; ++i) gc.UpdateAndDraw();
        EXPECT_EQ(finished.size(), 1u);
    }
}

TEST(GameComment, LettersFlyInOnStraightLinesFromPointsAroundTheEdges) {
    EXPECT_EQ(TGameComment::StartPoint(0), (TPoint{12, 13}));
    EXPECT_EQ(TGameComment::StartPoint(1), (TPoint{134, 6}));
    EXPECT_EQ(TGameComment::StartPoint(2), (TPoint{260, 6}));
    EXPECT_EQ(TGameComment::StartPoint(8), (TPoint{1008, 20}));
    EXPECT_EQ(TGameComment::StartPoint(9), (TPoint{1012, 132}));

    TGameComment gc;
    gc.ShowText(Code("ПЕРЕМЕШИВАЕМ!"));
    const int n = gc.LetterCount();
    ASSERT_EQ(n, 13);
    std::vector<TPoint> from;
    for (int i = 0; i < n; ++i) {
        // Letter i of n starts at start point i * StartPointCount / n in integer division, so
        // letter 0 always uses point 0 and the indices never decrease along the text; ShowText
        // places each letter there before any frame runs.
        const TPoint p = TGameComment::StartPoint(i * TGameComment::StartPointCount / n);
        from.push_back(p);
        EXPECT_EQ(gc.Letter(i).X, p.X);
        EXPECT_EQ(gc.Letter(i).Y, p.Y);
    }
    // Each of the 45 fly-in frames moves a letter k/45 of the way along a straight line from its
    // start point to its target and raises Alpha by 10, capped at 255, so from frame 26 on it is
    // fully opaque (26 x 10 = 260).
    for (int k = 1; k <= 45; ++k) {
        gc.UpdateAndDraw();
        for (int i = 0; i < n; ++i) {
            const TGameComment::TLetter& l = gc.Letter(i);
            EXPECT_NEAR(l.X, from[i].X + (l.TargetX - from[i].X) * k / 45.0, 1e-6) << i << " " << k;
            EXPECT_NEAR(l.Y, from[i].Y + (l.TargetY - from[i].Y) * k / 45.0, 1e-6) << i << " " << k;
            EXPECT_EQ(l.Alpha, std::min(255, 10 * k));
        }
    }
    // After frame 45 every letter sits exactly on its target and waving has begun.
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(gc.Letter(i).X, gc.Letter(i).TargetX);
        EXPECT_EQ(gc.Letter(i).Y, gc.Letter(i).TargetY);
    }
    EXPECT_EQ(gc.Phase(), TGameComment::cpWaving);
}

TEST(GameComment, EachLetterBobsItsPatternOneStepBehindItsLeftNeighbour) {
    struct Case {
        TShiftAdjListKind Kind;
        int Shifts[8];
    };
    // WaveShift gives the lift for each of the eight steps of a pattern: slNormal rises to 5 at
    // step 4 and falls back, slShorter climbs in pairs and peaks at 3.
    const Case cases[] = {{slNormal, {1, 2, 3, 4, 5, 4, 3, 2}}, {slShorter, {1, 1, 2, 2, 3, 3, 2, 2}}};
    for (const Case& c : cases) {
        for (int s = 0; s < 8; ++s) EXPECT_EQ(TGameComment::WaveShift(c.Kind, s), c.Shifts[s]);
        TGameComment gc;
        gc.ShiftAdjListKind = c.Kind;
        // A huge WavingTime keeps the phase in cpWaving for all 16 checked ticks.
        gc.WavingTime = 100000;
        gc.ShowText(Code("РОМАШКА"));
        RunWhile(gc, TGameComment::cpFlyingIn);
        for (int t = 1; t <= 16; ++t) {
            gc.UpdateAndDraw();
            // WaveTick counts waving frames from 1, so tick t is the t-th frame after the fly-in.
            ASSERT_EQ(gc.WaveTick(), t);
            for (int i = 0; i < gc.LetterCount(); ++i) {
                // Letter i runs i steps behind letter 0. The + 8 and second % keep the step in
                // 0..7 when i exceeds t, since C++ % keeps the sign of a negative left operand: t
                // = 1, i = 3 gives -2 % 8 = -2, then 6.
                const int step = ((t - i) % 8 + 8) % 8;
                // The shift is subtracted from TargetY, so letters bob upward; X never moves while
                // waving.
                EXPECT_EQ(gc.Letter(i).Y, gc.Letter(i).TargetY - c.Shifts[step]) << t << " " << i;
                EXPECT_EQ(gc.Letter(i).X, gc.Letter(i).TargetX);
            }
        }
    }
}

TEST(GameComment, WaveOnlyStartsInPlaceAndNeverEnds) {
    TGameComment gc;
    // WaveOnly skips the fly-in: ShowText puts the letters on their targets already in cpWaving.
    gc.WaveOnly = true;
    int finished = 0;
    gc.OnWavingFinished = [&](TGameCommentType) { ++finished; };
    gc.ShowText(Code("ЩЁЛКНИ!"));
    EXPECT_EQ(gc.Phase(), TGameComment::cpWaving);
    for (int i = 0; i < gc.LetterCount(); ++i) {
        EXPECT_EQ(gc.Letter(i).X, gc.Letter(i).TargetX);
        EXPECT_EQ(gc.Letter(i).Y, gc.Letter(i).TargetY);
    }
    gc.UpdateAndDraw();
    EXPECT_EQ(gc.Letter(0).Alpha, 10); // fading in where it stands
    // 3000 frames is far past the default 50 waving frames, yet the phase stays cpWaving and no
    // event fires.
    for (int i = 0; i < 3000; ++i) gc.UpdateAndDraw();
    EXPECT_EQ(gc.Phase(), TGameComment::cpWaving);
    EXPECT_EQ(finished, 0);
    // Clear goes straight to cpIdle, without spreading and without raising OnWavingFinished.
    gc.Clear();
    EXPECT_EQ(gc.Phase(), TGameComment::cpIdle);
    for (int i = 0; i < 10; ++i) gc.UpdateAndDraw();
    EXPECT_EQ(finished, 0);
}

TEST(GameComment, CentredOrAtItsDefinedPlace) {
    const std::string text = Code("КОЛОКОЛЬЧИК");
    struct Case {
        double Ratio;
        int Spacing, AdjX, AdjY;
    };
    // The round comment, the flower-name comment, the map comment.
    const Case cases[] = {{1.0, 8, 50, -32}, {0.6, 4, 50, 25}, {0.6, 4, 0, -75}};
    for (const Case& c : cases) {
        TGameComment gc;
        gc.LetterSizeRatio = c.Ratio;
        gc.AdditionalHorzSpace = c.Spacing;
        gc.CenterAdjustX = c.AdjX;
        gc.CenterAdjustY = c.AdjY;
        gc.ShowText(text);
        ASSERT_EQ(gc.LetterCount(), 11);
        int width = 0;
        // The expected width sums every glyph's advance, which includes AdditionalHorzSpace, then
        // takes one spacing back off because none follows the last glyph.
        for (unsigned char ch : ConvertText(fkAirstripComment, text))
            width += GlyphAdvance(fkAirstripComment, ch, c.Spacing, float(c.Ratio));
        width -= c.Spacing;
        // Centring is on x = 400 shifted by CenterAdjustX, and on y = 300 shifted by CenterAdjustY
        // less half of 35 scaled by LetterSizeRatio: for the flower-name case 300 + 25 - 35 x 0.6
        // / 2 = 314.5.
        const double left = 400 + c.AdjX - width / 2.0;
        int pen = 0;
        for (int i = 0; i < 11; ++i) {
            EXPECT_DOUBLE_EQ(gc.Letter(i).TargetX, left + pen) << i;
            EXPECT_DOUBLE_EQ(gc.Letter(i).TargetY, 300 + c.AdjY - 35 * c.Ratio / 2);
            // Each letter's target is the left edge plus the advances of all glyphs before it,
            // taken from each letter's own Code.
            pen += GlyphAdvance(fkAirstripComment, gc.Letter(i).Code, c.Spacing, float(c.Ratio));
        }
    }
    TGameComment gc;
    // With alDefined the centring settings are not used: the first letter starts at DefinedLeft
    // and every letter shares DefinedTop.
    gc.Alignment = alDefined;
    gc.DefinedLeft = 120;
    gc.DefinedTop = 44;
    gc.ShowText(text);
    EXPECT_EQ(gc.Letter(0).TargetX, 120);
    EXPECT_EQ(gc.Letter(0).TargetY, 44);
    EXPECT_EQ(gc.Letter(10).TargetY, 44);
}

TEST(GameComment, KeepsAtMostThirtyLettersAndDrawsNoSpaces) {
    TRecordingImageList log;
    TGameComment gc;
    gc.VrtImgList = &log;
    gc.LetterSizeRatio = 0.6;
    // Forty glyphs are cut to the first 30 letters.
    gc.ShowText(std::string(40, 'A'));
    EXPECT_EQ(gc.LetterCount(), 30);
    gc.ShowText(Code("НЕТ ХОДОВ"));
    ASSERT_EQ(gc.LetterCount(), 9);
    // The space keeps a letter slot with Pattern -1, so it still takes its advance but is never
    // drawn.
    EXPECT_EQ(gc.Letter(3).Pattern, -1);
    RunWhile(gc, TGameComment::cpFlyingIn);
    log.Clear();
    // One frame after the fly-in, alpha is full and nine letters give eight draw calls, the space
    // skipped.
    gc.UpdateAndDraw();
    ASSERT_EQ(log.Calls.size(), 8u);
    for (const TDrawCall& d : log.Calls) {
        EXPECT_EQ(d.Name, "CommentFont");
        EXPECT_EQ(d.Kind, dkDrawSmooth);
        // LetterSizeRatio is passed to the smooth draw as its scale.
        EXPECT_FLOAT_EQ(d.ScaleX, 0.6f);
        EXPECT_EQ(d.Alpha(), 255);
    }
    EXPECT_EQ(log.Calls[0].PatternIndex, GlyphIndex(fkAirstripComment, gc.Letter(0).Code));
    EXPECT_EQ(log.Calls[0].X, float(gc.Letter(0).X));
    // Draw call 3 belongs to letter 4 because letter 3, the space, makes no call.
    EXPECT_EQ(log.Calls[3].PatternIndex, GlyphIndex(fkAirstripComment, gc.Letter(4).Code));
    // Setting Visible to false suppresses every draw call.
    gc.Visible = false;
    log.Clear();
    gc.UpdateAndDraw();
    EXPECT_TRUE(log.Calls.empty());
}

// Whatever waits for a comment to finish goes on even when its text is missing.
TEST(GameComment, AnEmptyTextStillWavesItsTime) {
    TGameComment gc;
    int finished = 0;
    gc.OnWavingFinished = [&](TGameCommentType) { ++finished; };
    // An empty text has no letters but still runs the full 45 fly-in frames and the default 50
    // waving frames, so OnWavingFinished is raised once.
    gc.ShowText("");
    EXPECT_EQ(gc.LetterCount(), 0);
    EXPECT_EQ(RunWhile(gc, TGameComment::cpFlyingIn), 45);
    EXPECT_EQ(RunWhile(gc, TGameComment::cpWaving), 50);
    EXPECT_EQ(finished, 1);
    // With no letter to fade, spreading ends on its first frame.
    gc.UpdateAndDraw();
    EXPECT_EQ(gc.Phase(), TGameComment::cpIdle);
}

TEST(GameComment, EveryCommentTypeShowsItsGameText) {
    // Show(type) must display the text stored under TextKey(type), so the comment texts are loaded
    // first.
    LoadCommentTexts();
    struct Case {
        TGameCommentType Type;
        const char* Key;
    };
    // Both round clears share the Comments.RoundClear key.
    const Case cases[] = {
        {coGo, "Comments.Go"},
        {coTimeUp, "Comments.TimeUp"},
        {coGameRoundClear, "Comments.RoundClear"},
        {coBossVictory, "Comments.BossVictory"},
        {coBonusRoundClear, "Comments.RoundClear"},
        {coShuffling, "Comments.Shuffling"},
        {coNoMoreMoves, "Comments.NoMoreMoves"},
        {coTimeRunningOut, "Comments.TimeRunningOut"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TGameComment::TextKey(c.Type), c.Key);
        const std::string& text = GameText(c.Key);
        ASSERT_FALSE(text.empty()) << c.Key;
        TGameComment gc;
        std::vector<TGameCommentType> finished;
        gc.OnWavingFinished = [&](TGameCommentType t) { finished.push_back(t); };
        gc.Show(c.Type);
        EXPECT_EQ(gc.CommentType(), c.Type);
        // ConvertText maps the stored font code to fkAirstripComment glyphs; Show must make one
        // letter per glyph, in order.
        const std::string glyphs = ConvertText(fkAirstripComment, text);
        ASSERT_EQ(gc.LetterCount(), int(glyphs.size())) << c.Key;
        EXPECT_LE(gc.LetterCount(), 13) << c.Key;
        for (int i = 0; i < gc.LetterCount(); ++i) {
            EXPECT_EQ(gc.Letter(i).Code, static_cast<unsigned char>(glyphs[i]));
            // Only spaces may lack a glyph pattern.
            if (gc.Letter(i).Code != ' ') {
                EXPECT_GE(gc.Letter(i).Pattern, 0) << c.Key << " " << i;
            }
        }
        // The longest comment still fits across the screen.
        EXPECT_GE(gc.Letter(0).TargetX, 0) << c.Key;
        EXPECT_LE(gc.Letter(gc.LetterCount() - 1).TargetX + 35, 800) << c.Key;
        RunWhile(gc, TGameComment::cpFlyingIn);
        RunWhile(gc, TGameComment::cpWaving);
        // The event carries the type given to Show, not coCustomText.
        EXPECT_EQ(finished, std::vector<TGameCommentType>{c.Type});
    }
    EXPECT_EQ(TGameComment::TextKey(coNone), "");
    EXPECT_EQ(TGameComment::TextKey(coCustomText), "");
    TGameComment gc;
    gc.ShowText(Code("ВПЕРЁД!"));
    // Show(coNone) clears a comment already showing, going straight to cpIdle.
    gc.Show(coNone);
    EXPECT_EQ(gc.Phase(), TGameComment::cpIdle);
}
