/*
 * Turns a level's round time into the silver and gold limits, judges a playing time against them,
 * and draws the stored medal with its game-text name.
 */
#include "round/ResultMedal.h"

#include <algorithm>

#include "engine/GameTexts.h"
#include "engine/GlobalGameText.h"
#include "engine/VortanImageList.h"
#include "round/RoundScoring.h"

// A negative round time counts as 0; for example T 50 gives 3250 / 100 = 32.5, which rounds to the
// even 32.
int TResultMedal::SilverTimeFor(int ARoundTime) {
    // Exact in integers: 0.65 T is 65 T / 100, so 19.5 s really is a half.
    return int(RoundRatioHalfEven(int64_t(std::max(0, ARoundTime)) * 65, 100));
}

// 40 T / 100 never leaves exactly a half, because 40 T mod 100 is always 0, 20, 40, 60 or 80; for
// example T 33 gives 13.2, which rounds to 13.
int TResultMedal::GoldTimeFor(int ARoundTime) {
    return int(RoundRatioHalfEven(int64_t(std::max(0, ARoundTime)) * 40, 100));
}

// Gold is tested first, and a time equal to a limit earns that limit's medal.
TMedalKind TResultMedal::MedalFor(int APlayingTime, int ASilverReqTime, int AGoldReqTime) {
    if (APlayingTime <= AGoldReqTime) return mdGold;
    if (APlayingTime <= ASilverReqTime) return mdSilver;
    return mdBronze;
}

std::string_view TResultMedal::NameKey(TMedalKind AKind) {
    switch (AKind) {
    case mdBronze:
        return "Results.MedalBronze";
    case mdSilver:
        return "Results.MedalSilver";
    case mdGold:
        return "Results.MedalGold";
    default:
        return {};
    }
}

std::string_view TResultMedal::NotifySound(TMedalKind AKind) {
    return AKind == mdGold ? "NotifyHigh" : "NotifyLow";
}

void TResultMedal::SetRoundTime(int ARoundTime) {
    SilverReqTime = SilverTimeFor(ARoundTime);
    GoldReqTime = GoldTimeFor(ARoundTime);
}

TMedalKind TResultMedal::Judge(int APlayingTime) {
    FMedalKind = MedalFor(APlayingTime, SilverReqTime, GoldReqTime);
    return FMedalKind;
}

void TResultMedal::Draw() const {
    // mdNone, set by Reset, draws nothing.
    if (!Visible || FMedalKind == mdNone) return;
    if (GlobGameText) {
        const std::string_view key = NameKey(FMedalKind);
        GlobGameText->DrawText(float(Left + NameAdjustX), float(Top + NameAdjustY), GameText(key), NameScale,
                               0, 255, 0, 0);
    }
    // The medal kind is the frame index in "ResultMedals".
    if (VrtImgList) VrtImgList->Draw("ResultMedals", float(Left), float(Top), int(FMedalKind));
}
