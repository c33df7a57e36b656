// What the bot can do on a round's screen and what each is worth: one
// planner per kind of thing a player clicks, in the table at the end. The
// values are for the round's objective (TBotGoal): on a clear-the-tiles round
// the framed tiles count, on a flower round every opening of lockers (a
// flower comes with one of them), on a collect round the colours still
// missing, on a target round every fruit.
#include "app/shared/Bot.h"

#include <algorithm>

#include "frame/FormMain.h"

static_assert(std::tuple_size_v<decltype(TBotGoal::Framed)> == BoardTileCount);

namespace {

// A flower round: what one opening of lockers is worth, whatever its size.
constexpr double FlowerOpeningWorth = 5;
// A collected fruit on a framed tile, and a locker opened there.
constexpr double FramedFruitWorth = 5, FramedLockerWorth = 3;
// A fruit bomb in a collected group goes off and blasts the fruits around it.
constexpr double BombWorth = 2;
// What a special object hidden in a locker (its mark shows) is worth once opened.
constexpr double MarkedLockerWorth = 1;
// The hammer clears a few tiles for new ones: worth using when nothing better shows.
constexpr double HammerWorth = 1.2;
// The shuffle is bought only when no other action is worth this much.
constexpr double ShuffleWorth = 0.9;

TPoint TileCentre(const TGameBoard& Board, TPoint Tile) {
    return {Board.Left + TileWidth * (Tile.X - 1) + TileWidth / 2,
            Board.Top + TileHeight * (Tile.Y - 1) + TileHeight / 2};
}

// Lockers of the mask open: what that is worth for the objective. The
// records are read from Grid (the board's, or a copy with a move made).
double OpeningWorth(const TGameBoard& Board, const TBoardData& Grid, const TBotGoal& Goal,
                    const TSimpleObjectArray& Mask) {
    double value = 0;
    int count = 0;
    double meanFruit = 0;
    for (int c = 1; c <= Board.FruitColorCount(); ++c) meanFruit += Goal.FruitWorth[size_t(c)];
    meanFruit /= std::max(1, Board.FruitColorCount());
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y) {
            if (!Mask.At(X, Y)) continue;
            ++count;
            if (IsSpecialForFalling(Grid.At(X, Y))) value += MarkedLockerWorth;
            if (Goal.Objective == goClearTiles)
                value += Goal.Framed[size_t(TileIndex(X, Y))] ? FramedLockerWorth : 0.5;
            else
                value += 0.8 * meanFruit;
        }
    if (count > 0 && Goal.Objective == goFindFlowers) value += FlowerOpeningWorth;
    return value;
}

// Fruits of the mask are collected: what that is worth for the objective.
double CollectingWorth(const TBoardData& Grid, const TBotGoal& Goal, const TSimpleObjectArray& Mask) {
    std::array<int, 7> perColour{};
    double value = 0;
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y) {
            if (!Mask.At(X, Y)) continue;
            const TTileRecord& t = Grid.At(X, Y);
            if (t.FruitBomb) value += BombWorth;
            if (Goal.Objective == goClearTiles && Goal.Framed[size_t(TileIndex(X, Y))])
                value += FramedFruitWorth;
            if (t.FruitCode >= 1 && t.FruitCode <= 6) ++perColour[t.FruitCode];
        }
    for (int c = 1; c <= 6; ++c) {
        if (perColour[size_t(c)] == 0) continue;
        if (Goal.Objective == goCollectFruits) {
            // Only the fruits still missing count in full.
            const int useful = std::min(perColour[size_t(c)], Goal.FruitsMissing[size_t(c)]);
            value += 2.0 * useful + 0.2 * (perColour[size_t(c)] - useful);
        } else {
            value += Goal.FruitWorth[size_t(c)] * perColour[size_t(c)];
        }
    }
    return value;
}

// The groups of the kind and colour of the tile's record on the grid.
TSimpleObjectArray GroupsOf(const TGameBoard& Board, const TBoardData& Grid, TPoint Tile) {
    const TTileRecord& t = Grid.At(Tile);
    const int colour = t.ObjectKind == okLocker ? t.LockerColor : t.FruitCode;
    return Board.GroupMask(Grid, t.ObjectKind, colour);
}

// The board's own move search lists the swaps; each is made on a copy of
// the grid and the groups it makes there are valued. Lower moves are worth
// a little more: what falls after them may group again.
void PlanSwaps(const TFormMain& Form, const TBotGoal& Goal, TBotActions& Actions) {
    const TGameBoard& board = Form.Board.GameBoard1;
    TBoardMoves moves;
    board.AllMoves(moves);
    TBoardData grid = board.BoardData();
    for (int i = 0; i < moves.Count; ++i) {
        const THintTilesPos move = moves.Items[size_t(i)];
        std::swap(grid.At(move.Tile1), grid.At(move.Tile2));
        const uint8_t kind = grid.At(move.Tile1).ObjectKind;
        TSimpleObjectArray groups = GroupsOf(board, grid, move.Tile1);
        const TSimpleObjectArray other = GroupsOf(board, grid, move.Tile2);
        for (int k = 0; k < BoardTileCount; ++k) groups.Items[size_t(k)] |= other.Items[size_t(k)];
        TBotAction action;
        action.Kind = "swap";
        action.Clicks = 2;
        action.Tile = {move.Tile1, move.Tile2};
        action.At = {TileCentre(board, move.Tile1), TileCentre(board, move.Tile2)};
        action.Value = (kind == okLocker ? OpeningWorth(board, grid, Goal, groups)
                                         : CollectingWorth(grid, Goal, groups)) +
                       0.01 * (move.Tile1.Y + move.Tile2.Y);
        std::swap(grid.At(move.Tile1), grid.At(move.Tile2));
        Actions.Add(action);
    }
}

// Uni-fruits (worth what the group of the colour they show would be),
// hammers and multi-bubbles (every fruit of their colour) are clicked once.
void PlanClickableObjects(const TFormMain& Form, const TBotGoal& Goal, TBotActions& Actions) {
    const TGameBoard& board = Form.Board.GameBoard1;
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y) {
            const TTileRecord& t = board.Tile(X, Y);
            if (!IsClickableObject(t) || t.Webbed || board.TileState(X, Y) != tsFree) continue;
            TBotAction action;
            action.Kind = "object";
            action.Clicks = 1;
            action.Tile = {TPoint{X, Y}, TPoint{}};
            action.At = {TileCentre(board, {X, Y}), TPoint{}};
            if (t.FruitCode == fcUniFruit) {
                const int colour = board.UniFruitColor();
                TBoardData grid = board.BoardData();
                grid.At(X, Y).FruitCode = uint8_t(colour);
                const TSimpleObjectArray group = board.GroupMask(grid, okFruit, colour);
                if (!group.At(X, Y)) continue;
                action.Value = CollectingWorth(grid, Goal, group);
            } else if (t.FruitCode == fcHammer) {
                action.Value = HammerWorth;
            } else {
                const int colour = t.BlasterColor;
                TSimpleObjectArray blasted;
                for (int x = 1; x <= BoardColumns; ++x)
                    for (int y = 1; y <= BoardRows; ++y) {
                        const TTileRecord& f = board.Tile(x, y);
                        if (f.ObjectKind == okFruit && f.FruitCode == colour && f.WormState != wsEaten &&
                            !f.Webbed && board.TileState(x, y) == tsFree)
                            blasted.At(x, y) = 1;
                    }
                action.Value = 1 + CollectingWorth(board.BoardData(), Goal, blasted);
            }
            Actions.Add(action);
        }
}

// The shuffle button, once it is full, when nothing else helps.
void PlanShuffle(const TFormMain& Form, const TBotGoal&, TBotActions& Actions) {
    const TShuffleButton& button = Form.Shuffle.ShuffleButton1;
    if (!button.Visible || !button.Enabled || !button.Full()) return;
    TBotAction action;
    action.Kind = "shuffle";
    action.Clicks = 1;
    action.At = {TPoint{button.Left + button.Width / 2, button.Top + button.Height / 2}, TPoint{}};
    action.Value = ShuffleWorth;
    Actions.Add(action);
}

} // namespace

const TBotPlannerEntry BotPlanners[] = {
    {"swap", PlanSwaps},
    {"object", PlanClickableObjects},
    {"shuffle", PlanShuffle},
};
const int BotPlannerCount = int(sizeof(BotPlanners) / sizeof(BotPlanners[0]));

TBotGoal ReadBotGoal(const TFormMain& Form) {
    TBotGoal goal;
    goal.Objective = uint8_t(Form.Rules.CurrentObjective);
    const int colours = Form.Board.GameBoard1.FruitColorCount();
    for (int c = 1; c <= 6; ++c) {
        const bool inPlay = c <= colours;
        switch (goal.Objective) {
        case goTargetFruits:
            goal.FruitWorth[size_t(c)] = inPlay ? 1.0 : 0;
            break;
        case goCollectFruits: {
            const TFruitGather& gather = Form.Rules.FruitGather1;
            goal.FruitsMissing[size_t(c)] = gather.SlotActive(c) ? gather.Counter(c) : 0;
            goal.FruitWorth[size_t(c)] = goal.FruitsMissing[size_t(c)] > 0 ? 2.0 : 0.2;
            break;
        }
        default:
            goal.FruitWorth[size_t(c)] = inPlay ? 0.3 : 0;
            break;
        }
    }
    const TLockerFrames& frames = Form.Board.LockerFrames1;
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y)
            goal.Framed[size_t(TileIndex(X, Y))] = frames.State(X, Y) != TLockerFrames::fsNone;
    return goal;
}
