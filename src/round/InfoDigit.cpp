/*
 * Splits Value into decimal figures, most significant first, and draws them as DigitImg frames.
 * For example, Value 7 with MinDigits 3 gives the figures 0, 0, 7.
 */
#include "round/InfoDigit.h"

#include <algorithm>

#include "engine/VortanImageList.h"

int TInfoDigit::Figures(int (&AFigures)[MaxDigits]) const {
    int reversed[MaxDigits] = {};
    int v = std::max(0, Value), n = 0;
    do {
        reversed[n++] = v % 10;
        v /= 10;
    } while (v > 0 && n < MaxDigits);
    while (n < std::clamp(MinDigits, 1, MaxDigits)) reversed[n++] = 0;
    for (int i = 0; i < n; ++i) AFigures[i] = reversed[n - 1 - i];
    return n;
}

void TInfoDigit::Draw() const {
    if (!Visible || !VrtImgList) return;
    int figures[MaxDigits];
    const int n = Figures(figures);
    for (int i = 0; i < n; ++i)
        VrtImgList->Draw(DigitImg, float(Left + i * DigitWidth), float(Top), figures[i]);
}
