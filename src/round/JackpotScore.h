#pragma once
// TJackpotScore: a rolling digit counter. It keeps a value and the value it
// shows; each frame the shown value steps towards the value by Increment
// while no digit is rolling, and every digit that changes rolls (its blurred
// image slides through the place) before the next step. The score, the money
// and the fruit gather's slot counters are all one of these.

#include <array>
#include <functional>
#include <string>

class TVortanImageList;

class TJackpotScore {
public:
    // Frames a digit takes to roll from one figure to the next.
    static constexpr int RollFrames = 3;
    // More places than an int can fill are never needed.
    static constexpr int MaxDigits = 10;

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    std::string DigitImg;
    std::string DigitBlurImg;
    int Left = 0, Top = 0;
    bool AutoCentered = false;
    bool ShowLeadingZeros = true;
    int DigitWidth = 15;
    int DigitHeight = 20;
    int DigitBlurHeight = 25;
    int Increment = 2;
    int Digits = 5; // grows when a value needs more places, never shrinks
    int BlurAlpha = 150;
    std::function<void(int AValue)> OnValueUpdate;

    // The value and the shown value jump to AValue.
    void Set(int AValue);
    // The value becomes AValue; the shown value rolls to it.
    void SetTarget(int AValue);
    // Adds to the value (a negative amount never takes it below 0); the shown value rolls.
    void Add(int AAmount);
    // As Add, with "ScoreCount" (mode 0) or "Click" (mode 1) every second
    // frame until the shown value has caught up.
    void AddWithCountingSound(int AAmount, int ASoundMode);
    // The amount but its last ACount jump at once; the last ACount roll with
    // the counting sound.
    void AddPartly(int AAmount, int ACount, int ASoundMode = 0);
    // Value and shown value 0, no roll, no sound.
    void Reset();
    // The value rounded to tens, a 5 going to the even ten (1225 -> 1220,
    // 1235 -> 1240); the shown value rolls to it.
    void RoundToTens();
    void UpdateAndDraw();

    int Value() const { return FValue; }
    int ShownValue() const { return FShown; }
    bool Rolling() const;
    bool Counting() const { return FCountingSound; }

private:
    void ChangeValue(int AValue);
    void StartRolls(int oldShown, int newShown);
    void Draw();

    int FValue = 0;
    int FShown = 0;
    std::array<int, MaxDigits> FRoll{}; // per place from the right: frames left of its roll
    bool FCountingSound = false;
    int FSoundMode = 0;
    int FSoundFrame = 0;
};
