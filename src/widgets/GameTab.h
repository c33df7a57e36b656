#pragma once
// A tab of a group (the shop's island tabs). Pressing an inactive tab makes
// it active; the owner deactivates the other tabs of the group.
// Patterns: normal, hover, active.

#include <functional>
#include <string>

#include "engine/GameTypes.h"
#include "engine/General.h"

class TVortanImageList;

class TGameTab {
public:
    TVortanImageList* VrtImgList = nullptr;
    std::string ImageName;
    int Tag = 0;
    int Left = 0, Top = 0;
    int TabWidth = 100, TabHeight = 50;
    bool Active = false;
    TRect HitRect{0, 0, 80, 40}; // relative to (Left, Top)
    std::function<void()> OnActivate;

    void MouseDown(int X, int Y, TMouseButton Button);
    void MouseMove(int X, int Y);
    void UpdateAndDraw();

    bool Inside(int X, int Y) const {
        return X >= Left + HitRect.Left && X <= Left + HitRect.Right && Y >= Top + HitRect.Top &&
               Y <= Top + HitRect.Bottom;
    }
    bool Hover() const { return FHover; }
    // The mouse is over a tab that is not yet active: the window shows the hand.
    bool HandCursor() const { return FHover && !Active; }
    int CurrentPattern() const { return Active ? 2 : (FHover ? 1 : 0); }

private:
    bool FHover = false;
};
