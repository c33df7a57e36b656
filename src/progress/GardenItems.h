#pragma once
// The kinds of item the heroine's garden holds, and the level of the map that
// makes each kind available in the shop. The ordinals are stored in the
// shop's catalogue and name the garden's object slots, so they never change.

#include <cstdint>
#include <string>

enum TQuennaIslandItemType : uint8_t {
    aiNone,
    aiPineTree,
    aiPalmTree,
    aiSakuraTree,
    aiAppleTree,
    aiBigTree,
    aiBerryBush,
    aiYellowBush,
    aiFacedOakTree,
    aiStandingRoot,
    aiZigzagTree,
    aiRedFlowers,
    aiPinkFurballs,
    aiSpottedRoot,
    aiBonsai,
    aiMushroom,
    aiBalloonCactus,
    aiSunFlowers,
    aiCastleBase,
    aiCastleRoof,
    aiBridgePath,
    aiCastleTower,
    aiCastleLogo,
    aiCastleFlags,
    aiStone,
    aiPond,
    aiPinkButterflies,
    aiBlueButterflies,
    aiRainbow,
    aiSmallFairies
};
// The item kinds 1..29 (aiNone is none of them).
inline constexpr int GardenItemTypeCount = 29;

// The level (island 1..5, level 1..30) whose completion makes the kind
// available; {0, 0} for aiNone or a value outside the kinds.
struct TItemUnlockLevel {
    int Island = 0, Level = 0;
};
TItemUnlockLevel UnlockLevelOf(TQuennaIslandItemType Type);
// The kind a level makes available; aiNone for a level that unlocks nothing.
TQuennaIslandItemType ItemUnlockedBy(int Island, int Level);

// The kind's key in the game texts without its subject ("PineTree" ...);
// empty for aiNone or a value outside the kinds.
std::string GardenItemKey(TQuennaIslandItemType Type);
