/*
 * Implements the per-frame checks declared in the header: a table of busy sources (the board's
 * tiles), a table of effect pools each paired with its capacity, and a watch that counts busy
 * frames. PoolViolation reads each pool's active count through its function and reports the first
 * one outside zero to its size. TStuckWatch::AfterFrame walks the busy sources in table order and
 * gives each thing a fixed slot, so the tables must keep the same order between frames for a count
 * to stay with the same thing. Both only read the form and change nothing in the game.
 */
#include "app/shared/DriverChecks.h"

#include "frame/FormMain.h"

namespace {
bool TileBusy(const TFormMain& Form, int Index) {
    // Indexes run column by column, and both coordinates start at 1: if BoardRows were 8, index 10
    // would give X = 2, Y = 3.
    const int X = Index / BoardRows + 1, Y = Index % BoardRows + 1;
    const TTileStateValue state = Form.Board.GameBoard1.TileState(X, Y);
    // Any state but free and outside counts as busy.
    return state != tsFree && state != tsOutside;
}

std::string DescribeTile(const TFormMain& Form, int Index) {
    // Names follow the order of the tile state values up to tsOutside; a state beyond that gets a
    // general wording instead of an array entry.
    static const char* const States[] = {"free",    "swapping", "opening", "grouped",
                                         "falling", "struck",   "outside"};
    const int X = Index / BoardRows + 1, Y = Index % BoardRows + 1;
    const TTileStateValue state = Form.Board.GameBoard1.TileState(X, Y);
    return "the tile at (" + std::to_string(X) + "," + std::to_string(Y) + "), " +
           (state <= tsOutside ? States[state] : "in an unknown state");
}

// Playing: the round's own scene, not paused and not over. Only such frames
// move what can be busy; the others hold it where it is.
bool RoundInPlay(const TFormMain& Form) {
    return Form.GameScene.Value() == gsMainGame && !Form.Round.Paused() && !Form.Rules.RoundOver();
}
} // namespace

const TBusySource BusySources[] = {
    {"tile", BoardTileCount, TileBusy, DescribeTile},
};
// The count follows the table, so adding a row needs no other change.
const int BusySourceCount = int(sizeof(BusySources) / sizeof(BusySources[0]));

const TPoolSource PoolSources[] = {
    {"swaps", [](const TFormMain& f) { return f.Board.SwapEffect1.ActiveCount(); }, TSwapEffect::SlotCount},
    {"grouped fruits", [](const TFormMain& f) { return f.Board.GroupedFruitsEffect1.ActiveCount(); },
     BoardTileCount},
    {"falling fruits", [](const TFormMain& f) { return f.Board.FallingFruits1.ActiveCount(); },
     TFallingFruits::SlotCount},
    {"cyan particles", [](const TFormMain& f) { return f.Board.MatchedCyanEffect1.ActiveCount(); },
     TMatchedCyanEffect::PoolSize},
    {"opening lockers", [](const TFormMain& f) { return f.Board.OpeningLockers1.ActiveCount(); },
     BoardTileCount},
    {"locker pieces", [](const TFormMain& f) { return f.Board.LockerPieces1.ActiveCount(); },
     TLockerPieces::PoolSize},
    {"falling frames", [](const TFormMain& f) { return f.Board.LockerFrameEffect1.ActiveCount(); },
     TLockerFrameEffect::PoolSize},
    {"stars", [](const TFormMain& f) { return f.Board.StarsEffect1.ActiveCount(); }, TStarsEffect::PoolSize},
    {"hammers", [](const TFormMain& f) { return f.Board.HammerEffect1.ActiveCount(); },
     THammerEffect::SlotCount},
    {"hammered objects", [](const TFormMain& f) { return f.Board.HammeredObjectsEffect1.ActiveCount(); },
     THammeredObjectsEffect::ObjectCount},
    {"blasters", [](const TFormMain& f) { return f.Board.BlasterEffect1.ActiveCount(); },
     TBlasterEffect::SlotCount},
    {"shines", [](const TFormMain& f) { return f.Board.ShineEffect1.ActiveCount(); }, TShineEffect::PoolSize},
    {"money figures", [](const TFormMain& f) { return f.Rules.MoneyEffect1.ActiveCount(); },
     TMoneyEffect::PoolSize},
    {"money bags", [](const TFormMain& f) { return f.Rules.FlowingMoneyIcon1.ActiveCount(); },
     TFlowingMoneyIcon::PoolSize},
    {"shuffle bubbles", [](const TFormMain& f) { return f.Shuffle.ShuffleButton1.Bubbles().ActiveCount(); },
     TShuffleBubbleEffect::PoolSize},
};
const int PoolSourceCount = int(sizeof(PoolSources) / sizeof(PoolSources[0]));

std::string PoolViolation(const TFormMain& Form) {
    for (int i = 0; i < PoolSourceCount; ++i) {
        const TPoolSource& pool = PoolSources[i];
        const int active = pool.Active(Form);
        // A negative count fails the check as much as one above the size; only the first offending
        // pool is named, in table order.
        if (active < 0 || active > pool.Size)
            return std::string("the pool of ") + pool.Name + " holds " + std::to_string(active) + " of " +
                   std::to_string(pool.Size);
    }
    return {};
}

void TStuckWatch::Reset() {
    FBusyFrames.fill(0);
    FReported.fill(false);
}

std::string TStuckWatch::AfterFrame(const TFormMain& Form) {
    // Frames out of play return before the loop, so the counts neither grow nor reset: a pause in
    // the middle of a swap neither hides nor breaks its run.
    if (!RoundInPlay(Form)) return {};
    std::string why;
    int slot = 0;
    for (int s = 0; s < BusySourceCount; ++s) {
        const TBusySource& source = BusySources[s];
        // Slots are numbered across all sources in order; things past MaxWatched are not watched
        // at all.
        for (int i = 0; i < source.Count && slot < MaxWatched; ++i, ++slot) {
            if (!source.Busy(Form, i)) {
                // A free frame ends the run and rearms the report for this thing.
                FBusyFrames[size_t(slot)] = 0;
                FReported[size_t(slot)] = false;
                continue;
            }
            // The count keeps growing after StuckFrames, but a thing already reported stays silent
            // until it is free again, so a tile busy for 1000 frames gives one report, at frame
            // 330.
            if (++FBusyFrames[size_t(slot)] < StuckFrames || FReported[size_t(slot)]) continue;
            FReported[size_t(slot)] = true;
            // Every thing reaching the limit this frame is marked reported, but only the first
            // one's description is returned.
            if (why.empty())
                why = source.Describe(Form, i) + ", has been busy for " + std::to_string(StuckFrames) +
                      " frames of play";
        }
    }
    return why;
}
