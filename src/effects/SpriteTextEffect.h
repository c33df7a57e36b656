#pragma once
// TSpriteTextEffect: a short comic word that pops up where something was hit,
// swells past its size, settles, rises a little and fades. Decoration; it
// reports nothing. A fixed pool taken round-robin; a new word replaces the
// oldest.

#include <array>
#include <string>

class TGlobalGameText;

class TSpriteTextEffect {
public:
    static constexpr int PoolSize = 8;
    static constexpr int LifeFrames = 26;

    // Published.
    TGlobalGameText* GlobGameText = nullptr;
    bool Visible = true;
    std::string Text;  // font code
    int ColorKind = 1; // the yellow letters
    float Scale = 0.9f;

    // A word centred on (X, Y).
    void Start(int X, int Y);
    void ClearAll();
    void UpdateAndDraw();
    int ActiveCount() const;

private:
    struct TWord {
        bool Active = false;
        float X = 0, Y = 0;
        int Tick = 0;
    };
    std::array<TWord, PoolSize> FPool{};
    int FNext = 0;
};
