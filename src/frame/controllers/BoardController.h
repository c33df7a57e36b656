#pragma once
// The board and its effect pipeline. The board never animates: it asks for
// an effect, the effect plays and its completion comes back into a board
// operation. This is where a move travels from the player's click to the
// refilled board.

#include <cstdint>
#include <string>
#include <vector>

#include "board/BlasterEffect.h"
#include "board/BombEffect.h"
#include "board/FallingFruits.h"
#include "board/GameBoard.h"
#include "board/GroupedFruitsEffect.h"
#include "board/HammerEffect.h"
#include "board/HammeredObjectsEffect.h"
#include "board/LockerFiller.h"
#include "board/LockerFrameEffect.h"
#include "board/LockerFrames.h"
#include "board/LockerPieces.h"
#include "board/LockersAwayEffect.h"
#include "board/MatchedCyanEffect.h"
#include "board/OpeningLockers.h"
#include "board/StarsEffect.h"
#include "board/SwapEffect.h"
#include "board/UniBubbleEffect.h"
#include "effects/BounceDust.h"
#include "effects/ShineEffect.h"

struct TDrawCall;

class TFormMain;

class TBoardController {
public:
    explicit TBoardController(TFormMain& Form) : FForm(Form) {}

    TGameBoard GameBoard1;
    TSwapEffect SwapEffect1;
    TGroupedFruitsEffect GroupedFruitsEffect1;
    TFallingFruits FallingFruits1;
    TMatchedCyanEffect MatchedCyanEffect1;
    TOpeningLockers OpeningLockers1;
    TLockerPieces LockerPieces1;
    TLockerFrames LockerFrames1;
    TLockerFrameEffect LockerFrameEffect1;
    TLockerFiller LockerFiller1;
    TLockersAwayEffect LockersAwayEffect1;
    TStarsEffect StarsEffect1;
    THammerEffect HammerEffect1;
    THammeredObjectsEffect HammeredObjectsEffect1;
    TBlasterEffect BlasterEffect1;
    TBombEffect BombEffect1;
    TUniBubbleEffect UniBubbleEffect1;
    TShineEffect ShineEffect1;
    TBounceDust BounceDust1;

    // Sets the properties of the board and the effects and connects the
    // board's requests and the effects' completions.
    void Create();
    // Round start: every effect cleared, the level's frames loaded and the
    // locker-filler intro started over the level's grid (the board waits
    // with CanDraw off until the intro finishes).
    void StartRoundPipeline(const TBoardData& levelGrid, const TSimpleObjectArray& lockerFrames);
    void ClearPipelineEffects();
    // The round scene's board layer and its effect layer, in drawing order.
    void DrawBoardLayer();
    void DrawPipelineEffects();

    // The board takes presses and drags: a press sets the drag flag first,
    // and a move with the flag set reaches the board as a left press, which
    // is how dragging onto a neighbour swaps.
    void MouseDown(int X, int Y, TMouseButton Button);
    void MouseMove(int X, int Y);
    void MouseUp(int X, int Y);
    // The board takes no press while a hammer swings, struck tiles shake or
    // fall, a blaster shows, or its star wave has not blasted yet.
    bool BoardBlocked() const;

    // FNV-1a over the tile records and their states, for the driver's trace.
    uint32_t Checksum() const;
    // The first rule of the round that the board, the falling fruits, the
    // sparkles, the frame's draw calls (when given), the round's level or the
    // worms break, or empty (the driver checks this after every frame).
    std::string RuleViolation(const std::vector<TDrawCall>* Drawn = nullptr) const;

private:
    // The special objects' requests, their effects and what comes back.
    void ConnectSpecialObjects();
    void GroupingEffectComplete(const TBoardData& BoardDataTmp, const TSimpleObjectArray& GroupedFruits);
    void OpeningEffectComplete(const TSimpleObjectArray& LockersToOpen, bool IsLastOpeningEffect);
    void LockerFillerFinish();

    TFormMain& FForm;
};
