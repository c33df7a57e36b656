/*
 * Show takes the next pool slot, splits the amount into decimal digits and picks a random fade
 * rate. UpdateAndDraw raises and fades each amount, retires it once alpha reaches EndAlphaIdx, and
 * draws a plus sign followed by the digits, DigitWidth*scale apart.
 */
#include "effects/MoneyEffect.h"

#include <algorithm>

#include "engine/General.h"
#include "engine/VortanImageList.h"

void TMoneyEffect::Show(int AAmount, int X, int Y) {
    if (AAmount < 0) return;
    TAmount& a = FAmounts[FNext];
    FNext = (FNext + 1) % PoolSize;
    a = TAmount{};
    a.Active = true;
    a.X = X;
    a.Y = Y;
    a.Alpha = std::clamp(BeginAlphaIdx, 0, 255);
    // Ordering lo and hi lets the two steps be set either way round, and the max of 1 makes sure
    // every amount fades out.
    const int lo = std::min(MinAlphaStep, MaxAlphaStep), hi = std::max(MinAlphaStep, MaxAlphaStep);
    a.AlphaStep = std::max(1, lo + Random(hi - lo + 1));
    std::array<int8_t, MaxFigures> reversed{};
    int n = 0;
    // The do-while makes 0 show as "0". Digits come out least significant first: 70 gives reversed
    // {0,7}, then Figures {7,0}.
    do {
        reversed[n++] = int8_t(AAmount % 10);
        AAmount /= 10;
    } while (AAmount > 0 && n < MaxFigures);
    a.FigureCount = n;
    for (int i = 0; i < n; ++i) a.Figures[i] = reversed[n - 1 - i];
}

void TMoneyEffect::Clear() {
    for (TAmount& a : FAmounts) a = TAmount{};
}

int TMoneyEffect::ActiveCount() const {
    return int(std::count_if(FAmounts.begin(), FAmounts.end(), [](const TAmount& a) { return a.Active; }));
}

void TMoneyEffect::UpdateAndDraw() {
    for (TAmount& a : FAmounts) {
        if (!a.Active) continue;
        a.Y -= RiseStep;
        a.Alpha -= a.AlphaStep;
        // With the defaults, an amount lasts 73 frames at step 2 and 37 frames at step 4.
        if (a.Alpha <= EndAlphaIdx) {
            a.Active = false;
            continue;
        }
        if (!Visible || !VrtImgList) continue;
        const float scale = ScaleFactor;
        const float step = float(DigitWidth) * scale;
        const uint8_t alpha = uint8_t(std::clamp(a.Alpha, 0, 255));
        float x = float(a.X);
        VrtImgList->DrawSmooth(Image, x, float(a.Y), 0, 0, 0, scale, scale, 255, 255, 255, alpha,
                               PlusPattern);
        for (int i = 0; i < a.FigureCount; ++i) {
            // x moves before each digit, so the first digit sits one step right of the plus.
            x += step;
            VrtImgList->DrawSmooth(Image, x, float(a.Y), 0, 0, 0, scale, scale, 255, 255, 255, alpha,
                                   a.Figures[i]);
        }
    }
}
