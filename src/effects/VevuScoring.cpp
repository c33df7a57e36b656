#include "effects/VevuScoring.h"

#include <algorithm>
#include <cmath>

#include "engine/VortanImageList.h"

namespace {

constexpr int WingFrames[] = {0, 1, 2, 3, 4, 5, 4, 3, 2, 1, 0};
constexpr int WingCycle = int(std::size(WingFrames));
constexpr int FairySize = 64; // one pattern of "VevuScoring"
constexpr int StarSize = 16;  // one pattern of "LittleStars"

} // namespace

int TVevuScoring::WingFrame(int ATick) {
    const int step = std::max(0, ATick) / TicksPerWingFrame;
    return WingFrames[step % WingCycle];
}

void TVevuScoring::Start(int AWindowLeft, int AWindowTop) {
    // From below the window's lower left, over the middle of the window, to
    // beyond the top right corner of the screen.
    FStartX = AWindowLeft - 40;
    FStartY = AWindowTop + 330;
    FControlX = AWindowLeft + 200;
    FControlY = AWindowTop + 150;
    FEndX = 800 + FairySize;
    FEndY = AWindowTop - 150;
    FTick = 0;
    FFlying = true;
    Place();
}

void TVevuScoring::Stop() {
    FFlying = false;
    for (TDust& d : FDust) d.Active = false;
}

int TVevuScoring::ActiveDust() const {
    return int(std::count_if(FDust.begin(), FDust.end(), [](const TDust& d) { return d.Active; }));
}

// A quadratic arc: it rises and bends, and the fairy shrinks as she goes.
void TVevuScoring::Place() {
    const double t = std::min(1.0, double(FTick) / FlightFrames);
    const double u = 1.0 - t;
    FX = u * u * FStartX + 2 * u * t * FControlX + t * t * FEndX;
    FY = u * u * FStartY + 2 * u * t * FControlY + t * t * FEndY;
    FScale = 1.0 + (ShrinkTo - 1.0) * t;
}

// The sparkles fall behind her, a little apart from each other; their spread
// comes from the tick, so the trail looks alike every time.
void TVevuScoring::AddDust() {
    TDust& d = FDust[FNextDust];
    FNextDust = (FNextDust + 1) % DustPoolSize;
    const double spread = std::sin(FTick * 2.3);
    d.Active = true;
    d.X = FX - 14 * FScale + 6 * spread;
    d.Y = FY + 10 * FScale;
    d.Dx = -0.4 + 0.3 * spread;
    d.Dy = 0.8 + 0.3 * std::cos(FTick * 1.7);
    d.Age = 0;
    d.Pattern = FTick % 2;
}

void TVevuScoring::UpdateAndDraw() {
    if (FFlying) {
        ++FTick;
        Place();
        AddDust();
        if (FTick >= FlightFrames) FFlying = false;
    }
    for (TDust& d : FDust) {
        if (!d.Active) continue;
        d.X += d.Dx;
        d.Y += d.Dy;
        if (++d.Age >= DustLife) d.Active = false;
    }
    if (!Visible || !VrtImgList) return;
    for (const TDust& d : FDust) {
        if (!d.Active) continue;
        const double life = 1.0 - double(d.Age) / DustLife;
        const float scale = float(0.5 + 0.6 * life);
        VrtImgList->DrawSmoothBlend("LittleStars", float(d.X - StarSize / 2.0), float(d.Y - StarSize / 2.0),
                                    float(d.Age * 9), 0.5f, 0.5f, scale, scale, 255, 250, 210,
                                    uint8_t(std::lround(230 * life)), d.Pattern, 2);
    }
    if (!FFlying) return;
    const int w = VrtImgList->PatternWidth("VevuScoring", FairySize);
    const int h = VrtImgList->PatternHeight("VevuScoring", FairySize);
    VrtImgList->DrawSmooth("VevuScoring", float(FX - w / 2.0), float(FY - h / 2.0), 0, 0.5f, 0.5f,
                           float(FScale), float(FScale), 255, 255, 255, 255, WingFrame(FTick));
}
