#pragma once
// TResultStats: the figures of the results window after a won round, and the
// rules of the money bonus it shows. The window lists the playing time, the
// level's best time before this round ("-" when there is none), the level
// score and the money bonus, which counts up from 0 with "ScoreCount" every
// second frame; a new best time makes its caption pulse beside the time.

#include <string_view>

#include "engine/GameTypes.h"
#include "widgets/ValueUpDown.h"

class TVortanImageList;
class TGlobalGameText;

class TResultStats {
public:
    // Layout inside the window (from its top-left): the title's centre line,
    // the row captions picture, the statistics rows (their centre lines), the
    // figures' left edge and the new-best caption's centre.
    static constexpr int TitleCenterX = 165, TitleY = 26;
    static constexpr int CaptionsX = 28, CaptionsY = 154;
    static constexpr int FirstRowY = 170, RowSpacing = 33;
    static constexpr int FiguresX = 196;
    static constexpr float FigureScale = 0.9f;
    static constexpr int NewBestX = 250, NewBestY = 148;
    static constexpr float NewBestScale = 0.75f;

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    TGlobalGameText* GlobGameText = nullptr;
    bool Visible = true;
    int Left = 0, Top = 0; // the window's top-left
    int ProgressingMoneyStep = 20;
    int PlayingTime = 0; // seconds
    int BestTime = 0;    // seconds, 0 = none
    int LevelScore = 0;
    int MoneyBonus = 0;
    int Island1GeneralGoldMoney = 1050;
    int Island2GeneralGoldMoney = 1050;
    int Island3GeneralGoldMoney = 1050;
    int Island4GeneralGoldMoney = 1050;
    int Island5GeneralGoldMoney = 1050;
    float BronzeFactor = 0.85f;
    float SilverFactor = 0.95f;
    float GoldFactor = 1.0f;
    float ActionFactor = 0.7f;
    float ChallengeFactor = 1.3f;
    float NormalFactor = 1.0f;
    float BossStageFactor = 2.0f;

    // The gold money of island 1..5; 0 for any other island.
    int IslandGoldMoney(int AIsland) const;
    // The money bonus of a won round before its combo money: the island's
    // gold money times the level-kind factor, times the medal factor, times
    // BossStageFactor on a boss level, rounded to whole money (halves to
    // even) after each step. Never negative.
    int MoneyBonusFor(int AIsland, TMedalKind AMedal, TLevelKind ALevelKind, TGameObjective AObjective) const;
    // The counting step of a level start: round(v / Island1GeneralGoldMoney x 40)
    // with v the island's gold money; at least 1 so the count always ends.
    int ProgressingMoneyStepFor(int AIsland) const;
    // A round time beats the stored best when none is stored (0) or it is lower.
    static bool IsNewBestTime(int APlayingTime, int ABestTime);
    // "m:ss" (4:07) into ABuffer; returns the text written.
    static std::string_view FormatTime(int ASeconds, char (&ABuffer)[16]);

    // The money shown back to 0 and not counting (before the window slides in).
    void Reset();
    // The money starts counting up to MoneyBonus.
    void StartCounting();
    void UpdateAndDraw();

    int ShownMoney() const { return FShownMoney; }
    bool Counting() const { return FCounting; }
    bool ShowsNewBestTime() const { return IsNewBestTime(PlayingTime, BestTime); }

private:
    void Draw();
    void DrawFigure(int ARow, std::string_view AText, int AColorKind);

    int FShownMoney = 0;
    bool FCounting = false;
    int FSoundFrame = 0;
    TValueUpDown FNewBestPulse;
    bool FPulseReady = false;
};
