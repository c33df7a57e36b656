/*
 * Computes the money bonus and its counting step from the island gold money and the factors,
 * formats times, and animates the results window. After StartCounting, each UpdateAndDraw raises
 * the shown money towards MoneyBonus by ProgressingMoneyStep, steps the new-best pulse, and draws
 * the title, the captions, four figure rows and the pulsing new-best caption. The first
 * UpdateAndDraw calls Reset if nothing has called it yet, so the pulse is set up before its first
 * step.
 */
#include "round/ResultStats.h"

#include <algorithm>
#include <charconv>

#include "engine/AudioRoutines.h"
#include "engine/GameTexts.h"
#include "engine/GlobalGameText.h"
#include "engine/VortanImageList.h"
#include "round/RoundScoring.h"

namespace {

// The factors are single-precision values: each product is taken exactly
// (an int times a float fits a double) and only then rounded, so that
// 1050 x 0.85 is the 892.50002... of the float factor and rounds to 893.
int RoundedProduct(int value, float factor) {
    // A product made negative by a negative factor is clamped to 0.
    return std::max(0, RoundHalfEven(double(value) * double(factor)));
}

} // namespace

int TResultStats::IslandGoldMoney(int AIsland) const {
    switch (AIsland) {
    case 1:
        return Island1GeneralGoldMoney;
    case 2:
        return Island2GeneralGoldMoney;
    case 3:
        return Island3GeneralGoldMoney;
    case 4:
        return Island4GeneralGoldMoney;
    case 5:
        return Island5GeneralGoldMoney;
    default:
        return 0;
    }
}

int TResultStats::MoneyBonusFor(int AIsland, TMedalKind AMedal, TLevelKind ALevelKind,
                                TGameObjective AObjective) const {
    // A negative gold money counts as 0.
    int v = std::max(0, IslandGoldMoney(AIsland));
    float kind = NormalFactor;
    if (ALevelKind == lkAction) kind = ActionFactor;
    if (ALevelKind == lkChallenge) kind = ChallengeFactor;
    // Worked example: 1050 on an action level gives 734.99998... and rounds to 735; bronze then
    // gives 624.75... and rounds to 625; a boss level doubles that to 1250.
    v = RoundedProduct(v, kind);
    // Any other medal, mdNone included, leaves the factor at 0, so the bonus is 0.
    float medal = 0.0f;
    if (AMedal == mdBronze) medal = BronzeFactor;
    if (AMedal == mdSilver) medal = SilverFactor;
    if (AMedal == mdGold) medal = GoldFactor;
    v = RoundedProduct(v, medal);
    if (AObjective == goBeatMonster) v = RoundedProduct(v, BossStageFactor);
    return v;
}

int TResultStats::ProgressingMoneyStepFor(int AIsland) const {
    // A first island without gold money would divide by zero: the step then
    // stays at its usual 40.
    if (Island1GeneralGoldMoney <= 0) return 40;
    // With the default equal gold money every island's step is 40; an island outside 1..5 has 0
    // money, which gives 0 and is raised to 1.
    const double step = double(IslandGoldMoney(AIsland)) / double(Island1GeneralGoldMoney) * 40.0;
    return std::max(1, RoundHalfEven(step));
}

bool TResultStats::IsNewBestTime(int APlayingTime, int ABestTime) {
    // A time that ties the stored best is not a new best.
    return ABestTime <= 0 || APlayingTime < ABestTime;
}

std::string_view TResultStats::FormatTime(int ASeconds, char (&ABuffer)[16]) {
    const int s = std::max(0, ASeconds);
    // Minutes go into at most the first 11 bytes, which holds any int's digits and leaves room for
    // ':' and the two second digits; for example 247 s gives 4 and 07.
    char* end = std::to_chars(ABuffer, ABuffer + 11, s / 60).ptr;
    *end++ = ':';
    *end++ = char('0' + s % 60 / 10);
    *end++ = char('0' + s % 10);
    return std::string_view(ABuffer, size_t(end - ABuffer));
}

void TResultStats::Reset() {
    FShownMoney = 0;
    FCounting = false;
    FSoundFrame = 0;
    FNewBestPulse.Setup(110, 255, 9, 9);
    FNewBestPulse.RestartUp();
    // FPulseReady records that the pulse is set up, so UpdateAndDraw calls Reset itself only when
    // nothing else has.
    FPulseReady = true;
}

void TResultStats::StartCounting() {
    FCounting = true;
    FSoundFrame = 0;
}

void TResultStats::UpdateAndDraw() {
    if (!FPulseReady) Reset();
    if (FCounting) {
        const int target = std::max(0, MoneyBonus);
        // When the target is already reached, for example with a MoneyBonus of 0, counting stops
        // without a sound.
        if (FShownMoney >= target) {
            FShownMoney = target;
            FCounting = false;
        } else {
            // The sound plays on the 1st, 3rd, 5th... counted frame: with a bonus of 100 and a
            // step of 40, the money shows 40, 80 and 100 and the sound plays on the first and
            // third of those frames.
            if (FSoundFrame % 2 == 0) PlaySound("ScoreCount");
            ++FSoundFrame;
            // SaturatingAdd keeps the sum from overflowing before it is capped at the target.
            FShownMoney = std::min(target, SaturatingAdd(FShownMoney, std::max(1, ProgressingMoneyStep)));
            if (FShownMoney >= target) FCounting = false;
        }
    }
    FNewBestPulse.Step();
    Draw();
}

void TResultStats::DrawFigure(int ARow, std::string_view AText, int AColorKind) {
    const float half = float(GlobGameText->OrigLetterWidth) * FigureScale / 2.0f;
    GlobGameText->DrawText(float(Left + FiguresX) + half, float(Top + FirstRowY + ARow * RowSpacing), AText,
                           FigureScale, 0, 255, 0, AColorKind);
}

void TResultStats::Draw() {
    if (!Visible) return;
    if (GlobGameText) {
        const std::string& title = GameText("Results.Title");
        const int w = GlobGameText->TextWidth(title, 0, 1.0f);
        // The title is centred on TitleCenterX by its measured width, then shifted right by half a
        // letter width, the same shift DrawFigure gives the figures.
        GlobGameText->DrawText(float(Left + TitleCenterX - w / 2) +
                                   float(GlobGameText->OrigLetterWidth) / 2.0f,
                               float(Top + TitleY), title, 1.0f, 0, 255, 0, 0);
    }
    if (VrtImgList) VrtImgList->Draw("StageResultCaps", float(Left + CaptionsX), float(Top + CaptionsY), 0);
    if (GlobGameText) {
        // One buffer serves all four rows in turn; each row is drawn before the next one
        // overwrites the buffer.
        char buffer[16];
        DrawFigure(0, FormatTime(PlayingTime, buffer), 0);
        DrawFigure(1, BestTime > 0 ? FormatTime(BestTime, buffer) : std::string_view("-"), 0);
        // to_chars writes no terminator, so the view's length is the returned end pointer minus
        // the buffer.
        DrawFigure(
            2, std::string_view(buffer, size_t(std::to_chars(buffer, buffer + 15, LevelScore).ptr - buffer)),
            0);
        // The money row uses colour kind 1; the other rows use 0.
        DrawFigure(
            3, std::string_view(buffer, size_t(std::to_chars(buffer, buffer + 15, FShownMoney).ptr - buffer)),
            1);
    }
    if (VrtImgList && ShowsNewBestTime()) {
        const int w = VrtImgList->PatternWidth("NewBestTimeText", 160);
        const int h = VrtImgList->PatternHeight("NewBestTimeText", 32);
        // The pulse value is clamped into an alpha byte.
        const uint8_t alpha = uint8_t(std::clamp(FNewBestPulse.RoundedValue(), 0, 255));
        VrtImgList->DrawSmooth("NewBestTimeText", float(Left + NewBestX - w / 2.0),
                               float(Top + NewBestY - h / 2.0), -6, 0.5f, 0.5f, NewBestScale, NewBestScale,
                               255, 255, 255, alpha, 0);
    }
}
