#pragma once
// TBonusStageManager: where the bonus stage stands (its introduction, the
// minute of clicking, its results) and which stages the player has played.
// A stage follows a few fixed levels of each island and is offered once:
// starting it marks it played, so a stage left half-way is gone as well.
// The played flags belong to the player's record, which copies them in and
// out.

#include <array>
#include <cstdint>

enum TBonusStageScene : uint8_t { bsInitialInfo, bsPlaying, bsScoring };

class TBonusStageManager {
public:
    static constexpr int IslandCount = 5;
    static constexpr int LevelsPerIsland = 30;
    static constexpr int FlagCount = IslandCount * LevelsPerIsland;
    using TPlayedFlags = std::array<uint8_t, FlagCount>; // island-major, 1 = played

    // Published.
    TBonusStageScene Scene = bsInitialInfo;

    // A bonus stage follows level Level of island Island (1-based); false
    // for any level outside the islands.
    static bool StageFollows(int Island, int Level);
    // The number of levels of an island that a stage follows, and the n-th
    // of them (0-based); 0 outside the islands.
    static int StagesOfIsland(int Island);
    static int StageLevel(int Island, int N);

    bool Played(int Island, int Level) const;
    // A stage follows the level and has not been played.
    bool IsDue(int Island, int Level) const;
    // The stage after that level starts: it is played from now on.
    void MarkPlayed(int Island, int Level);

    const TPlayedFlags& PlayedFlags() const { return FPlayed; }
    // Any byte but 0 counts as played.
    void SetPlayedFlags(const TPlayedFlags& Flags);

private:
    static int FlagIndex(int Island, int Level); // -1 outside the islands
    TPlayedFlags FPlayed{};
};
