#pragma once
// The puppet rig of a boss: which part sprites make up each pose, where each
// lies, the point it turns about and how it moves. Plain data with no code, so
// that the painter of the sprites (tools/artgen) paints every part from the
// same numbers the game draws it with: a part's sprite is exactly its
// rectangle of the assembled figure.
//
// Coordinates are pixels in the monster's box: (0, 0) is the monster's
// position (its rounded X and Y), x to the right, y down. The side pose is
// laid out facing left; facing right it is mirrored (x -> MirrorWidth - x)
// and drawn from the boss's RightDirViewAdjX.

#include <cstdint>

struct TRigPart {
    // The sprite, "<Monster><Part>_Front" or "<Monster><Part>_Side".
    const char* Image;
    // The part it hangs from (an index into the same pose), -1 for none:
    // a child follows every turn and shift of its parent.
    int Parent;
    // The sprite's rectangle in the rest pose, and the point it turns about.
    int X, Y, W, H;
    int PivotX, PivotY;
    // Degrees per unit of bobbing away from the middle of the bob (the
    // bobbing value runs -8..0): legs swing, arms sway, tails wag.
    float Swing;
    // Degrees added on the wings' flutter frame.
    float Flutter;
    // The absorbing variant of the front pose: extra turn and shift.
    float AbsorbAngle;
    int AbsorbDX, AbsorbDY;
    // The knock-out pose: the turn and shift every part eases to.
    float KOAngle;
    int KODX, KODY;
};

struct TRigPose {
    const TRigPart* Parts;
    int Count;
    // The point of the box the game draws the pose from (the boss's
    // FrontViewAdjX/Y for the front pose, (0, 0) for the side).
    int OriginX, OriginY;
    // The whole figure tilts about this point when hit (its feet).
    int TiltX, TiltY;
    // Facing right, x becomes MirrorWidth - x (side pose only).
    int MirrorWidth;
    // The shadow on the ground: its centre and its scale of "MonsterShadow".
    int ShadowX, ShadowY;
    float ShadowScaleX, ShadowScaleY;
};

struct TBossRig {
    TRigPose Side, Front;
};
