/*
 * Maps garden item kinds to the level that unlocks them and to their text keys, using two fixed
 * tables. UnlockLevelOf and ItemUnlockedBy search the same unlock rows from either side. Each of
 * the 29 kinds and each listed level appears once, so each lookup finds at most one row.
 * GardenItemKey indexes the key table by the kind's ordinal.
 */
#include "progress/GardenItems.h"

namespace {

struct TUnlockRow {
    TQuennaIslandItemType Type;
    int Island, Level;
};

// Each kind is tied to one level; every other level unlocks nothing.
constexpr TUnlockRow UnlockTable[GardenItemTypeCount] = {
    {aiCastleBase, 1, 1},      {aiSunFlowers, 1, 2},       {aiCastleRoof, 1, 3},
    {aiRedFlowers, 1, 4},      {aiFacedOakTree, 1, 5},     {aiCastleTower, 1, 6},
    {aiBlueButterflies, 1, 7}, {aiBridgePath, 1, 8},       {aiStone, 1, 9},
    {aiPond, 1, 10},           {aiCastleLogo, 1, 11},      {aiCastleFlags, 1, 12},
    {aiSakuraTree, 1, 13},     {aiPinkButterflies, 1, 14}, {aiBerryBush, 2, 1},
    {aiYellowBush, 2, 2},      {aiBonsai, 2, 4},           {aiPinkFurballs, 2, 7},
    {aiBalloonCactus, 2, 11},  {aiBigTree, 2, 16},         {aiAppleTree, 3, 3},
    {aiSmallFairies, 3, 8},    {aiPineTree, 3, 15},        {aiPalmTree, 4, 5},
    {aiMushroom, 4, 11},       {aiStandingRoot, 4, 19},    {aiRainbow, 5, 7},
    {aiZigzagTree, 5, 13},     {aiSpottedRoot, 5, 21},
};

// Entry t must follow the enum's order: ordinal 1, aiPineTree, gives "PineTree". Slot 0 is never
// returned, because of the range check below.
const char* const ItemKeys[GardenItemTypeCount + 1] = {
    "",           "PineTree",        "PalmTree",        "SakuraTree",   "AppleTree",
    "BigTree",    "BerryBush",       "YellowBush",      "FacedOakTree", "StandingRoot",
    "ZigzagTree", "RedFlowers",      "PinkFurballs",    "SpottedRoot",  "Bonsai",
    "Mushroom",   "BalloonCactus",   "SunFlowers",      "CastleBase",   "CastleRoof",
    "BridgePath", "CastleTower",     "CastleLogo",      "CastleFlags",  "Stone",
    "Pond",       "PinkButterflies", "BlueButterflies", "Rainbow",      "SmallFairies",
};

} // namespace

TItemUnlockLevel UnlockLevelOf(TQuennaIslandItemType Type) {
    for (const TUnlockRow& row : UnlockTable)
        if (row.Type == Type) return {row.Island, row.Level};
    return {};
}

TQuennaIslandItemType ItemUnlockedBy(int Island, int Level) {
    // For example, (2, 4) gives aiBonsai, and (2, 3) gives aiNone.
    for (const TUnlockRow& row : UnlockTable)
        if (row.Island == Island && row.Level == Level) return row.Type;
    return aiNone;
}

std::string GardenItemKey(TQuennaIslandItemType Type) {
    const int t = int(Type);
    // This range check keeps any value outside 1..29 from indexing past the table.
    return t >= 1 && t <= GardenItemTypeCount ? ItemKeys[t] : "";
}
