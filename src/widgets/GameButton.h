#pragma once
// A button drawn from its image: four patterns (normal, hover, pressed,
// disabled), or three (normal, hover, disabled) when pressing shifts the
// image instead. A press that leaves the button and comes back still clicks
// on release.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/GameTypes.h"

class TVortanImageList;

// Keeps its owner in the list of live buttons for as long as it lives; a
// copy is an entry of its own.
class TGameButtonEntry {
protected:
    TGameButtonEntry();
    TGameButtonEntry(const TGameButtonEntry&);
    TGameButtonEntry& operator=(const TGameButtonEntry&) { return *this; }
    ~TGameButtonEntry();
};

class TGameButton : private TGameButtonEntry {
public:
    TVortanImageList* VrtImgList = nullptr;
    std::string ImageName;
    int Left = 0, Top = 0;
    int Width = 100, Height = 50; // hit area
    int Tag = 0;
    int PushedAdjX = 2, PushedAdjY = 2;
    bool PushedAdjustEnabled = false;
    bool Visible = true;
    bool Enabled = true;
    std::function<void()> OnClick;
    std::function<void()> OnActivate;
    std::function<void()> OnDeactivate;

    // Once the main images are loaded: the hit area from the image's pattern
    // size, and the pressing style from its pattern count (three patterns:
    // pressing shifts the picture; four: the pressed pattern).
    void ResolveSize();
    void SetPosition(int ALeft, int ATop) {
        Left = ALeft;
        Top = ATop;
    }

    void MouseDown(int X, int Y, TMouseButton Button);
    void MouseMove(int X, int Y);
    void MouseUp(int X, int Y);
    void UpdateAndDraw();

    bool Inside(int X, int Y) const {
        return X >= Left && X <= Left + Width && Y >= Top && Y <= Top + Height;
    }
    bool Hover() const { return FHover; }
    // The mouse is over a button that takes clicks: the window shows the hand.
    bool HandCursor() const { return FHover && Visible && Enabled; }
    bool Pressed() const { return FPressed; }
    // The pattern the next draw uses.
    int CurrentPattern() const;

    // Every button drawn counts one up; a button keeps the count of its last
    // draw (0: never drawn). With the count at the start of a frame, the
    // buttons that frame drew are those whose DrawnAt is above it.
    static uint64_t DrawCount();
    uint64_t DrawnAt() const { return FDrawnAt; }
    // Every live button, in the order they were made.
    static void ForEachLive(const std::function<void(const TGameButton&)>& Visit);

private:
    bool FHover = false;
    bool FPressed = false;
    uint64_t FDrawnAt = 0;
};
