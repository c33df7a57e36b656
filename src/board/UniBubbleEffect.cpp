/*
 * Bursts a bubble on a board tile: a film that swells and fades, plus a ring of droplets thrown
 * off its rim. Start takes the next burst slot and DropletsPerBurst droplet slots, each pool with
 * its own wrapping cursor, so new bursts overwrite the oldest. UpdateAndDraw ages bursts over
 * BurstFrames frames and moves droplets under drag and gravity until their life ends. Both keep
 * running while hidden. ClearAll resets both pools and cursors, and Active is true while anything
 * in either pool is live.
 */
#include "board/UniBubbleEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/General.h"
#include "engine/VortanImageList.h"

namespace {
// The bubble's centre and radius inside its tile ("UniFruitInside").
constexpr float BubbleX = 23, BubbleY = 22.5f, BubbleRadius = 17.5f;
// The film swells from the bubble's size and is gone after a few frames.
constexpr int BurstFrames = 8;
constexpr double BurstStartScale = 0.45, BurstEndScale = 1.0;
constexpr int BurstSize = 104;
constexpr int DropletSize = 12;
constexpr int DropletMinSpeed = 18, DropletSpeedRange = 18; // tenths of a pixel per frame
constexpr double DropletDrag = 0.93, DropletGravity = 0.12;
constexpr int DropletMinLife = 10, DropletLifeRange = 8;
} // namespace

void TUniBubbleEffect::Start(TPoint tile) {
    if (!InsideGrid(tile.X, tile.Y)) return;
    TBurst& b = FBursts[FNextBurst];
    FNextBurst = (FNextBurst + 1) % BurstCount;
    b = TBurst{};
    b.Active = true;
    // The burst centre is the tile's top-left corner plus the bubble's offset inside its tile.
    b.X = float(Left + TileWidth * (tile.X - 1)) + BubbleX;
    b.Y = float(Top + TileHeight * (tile.Y - 1)) + BubbleY;
    b.Turn = float(Random(360));
    for (int k = 0; k < DropletsPerBurst; ++k) {
        TDroplet& d = FDroplets[FNextDroplet];
        FNextDroplet = (FNextDroplet + 1) % DropletCount;
        d = TDroplet{};
        d.Active = true;
        // Evenly round the rim, each a little off its place.
        const double a = (k * 360.0 / DropletsPerBurst + Random(25)) * std::numbers::pi / 180;
        // Speed is counted in tenths of a pixel, so the minimum of 18 gives 1.8 pixels per frame.
        const double speed = (DropletMinSpeed + Random(DropletSpeedRange + 1)) / 10.0;
        // Each droplet starts on the rim at radius 17.5 and flies outward along the same angle.
        d.X = b.X + BubbleRadius * std::cos(a);
        d.Y = b.Y + BubbleRadius * std::sin(a);
        d.Dx = speed * std::cos(a);
        d.Dy = speed * std::sin(a);
        d.Scale = 0.5 + Random(5) / 10.0;
        d.Pattern = Random(2);
        d.Life = DropletMinLife + Random(DropletLifeRange + 1);
    }
}

void TUniBubbleEffect::ClearAll() {
    for (TBurst& b : FBursts) b = TBurst{};
    for (TDroplet& d : FDroplets) d = TDroplet{};
    FNextBurst = FNextDroplet = 0;
}

int TUniBubbleEffect::ActiveBursts() const {
    int n = 0;
    for (const TBurst& b : FBursts) n += b.Active ? 1 : 0;
    return n;
}

int TUniBubbleEffect::ActiveDroplets() const {
    int n = 0;
    for (const TDroplet& d : FDroplets) n += d.Active ? 1 : 0;
    return n;
}

bool TUniBubbleEffect::Active() const {
    return ActiveBursts() > 0 || ActiveDroplets() > 0;
}

void TUniBubbleEffect::UpdateAndDraw() {
    const bool draw = Visible && VrtImgList;
    for (TBurst& b : FBursts) {
        if (!b.Active) continue;
        // Tick is raised before the test, so a burst is drawn for Ticks 1 to 8 and retired on the
        // ninth update.
        if (++b.Tick > BurstFrames) {
            b.Active = false;
            continue;
        }
        if (!draw) continue;
        const double k = double(b.Tick) / BurstFrames;
        // Scale grows linearly from 0.45 to 1.0; at Tick 4, k is 0.5 and the scale is 0.725.
        const float scale = float(BurstStartScale + (BurstEndScale - BurstStartScale) * k);
        const int w = VrtImgList->PatternWidth("BubbleBurst", BurstSize);
        const int h = VrtImgList->PatternHeight("BubbleBurst", BurstSize);
        // Opacity is 255*(1-k*k): about 191 at k 0.5, and 0 at Tick 8, so the last drawn frame is
        // invisible.
        VrtImgList->DrawSmooth("BubbleBurst", b.X - w / 2.0f, b.Y - h / 2.0f, b.Turn, 0.5f, 0.5f, scale,
                               scale, 255, 255, 255, uint8_t(255 * (1 - k * k)), 0);
    }
    for (TDroplet& d : FDroplets) {
        if (!d.Active) continue;
        d.Dx *= DropletDrag;
        // Drag applies to the whole vertical speed before gravity is added, so a droplet thrown
        // upward slows, then falls.
        d.Dy = d.Dy * DropletDrag + DropletGravity;
        d.X += d.Dx;
        d.Y += d.Dy;
        // A droplet moves first and is then retired once Age reaches Life; with Life 10 it is
        // drawn at Ages 1 to 9.
        if (++d.Age >= d.Life) {
            d.Active = false;
            continue;
        }
        if (!draw) continue;
        // Opacity falls linearly with age: Life 10 at Age 4 gives 255*6/10 = 153 in integer
        // arithmetic.
        const int alpha = 255 * (d.Life - d.Age) / d.Life;
        const int w = VrtImgList->PatternWidth("TubeBubble", DropletSize);
        const int h = VrtImgList->PatternHeight("TubeBubble", DropletSize);
        VrtImgList->DrawSmooth("TubeBubble", float(d.X - w / 2.0), float(d.Y - h / 2.0), 0, 0.5f, 0.5f,
                               float(d.Scale), float(d.Scale), 255, 255, 255,
                               uint8_t(std::clamp(alpha, 0, 255)), d.Pattern);
    }
}
