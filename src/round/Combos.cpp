#include "round/Combos.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioRoutines.h"
#include "engine/General.h"
#include "engine/VortanImageList.h"
#include "round/RoundScoring.h"

namespace {

constexpr TPoint Places[2][TCombos::RowsPerSide] = {
    {{175, 137}, {180, 264}, {177, 414}},
    {{655, 129}, {647, 244}, {656, 382}},
};

// The pop of an arriving popup: a quick swell and a slower settle.
constexpr float PopMaxRatio = 1.25f, PopUpStep = 0.05f, PopDownStep = 0.025f;

// Drawing layout. A popup's place is the top-left of its 60 x 60 fruit box:
// so the places beside the board put the fruits right at the board's left
// and right edges, and the popups slide out from behind the side panel and
// the timer. The fruit rain's box is wider and centred on the board, its
// caption over its fruits at the bottom of the screen.
constexpr int BoxHalf = 30;
constexpr int RainCentreX = 57;       // 388 + 57 = the board's middle
constexpr int CaptionDropY = 44;      // a side popup's caption under its fruit
constexpr int RainCaptionRiseY = -36; // the rain's caption over its fruits
constexpr int PairHalfGap = 20;       // half the distance of a double match's two fruits
constexpr int RainExtraHalfGap = 45;  // the rain's fruits stand 90 px further apart
constexpr float RainGrowth = 1.4f;    // and are 40 percent larger
constexpr float MatchFruitScale = 0.85f, FirstPairScale = 0.75f, SecondPairScale = 0.7f;
constexpr float CaptionScale = 0.72f;
constexpr float ShineScale = 0.9f;
constexpr int CaptionInset = 12; // a side popup's caption leans towards the board

void DrawCentred(TVortanImageList& list, const char* name, double cx, double cy, double angle, float scale,
                 int alpha, int pattern, int defaultW, int defaultH) {
    const int w = list.PatternWidth(name, defaultW), h = list.PatternHeight(name, defaultH);
    list.DrawSmooth(name, float(cx - w / 2.0), float(cy - h / 2.0), float(angle), 0.5f, 0.5f, scale, scale,
                    255, 255, 255, uint8_t(std::clamp(alpha, 0, 255)), pattern);
}

} // namespace

TPoint TCombos::PlaceOf(int ASide, int ARow) {
    return Places[ASide == 1 ? 1 : 0][std::clamp(ARow, 1, RowsPerSide) - 1];
}

int TCombos::ColorCount() const {
    return std::clamp(FruitColorCount, 1, MaxFruitColors);
}

int TCombos::PickRow(int ABand, const std::array<bool, RowsPerSide + 1>& ATaken) {
    if (ABand >= 3) {
        for (int row = 3; row >= 1; --row)
            if (!ATaken[row]) return row;
        return 0;
    }
    const int band = std::max(1, ABand);
    for (int row = 1; row <= band; ++row)
        if (!ATaken[row]) return row;
    for (int row = band + 1; row <= RowsPerSide; ++row)
        if (!ATaken[row]) return row;
    return 0;
}

int TCombos::ActiveOnSide(int ASide) const {
    int n = 0;
    for (int i = 0; i < FruitRainRecord; ++i)
        if (FPopups[i].State != 0 && FPopups[i].Side == ASide) ++n;
    return n;
}

void TCombos::CheckGroup(const TBoardData& AGrid, const TSimpleObjectArray& AGroup, TPoint ASwappedTilePos) {
    const int side = ASwappedTilePos.X > 5 ? 1 : 0;
    const int band = ASwappedTilePos.Y <= 3 ? 1 : (ASwappedTilePos.Y <= 6 ? 2 : 3);
    // Only fruit colours are counted: a flower, a tool or a uni-fruit in the
    // group is no colour and must never index the counts.
    std::array<int, MaxFruitColors + 1> counts{};
    const int n = ColorCount();
    for (int i = 0; i < BoardTileCount; ++i) {
        if (!AGroup.Items[i]) continue;
        const int code = AGrid.Tiles[i].FruitCode;
        if (code >= 1 && code <= n) ++counts[code];
    }
    int first = 0, second = 0;
    for (int c = 1; c <= n; ++c) {
        if (!counts[c]) continue;
        if (!first)
            first = c;
        else if (!second)
            second = c;
    }
    if (second) ShowSidePopup(ciDoubleMatch, 0, first, second, side, band);
    int most = 0;
    for (int c = 1; c <= n; ++c)
        if (counts[c] > counts[most]) most = c;
    if (most && counts[most] >= MinMatchXCount && counts[most] <= MaxMatchXCount)
        ShowSidePopup(ciMatchX, counts[most], most, most, side, band);
}

void TCombos::CountLandedFruit(int AColor) {
    if (AColor < 1 || AColor > ColorCount()) return;
    FGapTimer = 0;
    FRainTotal = SaturatingAdd(FRainTotal, 1);
    ++FRainCounts[AColor];
    if (FRainTotal < FruitRainFruitCount) return;
    int first = 0;
    for (int c = 1; c <= MaxFruitColors; ++c)
        if (FRainCounts[c] > FRainCounts[first]) first = c;
    int second = 0;
    for (int c = 1; c <= MaxFruitColors; ++c)
        if (FRainCounts[c] > 0 && FRainCounts[c] < FRainCounts[first] && FRainCounts[c] > FRainCounts[second])
            second = c;
    if (!second) second = first;
    ClearRainCounters();
    ShowFruitRain(first, second);
}

void TCombos::ClearRainCounters() {
    FRainTotal = 0;
    FRainCounts.fill(0);
}

void TCombos::Clear() {
    for (TPopup& p : FPopups) p = TPopup{};
    ClearRainCounters();
    FGapTimer = 0;
    FRainPending = false;
    TotalMoneyBonus = 0;
}

void TCombos::ShowSidePopup(TComboItemKind AKind, int ACount, int AColor1, int AColor2, int ASide,
                            int ABand) {
    // A side shows three at most; a further combo there is dropped without
    // a sound, as if it had not happened.
    if (ActiveOnSide(ASide) > 2) return;
    std::array<bool, RowsPerSide + 1> taken{};
    for (int i = 0; i < FruitRainRecord; ++i)
        if (FPopups[i].State != 0 && FPopups[i].Side == ASide) taken[std::clamp(FPopups[i].Row, 1, 3)] = true;
    const int row = PickRow(ABand, taken);
    if (!row) return;
    // The first free record among 1..r, else from r up: r only spreads the
    // records used, the first free one is always found.
    const int r = Random(FruitRainRecord) + 1;
    int slot = -1;
    for (int i = 0; i < r && slot < 0; ++i)
        if (FPopups[i].State == 0) slot = i;
    for (int i = r - 1; i < FruitRainRecord && slot < 0; ++i)
        if (FPopups[i].State == 0) slot = i;
    if (slot < 0) return;
    PlaySound("Combo");
    const TPoint place = PlaceOf(ASide, row);
    const TPoint hide = {place.X + (ASide == 1 ? HidePosDistance : -HidePosDistance), place.Y};
    TPopup& p = FPopups[slot];
    p.Side = ASide;
    p.Row = row;
    StartPopup(p, AKind, ACount, AColor1, AColor2, place, hide);
}

void TCombos::ShowFruitRain(int AColor1, int AColor2) {
    TPopup& p = FPopups[FruitRainRecord];
    if (p.State != 0) {
        // The previous rain still shows: this one follows when it has gone,
        // so a rain earned is never lost.
        FRainPending = true;
        FPendingColor1 = AColor1;
        FPendingColor2 = AColor2;
        return;
    }
    PlaySound("Combo");
    const TPoint place = FruitRainPlace();
    p.Side = 0;
    p.Row = 0;
    StartPopup(p, ciFruitRain, 0, AColor1, AColor2, place, {place.X, place.Y + HidePosDistance});
}

void TCombos::StartPopup(TPopup& p, TComboItemKind AKind, int ACount, int AColor1, int AColor2, TPoint APlace,
                         TPoint AHidePos) {
    p.State = 1;
    p.Kind = AKind;
    p.MatchCount = ACount;
    p.Color1 = AColor1;
    p.Color2 = AColor2;
    p.Target = APlace;
    p.HidePos = AHidePos;
    p.X = AHidePos.X;
    p.Y = AHidePos.Y;
    p.Speed = MinMoveStep + Random(4);
    p.Alpha = 0;
    p.AlphaRise = 25 + Random(11);
    p.AlphaFall = 50 + 3 * Random(11);
    p.ShowingTimer = 0;
    p.Popper.Reset();
    p.Popper.MaxRatio = PopMaxRatio;
    p.Popper.UpStep = PopUpStep;
    p.Popper.DownStep = PopDownStep;
}

void TCombos::UpdatePopup(TPopup& p) {
    const int speed = std::max(1, p.Speed);
    switch (p.State) {
    case 1:
        p.X = Approach(p.X, double(p.Target.X), double(speed));
        p.Y = Approach(p.Y, double(p.Target.Y), double(speed));
        p.Alpha = std::min(255, p.Alpha + p.AlphaRise);
        if (p.X == p.Target.X && p.Y == p.Target.Y) {
            p.State = 2;
            p.Alpha = 255;
            p.Popper.Pop();
            if (OnAComboArrive) OnAComboArrive(p.Kind, p.MatchCount, p.Target);
        }
        break;
    case 2:
        p.ShowingTimer += FrameMilliseconds;
        if (p.ShowingTimer >= MinShowingTime) p.State = 3;
        break;
    case 3:
        p.X = Approach(p.X, double(p.HidePos.X), double(speed));
        p.Y = Approach(p.Y, double(p.HidePos.Y), double(speed));
        p.Alpha = std::max(0, p.Alpha - p.AlphaFall);
        if (p.X == p.HidePos.X && p.Y == p.HidePos.Y) p = TPopup{};
        break;
    default:
        break;
    }
    p.Popper.Update();
}

int TCombos::FruitWorth(TComboItemKind AKind, int AMatchXCount) const {
    switch (AKind) {
    case ciMatchX:
        return std::max(0, AMatchXCount);
    case ciDoubleMatch:
        return std::max(0, DoubleMatchFruitWorth);
    case ciFruitRain:
        return std::max(0, FruitRainFruitWorth);
    }
    return 0;
}

int TCombos::ArrivalScore(TComboItemKind AKind, int AMatchXCount) const {
    return SaturatingMul(FruitScore, FruitWorth(AKind, AMatchXCount));
}

int TCombos::ArrivalMoney(TComboItemKind AKind, int AMatchXCount) const {
    return SaturatingMul(std::max(0, MoneyPerFruitCombo), FruitWorth(AKind, AMatchXCount));
}

void TCombos::AddToMoneyBonus(int AAmount) {
    TotalMoneyBonus = SaturatingAdd(TotalMoneyBonus, AAmount);
}

TPoint TCombos::MoneyEffectPos(TComboItemKind AKind, TPoint APos) {
    return {APos.X + (AKind == ciFruitRain ? 45 : 4), APos.Y - 4};
}

void TCombos::UpdateAndDraw() {
    FGapTimer += FrameMilliseconds;
    if (FGapTimer >= BetweenDropMaxTime) {
        FGapTimer = 0;
        ClearRainCounters();
    }
    ++FSwayTick;
    for (TPopup& p : FPopups) UpdatePopup(p);
    if (FRainPending && FPopups[FruitRainRecord].State == 0) {
        FRainPending = false;
        ShowFruitRain(FPendingColor1, FPendingColor2);
    }
    if (!Visible || !VrtImgList) return;
    for (const TPopup& p : FPopups)
        if (p.State != 0) DrawPopup(p);
}

void TCombos::DrawPopup(const TPopup& p) const {
    TVortanImageList& list = *VrtImgList;
    const float pop = p.Popper.Scale();
    // Two shared slow swings: a tilt and a bob, each popup a little out of
    // step with the others by its place.
    const double phase = p.Target.Y * 0.05;
    const double tilt = 5.0 * std::sin(FSwayTick * 0.07 + phase);
    const double bob = 3.0 * std::sin(FSwayTick * 0.11 + phase);
    const bool rain = p.Kind == ciFruitRain;
    const double cx = p.X + (rain ? RainCentreX : BoxHalf), cy = p.Y + BoxHalf + bob;

    DrawCentred(list, "ComboShine", cx, cy, FSwayTick * 1.5, ShineScale * (rain ? RainGrowth : 1.0f) * pop,
                p.Alpha * 3 / 4, 0, 150, 150);

    if (p.Kind == ciMatchX) {
        DrawCentred(list, "ComboFruit", cx, cy, tilt, MatchFruitScale * pop, p.Alpha, p.Color1 - 1, 60, 60);
    } else {
        const float grow = rain ? RainGrowth : 1.0f;
        const double gap = (PairHalfGap + (rain ? RainExtraHalfGap : 0)) * pop;
        DrawCentred(list, "ComboFruit", cx - gap, cy, tilt, FirstPairScale * grow * pop, p.Alpha,
                    p.Color1 - 1, 60, 60);
        DrawCentred(list, "ComboFruit", cx + gap, cy, -tilt, SecondPairScale * grow * pop, p.Alpha,
                    p.Color2 - 1, 60, 60);
    }

    const double ty = cy + (rain ? RainCaptionRiseY : CaptionDropY) * pop;
    const double tx = rain ? cx : cx + (p.Side == 1 ? -CaptionInset : CaptionInset);
    const double captionTilt = -tilt * 0.4;
    if (rain)
        DrawCentred(list, "ComboTextFruitRain", tx, ty, captionTilt, CaptionScale * pop, p.Alpha, 0, 300, 60);
    else
        DrawCentred(list, "ComboText", tx, ty, captionTilt, CaptionScale * pop, p.Alpha,
                    p.Kind == ciMatchX ? std::clamp(p.MatchCount - 4, 0, 3) : 4, 170, 56);
}
