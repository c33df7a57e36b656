// The main window's side of the effect pipeline: the board's requests start
// the swap, flash, falling-fruit and opening effects, and their completions
// come back into board operations. This is where a move travels from the
// player's click to the refilled board.
#include "frame/FormMain.h"

#include "engine/AudioRoutines.h"

namespace {
// Screen position, in pixels, of the board's top-left corner.
constexpr int BoardLeft = 215, BoardTop = 90;
} // namespace

void TFormMain::CreatePipelineComponents() {
    // Each component keeps its own copy of this pointer, so the image list must already be the
    // final one before this runs.
    TVortanImageList* images = VortanImageList1;
    GameBoard1.VrtImgList = images;
    GameBoard1.Left = BoardLeft;
    GameBoard1.Top = BoardTop;
    SwapEffect1.VrtImgList = images;
    GroupedFruitsEffect1.VrtImgList = images;
    FallingFruits1.VrtImgList = images;
    MatchedCyanEffect1.VrtImgList = images;
    MatchedCyanEffect1.VrtScreen = &VortanScreen1;
    OpeningLockers1.VrtImgList = images;
    LockerPieces1.VrtImgList = images;
    LockerFrames1.VrtImgList = images;
    LockerFrameEffect1.VrtImgList = images;
    LockerFiller1.VrtImgList = images;
    LockersAwayEffect1.VrtImgList = images;

    // A move starts here. The board asks for the swap, and the effect reports back either a
    // completed swap or a swap back, with both tiles. The leading byte is ignored.
    GameBoard1.OnSwapEffectRequest = [this](const TSwappedObjectsData& data, bool matchOccurs) {
        SwapEffect1.Start(data, matchOccurs);
    };
    SwapEffect1.OnEffectComplete = [this](uint8_t, TPoint a, TPoint b) { GameBoard1.SwapCompleted(a, b); };
    SwapEffect1.OnSwapBackComplete = [this](uint8_t, TPoint a, TPoint b) {
        GameBoard1.SwapBackCompleted(a, b);
    };

    // The flower index is read from the board when the request arrives. The cyan flash starts on
    // the same grouped mask as the grouping effect, and the flag and the point are unused.
    GameBoard1.OnGroupedFruitsEffectRequest = [this](const TBoardData& data,
                                                     const TSimpleObjectArray& grouped, bool, TPoint) {
        GroupedFruitsEffect1.FlowerIdx = GameBoard1.LastFlowerIdx();
        GroupedFruitsEffect1.Start(data, grouped);
        MatchedCyanEffect1.Start(grouped);
    };
    GroupedFruitsEffect1.OnGroupingEffectComplete =
        [this](const TBoardData& data, const TSimpleObjectArray& one) { GroupingEffectComplete(data, one); };
    // A collected tool or flower leaves a hole at once.
    GroupedFruitsEffect1.OnNewToolAcquired = [this](TPoint tile, int) {
        TSimpleObjectArray one;
        one.At(tile.X, tile.Y) = 1;
        GameBoard1.TilesCollected(one);
    };
    GroupedFruitsEffect1.OnNewFlowerAcquired = [this](TPoint tile) {
        TSimpleObjectArray one;
        one.At(tile.X, tile.Y) = 1;
        GameBoard1.TilesCollected(one);
    };
    // Unlike the normal fall in GroupingEffectComplete, this blast fall does not refresh
    // FruitColorCount first.
    GameBoard1.OnFallingFruitsEffectRequest = [this](const TBoardData& data, const TSimpleObjectArray& mask) {
        FallingFruits1.Add(data, mask, ffBlast);
    };
    // The ground hit is passed on only when OnFruitCollected is set; otherwise it is dropped.
    FallingFruits1.OnGroundHit = [this](int fruit, int column) {
        if (OnFruitCollected) OnFruitCollected(fruit, column);
    };

    GameBoard1.OnOpeningLockersEffectRequest = [this](const TBoardData& data,
                                                      const TSimpleObjectArray& mask) {
        // Colour and flower index are copied from the board before Start, so the effect uses the
        // values current at the request.
        OpeningLockers1.UniFruitColor = GameBoard1.UniFruitColor();
        OpeningLockers1.FlowerIdx = GameBoard1.LastFlowerIdx();
        OpeningLockers1.Start(data, mask);
    };
    OpeningLockers1.OnPiecesEffectRequest = [this](const TBoardData& data, const TSimpleObjectArray& mask) {
        LockerPieces1.Start(data, mask);
    };
    OpeningLockers1.OnOpeningEffectComplete = [this](const TSimpleObjectArray& mask, bool last) {
        OpeningEffectComplete(mask, last);
    };

    GameBoard1.OnRemoveLockerFrames = [this](const TSimpleObjectArray& mask) {
        LockerFrames1.RemoveFrames(mask);
    };
    // Each cleared frame plays its sound, starts its effect at that tile and then calls
    // OnLockerFrameCleared, if it is set.
    LockerFrames1.OnLockerFrameEffectRequest = [this](TPoint tile) {
        PlaySound("LockerClear");
        LockerFrameEffect1.Start(tile);
        if (OnLockerFrameCleared) OnLockerFrameCleared(tile);
    };
    LockerFiller1.OnFinish = [this] { LockerFillerFinish(); };
}

// The board marks the tiles collected before the fall is added. The fall takes the board's colour
// count as it is at that moment.
void TFormMain::GroupingEffectComplete(const TBoardData& data, const TSimpleObjectArray& one) {
    GameBoard1.TilesCollected(one);
    FallingFruits1.FruitColorCount = GameBoard1.FruitColorCount();
    FallingFruits1.Add(data, one, ffNormal);
}

// Every batch of opened lockers goes to the board, but only the last batch makes the board run
// FruitPass.
void TFormMain::OpeningEffectComplete(const TSimpleObjectArray& mask, bool last) {
    GameBoard1.LockersOpened(mask);
    if (last) GameBoard1.FruitPass();
}

// Ends the round's opening: StartRoundPipeline hid the board, so it is drawn again from here, and
// the locker frames fly in.
void TFormMain::LockerFillerFinish() {
    GameBoard1.CanDraw = true;
    LockerFrames1.FlyIn();
}

// The filler is stopped rather than cleared, and the board itself is not touched.
void TFormMain::ClearPipelineEffects() {
    SwapEffect1.ClearAll();
    GroupedFruitsEffect1.ClearAll();
    FallingFruits1.ClearAll();
    MatchedCyanEffect1.ClearAll();
    OpeningLockers1.ClearAll();
    LockerPieces1.ClearAll();
    LockerFrames1.ClearAll();
    LockerFrameEffect1.ClearAll();
    LockerFiller1.Stop();
    LockersAwayEffect1.ClearAll();
}

// Leftover effects are cleared before the new frames load. The colour count is read from the
// board, which must already hold the level. The board stays hidden until the filler's OnFinish
// calls LockerFillerFinish.
void TFormMain::StartRoundPipeline(const TBoardData& levelGrid, const TSimpleObjectArray& lockerFrames) {
    ClearPipelineEffects();
    LockerFrames1.Load(lockerFrames);
    FallingFruits1.FruitColorCount = GameBoard1.FruitColorCount();
    GameBoard1.CanDraw = false;
    LockerFiller1.Start(levelGrid);
}

// Step 4 of the round scene: the board and the effects that draw whole tiles
// in its place.
void TFormMain::DrawBoardLayer() {
    // The board is drawn first so the filler and both locker effects land over it.
    GameBoard1.UpdateAndDraw();
    LockerFiller1.UpdateAndDraw();
    LockersAwayEffect1.UpdateAndDraw();
    OpeningLockers1.UpdateAndDraw();
}

// Step 6 of the round scene: the effects over the board, in their order.
void TFormMain::DrawPipelineEffects() {
    MatchedCyanEffect1.UpdateAndDraw();
    LockerPieces1.UpdateAndDraw();
    SwapEffect1.UpdateAndDraw();
    GroupedFruitsEffect1.UpdateAndDraw();
    FallingFruits1.UpdateAndDraw();
    LockerFrames1.UpdateAndDraw();
    LockerFrameEffect1.UpdateAndDraw();
}
