#pragma once
// TAcquiredBonusLetters: the five places of the word BONUS in the lower
// right corner of the bonus stage. A place shows its letter faintly until
// the letter is found, then lit (it pops in as it arrives); with the whole
// word every letter glows.

#include <array>
#include <functional>

#include "engine/General.h"

class TVortanImageList;

class TAcquiredBonusLetters {
public:
    // Published.
    TVortanImageList* VrtImgList = nullptr;
    int ShineAdjX = -20, ShineAdjY = -5;
    // Every letter has been found (raised once).
    std::function<void()> OnComplete;

    // The place of a letter of the word; (0, 0) for any other character.
    static TPoint LetterTarget(char Letter);
    void Acquire(char Letter);
    bool Acquired(char Letter) const;
    bool AllAcquired() const;
    int AcquiredCount() const;
    void ResetLetters();
    void UpdateAndDraw();

private:
    std::array<bool, 5> FAcquired{};
    // Frames since each letter arrived, for its pop.
    std::array<int, 5> FSince{};
    bool FCompleteRaised = false;
};
