#pragma once
// TGameComment: a big word across the board ("go!", "time is up", a flower's
// name...). Each character becomes one letter sprite of the comment font.
// The letters fly in on straight lines from points around the screen's
// edges, fading in; in place they wave, each bobbing a few pixels a step
// behind its left neighbour; after WavingTime the comment raises
// OnWavingFinished and the letters drift apart and fade out. With WaveOnly
// the letters start in place and wave until the comment is cleared.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/GameFont.h"
#include "engine/General.h"

class TVortanImageList;

enum TGameCommentType : uint8_t {
    coNone,
    coCustomText,
    coGo,
    coTimeUp,
    coGameRoundClear,
    coBossVictory,
    coBonusRoundClear,
    coShuffling,
    coNoMoreMoves,
    coTimeRunningOut
};
inline constexpr int GameCommentTypeCount = 10;

// The bobbing of a waving letter: up to 5 px (slNormal) or 3 px (slShorter).
enum TShiftAdjListKind : uint8_t { slNormal, slShorter };

// alCenter centres the comment on the screen's middle moved by
// (CenterAdjustX, CenterAdjustY); alDefined puts its first letter's top-left
// at (DefinedLeft, DefinedTop).
enum TCommentAlignment : uint8_t { alCenter, alDefined };

class TGameComment {
public:
    static constexpr int MaxLetters = 30;
    static constexpr int FlyInFrames = 45;
    static constexpr int WaveSteps = 8;
    static constexpr int StartPointCount = 30;
    static constexpr int ScreenCenterX = 400, ScreenCenterY = 300;
    enum TPhase { cpIdle, cpFlyingIn, cpWaving, cpSpreading };

    struct TLetter {
        unsigned char Code = ' ';
        int Pattern = -1; // -1: a space, nothing drawn
        double X = 0, Y = 0;
        double TargetX = 0, TargetY = 0;
        double Dx = 0, Dy = 0;
        int Alpha = 0;
    };

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    std::string LettersImg = "CommentFont";
    TGameFontKind FontKind = fkAirstripComment;
    double LetterSizeRatio = 1.0;
    TShiftAdjListKind ShiftAdjListKind = slNormal;
    int WavingTime = 1500;
    int SpreadingTime = 600; // the longest the fade-out may take
    int LetterWidth = 35, LetterHeight = 35;
    int CenterAdjustX = 35, CenterAdjustY = -50;
    int AdditionalHorzSpace = 8;
    int LetterAlphaInc = 10, LetterAlphaDec = 20;
    bool WaveOnly = false;
    TCommentAlignment Alignment = alCenter;
    int DefinedLeft = 0, DefinedTop = 0;
    std::function<void(TGameCommentType ACommentType)> OnWavingFinished;

    // Shows the game text of a comment type (coNone clears). A type whose
    // text is missing shows no letters but still waves its time and raises
    // OnWavingFinished, so nothing waiting for it is left hanging.
    void Show(TGameCommentType ACommentType);
    // Shows a text of the caller's (font code) as coCustomText.
    void ShowText(std::string_view AText);
    // Gone at once, without OnWavingFinished.
    void Clear();
    void UpdateAndDraw();

    // The game-text key of a comment type ("Comments.Go" ...); empty for
    // coNone and coCustomText.
    static std::string_view TextKey(TGameCommentType ACommentType);
    // The fixed start point of the k-th of the StartPointCount points.
    static TPoint StartPoint(int k);
    // The pixels a waving letter is lifted at wave step 0..7.
    static int WaveShift(TShiftAdjListKind AKind, int AStep);

    TPhase Phase() const { return FPhase; }
    TGameCommentType CommentType() const { return FType; }
    int LetterCount() const { return FCount; }
    const TLetter& Letter(int i) const { return FLetters[i]; }
    int WaveTick() const { return FWaveTick; }
    int Timer() const { return FTimer; }

private:
    void Start(TGameCommentType ACommentType, std::string_view AText);
    void Draw();

    std::array<TLetter, MaxLetters> FLetters{};
    int FCount = 0;
    TPhase FPhase = cpIdle;
    TGameCommentType FType = coNone;
    int FStepsLeft = 0;
    int FWaveTick = 0;
    int FTimer = 0;
    double FCenterX = 0;
};
