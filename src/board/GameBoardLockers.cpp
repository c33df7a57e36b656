// The locker pass, the flower counter and the opening of single lockers of
// TGameBoard.
#include "board/GameBoard.h"

namespace {
constexpr int FlowerKinds = 6;
constexpr int FlowerTries = 100;
} // namespace

void TGameBoard::LockerPass() {
    if (!CanMatch) return;
    // A flower is offered on every k-th locker pass.
    bool canAddFlower = false;
    ++FFlowerCounter;
    if (FFlowerCounter >= FFlowerThreshold) {
        RestartFlowerCounter();
        Raise(OnCanAddFlowerQuestion, canAddFlower);
    }
    bool flowerPlaced = false;
    bool foundFree = false;
    TSimpleObjectArray toOpen;
    for (int c = 1; c <= LockerColors; ++c) {
        TSimpleObjectArray group = GroupMask(FBoardData, okLocker, c);
        for (int X = 1; X <= BoardColumns; ++X)
            for (int Y = 1; Y <= BoardRows; ++Y) {
                if (!group.At(X, Y) || FTileState.At(X, Y) != tsFree) continue;
                foundFree = true;
                TTileRecord& t = FBoardData.At(X, Y);
                if (t.Webbed) {
                    // The web tears, the locker stays closed.
                    t.Webbed = 0;
                    Raise(OnWebEffectRequest, TPoint{X, Y});
                    continue;
                }
                toOpen.At(X, Y) = 1;
                FTileState.At(X, Y) = tsOpening;
                if (ActiveMode == amFindFlower && canAddFlower && !flowerPlaced && !IsSpecialTile(t)) {
                    t.FruitCode = fcFlower;
                    FLastFlowerIdx = ChooseFlowerIdx();
                    flowerPlaced = true;
                }
            }
    }
    if (foundFree) {
        RestartNoMatchTimer();
    }
    RaiseOpeningRequest(toOpen);
}

// Every opening request makes the flowers already on the grid sparkle (the
// main window starts the sparkles); the board keeps count of the ones it calls for.
void TGameBoard::RaiseOpeningRequest(const TSimpleObjectArray& lockersToOpen) {
    for (const TTileRecord& t : FBoardData.Tiles)
        if (t.ObjectKind == okFruit && t.FruitCode == fcFlower) ++FFlowerSparklesOwed;
    Raise(OnOpeningLockersEffectRequest, FBoardData, lockersToOpen);
}

// A random flower the player has not found yet; the smallest missing one when
// chance does not find one; flower 1 when nothing is missing.
int TGameBoard::ChooseFlowerIdx() {
    TFlowerIdxSet missing;
    Raise(OnUnobtainedFlowerIdxSetRequest, missing);
    for (int i = 0; i < FlowerTries; ++i) {
        int idx = Random(FlowerKinds) + 1;
        if (missing.test(size_t(idx))) return idx;
    }
    for (int idx = 1; idx <= FlowerKinds; ++idx)
        if (missing.test(size_t(idx))) return idx;
    return 1;
}

void TGameBoard::OpenOneLocker(int X, int Y) {
    if (!InsideGrid(X, Y) || FTileState.At(X, Y) != tsFree || FBoardData.At(X, Y).ObjectKind != okLocker)
        return;
    FTileState.At(X, Y) = tsOpening;
    TSimpleObjectArray one;
    one.At(X, Y) = 1;
    RaiseOpeningRequest(one);
    RestartNoMatchTimer();
    FSelected = false;
}

void TGameBoard::LockersOpened(const TSimpleObjectArray& mask) {
    for (int i = 0; i < BoardTileCount; ++i) {
        uint8_t kind = FBoardData.Tiles[i].ObjectKind;
        if (!mask.Items[i] || (kind != okLocker && kind != okFruit)) continue;
        FBoardData.Tiles[i].ObjectKind = okFruit;
        FTileState.Items[i] = tsFree;
    }
}

// A flower is offered on every k-th locker pass, k drawn anew between the two limits.
void TGameBoard::RestartFlowerCounter() {
    FFlowerCounter = 0;
    FFlowerThreshold = Random(OneFlowerPerLockersMax - OneFlowerPerLockersMin + 1) + OneFlowerPerLockersMin;
}
