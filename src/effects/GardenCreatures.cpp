/*
 * Keeps a fixed set of garden creatures, each given its kind by its index, and SetPresent switches
 * kinds on or off, starting newcomers just off the left or right edge. Each frame Step moves an
 * active creature towards a random target inside the area, butterflies sometimes rest on arrival,
 * and Draw shows it with a bob and an animation frame. All randomness comes from the private
 * xorshift Rand with its fixed seed, never from the game's Random.
 */
#include "effects/GardenCreatures.h"

#include <cmath>

#include "engine/General.h"
#include "engine/VortanImageList.h"

namespace {

const char* const Images[3] = {"QuenPinkButterfly", "QuenBlueButterfly", "SmallFairy"};

} // namespace

TGardenCreatures::TGardenCreatures() {
    // With ButterfliesPerKind 3, indices 0-2 are pink, 3-5 blue and the rest fairies; SetPresent
    // and the header's accessors use the same split.
    for (int i = 0; i < CreatureCount; ++i)
        FCreatures[size_t(i)].Kind = i < ButterfliesPerKind ? 0 : (i < 2 * ButterfliesPerKind ? 1 : 2);
}

int TGardenCreatures::Rand(int n) {
    // xorshift32: a generator of the decoration's own.
    FSeed ^= FSeed << 13;
    FSeed ^= FSeed >> 17;
    FSeed ^= FSeed << 5;
    // Returns 0 for n <= 0, so an area with no width or height does not divide by zero.
    return n > 0 ? int(FSeed % uint32_t(n)) : 0;
}

void TGardenCreatures::PickTarget(TCreature& C) {
    // Fairies keep to the air over the trees; butterflies go down to the flowers.
    const int top = C.Kind == 2 ? AreaTop - 60 : AreaTop;
    const int bottom = C.Kind == 2 ? AreaBottom - 120 : AreaBottom;
    C.TargetX = AreaLeft + Rand(AreaRight - AreaLeft);
    C.TargetY = top + Rand(bottom - top);
}

void TGardenCreatures::Start(TCreature& C, int Kind, int Index) {
    C.Active = true;
    C.Kind = Kind;
    // Index parity plus kind alternates the sides, so creatures of one kind do not all enter from
    // the same edge.
    const bool fromLeft = (Index + Kind) % 2 == 0;
    C.X = fromLeft ? -30 : 830;
    C.Y = AreaTop + 40 + Rand(AreaBottom - AreaTop - 80);
    C.Speed = Kind == 2 ? 1.1 + Rand(5) * 0.1 : 1.6 + Rand(8) * 0.15;
    C.Frame = Rand(Kind == 2 ? 6 : 8);
    C.FrameTimer = 0;
    C.Rest = 0;
    C.Phase = Rand(360);
    PickTarget(C);
}

void TGardenCreatures::SetPresent(bool PinkButterflies, bool BlueButterflies, bool SmallFairies) {
    const bool present[3] = {PinkButterflies, BlueButterflies, SmallFairies};
    for (int i = 0; i < CreatureCount; ++i) {
        TCreature& c = FCreatures[size_t(i)];
        const int kind = i < ButterfliesPerKind ? 0 : (i < 2 * ButterfliesPerKind ? 1 : 2);
        // Creatures that are already active keep their place, so repeating SetPresent does not
        // restart them.
        if (present[kind] && !c.Active)
            Start(c, kind, i);
        else if (!present[kind])
            c.Active = false;
    }
    for (int k = 0; k < 3; ++k) FPresent[size_t(k)] = present[k];
}

void TGardenCreatures::Step(TCreature& C) {
    ++C.Phase;
    const bool fairy = C.Kind == 2;
    // While resting, the position stays fixed and the frame cycles only through 0..3, every 7
    // frames.
    if (C.Rest > 0) {
        // A resting butterfly opens and closes its wings slowly.
        --C.Rest;
        if (++C.FrameTimer >= 7) {
            C.FrameTimer = 0;
            C.Frame = (C.Frame + 1) % 4;
        }
        if (C.Rest == 0) PickTarget(C);
        return;
    }
    double dx = 0, dy = 0;
    StepTowards(C.X, C.Y, C.TargetX, C.TargetY, C.Speed, dx, dy);
    C.X += dx;
    C.Y += dy;
    // Facing changes only on a clear horizontal move, so near-vertical flight keeps the last
    // facing.
    if (std::fabs(dx) > 0.05) C.FacingLeft = dx < 0;
    if (std::fabs(C.X - C.TargetX) < 3 && std::fabs(C.Y - C.TargetY) < 3) {
        // Butterflies rest on two arrivals in three, for 60..149 frames; fairies always pick a new
        // target at once.
        if (!fairy && Rand(3) != 0)
            C.Rest = 60 + Rand(90);
        else
            PickTarget(C);
    }
    if (++C.FrameTimer >= (fairy ? 3 : 2)) {
        C.FrameTimer = 0;
        C.Frame = (C.Frame + 1) % (fairy ? 6 : 8);
    }
}

void TGardenCreatures::Draw(const TCreature& C) {
    const char* image = Images[C.Kind];
    const int w = VrtImgList->PatternWidth(image, 40), h = VrtImgList->PatternHeight(image, 40);
    // A fluttering wobble in flight; a fairy floats up and down more slowly.
    const double bob =
        C.Rest > 0 ? 0 : (C.Kind == 2 ? 4 * std::sin(C.Phase * 0.06) : 3 * std::sin(C.Phase * 0.3));
    int frame = C.Frame;
    // Now and then a fairy waves her wand (the second row).
    if (C.Kind == 2 && (C.Phase / 90) % 3 == 2) frame += 6;
    VrtImgList->DrawColor(image, float(C.X - w / 2.0), float(C.Y - h / 2.0 + bob), 0, 0.5f, 0.5f, 1, 1,
                          0xFFFFFFFFu, false, C.FacingLeft, frame, 0);
}

void TGardenCreatures::UpdateAndDraw() {
    ++FFrame;
    for (TCreature& c : FCreatures)
        if (c.Active) Step(c);
    // Steps run before the visibility check, so creatures keep moving while hidden.
    if (!Visible || !VrtImgList) return;
    for (const TCreature& c : FCreatures)
        if (c.Active) Draw(c);
}
