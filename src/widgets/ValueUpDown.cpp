/*
 * Bounces an internal value between Min and Max, turning at each bound, and publishes it as Value
 * after the optional clamps.
 */
#include "widgets/ValueUpDown.h"

#include <cmath>

void TValueUpDown::Setup(float AMin, float AMax, float AInc, float ADec) {
    Min = AMin;
    Max = AMax;
    Inc = AInc;
    Dec = ADec;
    FInternal = Min;
}

void TValueUpDown::Step() {
    if (FRising) {
        FInternal += Inc;
        if (FInternal >= Max) {
            FInternal = Max;
            FRising = false;
        }
    } else {
        FInternal -= Dec;
        if (FInternal <= Min) {
            FInternal = Min;
            FRising = true;
        }
    }
    Value = FInternal;
    // The clamps touch only Value: with Max 100 and a range max of 80, Value holds at 80 while the
    // internal value keeps rising.
    if (FRangeMinSet && Value < FRangeMin) Value = FRangeMin;
    if (FRangeMaxSet && Value > FRangeMax) Value = FRangeMax;
}

int TValueUpDown::RoundedValue() const {
    return int(std::lround(Value));
}

void TValueUpDown::RestartUp() {
    FInternal = Min;
    FRising = true;
}

void TValueUpDown::RestartDown() {
    FInternal = Max;
    FRising = false;
}
