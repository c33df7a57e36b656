/*
 * Lays out and animates the letter sprites of a comment. Show and ShowText pass the text to Start,
 * which converts it to font codes, keeps at most MaxLetters, sets the glyphs on one line and gives
 * each letter a start point and a per-frame step. UpdateAndDraw then moves through the flying-in,
 * waving and spreading phases and back to idle, drawing each frame. In the wave, letter i reads
 * the shift table at FWaveTick - i, which makes each letter lag its left neighbour by one step.
 */
#include "round/GameComment.h"

#include <algorithm>
#include <cmath>

#include "engine/GameTexts.h"
#include "engine/VortanImageList.h"

namespace {

// Around the screen clockwise from the top-left corner, a little outside
// the picture on the right and at the bottom so that letters from there
// sweep in rather than appear.
constexpr std::array<TPoint, TGameComment::StartPointCount> StartPoints = {{
    {12, 13},   {134, 6},    {260, 6},    {386, 9},    {512, 4},    {638, 8},    {764, 5},    {890, 11},
    {1008, 20}, {1012, 132}, {1006, 258}, {1014, 384}, {1009, 510}, {1012, 636}, {1004, 760}, {880, 766},
    {754, 758}, {628, 764},  {502, 761},  {376, 767},  {250, 759},  {124, 763},  {8, 752},    {14, 640},
    {6, 528},   {11, 416},   {7, 304},    {13, 192},   {5, 96},     {10, 48},
}};

// Eight-step lift tables whose peaks are 5 px and 3 px.
constexpr int NormalShifts[TGameComment::WaveSteps] = {1, 2, 3, 4, 5, 4, 3, 2};
constexpr int ShorterShifts[TGameComment::WaveSteps] = {1, 1, 2, 2, 3, 3, 2, 2};

// How far a fading letter drifts from the middle each frame, as a part of
// its distance from it.
constexpr double SpreadRate = 0.04;

} // namespace

std::string_view TGameComment::TextKey(TGameCommentType ACommentType) {
    switch (ACommentType) {
    case coGo:
        return "Comments.Go";
    case coTimeUp:
        return "Comments.TimeUp";
    // Both round-clear types share one text key.
    case coGameRoundClear:
    case coBonusRoundClear:
        return "Comments.RoundClear";
    case coBossVictory:
        return "Comments.BossVictory";
    case coShuffling:
        return "Comments.Shuffling";
    case coNoMoreMoves:
        return "Comments.NoMoreMoves";
    case coTimeRunningOut:
        return "Comments.TimeRunningOut";
    default:
        return {};
    }
}

TPoint TGameComment::StartPoint(int k) {
    // The double modulo keeps a negative k in range; for example, k = -1 gives point 29.
    return StartPoints[((k % StartPointCount) + StartPointCount) % StartPointCount];
}

int TGameComment::WaveShift(TShiftAdjListKind AKind, int AStep) {
    // This wraps the same way, since FWaveTick - i is negative for the later letters early in the
    // wave.
    const int s = ((AStep % WaveSteps) + WaveSteps) % WaveSteps;
    return AKind == slShorter ? ShorterShifts[s] : NormalShifts[s];
}

void TGameComment::Show(TGameCommentType ACommentType) {
    if (ACommentType == coNone) {
        Clear();
        return;
    }
    const std::string_view key = TextKey(ACommentType);
    // A type without a key passes empty text, giving zero letters while the phases and the
    // callback still run.
    Start(ACommentType, key.empty() ? std::string_view() : std::string_view(GameText(key)));
}

void TGameComment::ShowText(std::string_view AText) {
    Start(coCustomText, AText);
}

void TGameComment::Clear() {
    FPhase = cpIdle;
    FType = coNone;
    FCount = 0;
    FTimer = 0;
    FWaveTick = 0;
}

void TGameComment::Start(TGameCommentType ACommentType, std::string_view AText) {
    const std::string code = ConvertText(FontKind, AText);
    // Any codes beyond MaxLetters are dropped.
    FCount = int(std::min<size_t>(code.size(), MaxLetters));
    FType = ACommentType;
    FTimer = 0;
    FWaveTick = 0;
    const double ratio = LetterSizeRatio > 0 ? LetterSizeRatio : 1.0;

    // Lay the letters out on one line, each advancing by its glyph's width
    // and the extra space.
    std::array<int, MaxLetters> offsets{};
    int pen = 0;
    for (int i = 0; i < FCount; ++i) {
        offsets[i] = pen;
        pen += GlyphAdvance(FontKind, static_cast<unsigned char>(code[i]), AdditionalHorzSpace, float(ratio));
    }
    // The extra space added after the last glyph is taken off, so the width covers only the
    // letters.
    const int width = FCount > 0 ? pen - AdditionalHorzSpace : 0;
    double left, top;
    if (Alignment == alDefined) {
        left = DefinedLeft;
        top = DefinedTop;
    } else {
        // Example: a 200 px wide line with the defaults gives left = 400 + 35 - 100 = 335 and top
        // = 300 - 50 - 17.5 = 232.5.
        left = ScreenCenterX + CenterAdjustX - width / 2.0;
        top = ScreenCenterY + CenterAdjustY - LetterHeight * ratio / 2.0;
    }
    // FCenterX is the middle of the line, and the spreading phase pushes letters away from it.
    FCenterX = left + width / 2.0;

    for (int i = 0; i < FCount; ++i) {
        TLetter& l = FLetters[i];
        l.Code = static_cast<unsigned char>(code[i]);
        l.Pattern = l.Code == ' ' ? -1 : GlyphIndex(FontKind, l.Code);
        l.TargetX = left + offsets[i];
        l.TargetY = top;
        if (WaveOnly) {
            l.X = l.TargetX;
            l.Y = l.TargetY;
            l.Dx = l.Dy = 0;
        } else {
            // The letters come from points spread all round the screen,
            // whatever the length of the text.
            const TPoint from = StartPoint(i * StartPointCount / std::max(1, FCount));
            l.X = from.X;
            l.Y = from.Y;
            l.Dx = (l.TargetX - l.X) / FlyInFrames;
            l.Dy = (l.TargetY - l.Y) / FlyInFrames;
        }
        l.Alpha = 0;
    }
    FStepsLeft = FlyInFrames;
    FPhase = WaveOnly ? cpWaving : cpFlyingIn;
}

void TGameComment::UpdateAndDraw() {
    switch (FPhase) {
    case cpFlyingIn:
        // FStepsLeft drops before the move, so 44 frames add Dx/Dy and the 45th snaps to the
        // target, which absorbs any rounding error.
        --FStepsLeft;
        for (int i = 0; i < FCount; ++i) {
            TLetter& l = FLetters[i];
            l.Alpha = std::min(255, l.Alpha + LetterAlphaInc);
            if (FStepsLeft <= 0) {
                l.X = l.TargetX;
                l.Y = l.TargetY;
            } else {
                l.X += l.Dx;
                l.Y += l.Dy;
            }
        }
        if (FStepsLeft <= 0) {
            FPhase = cpWaving;
            FTimer = 0;
        }
        break;
    case cpWaving:
        ++FWaveTick;
        for (int i = 0; i < FCount; ++i) {
            TLetter& l = FLetters[i];
            l.Alpha = std::min(255, l.Alpha + LetterAlphaInc);
            // Each letter shows the lift its left neighbour had one frame earlier.
            l.Y = l.TargetY - WaveShift(ShiftAdjListKind, FWaveTick - i);
        }
        if (!WaveOnly) {
            FTimer += FrameMilliseconds;
            if (FTimer >= WavingTime) {
                // The phase and timer are set before the callback, so a comment the handler starts
                // at once is not overwritten afterwards.
                FPhase = cpSpreading;
                FTimer = 0;
                // The handler may show the next comment at once.
                const TGameCommentType type = FType;
                if (OnWavingFinished) OnWavingFinished(type);
            }
        }
        break;
    case cpSpreading: {
        ++FWaveTick;
        FTimer += FrameMilliseconds;
        bool anyVisible = false;
        for (int i = 0; i < FCount; ++i) {
            TLetter& l = FLetters[i];
            l.Alpha = std::max(0, l.Alpha - LetterAlphaDec);
            // A letter moves outward by 4% of the distance from its middle to FCenterX, so a
            // letter 100 px right of the centre moves 4 px further right, and further on each
            // later frame.
            l.X += (l.X + LetterWidth * LetterSizeRatio / 2.0 - FCenterX) * SpreadRate;
            l.Y = l.TargetY - WaveShift(ShiftAdjListKind, FWaveTick - i);
            anyVisible = anyVisible || l.Alpha > 0;
        }
        // The phase ends when every letter has faded or SpreadingTime is reached. With
        // LetterAlphaDec 20, a letter fades from 255 in 13 frames.
        if (!anyVisible || FTimer >= SpreadingTime) Clear();
        break;
    }
    case cpIdle:
        break;
    }
    Draw();
}

void TGameComment::Draw() {
    if (!Visible || !VrtImgList || FPhase == cpIdle) return;
    const float scale = float(LetterSizeRatio > 0 ? LetterSizeRatio : 1.0);
    for (int i = 0; i < FCount; ++i) {
        const TLetter& l = FLetters[i];
        // Spaces (pattern -1) and fully faded letters are not drawn.
        if (l.Pattern < 0 || l.Alpha <= 0) continue;
        VrtImgList->DrawSmooth(LettersImg, float(l.X), float(l.Y), 0, 0, 0, scale, scale, 255, 255, 255,
                               uint8_t(l.Alpha), l.Pattern);
    }
}
