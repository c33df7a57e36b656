/*
 * Keeps a target value FValue and a shown value FShown. Each time no place is rolling,
 * UpdateAndDraw moves FShown towards FValue by Increment and starts a RollFrames-long roll on
 * every place that changed. Set jumps the display to the value, while SetTarget and Add let it
 * count there. The counting-sound variants play a sound every other frame until the display
 * catches up. Within this file, Digits can only grow.
 */
#include "round/JackpotScore.h"

#include <algorithm>

#include "engine/AudioRoutines.h"
#include "engine/VortanImageList.h"
#include "round/RoundScoring.h"

namespace {

// Zero, and any negative value, counts as one figure.
int DigitCount(int v) {
    int n = 1;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}

// The figure of place j (0 = units) of v.
int DigitAt(int v, int j) {
    for (int i = 0; i < j; ++i) v /= 10;
    return v % 10;
}

} // namespace

void TJackpotScore::ChangeValue(int AValue) {
    AValue = std::max(0, AValue);
    // Digits grows to fit the value and never shrinks here; for example, Digits 2 with value 123
    // becomes 3.
    Digits = std::clamp(std::max(Digits, DigitCount(AValue)), 1, MaxDigits);
    // OnValueUpdate fires only on a real change.
    if (AValue == FValue) return;
    FValue = AValue;
    if (OnValueUpdate) OnValueUpdate(FValue);
}

void TJackpotScore::Set(int AValue) {
    ChangeValue(AValue);
    FShown = FValue;
    FRoll.fill(0);
}

void TJackpotScore::SetTarget(int AValue) {
    ChangeValue(AValue);
}

void TJackpotScore::Add(int AAmount) {
    // A huge amount saturates at the 32-bit maximum instead of wrapping.
    ChangeValue(SaturatingAdd(FValue, AAmount));
}

void TJackpotScore::AddWithCountingSound(int AAmount, int ASoundMode) {
    Add(AAmount);
    FSoundMode = ASoundMode;
    // The sound frame restarts only when counting sound begins anew, so a running click rhythm is
    // not broken.
    if (FShown != FValue && !FCountingSound) FSoundFrame = 0;
    FCountingSound = FShown != FValue;
}

void TJackpotScore::AddPartly(int AAmount, int ACount, int ASoundMode) {
    if (AAmount <= 0 || ACount <= 0) {
        Add(AAmount);
        return;
    }
    // Only the last ACount units roll, and the rest jumps at once. Example: 500 with ACount 20
    // raises the value and the shown value by 480 (the shown value capped at the value), then
    // rolls the remaining 20 with sound.
    const int rolled = std::min(AAmount, ACount);
    const int jump = AAmount - rolled;
    if (jump > 0) {
        const int before = FValue;
        Add(jump);
        FShown = int(std::min<long long>(FValue, (long long)FShown + (FValue - before)));
    }
    AddWithCountingSound(rolled, ASoundMode);
}

void TJackpotScore::Reset() {
    ChangeValue(0);
    FShown = 0;
    FRoll.fill(0);
    FCountingSound = false;
    FSoundFrame = 0;
}

void TJackpotScore::RoundToTens() {
    ChangeValue(RoundToTensHalfEven(FValue));
}

bool TJackpotScore::Rolling() const {
    return std::any_of(FRoll.begin(), FRoll.end(), [](int r) { return r > 0; });
}

void TJackpotScore::StartRolls(int oldShown, int newShown) {
    const int places = std::max(DigitCount(oldShown), DigitCount(newShown));
    for (int j = 0; j < places && j < MaxDigits; ++j)
        if (DigitAt(oldShown, j) != DigitAt(newShown, j)) FRoll[j] = RollFrames;
}

void TJackpotScore::UpdateAndDraw() {
    for (int& r : FRoll)
        if (r > 0) --r;
    // The next step waits until every roll has finished, so each intermediate value is seen.
    if (!Rolling() && FShown != FValue) {
        const int old = FShown;
        // Stepped in 64 bits: a shown value near the 32-bit maximum must not
        // wrap when the step is added.
        const long long step = std::max(1, Increment);
        const long long next = FShown < FValue ? std::min<long long>((long long)FShown + step, FValue)
                                               : std::max<long long>((long long)FShown - step, FValue);
        FShown = int(next);
        StartRolls(old, FShown);
    }
    if (FCountingSound) {
        if (FShown == FValue) {
            FCountingSound = false;
        } else {
            // Sound plays on every second frame: "Click" in mode 1 and "ScoreCount" otherwise.
            if (FSoundFrame % 2 == 0) PlaySound(FSoundMode == 1 ? "Click" : "ScoreCount");
            ++FSoundFrame;
        }
    }
    Draw();
}

void TJackpotScore::Draw() {
    if (!VrtImgList || DigitImg.empty()) return;
    // Example: Digits 5, shown value 42, no leading zeros and not centred gives places = 2 and
    // firstX = Left + 3 * DigitWidth, which right-aligns the number.
    const int places = ShowLeadingZeros ? Digits : std::min(Digits, DigitCount(FShown));
    float firstX = float(Left);
    if (AutoCentered && !ShowLeadingZeros)
        firstX = float(Left) - float(places * DigitWidth) / 2.0f;
    else
        firstX = float(Left + (Digits - places) * DigitWidth);
    const float blurTop = float(Top) - float(DigitBlurHeight - DigitHeight) / 2.0f;
    for (int j = places - 1; j >= 0; --j) {
        const float x = firstX + float((places - 1 - j) * DigitWidth);
        const int figure = DigitAt(FShown, j);
        const int roll = FRoll[j];
        if (roll <= 0) {
            VrtImgList->Draw(DigitImg, x, float(Top), figure);
            continue;
        }
        // The new figure fades in while the blur slides down through the place.
        const int step = RollFrames - roll; // 0 .. RollFrames - 1
        // The new figure starts at 255 / (RollFrames + 1) and reaches only 255 * RollFrames /
        // (RollFrames + 1) on the last step. It is drawn fully opaque once the roll ends.
        const int alpha = 255 * (step + 1) / (RollFrames + 1);
        VrtImgList->DrawRGBA(DigitImg, x, float(Top), 0, 0, 0, 1, 1, 255, 255, 255, uint8_t(alpha), figure,
                             0);
        if (!DigitBlurImg.empty()) {
            // The blur moves from about half a digit above the place to half a digit below it over
            // the roll, using blur frame step.
            const float slide = float((step - (RollFrames - 1) / 2) * DigitHeight) / float(RollFrames);
            VrtImgList->DrawRGBA(DigitBlurImg, x, blurTop + slide, 0, 0, 0, 1, 1, 255, 255, 255,
                                 uint8_t(std::clamp(BlurAlpha, 0, 255)), step, 0);
        }
    }
}
