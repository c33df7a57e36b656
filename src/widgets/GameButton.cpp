/*
 * Implements the image button and a registry of every live button. Each TGameButtonEntry base adds
 * its own address to a function-static list on construction and removes it on destruction, so
 * ForEachLive visits buttons in creation order. A global counter numbers every draw. The mouse
 * handlers keep FHover and FPressed, which CurrentPattern and UpdateAndDraw turn into a pattern
 * and a press offset.
 */
#include "widgets/GameButton.h"

#include <algorithm>
#include <vector>

#include "engine/AudioRoutines.h"
#include "engine/VortanImageList.h"

namespace {
std::vector<TGameButtonEntry*>& LiveEntries() {
    // Being function-static, the list exists before the first button registers, even a button
    // built during static initialisation.
    static std::vector<TGameButtonEntry*> entries;
    return entries;
}
uint64_t ButtonsDrawn = 0;
} // namespace

TGameButtonEntry::TGameButtonEntry() {
    LiveEntries().push_back(this);
}

TGameButtonEntry::TGameButtonEntry(const TGameButtonEntry&) {
    LiveEntries().push_back(this);
}

TGameButtonEntry::~TGameButtonEntry() {
    auto& entries = LiveEntries();
    // Assignment touches no list, because both sides are already registered.
    entries.erase(std::remove(entries.begin(), entries.end(), this), entries.end());
}

uint64_t TGameButton::DrawCount() {
    return ButtonsDrawn;
}

void TGameButton::ForEachLive(const std::function<void(const TGameButton&)>& Visit) {
    // Each entry is cast to the button it is the base of.
    for (TGameButtonEntry* entry : LiveEntries()) Visit(*static_cast<const TGameButton*>(entry));
}

void TGameButton::ResolveSize() {
    if (!VrtImgList) return;
    Width = VrtImgList->PatternWidth(ImageName, Width);
    Height = VrtImgList->PatternHeight(ImageName, Height);
    if (const TImageListItem* item = VrtImgList->Find(ImageName))
        PushedAdjustEnabled = item->PatternCount() == 3;
}

void TGameButton::MouseDown(int X, int Y, TMouseButton Button) {
    if (!Visible || !Enabled || Button != mbLeft) return;
    // FPressed is cleared at each left press. Since MouseMove never clears it, a press that leaves
    // and returns still clicks.
    FPressed = false;
    FHover = Inside(X, Y);
    if (FHover) {
        FPressed = true;
        PlaySound("Click");
    }
}

void TGameButton::MouseMove(int X, int Y) {
    if (!Visible || !Enabled) return;
    const bool was = FHover;
    FHover = Inside(X, Y);
    if (FHover && !was) {
        PlaySound("MouseOver");
        if (OnActivate) OnActivate();
    } else if (!FHover && was) {
        if (OnDeactivate) OnDeactivate();
    }
}

void TGameButton::MouseUp(int X, int Y) {
    if (!Visible || !Enabled) return;
    FHover = Inside(X, Y);
    const bool click = FHover && FPressed;
    FPressed = false;
    if (click) {
        // Hover is dropped after a click, so the button draws normal and the hand cursor goes
        // until the next move.
        FHover = false;
        if (OnClick) OnClick();
    }
}

int TGameButton::CurrentPattern() const {
    // The three-pattern images have no pressed picture, so disabled is pattern 2. With four
    // patterns it is 3, and pattern 2 means held over.
    if (PushedAdjustEnabled) {
        if (!Enabled) return 2;
        return FHover ? 1 : 0;
    }
    if (!Enabled) return 3;
    if (FHover && FPressed) return 2;
    return FHover ? 1 : 0;
}

void TGameButton::UpdateAndDraw() {
    if (!Visible || !VrtImgList) return;
    int x = Left, y = Top;
    if (PushedAdjustEnabled && FPressed && Enabled) {
        x += PushedAdjX;
        y += PushedAdjY;
    }
    VrtImgList->Draw(ImageName, float(x), float(y), CurrentPattern());
    FDrawnAt = ++ButtonsDrawn;
}
