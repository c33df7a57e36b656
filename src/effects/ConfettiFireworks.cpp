/*
 * Launches bursts of confetti from a point and then, each frame, slows the pieces with drag, pulls
 * them down under gravity with a capped fall speed, spins and flips them, and draws them fading
 * out. Start fills PiecesPerBurst slots of the shared pool in turn from FNext, so once the pool is
 * full a new burst overwrites the oldest pieces. UpdateAndDraw moves and retires pieces before it
 * checks Visible, so the motion is the same whether or not anything is drawn.
 */
#include "effects/ConfettiFireworks.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioRoutines.h"
#include "engine/General.h"
#include "engine/VortanImageList.h"

namespace {
constexpr double Gravity = 0.32;
constexpr double Drag = 0.985;
// Pieces falling faster than this flutter down slowly, like paper.
constexpr double MaxFall = 2.6;
constexpr int Patterns = 6;
constexpr int FadeFrames = 25;
constexpr int ScreenBottom = 640;
constexpr int ScreenMiddle = 400;
} // namespace

void TConfettiFireworks::Start(int X, int Y) {
    PlaySound("Fireworks");
    // Pieces launched left of ScreenMiddle fly right, and all others fly left.
    const double toward = X < ScreenMiddle ? 1 : -1;
    for (int i = 0; i < PiecesPerBurst; ++i) {
        TPiece& p = FPool[FNext];
        FNext = (FNext + 1) % PoolSize;
        p = TPiece{};
        p.Active = true;
        p.X = X;
        p.Y = Y;
        // Up and in towards the middle, in a fan of directions and speeds.
        const double a = (20 + Random(50)) * M_PI / 180;
        const double speed = 9 + Random(80) / 10.0;
        p.Dx = toward * std::cos(a) * speed;
        p.Dy = -std::sin(a) * speed - 4;
        p.Angle = Random(360);
        p.Spin = (Random(2) ? 1 : -1) * (4 + Random(10));
        p.Flip = Random(628) / 100.0;
        p.FlipStep = 0.15 + Random(20) / 100.0;
        p.Pattern = Random(Patterns);
        p.Life = 110 + Random(60);
    }
}

void TConfettiFireworks::ClearAll() {
    for (TPiece& p : FPool) p.Active = false;
    FNext = 0;
}

int TConfettiFireworks::ActiveCount() const {
    int n = 0;
    for (const TPiece& p : FPool) n += p.Active ? 1 : 0;
    return n;
}

void TConfettiFireworks::UpdateAndDraw() {
    for (TPiece& p : FPool) {
        if (!p.Active) continue;
        p.Dx *= Drag;
        // The cap makes falling pieces flutter: at Dy 2.6 the next value would be 2.6*0.985+0.32 =
        // 2.881, and min brings it back to 2.6.
        p.Dy = std::min(MaxFall, p.Dy * Drag + Gravity);
        // The sine of the flip angle sways the piece up to 0.8 px sideways each frame.
        p.X += p.Dx + std::sin(p.Flip) * 0.8;
        p.Y += p.Dy;
        p.Angle += p.Spin;
        p.Flip += p.FlipStep;
        // A piece dies at the end of its life or once it has fallen below ScreenBottom, whichever
        // comes first.
        if (++p.Age >= p.Life || p.Y > ScreenBottom) {
            p.Active = false;
            continue;
        }
        if (!Visible || !VrtImgList) continue;
        const int left = p.Life - p.Age;
        // Alpha ramps down over the last FadeFrames frames: with 10 frames left it is 255*10/25 =
        // 102.
        const int alpha = left < FadeFrames ? 255 * left / FadeFrames : 255;
        // Turning over, a piece shows its edge: its width swings through 0.
        const float width = float(std::max(0.15, std::fabs(std::cos(p.Flip))));
        const float w = float(VrtImgList->PatternWidth("Confetti", 16));
        const float h = float(VrtImgList->PatternHeight("Confetti", 16));
        VrtImgList->DrawSmooth("Confetti", float(p.X) - w / 2, float(p.Y) - h / 2, float(p.Angle), 0.5f, 0.5f,
                               width, 1, 255, 255, 255, uint8_t(alpha), p.Pattern);
    }
}
