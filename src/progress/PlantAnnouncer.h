#pragma once
// TPlantAnnouncer: after a won round, the window that tells the player which
// garden item the level has just made available in the shop. It rises over
// the results like the objective window, pops its title, its line and the
// item's picture with its name one after the other, waits and leaves. Each
// level announces its item once (the 5 x 30 flags of the player's record).

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "progress/GardenItems.h"
#include "widgets/SpritePopper.h"

class TVortanImageList;
class TGlobalGameText;

// How the item's picture sits in the window.
struct TPlantPicture {
    const char* Image;
    int OffsetX, OffsetY;
    float Scale;
};

class TPlantAnnouncer {
public:
    static constexpr int RestX = 152;
    static constexpr int RestY = 55;

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    TGlobalGameText* GlobGameText = nullptr;
    bool Visible = true;
    int ShowingTime = 3000;
    bool AutoHiding = true;
    int OrigMoveStep = 10;
    int ShadowHeight = 0; // from the height of "ObjInfoShadow" once the images are loaded
    std::function<void()> OnStartHiding;
    std::function<void()> OnHidingComplete;
    std::function<void(TQuennaIslandItemType AQuennaIslandItemType)> OnPlantAnnounced;

    TPlantAnnouncer();

    void ResolveSize();
    // The picture of a kind in the window; a kind outside 1..29 gives none.
    static TPlantPicture PictureOf(TQuennaIslandItemType Type);
    // The kind the level (island 1..5, level 1..30) unlocks; aiNone for none.
    static TQuennaIslandItemType ItemUnlockedBy(int Island, int Level);
    // The level unlocks a kind and has not announced it yet.
    bool ToBeAnnounced(int Island, int Level) const;
    // Announces the level's kind when it is to be announced (its flag is set,
    // "NotifyHigh" plays and the window rises); false when nothing shows.
    bool Announce(int Island, int Level);
    // While shown, the window leaves now.
    void EndShowTime();
    void ClearFlags() { FAnnounced.fill(0); }
    void ExportFlags(std::array<uint8_t, 150>& Flags) const { Flags = FAnnounced; }
    void ImportFlags(const std::array<uint8_t, 150>& Flags);
    void Reset();
    void UpdateAndDraw();

    int Phase() const { return FPhase; }
    bool Showing() const { return FPhase != 0; }
    TQuennaIslandItemType ItemType() const { return FItem; }
    double X() const { return FX; }
    double Y() const { return FY; }
    double AlphaFactor() const { return FAlphaFactor; }
    const TSpritePopper& PicturePopper() const { return FPoppers[2]; }

private:
    void Draw();
    double PopAlpha(int Which) const;

    std::array<uint8_t, 150> FAnnounced{};
    TQuennaIslandItemType FItem = aiNone;
    TPlantPicture FPicture{};
    std::string FName;
    int FPhase = 0; // 0 hidden, 1 rising, 2 shown, 3 hiding
    double FX = RestX, FY = 600;
    double FSpeed = 0;
    double FAlphaFactor = 0, FScaleFactor = 0;
    int FTimer = 0;
    TSpritePopper FPoppers[3];
};
