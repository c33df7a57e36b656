#pragma once
// A value that bounces between two bounds, one step per frame. Every pulsing
// alpha (the pause prompt, the loading texts) and every swinging angle (the
// menu title) comes from one of these.

class TValueUpDown {
public:
    float Value = 0; // the output of the last Step
    float Min = 0;
    float Max = 100;
    float Inc = 1;
    float Dec = 1;

    // Optional clamps of the output; off until set.
    void SetRangeMin(float v) {
        FRangeMin = v;
        FRangeMinSet = true;
    }
    void SetRangeMax(float v) {
        FRangeMax = v;
        FRangeMaxSet = true;
    }

    // Sets the four bounds and starts the internal value at Min.
    void Setup(float AMin, float AMax, float AInc, float ADec);
    void Step();
    int RoundedValue() const;
    void RestartUp();
    void RestartDown();

    float Internal() const { return FInternal; }
    bool Rising() const { return FRising; }

private:
    float FInternal = 0;
    bool FRising = false;
    float FRangeMin = 0, FRangeMax = 0;
    bool FRangeMinSet = false, FRangeMaxSet = false;
};
