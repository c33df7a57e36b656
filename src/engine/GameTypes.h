#pragma once
// Enumerations that several subsystems share: the round objective, the level
// kind, the medals and the tools, and with the platform types the mouse
// buttons. The ordinals are stored in level and save files, so the order of
// the values never changes.

#include <cstdint>

#include "engine/platform/PlatformTypes.h"

enum TGameObjective : uint8_t {
    goTargetFruits,
    goCollectFruits,
    goBeatMonster,
    goFindFlowers,
    goClearTiles,
    goBonusStage,
    goSpiderHunt
};
inline constexpr int GameObjectiveCount = 7;

enum TLevelKind : uint8_t { lkNormal, lkAction, lkChallenge };
inline constexpr int LevelKindCount = 3;

// The medal of a won round by its time; mdNone marks a level never won.
enum TMedalKind : uint8_t { mdBronze, mdSilver, mdGold, mdNone };

// Also the stage of tools unlocked so far: toAerosol means all three.
enum TToolKind : uint8_t { toNone, toMagicKey, toBroom, toAerosol };

// What an animal of the bonus stage carries: a plain one gives score and
// money only; others a money bag, a tool or a letter of the word BONUS.
enum TBonusKind : uint8_t { boScore, boMoney, boMagicKey, boBroom, boAerosol, boLetter };
// The bosses of islands 1 to 5, in island order.
enum TMonsterKind : uint8_t { mkBird, mkLizard, mkKong, mkFish, mkLion };
inline constexpr int MonsterKindCount = 5;
