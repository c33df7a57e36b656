#include "app/shared/Bot.h"

#include "frame/FormMain.h"

namespace {
TPlatformEvent MouseEvent(TPlatformEventKind Kind, TPoint At, TMouseButton Button) {
    TPlatformEvent e;
    e.Kind = Kind;
    e.X = At.X;
    e.Y = At.Y;
    e.Button = Button;
    return e;
}
} // namespace

TBot::TBot(TFormMain& Form, uint32_t Seed) : FForm(Form) {
    NewRound(Seed);
}

void TBot::NewRound(uint32_t Seed) {
    FRandom = 0x9E3779B97F4A7C15ull ^ Seed;
    FMoves = 0;
    FMovesOf.fill(0);
    FPresses = 0;
    FPending = false;
}

// The mouse goes to the point, presses and lets go, as in the driver's scripts.
void TBot::Press(TPoint At) {
    FForm.HandleEvent(MouseEvent(TPlatformEventKind::MouseMove, At, mbLeft));
    FForm.HandleEvent(MouseEvent(TPlatformEventKind::MouseDown, At, mbLeft));
    FForm.HandleEvent(MouseEvent(TPlatformEventKind::MouseUp, At, mbLeft));
    FSinceClick = 0;
    ++FPresses;
}

// A right press drops a selection on the board.
void TBot::RightPress(TPoint At) {
    FForm.HandleEvent(MouseEvent(TPlatformEventKind::MouseDown, At, mbRight));
    FForm.HandleEvent(MouseEvent(TPlatformEventKind::MouseUp, At, mbRight));
    FSinceClick = 0;
    ++FPresses;
}

// A small random amount that decides between moves worth the same, drawn
// from the bot's own numbers so that the game's are left as they would go.
double TBot::Jitter() {
    FRandom ^= FRandom << 13;
    FRandom ^= FRandom >> 7;
    FRandom ^= FRandom << 17;
    return double(FRandom % 1000) / 100000.0;
}

void TBot::BeforeFrame() {
    ++FSinceClick;
    const TGameSceneValues scene = FForm.GameScene.Value();
    FInScene = scene == FLastScene ? FInScene + 1 : 0;
    FLastScene = scene;
    if (scene == gsObjectiveInfo) {
        // The objective is read, then the window is clicked away.
        if (FInScene >= ReadFrames && FSinceClick >= MinClickGap && !FForm.Round.Paused()) Press({400, 300});
        return;
    }
    if (scene == gsMainGame && !FForm.Rules.RoundOver() && !FForm.Round.Paused()) {
        PlayRound();
        return;
    }
    FPending = false;
    FAtRest = 0;
}

// The board is at rest when nothing on it moves or waits for an effect, no
// used object is still at work, and nothing stands in for it.
bool TBot::BoardAtRest() const {
    const TGameBoard& board = FForm.Board.GameBoard1;
    if (!board.Visible || !board.CanDraw || !board.CanMatch || !board.IsSettled()) return false;
    if (FForm.Board.BoardBlocked() || FForm.Shuffle.Shuffling()) return false;
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y)
            if (board.Popping(X, Y)) return false;
    return true;
}

void TBot::PlayRound() {
    FAtRest = BoardAtRest() ? FAtRest + 1 : 0;
    if (FSinceClick < MinClickGap) return;
    if (FPending) {
        FPending = false;
        if (FAtRest > 0 && SecondClickStillGood()) {
            Press(FAction.At[1]);
            Done(FAction);
        } else if (FForm.Board.GameBoard1.Selected()) {
            RightPress(FAction.At[0]);
        }
        FAtRest = 0;
        return;
    }
    if (FAtRest < LookFrames) return;
    TBotAction action;
    if (!Choose(action)) return;
    // A tile left selected would pair with the first click.
    if (FForm.Board.GameBoard1.Selected()) {
        RightPress(action.At[0]);
        return;
    }
    Press(action.At[0]);
    if (action.Clicks > 1) {
        FAction = action;
        FPending = true;
    } else {
        Done(action);
        FAtRest = 0;
    }
}

void TBot::Done(const TBotAction& Action) {
    ++FMoves;
    if (Action.Planner >= 0 && Action.Planner < MaxPlanners) ++FMovesOf[size_t(Action.Planner)];
}

// The first tile is still the one selected and the second still free: the
// board has not changed under the move while the mouse travelled.
bool TBot::SecondClickStillGood() const {
    const TGameBoard& board = FForm.Board.GameBoard1;
    const TPoint first = FAction.Tile[0], second = FAction.Tile[1];
    if (!InsideGrid(first.X, first.Y)) return true;
    if (!board.Selected() || !(board.SelectedTile() == first)) return false;
    return InsideGrid(second.X, second.Y) && board.TileState(second.X, second.Y) == tsFree;
}

bool TBot::Choose(TBotAction& Action) {
    const TBotGoal goal = ReadBotGoal(FForm);
    FActions.Count = 0;
    for (int i = 0; i < BotPlannerCount; ++i) {
        const int first = FActions.Count;
        BotPlanners[i].Plan(FForm, goal, FActions);
        for (int k = first; k < FActions.Count; ++k) FActions.Items[size_t(k)].Planner = i;
    }
    int best = -1;
    double bestValue = 0;
    for (int i = 0; i < FActions.Count; ++i) {
        const double value = FActions.Items[size_t(i)].Value + Jitter();
        if (FActions.Items[size_t(i)].Value > 0 && (best < 0 || value > bestValue)) {
            best = i;
            bestValue = value;
        }
    }
    if (best < 0) return false;
    Action = FActions.Items[size_t(best)];
    return true;
}

// The counts of frames are BeforeFrame's, which runs before every frame.
bool TBot::LeaveRound() {
    const TGameSceneValues scene = FForm.GameScene.Value();
    if (scene != FLastScene || FInScene < ReadFrames || FSinceClick < MinClickGap) return false;
    int X = 0, Y = 0;
    const char* button = nullptr;
    if (scene == gsStageResult)
        button = "WindowOKButton";
    else if (scene == gsConfirmWindow && FForm.Confirm.ConfirmKind() == 0)
        button = "WindowNoButton";
    if (!button || !FForm.VisibleButtonCentre(button, X, Y)) return false;
    Press({X, Y});
    return true;
}
