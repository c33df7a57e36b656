/*
 * Throws a ring of cyan sparks from the centre of each tile set in a mask, then moves, fades and
 * draws them one frame at a time. Start writes ParticlesPerTile sparks per tile into a fixed
 * 300-slot pool at a cursor that wraps, so a large group overwrites older sparks and even its own
 * earliest ones. UpdateAndDraw moves and retires every active spark each frame, whether or not it
 * is drawn. ClearAll empties the pool and resets the cursor.
 */
#include "board/MatchedCyanEffect.h"

#include <cmath>

#include "engine/General.h"
#include "engine/VortanImageList.h"

namespace {
constexpr int ParticleFrames = 5;
constexpr int LifeFrames = 22;
constexpr double ParticleGravity = 0.35;
} // namespace

void TMatchedCyanEffect::Start(const TSimpleObjectArray& mask) {
    for (int X = 1; X <= BoardColumns; ++X)
        for (int Y = 1; Y <= BoardRows; ++Y) {
            if (!mask.At(X, Y)) continue;
            double cx = Left + TileWidth * (X - 1) + TileWidth / 2.0;
            double cy = Top + TileHeight * (Y - 1) + TileHeight / 2.0;
            for (int k = 0; k < ParticlesPerTile; ++k) {
                TParticle& p = FPool[FNext];
                FNext = (FNext + 1) % PoolSize;
                // Spark k starts from a base direction of k*60 degrees plus a random jitter, so
                // six sparks per tile fan out round the whole circle.
                double angle = (k * 60 + Random(40)) * M_PI / 180.0;
                double speed = 2.0 + Random(30) / 10.0;
                p.Active = true;
                p.X = cx;
                p.Y = cy;
                p.Dx = std::cos(angle) * speed;
                // The extra -2.5 throws every spark upward first; gravity adds 0.35 per frame, so
                // this kick alone is spent after about seven frames.
                p.Dy = std::sin(angle) * speed - 2.5;
                p.Scale = 0.35 + Random(30) / 100.0;
                p.Angle = Random(360);
                p.Spin = Random(2) ? 9 : -9;
                p.Alpha = 255;
                p.Frame = Random(ParticleFrames);
                // Life counts the frames left: 22 plus a random extra.
                p.Life = LifeFrames + Random(8);
            }
        }
}

void TMatchedCyanEffect::ClearAll() {
    for (TParticle& p : FPool) p.Active = false;
    FNext = 0;
}

int TMatchedCyanEffect::ActiveCount() const {
    int n = 0;
    for (const TParticle& p : FPool) n += p.Active ? 1 : 0;
    return n;
}

void TMatchedCyanEffect::UpdateAndDraw() {
    for (TParticle& p : FPool) {
        if (!p.Active) continue;
        p.X += p.Dx;
        p.Y += p.Dy;
        p.Dy += ParticleGravity;
        p.Dx *= 0.96;
        p.Angle += p.Spin;
        p.Scale *= 0.97;
        // Opacity stays full while more than 10 frames remain, then falls linearly: Life 10 gives
        // 250, Life 4 gives 100, and Life 1 gives 25.
        p.Alpha = p.Life > 10 ? 255 : p.Life * 25;
        // A spark is retired before drawing on the frame its Life reaches zero. Motion still runs
        // while hidden, so showing the effect again resumes the sparks in mid-flight.
        if (--p.Life <= 0) {
            p.Active = false;
            continue;
        }
        if (!Visible || !VrtImgList) continue;
        // Drawn centred on its point, glowing additively.
        float x = float(p.X - OrigParticleWidth / 2.0), y = float(p.Y - OrigParticleHeight / 2.0);
        VrtImgList->DrawSmoothBlend("CyanParticle", x, y, float(p.Angle), 0.5f, 0.5f, float(p.Scale),
                                    float(p.Scale), 255, 255, 255, uint8_t(p.Alpha), p.Frame, 2);
    }
}
