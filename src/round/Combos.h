#pragma once
// TCombos: the short celebrations beside the board. A swap (or a popped
// uni-fruit) whose groups hold two fruit colours gives a double match, one
// colour with 4..7 tiles gives a match-X, and fourteen fruits landing without
// a 300 ms gap give a fruit rain. Each combo is a popup that slides in from
// off screen to one of three rows on the swapped tile's side (the fruit rain
// rises below the board), pops, shows, and slides back out. When a popup
// arrives it raises OnAComboArrive; the owner pays its score and money.

#include <array>
#include <cstdint>
#include <functional>

#include "board/BoardTypes.h"
#include "widgets/SpritePopper.h"

class TVortanImageList;

enum TComboItemKind : uint8_t { ciMatchX, ciDoubleMatch, ciFruitRain };

class TCombos {
public:
    static constexpr int PopupCount = 7; // six beside the board, the seventh the fruit rain's
    static constexpr int FruitRainRecord = 6;
    static constexpr int RowsPerSide = 3;

    struct TPopup {
        int State = 0; // 0 free, 1 sliding in, 2 showing, 3 sliding out
        TComboItemKind Kind = ciMatchX;
        int MatchCount = 0;
        int Color1 = 1, Color2 = 1;
        int Side = 0; // 0 left, 1 right
        int Row = 1;  // 1..3; 0 for the fruit rain
        double X = 0, Y = 0;
        TPoint Target;
        TPoint HidePos;
        int Speed = 0;
        int Alpha = 0;
        int AlphaRise = 0, AlphaFall = 0;
        int ShowingTimer = 0;
        TSpritePopper Popper;
    };

    // Published.
    TVortanImageList* VrtImgList = nullptr;
    bool Visible = true;
    int FruitRainFruitCount = 14;
    int BetweenDropMaxTime = 300;
    int HidePosDistance = 120;
    int MinShowingTime = 1200;
    int MinMoveStep = 10;
    int TotalMoneyBonus = 0; // combo money of the round, paid with the round's money bonus
    int MoneyPerFruitCombo = 10;
    int DoubleMatchFruitWorth = 6;
    int FruitRainFruitWorth = 20;
    int MinMatchXCount = 4;
    int MaxMatchXCount = 7;
    // The round's fruit colours 1..N (the level's count; 1..6).
    int FruitColorCount = MaxFruitColors;
    std::function<void(TComboItemKind AComboKind, int AMatchXCount, TPoint APos)> OnAComboArrive;

    // The screen places of the popups: side 0 left / 1 right, row 1..3.
    static TPoint PlaceOf(int ASide, int ARow);
    static TPoint FruitRainPlace() { return {388, 540}; }

    // The combo check of a group collected after a swap: the side and row
    // band come from the swapped tile; only fruit codes 1..N count.
    void CheckGroup(const TBoardData& AGrid, const TSimpleObjectArray& AGroup, TPoint ASwappedTilePos);
    // A collected fruit of colour 1..N landed (other codes are ignored).
    void CountLandedFruit(int AColor);
    // Every popup free, the rain counters 0, TotalMoneyBonus 0 (round start).
    void Clear();
    void UpdateAndDraw();

    // What an arriving combo is worth in fruits: the match count of a
    // match-X, DoubleMatchFruitWorth or FruitRainFruitWorth.
    int FruitWorth(TComboItemKind AKind, int AMatchXCount) const;
    // Score and money of an arriving combo (saturating).
    int ArrivalScore(TComboItemKind AKind, int AMatchXCount) const;
    int ArrivalMoney(TComboItemKind AKind, int AMatchXCount) const;
    // Adds combo money to TotalMoneyBonus, never past the 32-bit maximum.
    void AddToMoneyBonus(int AAmount);
    // Where the money effect shows an arriving combo's money.
    static TPoint MoneyEffectPos(TComboItemKind AKind, TPoint APos);

    // Which row a new popup on a side takes for a row band 1..3 given which
    // rows are taken (index 1..3); 0 when none is free.
    static int PickRow(int ABand, const std::array<bool, RowsPerSide + 1>& ATaken);

    const TPopup& Popup(int i) const { return FPopups[i]; }
    int ActiveOnSide(int ASide) const;
    int RainTotal() const { return FRainTotal; }
    int RainCount(int AColor) const {
        return AColor >= 1 && AColor <= MaxFruitColors ? FRainCounts[AColor] : 0;
    }
    bool RainPending() const { return FRainPending; }

private:
    int ColorCount() const;
    void ShowSidePopup(TComboItemKind AKind, int ACount, int AColor1, int AColor2, int ASide, int ABand);
    void ShowFruitRain(int AColor1, int AColor2);
    void StartPopup(TPopup& p, TComboItemKind AKind, int ACount, int AColor1, int AColor2, TPoint APlace,
                    TPoint AHidePos);
    void ClearRainCounters();
    void UpdatePopup(TPopup& p);
    void DrawPopup(const TPopup& p) const;

    std::array<TPopup, PopupCount> FPopups{};
    std::array<int, MaxFruitColors + 1> FRainCounts{};
    int FRainTotal = 0;
    int FGapTimer = 0;
    // A rain earned while the previous one still shows waits for its record.
    bool FRainPending = false;
    int FPendingColor1 = 1, FPendingColor2 = 1;
    int FSwayTick = 0;
};
