// The shuffle of TGameBoard: the new grid a shuffle leaves, and the board's
// side of the shuffle's start and end. The main window runs the shuffle
// itself (the tiles whipped away and flown in by the shuffle-away effect).
#include "board/GameBoard.h"

#include <array>

namespace {
constexpr int RandomTileTries = 10000;
constexpr int RecolourRounds = 2;

bool IsTileKind(uint8_t kind) {
    return kind == okLocker || kind == okFruit;
}

// The group key of a tile on a grid that is being built: the grid will be
// loaded with every tile free, so only kind and colour count. Lockers by
// colour 1..3, fruits by colour 1..n; 0 never groups (the working mark among them).
int BuildKey(const TTileRecord& t, int colours) {
    if (t.ObjectKind == okLocker && t.LockerColor >= 1 && t.LockerColor <= LockerColors) return t.LockerColor;
    if (t.ObjectKind == okFruit && t.FruitCode >= 1 && t.FruitCode <= colours && t.WormState != wsEaten)
        return 10 + t.FruitCode;
    return 0;
}

// Flood fills of the grid being built, with fixed arrays.
class TBuildGroups {
public:
    TBuildGroups(const TBoardData& grid, int colours) : FGrid(grid), FColours(colours) {}

    // Tiles edge-connected to the start tile with its key (0 for a tile that never groups).
    int ComponentSize(int start) {
        const int key = BuildKey(FGrid.Tiles[start], FColours);
        if (key == 0) return 0;
        FSeen.fill(0);
        return Fill(start, key);
    }
    bool AnyGroup() {
        FSeen.fill(0);
        for (int i = 0; i < BoardTileCount; ++i) {
            if (FSeen[i]) continue;
            const int key = BuildKey(FGrid.Tiles[i], FColours);
            if (key != 0 && Fill(i, key) >= 3) return true;
        }
        return false;
    }

private:
    int Fill(int start, int key) {
        int count = 0, next = 0;
        FMembers[count++] = start;
        FSeen[start] = 1;
        while (next < count) {
            const int i = FMembers[next++];
            const int x = i / BoardRows, y = i % BoardRows;
            const int nx[4] = {x - 1, x + 1, x, x};
            const int ny[4] = {y, y, y - 1, y + 1};
            for (int k = 0; k < 4; ++k) {
                if (nx[k] < 0 || nx[k] >= BoardColumns || ny[k] < 0 || ny[k] >= BoardRows) continue;
                const int j = nx[k] * BoardRows + ny[k];
                if (FSeen[j] || BuildKey(FGrid.Tiles[j], FColours) != key) continue;
                FSeen[j] = 1;
                FMembers[count++] = j;
            }
        }
        return count;
    }

    const TBoardData& FGrid;
    int FColours;
    std::array<uint8_t, BoardTileCount> FSeen{};
    std::array<int, BoardTileCount> FMembers{};
};

TTileRecord& RandomTile(TBoardData& grid) {
    const int X = Random(BoardColumns) + 1;
    const int Y = Random(BoardRows) + 1;
    return grid.At(X, Y);
}
} // namespace

TBoardData TGameBoard::ShuffledGrid() const {
    const int colours = FFruitColorCount;
    // What the live grid holds: its open fruits and its special objects.
    int fruits = 0, hammers = 0, uniFruits = 0, multiBubbles = 0, bombs = 0;
    for (const TTileRecord& t : FBoardData.Tiles) {
        if (!IsTileKind(t.ObjectKind)) continue;
        fruits += t.ObjectKind == okFruit;
        hammers += t.FruitCode == fcHammer;
        uniFruits += t.FruitCode == fcUniFruit;
        multiBubbles += t.FruitCode == fcMultiBubble;
        bombs += t.FruitBomb != 0;
    }

    // Every locker and fruit a closed locker of random colours, bare; holes,
    // blockers and unused tiles stay as they are.
    TBoardData grid = FBoardData;
    for (TTileRecord& t : grid.Tiles) {
        if (!IsTileKind(t.ObjectKind)) continue;
        t.ObjectKind = okLocker;
        t.LockerColor = uint8_t(Random(LockerColors) + 1);
        t.FruitCode = uint8_t(Random(colours) + 1);
        t.Webbed = 0;
        t.FruitBomb = 0;
        t.WormState = wsNone;
        t.TileTimer = 0;
        t.FallOffset = 0;
    }

    // As many fruits as there were, in new places and colours.
    RandomSeedFromClock();
    for (int n = 0; n < fruits; ++n)
        for (int tries = 0; tries < RandomTileTries; ++tries) {
            TTileRecord& t = RandomTile(grid);
            if (t.ObjectKind != okLocker) continue;
            t.ObjectKind = okFruit;
            t.FruitCode = uint8_t(Random(colours) + 1);
            break;
        }

    // Break every group: a tile that is part of one gets the working mark, so
    // the group shrinks as it is visited, and its last two tiles stay.
    TBuildGroups groups(grid, colours);
    for (int i = 0; i < BoardTileCount; ++i) {
        TTileRecord& t = grid.Tiles[i];
        if (!IsTileKind(t.ObjectKind) || groups.ComponentSize(i) < 3) continue;
        (t.ObjectKind == okLocker ? t.LockerColor : t.FruitCode) = fcShuffleMark;
    }

    // Recolour the marked tiles: the first colour that leaves no group on the
    // whole grid. A fruit without one keeps the last colour tried; a locker
    // without one becomes a fruit, which the next round colours.
    for (int round = 0; round < RecolourRounds; ++round)
        for (TTileRecord& t : grid.Tiles) {
            if (t.ObjectKind == okFruit && t.FruitCode == fcShuffleMark) {
                for (int c = 1; c <= colours; ++c) {
                    t.FruitCode = uint8_t(c);
                    if (!groups.AnyGroup()) break;
                }
            } else if (t.ObjectKind == okLocker && t.LockerColor == fcShuffleMark) {
                bool placed = false;
                for (int c = 1; c <= LockerColors && !placed; ++c) {
                    t.LockerColor = uint8_t(c);
                    placed = !groups.AnyGroup();
                }
                if (!placed) {
                    t.ObjectKind = okFruit;
                    t.FruitCode = fcShuffleMark;
                }
            }
        }

    // The special objects come back on random tiles. A tile already given one
    // is passed over, so that every object counted is put back.
    for (int tries = 0; tries < RandomTileTries && hammers + uniFruits + multiBubbles + bombs > 0; ++tries) {
        TTileRecord& t = RandomTile(grid);
        if (!IsTileKind(t.ObjectKind) || IsSpecialTile(t)) continue;
        if (hammers > 0) {
            t.ObjectKind = okFruit;
            t.FruitCode = fcHammer;
            --hammers;
        } else if (uniFruits > 0) {
            t.ObjectKind = okFruit;
            t.FruitCode = fcUniFruit;
            --uniFruits;
        } else if (multiBubbles > 0) {
            t.ObjectKind = okFruit;
            t.FruitCode = fcMultiBubble;
            // The tile's stored colour, unless it is none of the round's.
            if (t.BlasterColor < 1 || t.BlasterColor > colours) t.BlasterColor = Random(colours) + 1;
            --multiBubbles;
        } else {
            t.ObjectKind = okFruit;
            t.FruitBomb = 1;
            --bombs;
        }
    }
    return grid;
}

void TGameBoard::ShuffleStarting() {
    FSelected = false;
    FDragging = false;
    FHintShowing = false;
    FHintMarks = TSimpleObjectArray{};
    for (uint8_t& s : FTileState.Items)
        if (s == tsSwapping || s == tsOpening) s = tsFree;
}

void TGameBoard::ShuffleFinished(const TBoardData& NewGrid) {
    auto tilesOnGrid = [this] {
        int64_t n = 0;
        for (const TTileRecord& t : FBoardData.Tiles) n += IsTileKind(t.ObjectKind) ? 1 : 0;
        return n;
    };
    TTileLedger ledger = FLedger;
    const int64_t sparklesOwed = FFlowerSparklesOwed;
    ledger.Removed += tilesOnGrid();
    LoadBoard(NewGrid);
    ledger.Entered += tilesOnGrid();
    FLedger = ledger;
    FFlowerSparklesOwed = sparklesOwed;
    FPopping.fill(0);
    RestartMoveWatch();
}
