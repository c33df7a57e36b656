#pragma once
// TMapIslands: the six islands of the world map: five level islands and the
// heroine's garden (6). It keeps which islands are unlocked, which the
// player has entered and whose unlocking has been announced (all three in
// the player's record), the selected island with its bouncing arrow, and
// the hovered one; it draws the islands with their names, a locked one as a
// black shape, the selected one pulsing and the hovered one glowing.

#include <array>
#include <cstdint>
#include <functional>

#include "engine/GameTypes.h"
#include "progress/SaveRecords.h"
#include "widgets/ValueUpDown.h"

class TVortanImageList;

struct TMapRect {
    int Left, Top, Right, Bottom;
    bool Contains(int X, int Y) const { return X >= Left && X <= Right && Y >= Top && Y <= Bottom; }
};

struct TMapIsland {
    int X = 0, Y = 0;           // the picture's top-left
    int LabelX = 0, LabelY = 0; // the name's place
    TMapRect Hit1{}, Hit2{};
    int ArrowX = 0, ArrowY = 0;
    int GlowAlpha = 0;
    float LabelScale = 0.83f;
};

class TMapIslands {
public:
    static constexpr int IslandCount = 6;
    static constexpr int LevelIslandCount = 5;
    static constexpr int ArrowFrames = 18;

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    // Added to every y of the map's tables at creation.
    int GlobalShiftY = -65;
    // A press chose an island.
    std::function<void()> OnIslandClick;

    TMapIslands();

    // Islands 1..6; anything else gives island 1's place.
    const TMapIsland& Island(int N) const;
    bool Unlocked(int N) const { return N >= 1 && N <= IslandCount && FUnlocked[N - 1]; }
    bool Entered(int N) const { return N >= 1 && N <= LevelIslandCount && FEntered[N - 1]; }
    bool Announced(int N) const { return N >= 1 && N <= LevelIslandCount && FAnnounced[N - 1]; }
    int SelectedIsland() const { return FSelected; }
    int HoveredIsland() const { return FHovered; }
    int LastIsland() const { return FLastIsland; }

    // Selects the highest unlocked island at or below N (island 1 when none).
    void SelectIsland(int N);
    // Unlocks a level island 1..5; other numbers are ignored.
    void UnlockIsland(int N);
    // The selected level island has been opened: it is entered and the last one.
    void MarkSelectedEntered();
    // The island flags and the last island of a player's record, and back.
    void ApplyRecord(const TPlayerSaveRecord& Record);
    void CollectRecord(TPlayerSaveRecord& Record) const;
    // The islands unlocked but neither entered nor announced become
    // announced; the highest of them is returned (0: none).
    int AnnounceNewIslands();

    // The hovered island: the first whose hit rectangles hold the point,
    // when it is unlocked. True when there is one (the hand cursor).
    bool MouseMove(int X, int Y);
    // A press selects the hovered island.
    void MouseDown(int X, int Y, TMouseButton Button);
    // The islands, the arrow over the selected one, the islands' names.
    void UpdateAndDraw();

private:
    void DrawIsland(int N);
    // The island's name, faint while it is locked.
    void DrawLabel(int N);

    std::array<TMapIsland, IslandCount> FIslands;
    std::array<bool, IslandCount> FUnlocked{true, false, false, false, false, true};
    std::array<bool, LevelIslandCount> FEntered{}, FAnnounced{};
    int FSelected = 1;
    int FHovered = 0;
    int FLastIsland = 0;
    int FArrowTick = 0;
    TValueUpDown FHighlight;
};
