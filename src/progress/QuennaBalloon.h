#pragma once
// TQuennaBalloon: the heroine's speech balloon over her garden, on the
// island and behind the main menu. She comments on the garden (a line for
// its stage, or one of the hints for what the shop could add next), cheers a
// kind of item once all of it is bought, and greets a new player or one
// coming from the story. A line waits a moment, appears in a balloon that
// pops and breathes, stays by its length, then fades.
//
// The shop's state comes through OnItemStatusQuestion; the lines are game
// texts (subject "Balloon").

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/GlobalGameText.h"
#include "progress/GardenItems.h"
#include "widgets/SpritePopper.h"
#include "widgets/ValueUpDown.h"

class TVortanImageList;

enum TBalloonPhase { bpIdle, bpWaiting, bpShowing, bpFading };

class TQuennaBalloon {
public:
    static constexpr int StageLineCount = 9;
    static constexpr int ConditionCount = 10;
    static constexpr int GeneralLineCount = 10;
    static constexpr int MaxLines = 6;
    static constexpr int LineHeight = 19;

    // Published (times in milliseconds of frame time).
    TVortanImageList* VrtImgList = nullptr;
    int Left = 236, Top = 431;
    int BalloonStartingAlpha = 0, BalloonMaxAlpha = 200, BalloonAlphaInc = 8, BalloonAlphaDec = 6;
    int BalloonWidthEdge = 56, BalloonHeightEdge = 54;
    int PopperDelay = 200, TimePerChar = 180, SayDelayTime = 800, MinBalloonTime = 3000;
    std::function<void(TQuennaIslandItemType AItemType, bool& Unlocked, bool& AnyBought, bool& AllBought)>
        OnItemStatusQuestion;

    TQuennaBalloon();

    // The balloon's size and the comic font's letter cell once the images are loaded.
    void ResolveSize();

    // The lines the heroine may say now about her garden at this stage
    // (0..8): the stage's line first, then the hints whose condition holds,
    // as game-text keys.
    int CommentCandidates(int Stage, std::array<std::string_view, 1 + ConditionCount>& Keys) const;
    // Says one of the candidates, not the line said last when another can be drawn.
    void Comment(int Stage);
    // Every item of the kind is bought: one of its lines, or a general one.
    void SayCompletedType(TQuennaIslandItemType Type);
    // The greeting of a player coming from the story (Story true) or of a new player.
    void SayGreeting(bool Story);
    // Says the game text of Key (font code).
    void SayKey(std::string_view Key);
    // The current line fades out now.
    void EndLine();
    // The balloon is gone at once.
    void Reset();
    void UpdateAndDraw();

    TBalloonPhase Phase() const { return FPhase; }
    const std::string& LastKey() const { return FLastKey; }
    const std::string& Text() const { return FText; }
    // How long the current line stays once shown.
    int LineTime() const;
    static int LineTimeFor(int Characters, int TimePerChar, int MinTime);
    float BalloonAlpha() const { return FBalloonAlpha; }
    // The box round the text: width and height before the pop and the breathing.
    int BoxWidth() const { return FTextWidth + BalloonWidthEdge; }
    int BoxHeight() const { return FLineCount * LineHeight + BalloonHeightEdge; }
    int TextWidth() const { return FTextWidth; }
    int LineCount() const { return FLineCount; }

private:
    void Say(const std::string& Key, const std::string& Text);
    bool Condition(int Which) const;
    void Status(TQuennaIslandItemType Type, bool& Unlocked, bool& AnyBought, bool& AllBought) const;

    TGlobalGameText FText1;
    TSpritePopper FPopper;
    TValueUpDown FBreath;
    TBalloonPhase FPhase = bpIdle;
    int FTimer = 0;
    std::string FKey, FLastKey, FText;
    std::array<std::string_view, MaxLines> FLines{};
    int FLineCount = 0, FTextWidth = 0, FChars = 0;
    float FBalloonAlpha = 0, FTextAlpha = 0;
    int FImageWidth = 100, FImageHeight = 70;
};
