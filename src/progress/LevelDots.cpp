#include "progress/LevelDots.h"

#include <algorithm>
#include <cmath>

#include "engine/VortanImageList.h"

namespace {

struct TPathPoint {
    short X, Y;
};

// The path of each island's levels on the level selection, in level order.
// A level beyond its island's path stands at (0, 0).
constexpr TPathPoint Path1[] = {{134, 414}, {174, 470}, {232, 505}, {301, 523}, {366, 519},
                                {424, 496}, {466, 451}, {481, 386}, {486, 317}, {506, 262},
                                {553, 222}, {617, 212}, {675, 230}, {714, 271}, {732, 329}};
constexpr TPathPoint Path2[] = {{55, 439},  {48, 376},  {67, 319},  {115, 276}, {174, 258}, {234, 277},
                                {275, 323}, {302, 379}, {323, 440}, {362, 490}, {421, 519}, {489, 526},
                                {552, 517}, {616, 492}, {667, 452}, {708, 397}, {723, 339}, {704, 277}};
constexpr TPathPoint Path3[] = {{109, 471}, {73, 415},  {63, 350},  {80, 291},  {118, 241},
                                {177, 217}, {241, 219}, {296, 246}, {327, 298}, {341, 357},
                                {358, 417}, {403, 468}, {465, 485}, {526, 464}, {563, 403},
                                {552, 337}, {562, 273}, {613, 233}, {674, 231}, {726, 263}};
constexpr TPathPoint Path4[] = {{103, 481}, {74, 424},  {59, 362},  {75, 296},  {112, 242}, {165, 206},
                                {224, 187}, {287, 193}, {345, 212}, {391, 253}, {424, 301}, {438, 361},
                                {458, 419}, {490, 478}, {545, 511}, {608, 515}, {667, 494}, {719, 455},
                                {747, 400}, {751, 344}, {732, 290}, {688, 249}};
constexpr TPathPoint Path5[] = {{172, 473}, {238, 499}, {302, 517}, {370, 523}, {433, 522},
                                {500, 512}, {556, 486}, {588, 436}, {569, 377}, {511, 351},
                                {447, 354}, {385, 373}, {320, 382}, {254, 384}, {198, 349},
                                {197, 290}, {240, 250}, {289, 224}, {346, 211}, {410, 209},
                                {465, 215}, {519, 222}, {574, 235}, {629, 250}, {678, 276}};

struct TPath {
    const TPathPoint* Points;
    int Count;
};
constexpr TPath Paths[TLevelDots::IslandCount] = {
    {Path1, int(std::size(Path1))}, {Path2, int(std::size(Path2))}, {Path3, int(std::size(Path3))},
    {Path4, int(std::size(Path4))}, {Path5, int(std::size(Path5))},
};

// A dot's hit box starts this far from its path point.
constexpr int PointToBoxX = -22, PointToBoxY = -23;
// The medal's centre from the dot's, on both axes, as a share of the dot's drawn size.
constexpr float MedalReach = 0.38f;
// The path's stones keep this far from a dot's centre and stand about this far apart.
constexpr float PathClearance = 25, PathStoneGap = 13;

bool ValidIsland(int Island) {
    return Island >= 1 && Island <= TLevelDots::IslandCount;
}

bool ValidLevel(int Level) {
    return Level >= 1 && Level <= TLevelDots::LevelsPerIsland;
}

const TLevelSlot MissingSlot{};

} // namespace

TLevelDots::TLevelDots() {
    // The unlocked dots' glow and the medals' sway.
    FPulse.Setup(40, 170, 5, 5);
}

void TLevelDots::SetLevel(int Island, int Level, const TLevelSlotInfo& Info) {
    if (!ValidIsland(Island) || !ValidLevel(Level)) return;
    TLevelSlot& s = SlotRef(Island, Level);
    const TPath& path = Paths[Island - 1];
    const TPathPoint point = Level <= path.Count ? path.Points[Level - 1] : TPathPoint{0, 0};
    s = TLevelSlot{};
    s.Exists = true;
    s.Objective = Info.Objective;
    s.LevelKind = Info.LevelKind;
    s.SilverReqTime = Info.SilverReqTime;
    s.GoldReqTime = Info.GoldReqTime;
    s.X = point.X + PointToBoxX;
    s.Y = point.Y + PointToBoxY;
    s.CurrentRatio = s.TargetRatio = StandardDotSizeRatio;
    Recompute();
}

void TLevelDots::ApplyBestTimes(const std::array<int32_t, IslandCount * LevelsPerIsland>& BestTimes) {
    for (int i = 1; i <= IslandCount; ++i)
        for (int l = 1; l <= LevelsPerIsland; ++l) {
            TLevelSlot& s = SlotRef(i, l);
            // A stored time below 0 is no time.
            s.BestTime = s.Exists ? std::max(0, BestTimes[(i - 1) * LevelsPerIsland + (l - 1)]) : 0;
        }
    Recompute();
}

void TLevelDots::SetLastLevels(const std::array<int32_t, IslandCount>& Levels) {
    for (int i = 0; i < IslandCount; ++i) FLastLevels[i] = ValidLevel(Levels[i]) ? Levels[i] : 1;
}

int TLevelDots::LastLevel(int Island) const {
    return ValidIsland(Island) ? FLastLevels[Island - 1] : 1;
}

// Completion and medals of every slot, then what each island unlocks: the
// first max(completed + AddUnlockedDots, MinUnlockedDots) existing levels in
// order. A missing or damaged level file is skipped rather than counted, so a
// gap in an island never locks the levels behind it. Done for all islands at
// once, so the shown one is always up to date.
void TLevelDots::Recompute() {
    for (int i = 1; i <= IslandCount; ++i) {
        int completed = 0;
        for (int l = 1; l <= LevelsPerIsland; ++l) {
            TLevelSlot& s = SlotRef(i, l);
            s.Completed = s.Exists && s.BestTime > 0;
            if (!s.Completed)
                s.Medal = mdNone;
            else
                s.Medal =
                    OnMedalQuestion ? OnMedalQuestion(s.BestTime, s.SilverReqTime, s.GoldReqTime) : mdBronze;
            if (s.Completed) ++completed;
        }
        const int open = std::min(std::max(completed + AddUnlockedDots, MinUnlockedDots), LevelsPerIsland);
        int opened = 0;
        for (int l = 1; l <= LevelsPerIsland; ++l) {
            TLevelSlot& s = SlotRef(i, l);
            s.Unlocked = s.Exists && opened < open;
            if (s.Unlocked) ++opened;
        }
    }
}

void TLevelDots::SetIslandIdx(int Island) {
    if (!ValidIsland(Island)) return;
    FIslandIdx = Island;
    FHovered = 0;
    Recompute();
}

void TLevelDots::SelectLevel(int Level) {
    if (!ValidLevel(Level)) return;
    FSelLevel = Level;
    FLastLevels[FIslandIdx - 1] = Level;
    if (OnDotClick) OnDotClick();
}

int TLevelDots::OpeningLevel(int Island) const {
    if (!ValidIsland(Island)) return 1;
    if (IslandComplete(Island)) return LastLevel(Island);
    for (int l = 1; l <= LevelsPerIsland; ++l) {
        const TLevelSlot& s = Slot(Island, l);
        if (s.Exists && s.Unlocked && !s.Completed) return l;
    }
    return 1;
}

const TLevelSlot& TLevelDots::Slot(int Island, int Level) const {
    if (!ValidIsland(Island) || !ValidLevel(Level)) return MissingSlot;
    return FSlots[Island - 1][Level - 1];
}

int TLevelDots::LevelCount(int Island) const {
    if (!ValidIsland(Island)) return 0;
    return int(std::count_if(FSlots[Island - 1].begin(), FSlots[Island - 1].end(),
                             [](const TLevelSlot& s) { return s.Exists; }));
}

int TLevelDots::CompletedCount(int Island) const {
    if (!ValidIsland(Island)) return 0;
    return int(std::count_if(FSlots[Island - 1].begin(), FSlots[Island - 1].end(),
                             [](const TLevelSlot& s) { return s.Completed; }));
}

int TLevelDots::CompletionPercentage(int Island) const {
    const int count = LevelCount(Island);
    if (count == 0) return 0;
    const int scaled = CompletedCount(Island) * 100;
    int q = scaled / count;
    const int twice = 2 * (scaled % count);
    if (twice > count || (twice == count && q % 2 == 1)) ++q;
    return q;
}

bool TLevelDots::IslandComplete(int Island) const {
    return CompletedCount(Island) == LevelCount(Island);
}

bool TLevelDots::IslandAllowsNext(int Island) const {
    if (Island < 1 || Island > IslandCount - 1) return false;
    const int required = std::max(int(LevelCount(Island) * MinReqPercentageToUnlockNewIsland), 1);
    return CompletedCount(Island) >= required;
}

bool TLevelDots::AllIslandsComplete() const {
    return FirstIncompleteIsland() == 0;
}

int TLevelDots::FirstIncompleteIsland() const {
    for (int i = 1; i <= IslandCount; ++i)
        if (!IslandComplete(i)) return i;
    return 0;
}

int TLevelDots::GoldMedalCount() const {
    int count = 0;
    for (const auto& island : FSlots)
        for (const TLevelSlot& s : island)
            if (s.Completed && s.Medal == mdGold) ++count;
    return count;
}

bool TLevelDots::IslandAllGold(int Island) const {
    if (!ValidIsland(Island)) return false;
    return std::all_of(FSlots[Island - 1].begin(), FSlots[Island - 1].end(),
                       [](const TLevelSlot& s) { return !s.Exists || (s.Completed && s.Medal == mdGold); });
}

bool TLevelDots::AllLevelsGold() const {
    for (int i = 1; i <= IslandCount; ++i)
        if (!IslandAllGold(i)) return false;
    return true;
}

bool TLevelDots::AllLevelsCompleted() const {
    return AllIslandsComplete();
}

bool TLevelDots::MouseMove(int X, int Y) {
    FHovered = 0;
    for (int l = 1; l <= LevelsPerIsland; ++l) {
        const TLevelSlot& s = Slot(FIslandIdx, l);
        if (!s.Unlocked) continue;
        if (X >= s.X && X <= s.X + CursorAreaWidth && Y >= s.Y && Y <= s.Y + CursorAreaHeight) {
            FHovered = l;
            break;
        }
    }
    return FHovered != 0;
}

void TLevelDots::MouseDown(int, int, TMouseButton Button) {
    if (Button != mbLeft || FHovered == 0) return;
    SelectLevel(FHovered);
}

void TLevelDots::UpdateAndDraw() {
    FPulse.Step();
    DrawPath();
    // The sway of the medals: a few degrees either way with the pulse.
    const float tilt = (FPulse.Value - (FPulse.Min + FPulse.Max) / 2) / 12.0f;
    for (int l = 1; l <= LevelsPerIsland; ++l) {
        TLevelSlot& s = SlotRef(FIslandIdx, l);
        if (!s.Exists) continue;
        s.TargetRatio = l == FSelLevel  ? SelectedDotSizeRatio
                        : l == FHovered ? HighlightedDotSizeRatio
                                        : StandardDotSizeRatio;
        if (s.CurrentRatio < s.TargetRatio)
            s.CurrentRatio = std::min(s.CurrentRatio + DotSizeRatioStep, s.TargetRatio);
        else
            s.CurrentRatio = std::max(s.CurrentRatio - DotSizeRatioStep, s.TargetRatio);
        DrawDot(l, s, FPulse.Value, tilt);
    }
}

// Stepping stones from each level's dot to the next existing level's, clear
// of both dots; the way on to a level still locked is fainter.
void TLevelDots::DrawPath() {
    if (!VrtImgList) return;
    const float w = float(VrtImgList->PatternWidth("LevelPathStone", 16));
    const float h = float(VrtImgList->PatternHeight("LevelPathStone", 12));
    const TLevelSlot* from = nullptr;
    for (int l = 1; l <= LevelsPerIsland; ++l) {
        const TLevelSlot& to = Slot(FIslandIdx, l);
        if (!to.Exists) continue;
        if (from) {
            const float x0 = float(from->X + DotCentre), y0 = float(from->Y + DotCentre);
            const float dx = float(to.X + DotCentre) - x0, dy = float(to.Y + DotCentre) - y0;
            const float length = std::sqrt(dx * dx + dy * dy);
            const float room = length - 2 * PathClearance;
            const int stones = room > 0 ? int(room / PathStoneGap) + 1 : 0;
            const uint8_t alpha = to.Unlocked ? 255 : 120;
            for (int k = 0; k < stones; ++k) {
                // Spread evenly over the free part of the way.
                const float along =
                    PathClearance + (stones == 1 ? room / 2 : room * float(k) / float(stones - 1));
                const float t = along / length;
                VrtImgList->DrawSmooth("LevelPathStone", x0 + dx * t - w / 2, y0 + dy * t - h / 2, 0, 0.5f,
                                       0.5f, 1, 1, 255, 255, 255, alpha, 0);
            }
        }
        from = &to;
    }
}

// The dot centred on its path point, scaled; an open dot glows; a completed
// one wears its medal at its lower right, larger on the hovered and the
// selected dot.
void TLevelDots::DrawDot(int Level, const TLevelSlot& s, float PulseAlpha, float Tilt) {
    if (!VrtImgList) return;
    const float w = float(VrtImgList->PatternWidth("LevelDot", 44));
    const float h = float(VrtImgList->PatternHeight("LevelDot", 44));
    const float x = float(s.X + DotCentre) - w / 2, y = float(s.Y + DotCentre) - h / 2;
    const float r = s.CurrentRatio;
    VrtImgList->DrawSmooth("LevelDot", x, y, 0, 0.5f, 0.5f, r, r, 255, 255, 255, 255, s.Unlocked ? 1 : 0);
    if (s.Unlocked)
        VrtImgList->DrawSmoothBlend("LevelDot", x, y, 0, 0.5f, 0.5f, r, r, 255, 255, 255,
                                    uint8_t(std::clamp(PulseAlpha, 0.0f, 255.0f)), 2, 2);
    if (!s.Completed || s.Medal == mdNone) return;
    // The medal hangs on the dot's lower rim, a little larger on the hovered
    // dot and larger still on the selected one, so that the dot stays seen.
    const float scale = Level == FSelLevel ? 0.8f : Level == FHovered ? 0.65f : 0.55f;
    const float mw = float(VrtImgList->PatternWidth("LevelSelDotMedal", 40));
    const float mh = float(VrtImgList->PatternHeight("LevelSelDotMedal", 40));
    const float reach = MedalReach * w * r;
    VrtImgList->DrawSmooth("LevelSelDotMedal", x + w / 2 + reach - mw / 2, y + h / 2 + reach - mh / 2, Tilt,
                           0.5f, 0.5f, scale, scale, 255, 255, 255, 255, int(s.Medal));
}
