/*
 * Fills in the five bosses' rigs as compile-time tables. Each pose has its own parts array, and
 * BossRigs pairs each side array with its front array, adding the pose-wide origin, tilt point,
 * mirror width and shadow. Parent fields index the same array, so reordering rows means
 * renumbering the parents that point at them. Each front origin repeats its boss's FrontViewAdjX/Y
 * in BossTables.cpp, and every shadow sits on its tilt point's y. Both tables are indexed by the
 * same monster kind, so their rows keep one order.
 */
#pragma once
// The five bosses' puppet rigs (see actors/BossRig.h for what the numbers
// mean). Parts are listed in drawing order, back to front; a part may hang
// from one listed before or after it. Each side pose faces left; each front
// pose serves the preparing, absorbing (with the Absorb values) and
// knocked-out (with the KO values) states.
//
// Columns: image, parent, x, y, w, h, pivot x, pivot y, swing, flutter,
// absorb angle, dx, dy, knock-out angle, dx, dy.

#include <cstddef>

#include "actors/BossRig.h"

// ---- Bird: a round tropical bird with a banana beak, a crest and long tail feathers.
inline constexpr TRigPart BirdSideParts[] = {
    {"BirdTail2_Side", -1, 146, 76, 86, 36, 154, 82, 1.0f, 0, 0, 0, 0, 0, 0, 0},
    {"BirdTail1_Side", -1, 146, 35, 86, 45, 154, 76, -1.0f, 0, 0, 0, 0, 0, 0, 0},
    {"BirdRightLeg_Side", 3, 100, 108, 36, 37, 122, 117, 0.8f, 0, 0, 0, 0, 0, 0, 0},
    {"BirdRightThigh_Side", -1, 107, 86, 36, 41, 125, 100, -4.5f, 0, 0, 0, 0, 0, 0, 0},
    {"BirdLeftLeg_Side", 5, 74, 108, 36, 37, 96, 117, -0.8f, 0, 0, 0, 0, 0, 0, 0},
    {"BirdLeftThigh_Side", -1, 82, 86, 36, 41, 100, 100, 4.5f, 0, 0, 0, 0, 0, 0, 0},
    {"BirdBody_Side", -1, -3, -1, 176, 119, 110, 100, 0.3f, 0, 0, 0, 0, 0, 0, 0},
    {"BirdLeftWing_Side", 6, 83, 48, 99, 56, 98, 62, -0.6f, 6, 0, 0, 0, 0, 0, 0},
};
// Left and right parts mirror each other about the body's pivot x of 132: the wing pivots sit at
// 94 and 170, the thigh pivots at 116 and 148. Each pair carries opposite signs on swing, flutter,
// absorb and knock-out angle, so editing one side means editing its pair. By BossRig.h's rule, a
// thigh with Swing 0.6 stands 0.6 × 4 = 2.4 degrees from rest at either end of the -8..0 bob. The
// legs hang from the thighs listed after them (indices 5 and 6), so the thighs' 75-degree
// knock-out turn carries each leg, which adds its own 20.
inline constexpr TRigPart BirdFrontParts[] = {
    {"BirdTail_Front", -1, 99, 92, 67, 55, 132, 95, 0.5f, 0, 0, 0, 0, 0, 0, 6},
    {"BirdLeftWing_Front", -1, 58, 48, 46, 89, 94, 62, 0, 6, 110, 0, 0, 60, 0, 10},
    {"BirdRightWing_Front", -1, 160, 48, 46, 89, 170, 62, 0, -6, -110, 0, 0, -60, 0, 10},
    {"BirdLeftLeg_Front", 5, 101, 114, 33, 35, 116, 124, 0, 0, 0, 0, 0, 20, 0, 0},
    {"BirdRightLeg_Front", 6, 131, 114, 33, 35, 148, 124, 0, 0, 0, 0, 0, -20, 0, 0},
    {"BirdLeftThigh_Front", -1, 98, 96, 37, 40, 116, 108, 0.6f, 0, 0, 0, 0, 75, 0, -4},
    {"BirdRightThigh_Front", -1, 130, 96, 37, 40, 148, 108, -0.6f, 0, 0, 0, 0, -75, 0, -4},
    {"BirdBody_Front", -1, 69, -3, 126, 137, 132, 115, 0.2f, 0, 0, 0, -4, 12, 0, 10},
};

// ---- Lizard: an upright rainbow chameleon with a frill and a curled tail.
inline constexpr TRigPart LizardSideParts[] = {
    {"LizardRightLowArm_Side", -1, 19, 70, 44, 37, 52, 80, -2.8f, 0, 0, 0, 0, 0, 0, 0},
    {"LizardRightLeg_Side", -1, 81, 80, 35, 55, 100, 92, -4.0f, 0, 0, 0, 0, 0, 0, 0},
    {"LizardBottom_Side", -1, 79, 53, 84, 64, 100, 88, 0.8f, 0, 0, 0, 0, 0, 0, 0},
    {"LizardBody_Side", -1, 36, 36, 84, 79, 95, 88, 0.4f, 0, 0, 0, 0, 0, 0, 0},
    {"LizardHead_Side", 3, -7, 18, 83, 69, 55, 62, 0.6f, 0, 0, 0, 0, 0, 0, 0},
    {"LizardLeftLeg_Side", 6, 75, 96, 32, 39, 96, 107, -1.0f, 0, 0, 0, 0, 0, 0, 0},
    {"LizardLeftThigh_Side", -1, 85, 75, 35, 45, 104, 90, 4.0f, 0, 0, 0, 0, 0, 0, 0},
    {"LizardLeftLowArm_Side", 8, 27, 72, 42, 37, 58, 82, 1.0f, 0, 0, 0, 0, 0, 0, 0},
    {"LizardLeftUpArm_Side", 3, 48, 51, 30, 42, 66, 62, 2.8f, 0, 0, 0, 0, 0, 0, 0},
};
// Mirrored about the body's pivot x of 73, with the legs pivoting at 58 and 88 and the upper arms
// at 44 and 102. Each lower arm hangs from its upper arm (indices 5 and 7), which hangs from the
// body (2). So absorbing turns an upper arm 140 degrees and its lower arm 30 more on top of that.
// The head hangs from the body too: absorbing lifts the body 3 pixels and the head its own 2 more,
// 5 in all.
inline constexpr TRigPart LizardFrontParts[] = {
    {"LizardLeftLeg_Front", -1, 31, 78, 42, 60, 58, 92, 0.5f, 0, 0, 0, 0, 45, -4, -6},
    {"LizardRightLeg_Front", -1, 73, 78, 42, 60, 88, 92, -0.5f, 0, 0, 0, 0, -45, 4, -6},
    {"LizardBody_Front", -1, 33, 39, 81, 77, 73, 100, 0.2f, 0, 0, 0, -3, 0, 0, 6},
    {"LizardHead_Front", 2, 12, -8, 122, 84, 73, 62, 0.5f, 0, 0, 0, -2, 18, 0, 4},
    {"LizardLeftLowArm_Front", 5, 20, 74, 24, 45, 30, 84, 0.5f, 0, 30, 0, 0, 30, 0, 0},
    {"LizardLeftUpArm_Front", 2, 20, 55, 36, 40, 44, 66, 1.0f, 0, 140, 0, 0, 30, 0, 0},
    {"LizardRightLowArm_Front", 7, 102, 74, 24, 45, 116, 84, -0.5f, 0, -30, 0, 0, -30, 0, 0},
    {"LizardRightUpArm_Front", 2, 90, 55, 36, 40, 102, 66, -1.0f, 0, -140, 0, 0, -30, 0, 0},
};

// ---- Kong: a big jungle ape on its knuckles, with feathered wings and a curly tail.
inline constexpr TRigPart KongSideParts[] = {
    {"KongRightWing_Side", -1, 102, -1, 82, 72, 108, 62, 1.2f, -6, 0, 0, 0, 0, 0, 0},
    {"KongTail_Side", -1, 144, 59, 43, 72, 156, 120, 1.0f, 0, 0, 0, 0, 0, 0, 0},
    {"KongRightHand_Side", -1, 72, 147, 40, 31, 92, 152, -2.6f, 0, 0, 0, 0, 0, 0, 0},
    {"KongLeg_Side", -1, 107, 111, 52, 69, 140, 130, -3.5f, 0, 0, 0, 0, 0, 0, 0},
    {"KongBody_Side", -1, -4, 35, 169, 122, 120, 130, 0.3f, 0, 0, 0, 0, 0, 0, 0},
    {"KongLeg_Side", -1, 97, 113, 52, 69, 130, 132, 3.5f, 0, 0, 0, 0, 0, 0, 0},
    {"KongLeftHand_Side", 7, 23, 145, 46, 33, 48, 150, -1.5f, 0, 0, 0, 0, 0, 0, 0},
    {"KongLeftArm_Side", 4, 35, 54, 53, 108, 68, 74, 3.0f, 0, 0, 0, 0, 0, 0, 0},
    {"KongLeftWing_Side", 4, 97, 2, 91, 71, 102, 64, 1.5f, 6, 0, 0, 0, 0, 0, 0},
};
// The side rows above draw one sprite, KongLeg_Side, twice: once behind the body and once in
// front, with opposite swings, so both legs share a picture. In front, each hand hangs from the
// arm listed after it (8 and 10), and the arms and head hang from the body (5). The arms pivot 45
// pixels either side of the body's x of 91. The wings have no swing, only flutter and their absorb
// and knock-out turns, and both shift 10 pixels down when knocked out.
inline constexpr TRigPart KongFrontParts[] = {
    {"KongLeftWing_Front", -1, 0, -1, 79, 74, 72, 64, 0, 6, -25, 0, 0, 25, 0, 10},
    {"KongRightWing_Front", -1, 103, -1, 79, 74, 110, 64, 0, -6, 25, 0, 0, -25, 0, 10},
    {"KongTail_Front", -1, 102, 75, 67, 76, 112, 140, 1.0f, 0, 0, 0, 0, 30, 0, 0},
    {"KongLeftLeg_Front", -1, 41, 117, 50, 57, 72, 136, 0.5f, 0, 0, 0, 0, 60, 0, -6},
    {"KongRightLeg_Front", -1, 91, 117, 50, 57, 110, 136, -0.5f, 0, 0, 0, 0, -60, 0, -6},
    {"KongBody_Front", -1, 33, 45, 117, 115, 91, 140, 0.2f, 0, 0, 0, -4, 0, 0, 8},
    {"KongHead_Front", 5, 44, 13, 95, 79, 91, 80, 0.5f, 0, 0, 0, -4, 16, 0, 6},
    {"KongLeftHand_Front", 8, 10, 132, 40, 37, 30, 138, 0, 0, 0, 0, 0, 20, 0, 0},
    {"KongLeftArm_Front", 5, 15, 51, 50, 101, 46, 70, 1.0f, 0, 150, 0, 0, 20, 0, 0},
    {"KongRightHand_Front", 10, 132, 132, 40, 37, 152, 138, 0, 0, 0, 0, 0, -20, 0, 0},
    {"KongRightArm_Front", 5, 117, 51, 50, 101, 136, 70, -1.0f, 0, -150, 0, 0, -20, 0, 0},
};

// ---- Fish: a round flower-island fish on two skinny legs, whiskered and crowned with petals.
inline constexpr TRigPart FishSideParts[] = {
    {"FishRightLeg_Side", 1, 36, 100, 39, 35, 66, 108, 1.2f, 0, 0, 0, 0, 0, 0, 0},
    {"FishRightThigh_Side", -1, 58, 83, 22, 35, 70, 92, -4.5f, 0, 0, 0, 0, 0, 0, 0},
    {"FishLeftLeg_Side", 3, 14, 102, 41, 33, 46, 110, -1.2f, 0, 0, 0, 0, 0, 0, 0},
    {"FishLeftThigh_Side", -1, 38, 85, 22, 35, 50, 94, 4.5f, 0, 0, 0, 0, 0, 0, 0},
    {"FishTail_Side", -1, 106, 20, 47, 76, 110, 56, 1.5f, 0, 0, 0, 0, 0, 0, 0},
    {"FishRightWhisker_Side", 6, -5, 59, 21, 38, 10, 64, -1.0f, 0, 0, 0, 0, 0, 0, 0},
    {"FishBody_Side", -1, -5, 5, 127, 102, 60, 95, 0.3f, 0, 0, 0, 0, 0, 0, 0},
    {"FishHair_Side", 6, 28, -32, 56, 52, 58, 14, 1.2f, 0, 0, 0, 0, 0, 0, 0},
    {"FishLeftWing_Side", 6, 66, 46, 44, 42, 70, 60, 1.0f, 6, 0, 0, 0, 0, 0, 0},
    {"FishLeftWhisker_Side", 6, -3, 64, 23, 44, 14, 70, 1.0f, 0, 0, 0, 0, 0, 0, 0},
};
// Every face part hangs from the body (index 5), so the body's absorb lift of 3 pixels and
// knock-out drop of 8 carry them. The eyes add their own 2 and 4, so they rise 5 and drop 12 in
// all. The wings knock out at -30 and 30, the reverse of their absorb signs. A y of -29 here, or
// -32 for the side hair, puts the sprite's top above the monster's position; rectangles may
// overhang the box on any side.
inline constexpr TRigPart FishFrontParts[] = {
    {"FishTail_Front", -1, 124, 36, 51, 66, 128, 70, 1.2f, 0, 0, 0, 0, 30, 0, 0},
    {"FishLeftLeg_Front", -1, 42, 92, 40, 43, 72, 100, 0.6f, 0, 0, 0, 0, 60, 0, -8},
    {"FishRightLeg_Front", -1, 96, 92, 40, 43, 106, 100, -0.6f, 0, 0, 0, 0, -60, 0, -8},
    {"FishLeftWing_Front", -1, 0, 40, 41, 50, 36, 62, 0.5f, 6, 60, 0, 0, -30, 0, 6},
    {"FishRightWing_Front", -1, 137, 40, 41, 50, 142, 62, -0.5f, -6, -60, 0, 0, 30, 0, 6},
    {"FishBody_Front", -1, 26, 5, 126, 111, 89, 100, 0.2f, 0, 0, 0, -3, 10, 0, 8},
    {"FishEyes_Front", 5, 51, 11, 76, 45, 89, 36, 0, 0, 0, 0, -2, 0, 0, 4},
    {"FishHair_Front", 5, 59, -29, 60, 51, 89, 16, 1.0f, 0, 0, 0, -4, 25, 0, 0},
    {"FishLeftWhisker_Front", 5, 41, 78, 32, 45, 68, 84, 1.0f, 0, 25, 0, 0, 10, 0, 0},
    {"FishRightWhisker_Front", 5, 105, 78, 32, 45, 110, 84, -1.0f, 0, -25, 0, 0, -10, 0, 0},
};

// ---- Lion: a four-legged fantasy lion with a rainbow mane and a starry tail tip.
inline constexpr TRigPart LionSideParts[] = {
    {"LionRightLowArm_Side", -1, 32, 97, 46, 69, 62, 110, -3.5f, 0, 0, 0, 0, 0, 0, 0},
    {"LionRightLeg_Side", 2, 122, 119, 40, 47, 148, 132, -1.0f, 0, 0, 0, 0, 0, 0, 0},
    {"LionRightThigh_Side", -1, 121, 85, 42, 62, 142, 106, 3.5f, 0, 0, 0, 0, 0, 0, 0},
    {"LionTail_Side", -1, 156, 42, 30, 59, 164, 92, 1.5f, 0, 0, 0, 0, 0, 0, 0},
    {"LionTailTip_Side", 3, 155, 28, 32, 32, 172, 50, 1.0f, 0, 0, 0, 0, 0, 0, 0},
    {"LionBody_Side", -1, -1, 28, 176, 112, 110, 120, 0.3f, 0, 0, 0, 0, 0, 0, 0},
    {"LionLeftLeg_Side", 7, 110, 121, 40, 45, 136, 134, 1.0f, 0, 0, 0, 0, 0, 0, 0},
    {"LionLeftThigh_Side", -1, 109, 87, 42, 62, 130, 108, -3.5f, 0, 0, 0, 0, 0, 0, 0},
    {"LionLeftLowArm_Side", 9, 40, 119, 40, 47, 66, 132, -1.0f, 0, 0, 0, 0, 0, 0, 0},
    {"LionLeftUpArm_Side", -1, 53, 88, 34, 59, 70, 104, 3.5f, 0, 0, 0, 0, 0, 0, 0},
};
// The front lion has no upper arms: both lower arms hang straight from the body (6) and pivot 16
// pixels either side of its x of 86. The thighs pivot 36 pixels either side, at 50 and 122. The
// tail tip hangs from the tail (0), so the tail's 40-degree knock-out turn swings it along,
// although the tip's own knock-out values are all zero.
inline constexpr TRigPart LionFrontParts[] = {
    {"LionTail_Front", -1, 111, 88, 57, 71, 120, 150, 1.5f, 0, 0, 0, 0, 40, 0, 0},
    {"LionTailTip_Front", 0, 142, 72, 36, 36, 160, 96, 1.0f, 0, 0, 0, 0, 0, 0, 0},
    {"LionLeftThigh_Front", -1, 21, 113, 58, 55, 50, 128, 0.3f, 0, 0, 0, 0, 25, 0, 0},
    {"LionRightThigh_Front", -1, 93, 113, 58, 55, 122, 128, -0.3f, 0, 0, 0, 0, -25, 0, 0},
    {"LionLeftLeg_Front", 2, 16, 150, 41, 26, 40, 154, 0, 0, 0, 0, 0, 30, 0, 0},
    {"LionRightLeg_Front", 3, 115, 150, 41, 26, 132, 154, 0, 0, 0, 0, 0, -30, 0, 0},
    {"LionBody_Front", -1, 26, 10, 121, 162, 86, 150, 0.2f, 0, 0, 0, -4, 12, 0, 6},
    {"LionLeftLowArm_Front", 6, 48, 97, 38, 81, 70, 112, 0.6f, 0, 130, 0, 0, 35, 0, 0},
    {"LionRightLowArm_Front", 6, 86, 97, 38, 81, 102, 112, -0.6f, 0, -130, 0, 0, -35, 0, 0},
};

// Takes N from the array's type, so each Count in BossRigs is its array's length, worked out at
// compile time; adding or removing a row needs no other edit.
template <size_t N> constexpr int RigCount(const TRigPart (&)[N]) {
    return int(N);
}

// Pose: parts, count, origin x/y, tilt pivot x/y, mirror width, shadow x/y, shadow scale x/y.
inline constexpr TBossRig BossRigs[5] = {
    {{BirdSideParts, RigCount(BirdSideParts), 0, 0, 100, 134, 156, 112, 134, 0.85f, 0.8f},
     {BirdFrontParts, RigCount(BirdFrontParts), 52, -3, 132, 138, 0, 132, 138, 0.75f, 0.8f}},
    {{LizardSideParts, RigCount(LizardSideParts), 0, 0, 95, 123, 76, 80, 123, 0.7f, 0.7f},
     {LizardFrontParts, RigCount(LizardFrontParts), 22, -2, 73, 124, 0, 73, 124, 0.5f, 0.7f}},
    {{KongSideParts, RigCount(KongSideParts), 0, 0, 95, 172, 158, 92, 172, 0.85f, 1.0f},
     {KongFrontParts, RigCount(KongFrontParts), 39, 94, 91, 166, 0, 91, 166, 0.75f, 1.0f}},
    {{FishSideParts, RigCount(FishSideParts), 0, 0, 50, 128, 117, 58, 128, 0.6f, 0.7f},
     {FishFrontParts, RigCount(FishFrontParts), 33, 0, 89, 128, 0, 89, 128, 0.6f, 0.7f}},
    {{LionSideParts, RigCount(LionSideParts), 0, 0, 100, 158, 157, 96, 158, 0.9f, 0.9f},
     {LionFrontParts, RigCount(LionFrontParts), 3, 3, 86, 170, 0, 86, 170, 0.8f, 0.9f}},
};
