/*
 * Keeps which of the five letters of the word have been found and draws their places every frame:
 * a faint letter while it is missing, a lit letter that pops in once found, and a shine behind
 * every place when the word is whole. Acquire marks a letter and raises OnComplete only once,
 * until ResetLetters clears the flags. UpdateAndDraw advances each letter's pop counter whether or
 * not it can draw.
 */
#include "actors/AcquiredBonusLetters.h"

#include <algorithm>
#include <cmath>

#include "actors/BonusAnimals.h"
#include "engine/VortanImageList.h"

namespace {
constexpr TPoint Places[5] = {{614, 534}, {646, 540}, {678, 537}, {710, 541}, {740, 538}};
constexpr int DimAlpha = 80;
constexpr int ShineAlpha = 30;
// An arriving letter swells and settles over these many frames.
constexpr int PopFrames = 12;
} // namespace

TPoint TAcquiredBonusLetters::LetterTarget(char Letter) {
    const int i = TBonusAnimals::LetterIndex(Letter);
    return i < 0 ? TPoint{} : Places[i];
}

void TAcquiredBonusLetters::Acquire(char Letter) {
    const int i = TBonusAnimals::LetterIndex(Letter);
    // An unknown character or a letter already found changes nothing, so a repeat neither restarts
    // the pop nor raises OnComplete again.
    if (i < 0 || FAcquired[size_t(i)]) return;
    FAcquired[size_t(i)] = true;
    FSince[size_t(i)] = 0;
    if (AllAcquired() && !FCompleteRaised) {
        FCompleteRaised = true;
        if (OnComplete) OnComplete();
    }
}

bool TAcquiredBonusLetters::Acquired(char Letter) const {
    const int i = TBonusAnimals::LetterIndex(Letter);
    return i >= 0 && FAcquired[size_t(i)];
}

bool TAcquiredBonusLetters::AllAcquired() const {
    return std::all_of(FAcquired.begin(), FAcquired.end(), [](bool a) { return a; });
}

int TAcquiredBonusLetters::AcquiredCount() const {
    return int(std::count(FAcquired.begin(), FAcquired.end(), true));
}

void TAcquiredBonusLetters::ResetLetters() {
    FAcquired.fill(false);
    // Counters start at PopFrames, meaning no pop is pending; Acquire sets a letter's counter to 0
    // to start its pop.
    FSince.fill(PopFrames);
    FCompleteRaised = false;
}

void TAcquiredBonusLetters::UpdateAndDraw() {
    const bool all = AllAcquired();
    for (int i = 0; i < 5; ++i) {
        int& since = FSince[size_t(i)];
        // The counter advances before the image check, so a pop still runs out its frames when
        // nothing is drawn.
        if (since < PopFrames) ++since;
        if (!VrtImgList) continue;
        const TPoint p = Places[i];
        if (all)
            VrtImgList->DrawRGBA("BonusLetterShine", float(p.X + ShineAdjX), float(p.Y + ShineAdjY), 0, 0, 0,
                                 1, 1, 255, 255, 255, ShineAlpha, 0, 0);
        if (!FAcquired[size_t(i)]) {
            VrtImgList->DrawRGBA("BonusLetters", float(p.X), float(p.Y), 0, 0, 0, 1, 1, 255, 255, 255,
                                 DimAlpha, i, 0);
            continue;
        }
        // A short swell as the letter lands in its place.
        const double t = double(since) / PopFrames;
        // The swell rises and settles back: since 0 gives t 0 and scale 1; since 6 gives t 0.5 and
        // scale 1 + 0.35 * 1 * 0.75 = 1.2625; since 12 gives sin(pi) = 0 and scale 1.
        const float scale = float(1.0 + 0.35 * std::sin(t * M_PI) * (1.0 - t * 0.5));
        VrtImgList->DrawSmooth("BonusLetters", float(p.X), float(p.Y), 0, 0.5f, 0.5f, scale, scale, 255, 255,
                               255, 255, 5 + i);
    }
}
