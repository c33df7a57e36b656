#pragma once
// TLevelDots: the level slots of the five level islands, thirty each, and the
// level selection's dots of the island shown. A slot exists when its level
// file could be read; the player's best times make a level completed and give
// it its medal, and an island's completed levels unlock the next ones. Only
// the best times are kept in the player's record: everything else here is
// worked out again from them and from the level files.

#include <array>
#include <cstdint>
#include <functional>

#include "engine/GameTypes.h"
#include "widgets/ValueUpDown.h"

class TVortanImageList;

// What a level's file says, as the owner read it.
struct TLevelSlotInfo {
    TGameObjective Objective = goTargetFruits;
    TLevelKind LevelKind = lkNormal;
    int SilverReqTime = 0, GoldReqTime = 0; // seconds
};

struct TLevelSlot {
    bool Exists = false;
    bool Unlocked = false;
    bool Completed = false;
    TGameObjective Objective = goTargetFruits;
    TLevelKind LevelKind = lkNormal;
    int X = -99, Y = -99; // top-left of the dot's hit box; (-99, -99) without a level
    TMedalKind Medal = mdNone;
    int BestTime = 0; // seconds, 0 = never completed
    int SilverReqTime = 0, GoldReqTime = 0;
    float CurrentRatio = 0.7f, TargetRatio = 0.7f;
};

class TLevelDots {
public:
    static constexpr int IslandCount = 5;
    static constexpr int LevelsPerIsland = 30;
    // The painted dot's centre from the top-left of its hit box: the point of
    // the island's path the level stands on.
    static constexpr int DotCentre = 22;

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    int CursorAreaWidth = 39, CursorAreaHeight = 39;
    float StandardDotSizeRatio = 0.7f;
    float HighlightedDotSizeRatio = 0.8f;
    float SelectedDotSizeRatio = 1.0f;
    float DotSizeRatioStep = 0.07f;
    int MinUnlockedDots = 1;
    int AddUnlockedDots = 1;
    // The share of an island's levels to complete before the next island
    // opens (1.0: all of them).
    double MinReqPercentageToUnlockNewIsland = 1.0;
    // A dot was chosen (by the mouse or SelectLevel).
    std::function<void()> OnDotClick;
    // The medal of a best time against the level's silver and gold times.
    // Without an answer a completed level shows bronze.
    std::function<TMedalKind(int BestTime, int SilverReqTime, int GoldReqTime)> OnMedalQuestion;

    TLevelDots();

    // The level's file was read: the slot exists with what it says, on its
    // point of the island's path. A level never given stays missing.
    void SetLevel(int Island, int Level, const TLevelSlotInfo& Info);
    // The island-major best times of a player's record (seconds, 0 = never):
    // completion, medals and unlocking follow. A time of a missing level is
    // ignored.
    void ApplyBestTimes(const std::array<int32_t, IslandCount * LevelsPerIsland>& BestTimes);
    // The last level selected on each island (from the player's record).
    void SetLastLevels(const std::array<int32_t, IslandCount>& Levels);
    int LastLevel(int Island) const;

    // The island shown (1..5); others are ignored. The hovered dot is dropped.
    void SetIslandIdx(int Island);
    int IslandIdx() const { return FIslandIdx; }
    // Selects a level of the shown island and raises OnDotClick; it becomes
    // the island's last selected level.
    void SelectLevel(int Level);
    int SelIslandLevelIdx() const { return FSelLevel; }
    // The level an island opens on: while it is incomplete the first
    // unlocked level not yet completed (1 when there is none); once it is
    // complete the level last selected there.
    int OpeningLevel(int Island) const;

    // The selected level of the shown island.
    const TLevelSlot& Selected() const { return Slot(FIslandIdx, FSelLevel); }
    TGameObjective SelObjective() const { return Selected().Objective; }
    TLevelKind SelLevelKind() const { return Selected().LevelKind; }
    bool SelPlayed() const { return Selected().Completed; }
    TMedalKind SelMedal() const { return Selected().Completed ? Selected().Medal : mdNone; }
    int SelBestTime() const { return Selected().BestTime; }

    // Slots of islands 1..5, levels 1..30; anything else is a missing level.
    const TLevelSlot& Slot(int Island, int Level) const;
    int LevelCount(int Island) const;
    int CompletedCount(int Island) const;
    // Round(completed / levels x 100), halves to even; 0 for an island without levels.
    int CompletionPercentage(int Island) const;
    // Every existing level completed (an island without levels is complete).
    bool IslandComplete(int Island) const;
    // Islands 1..4 with enough levels completed open the next island; an
    // island without levels never does.
    bool IslandAllowsNext(int Island) const;
    bool AllIslandsComplete() const;
    // The first island 1..5 with a level not completed; 0 when none.
    int FirstIncompleteIsland() const;
    int GoldMedalCount() const;
    bool IslandAllGold(int Island) const;
    bool AllLevelsGold() const;
    bool AllLevelsCompleted() const;

    // The level under the mouse (0: none).
    int HoveredLevel() const { return FHovered; }
    // Hover over the first unlocked dot of the shown island under the point;
    // true when there is one (the hand cursor).
    bool MouseMove(int X, int Y);
    // A left press on the hovered dot selects it.
    void MouseDown(int X, int Y, TMouseButton Button);
    void UpdateAndDraw();

private:
    TLevelSlot& SlotRef(int Island, int Level) { return FSlots[Island - 1][Level - 1]; }
    void Recompute();
    void DrawPath();
    void DrawDot(int Level, const TLevelSlot& Slot, float PulseAlpha, float Tilt);

    std::array<std::array<TLevelSlot, LevelsPerIsland>, IslandCount> FSlots;
    std::array<int, IslandCount> FLastLevels{1, 1, 1, 1, 1};
    int FIslandIdx = 1;
    int FSelLevel = 1;
    int FHovered = 0;
    TValueUpDown FPulse;
};
