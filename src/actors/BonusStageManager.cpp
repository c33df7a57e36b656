/*
 * Answers which levels have a bonus stage after them, from a fixed table per island. It also keeps
 * one played flag per island and level in a flat array, indexed through FlagIndex. The static
 * queries read only the table, while Played, IsDue and MarkPlayed read or write the flags.
 */
#include "actors/BonusStageManager.h"

#include <cstddef>

namespace {

// The levels after which a bonus stage follows, island by island; 0 ends a row.
constexpr int StageLevels[TBonusStageManager::IslandCount][4] = {
    {5, 11, 0, 0}, {4, 10, 15, 0}, {2, 9, 16, 0}, {5, 13, 21, 0}, {4, 10, 15, 21},
};

} // namespace

int TBonusStageManager::FlagIndex(int Island, int Level) {
    if (Island < 1 || Island > IslandCount || Level < 1 || Level > LevelsPerIsland) return -1;
    // Island-major: island 2, level 4 gives 1 * 30 + 3 = 33.
    return (Island - 1) * LevelsPerIsland + (Level - 1);
}

int TBonusStageManager::StagesOfIsland(int Island) {
    if (Island < 1 || Island > IslandCount) return 0;
    int n = 0;
    while (n < 4 && StageLevels[Island - 1][n] != 0) ++n;
    return n;
}

int TBonusStageManager::StageLevel(int Island, int N) {
    // StagesOfIsland gives 0 for an island out of range, so this one test also keeps the table
    // index in bounds.
    if (N < 0 || N >= StagesOfIsland(Island)) return 0;
    return StageLevels[Island - 1][N];
}

bool TBonusStageManager::StageFollows(int Island, int Level) {
    // Levels outside 1..30 are turned away here before the table is searched.
    if (FlagIndex(Island, Level) < 0) return false;
    for (int n = 0; n < StagesOfIsland(Island); ++n)
        if (StageLevels[Island - 1][n] == Level) return true;
    return false;
}

bool TBonusStageManager::Played(int Island, int Level) const {
    const int i = FlagIndex(Island, Level);
    return i >= 0 && FPlayed[std::size_t(i)] != 0;
}

bool TBonusStageManager::IsDue(int Island, int Level) const {
    return StageFollows(Island, Level) && !Played(Island, Level);
}

void TBonusStageManager::MarkPlayed(int Island, int Level) {
    const int i = FlagIndex(Island, Level);
    if (i >= 0) FPlayed[std::size_t(i)] = 1;
}

void TBonusStageManager::SetPlayedFlags(const TPlayedFlags& Flags) {
    // Each byte is stored as exactly 0 or 1, so PlayedFlags returns normalised data.
    for (std::size_t i = 0; i < FPlayed.size(); ++i) FPlayed[i] = Flags[i] != 0 ? 1 : 0;
}
