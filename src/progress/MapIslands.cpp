/*
 * Keeps the world map's islands: where each stands and can be clicked, which are unlocked, entered
 * and announced, and which one is selected and hovered. The constructor shifts the fixed table by
 * GlobalShiftY once. ApplyRecord and CollectRecord move the unlocked, entered and announced flags
 * and the last island to and from the player's record. A mouse move sets the hovered island, and a
 * left press makes it the selected one and raises OnIslandClick. UpdateAndDraw eases each island's
 * glow and name size toward its hovered and selected state, then draws the islands, the selected
 * island's arrow and then every name.
 */
#include "progress/MapIslands.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/VortanImageList.h"

namespace {

// The map's tables, before GlobalShiftY: picture, name, two hit rectangles
// (left, top, right, bottom) and the arrow of each island 1..6.
struct TIslandPlace {
    int X, Y, LabelX, LabelY;
    TMapRect Hit1, Hit2;
    int ArrowX, ArrowY;
};
constexpr TIslandPlace Places[TMapIslands::IslandCount] = {
    {152, 407, 300, 546, {168, 417, 334, 567}, {317, 555, 391, 588}, 266, 394},
    {55, 262, 83, 402, {61, 263, 247, 400}, {82, 401, 159, 444}, 168, 255},
    {321, 254, 345, 342, {336, 251, 483, 366}, {375, 350, 437, 383}, 413, 234},
    {488, 416, 537, 538, {497, 425, 659, 547}, {562, 541, 637, 583}, 575, 387},
    {558, 173, 606, 375, {581, 192, 743, 395}, {621, 384, 698, 416}, 682, 227},
    {338, 391, 354, 459, {348, 392, 471, 467}, {383, 468, 447, 502}, 401, 343},
};

// The name is drawn this far from its place.
constexpr int LabelAdjustX = -7, LabelAdjustY = -4;
// Names grow by LabelGrow a frame up to 1.0 on the selected island and shrink by LabelShrink down
// to LabelMinScale elsewhere: from 0.83 a name reaches full size in 4 frames (0.17 / 0.045 ≈ 3.8)
// and falls back in 6 (0.17 / 0.03 ≈ 5.7).
constexpr float LabelGrow = 0.045f, LabelShrink = 0.03f, LabelMinScale = 0.83f;
// A hovered island's glow climbs by 10 a frame to 50 (5 frames) and fades by 8 a frame (7 frames
// from 50). It is drawn at twice this value, so its alpha is at most 100.
constexpr int GlowMax = 50, GlowRise = 10, GlowFall = 8;

} // namespace

TMapIslands::TMapIslands() {
    for (int i = 0; i < IslandCount; ++i) {
        const TIslandPlace& p = Places[i];
        TMapIsland& is = FIslands[i];
        // Only Y values and the rectangles' tops and bottoms take the shift; X values stay as in
        // the table.
        const int dy = GlobalShiftY;
        is.X = p.X;
        is.Y = p.Y + dy;
        is.LabelX = p.LabelX;
        is.LabelY = p.LabelY + dy;
        is.Hit1 = {p.Hit1.Left, p.Hit1.Top + dy, p.Hit1.Right, p.Hit1.Bottom + dy};
        is.Hit2 = {p.Hit2.Left, p.Hit2.Top + dy, p.Hit2.Right, p.Hit2.Bottom + dy};
        is.ArrowX = p.ArrowX;
        is.ArrowY = p.ArrowY + dy;
    }
    FHighlight.Setup(-80, 80, 6, 4);
}

const TMapIsland& TMapIslands::Island(int N) const {
    // An out-of-range number gives island 1, so a caller always gets a real entry.
    return FIslands[N >= 1 && N <= IslandCount ? N - 1 : 0];
}

void TMapIslands::SelectIsland(int N) {
    FSelected = 1;
    // Takes the highest unlocked island not above N, else 1. With islands 1 and 2 unlocked,
    // SelectIsland(4) tries 4 and 3 and settles on 2. An N of 0 or less leaves 1.
    for (int i = std::min(N, int(IslandCount)); i >= 1; --i)
        if (FUnlocked[i - 1]) {
            FSelected = i;
            break;
        }
}

void TMapIslands::UnlockIsland(int N) {
    // Only level islands can be unlocked here; an island past LevelIslandCount is unlocked only
    // through ApplyRecord.
    if (N >= 1 && N <= LevelIslandCount) FUnlocked[N - 1] = true;
}

void TMapIslands::MarkSelectedEntered() {
    // Only a level island is marked entered and becomes LastIsland, and AnnounceNewIslands no
    // longer reports an entered island.
    if (FSelected < 1 || FSelected > LevelIslandCount) return;
    FEntered[FSelected - 1] = true;
    FLastIsland = FSelected;
}

void TMapIslands::ApplyRecord(const TPlayerSaveRecord& Record) {
    for (int i = 0; i < IslandCount; ++i) FUnlocked[i] = Record.IslandsUnlocked[i] != 0;
    for (int i = 0; i < LevelIslandCount; ++i) {
        FEntered[i] = Record.IslandsEntered[i] != 0;
        FAnnounced[i] = Record.IslandsAnnounced[i] != 0;
    }
    // A stored last island outside 0..LevelIslandCount is held to that range.
    FLastIsland = std::clamp(int(Record.LastIsland), 0, int(LevelIslandCount));
}

void TMapIslands::CollectRecord(TPlayerSaveRecord& Record) const {
    for (int i = 0; i < IslandCount; ++i) Record.IslandsUnlocked[i] = FUnlocked[i] ? 1 : 0;
    for (int i = 0; i < LevelIslandCount; ++i) {
        Record.IslandsEntered[i] = FEntered[i] ? 1 : 0;
        Record.IslandsAnnounced[i] = FAnnounced[i] ? 1 : 0;
    }
    Record.LastIsland = FLastIsland;
}

int TMapIslands::AnnounceNewIslands() {
    // Each unlocked island that is neither entered nor announced is marked announced, so only one
    // call reports it. The highest such number is returned, or 0 when there is none.
    int last = 0;
    for (int i = 1; i <= LevelIslandCount; ++i)
        if (FUnlocked[i - 1] && !FEntered[i - 1] && !FAnnounced[i - 1]) {
            FAnnounced[i - 1] = true;
            last = i;
        }
    return last;
}

bool TMapIslands::MouseMove(int X, int Y) {
    FHovered = 0;
    for (int i = 1; i <= IslandCount; ++i) {
        const TMapIsland& is = FIslands[i - 1];
        // Islands are tried in order and the first hit ends the search, even on a locked island.
        // So a locked island's area hides any later island beneath it and leaves nothing hovered.
        if (is.Hit1.Contains(X, Y) || is.Hit2.Contains(X, Y)) {
            if (FUnlocked[i - 1]) FHovered = i;
            break;
        }
    }
    return FHovered != 0;
}

void TMapIslands::MouseDown(int, int, TMouseButton Button) {
    if (Button != mbLeft || FHovered == 0) return;
    FSelected = FHovered;
    if (OnIslandClick) OnIslandClick();
}

void TMapIslands::UpdateAndDraw() {
    FHighlight.Step();
    for (int i = 1; i <= IslandCount; ++i) {
        TMapIsland& is = FIslands[i - 1];
        is.GlowAlpha =
            i == FHovered ? std::min(is.GlowAlpha + GlowRise, GlowMax) : std::max(is.GlowAlpha - GlowFall, 0);
        is.LabelScale = i == FSelected ? std::min(is.LabelScale + LabelGrow, 1.0f)
                                       : std::max(is.LabelScale - LabelShrink, LabelMinScale);
        DrawIsland(i);
    }
    // Each arrow frame stays for two updates: the tick runs from 0 to 2×ArrowFrames−1 and is
    // halved to give the frame.
    FArrowTick = (FArrowTick + 1) % (ArrowFrames * 2);
    if (!VrtImgList) return;
    const TMapIsland& s = Island(FSelected);
    VrtImgList->Draw("MapArrow", float(s.ArrowX), float(s.ArrowY), FArrowTick / 2);
    // The names over the arrow, which may bounce over a neighbour's name.
    for (int i = 1; i <= IslandCount; ++i) DrawLabel(i);
}

// A locked island is its black shape; an open one is itself, the selected one
// with a pulsing yellow highlight added onto it. A hovered island glows: the
// same yellow, added behind the island a little larger, so that it rings
// the island's edge.
void TMapIslands::DrawIsland(int N) {
    if (!VrtImgList) return;
    const TMapIsland& is = FIslands[N - 1];
    const std::string name = "MapIsland" + std::to_string(N);
    const float x = float(is.X), y = float(is.Y);
    if (!FUnlocked[N - 1]) {
        VrtImgList->DrawRGBA(name, x, y, 0, 0, 0, 1, 1, 0, 0, 0, 255, 0, 0);
        return;
    }
    if (is.GlowAlpha > 0)
        for (float spread : {1.04f, 1.08f})
            VrtImgList->DrawRGBA(name, x, y, 0, 0.5f, 0.5f, spread, spread, 255, 255, 0,
                                 uint8_t(is.GlowAlpha * 2), 0, 2);
    VrtImgList->Draw(name, x, y, 0);
    // Only the selected island takes the pulse, and only while its value is above zero; the alpha
    // is capped at 255.
    const int highlight = N == FSelected ? std::max(FHighlight.RoundedValue(), 0) : 0;
    if (highlight > 0)
        VrtImgList->DrawRGBA(name, x, y, 0, 0, 0, 1, 1, 255, 255, 0, uint8_t(std::min(highlight, 255)), 0, 2);
}

void TMapIslands::DrawLabel(int N) {
    const TMapIsland& is = FIslands[N - 1];
    // Called only from UpdateAndDraw after its VrtImgList check. A locked island's name is faint
    // at 55, the hovered and selected names are fully opaque, and the others are drawn at 200.
    const uint8_t alpha = !FUnlocked[N - 1] ? 55 : (N == FHovered || N == FSelected) ? 255 : 200;
    VrtImgList->DrawSmooth("IslandNames", float(is.LabelX + LabelAdjustX), float(is.LabelY + LabelAdjustY), 0,
                           0.5f, 0.5f, is.LabelScale, is.LabelScale, 255, 255, 255, alpha, N - 1);
}
