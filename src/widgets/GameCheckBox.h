#pragma once
// A check box that toggles on the press (there is no release handling).
// Patterns: unchecked, unchecked hover, checked, checked hover.

#include <functional>
#include <string>

#include "engine/GameTypes.h"

class TVortanImageList;

class TGameCheckBox {
public:
    TVortanImageList* VrtImgList = nullptr;
    std::string ImageName;
    int Left = 0, Top = 0;
    int Width = 30, Height = 15;
    bool Checked = false;
    std::function<void()> OnClick;

    void SetPosition(int ALeft, int ATop) {
        Left = ALeft;
        Top = ATop;
    }
    void MouseDown(int X, int Y, TMouseButton Button);
    void MouseMove(int X, int Y);
    void UpdateAndDraw();

    bool Inside(int X, int Y) const {
        return X >= Left && X <= Left + Width && Y >= Top && Y <= Top + Height;
    }
    bool Hover() const { return FHover; }
    // The mouse is over the box: the window shows the hand.
    bool HandCursor() const { return FHover; }
    int CurrentPattern() const { return (Checked ? 2 : 0) + (FHover ? 1 : 0); }

private:
    bool FHover = false;
};
