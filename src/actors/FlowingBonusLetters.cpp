/*
 * Moves up to five letters at once, one flight slot each, chosen by TBonusAnimals::LetterIndex.
 * StartLetter sets a slot's start, target and per-axis step. UpdateAndDraw steps every active
 * slot. On arrival it frees the slot and passes TBonusAnimals::Word[slot] to OnArrive; otherwise
 * it draws frame 5 + slot of "BonusLetters" at the rounded position.
 */
#include "actors/FlowingBonusLetters.h"

#include <cmath>

#include "actors/BonusAnimals.h"
#include "engine/VortanImageList.h"

void TFlowingBonusLetters::StartLetter(char Letter, TPoint From, TPoint To) {
    const int i = TBonusAnimals::LetterIndex(Letter);
    // A letter for which LetterIndex gives a negative index is ignored.
    if (i < 0) return;
    TFlight& f = FFlights[size_t(i)];
    f.Active = true;
    f.X = From.X;
    f.Y = From.Y;
    f.Target = To;
    StepTowards(f.X, f.Y, To.X, To.Y, Speed, f.DX, f.DY);
}

void TFlowingBonusLetters::Clear() {
    for (TFlight& f : FFlights) f = TFlight{};
}

bool TFlowingBonusLetters::Flying(char Letter) const {
    const int i = TBonusAnimals::LetterIndex(Letter);
    return i >= 0 && FFlights[size_t(i)].Active;
}

int TFlowingBonusLetters::FlyingCount() const {
    int n = 0;
    for (const TFlight& f : FFlights) n += f.Active ? 1 : 0;
    return n;
}

// Each axis steps towards its target and stops there, so both arrive together.
void TFlowingBonusLetters::UpdateAndDraw() {
    for (int i = 0; i < 5; ++i) {
        TFlight& f = FFlights[size_t(i)];
        if (!f.Active) continue;
        f.X = Approach(f.X, double(f.Target.X), std::fabs(f.DX));
        f.Y = Approach(f.Y, double(f.Target.Y), std::fabs(f.DY));
        if (f.X == f.Target.X && f.Y == f.Target.Y) {
            f.Active = false;
            if (OnArrive) OnArrive(TBonusAnimals::Word[i]);
            continue;
        }
        if (VrtImgList)
            VrtImgList->Draw("BonusLetters", float(std::lround(f.X)), float(std::lround(f.Y)), 5 + i);
    }
}
