#pragma once
// TResultMedal: how fast a round was won. Each level start sets the silver
// and gold times from the level's round time; a won round is judged by its
// playing time (gold at or under GoldReqTime, silver at or under
// SilverReqTime, bronze otherwise: a won round always earns a medal), and the
// results window shows the medal with its name above it.

#include <string_view>

#include "engine/GameTypes.h"

class TVortanImageList;
class TGlobalGameText;

class TResultMedal {
public:
    // Where the medal sits in the results window (from the window's top-left).
    static constexpr int InWindowX = 130, InWindowY = 62;
    // The medal's name is drawn at 0.8 size this far left of and above the medal.
    static constexpr int NameAdjustX = -54, NameAdjustY = -13;
    static constexpr float NameScale = 0.8f;

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    TGlobalGameText* GlobGameText = nullptr;
    bool Visible = true;
    int Left = 0, Top = 0;   // the medal's top-left
    int SilverReqTime = 600; // seconds
    int GoldReqTime = 400;   // seconds

    // Silver 0.65 T and gold 0.4 T of a round time T in seconds, each rounded
    // to the nearest second with halves to even (T 30: 20 and 12).
    static int SilverTimeFor(int ARoundTime);
    static int GoldTimeFor(int ARoundTime);
    // The medal of a won round played in APlayingTime seconds.
    static TMedalKind MedalFor(int APlayingTime, int ASilverReqTime, int AGoldReqTime);
    // The game text of a medal's name ("Results.MedalGold" ...); empty for mdNone.
    static std::string_view NameKey(TMedalKind AKind);
    // The sound when the results window has slid in: "NotifyHigh" for gold,
    // "NotifyLow" otherwise.
    static std::string_view NotifySound(TMedalKind AKind);

    // Level start: both times from the round time.
    void SetRoundTime(int ARoundTime);
    // Sets and returns MedalKind for a round won in APlayingTime seconds.
    TMedalKind Judge(int APlayingTime);
    // No medal (the results of a bonus stage show none).
    void Reset() { FMedalKind = mdNone; }
    void Draw() const;
    void UpdateAndDraw() { Draw(); }

    TMedalKind MedalKind() const { return FMedalKind; }

private:
    TMedalKind FMedalKind = mdNone;
};
