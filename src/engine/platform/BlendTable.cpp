/*
 * Maps a blend-mode number to its source and destination factors, and to the nearest of three
 * standard modes, through two constant tables indexed by the mode. Out-of-range modes fall back to
 * mode 0 in both lookups.
 */
#include "engine/platform/BlendTable.h"

namespace {
// With the usual blending equation, the result is source times Source plus destination times
// Destination, so mode 1 adds the two colours at full weight.
constexpr TBlendFactors Table[BlendModeCount] = {{bfSrcAlpha, bfInvSrcAlpha}, // 0 alpha blending
                                                 {bfOne, bfOne},              // 1 additive
                                                 {bfSrcAlpha, bfOne},         // 2 additive weighted by alpha
                                                 {bfSrcColor, bfInvSrcColor}, // 3
                                                 {bfSrcColor, bfOne},         // 4
                                                 {bfZero, bfSrcColor},        // 5 multiply
                                                 {bfZero, bfSrcAlpha},        // 6
                                                 {bfZero, bfInvSrcColor},     // 7
                                                 {bfZero, bfInvSrcAlpha},     // 8
                                                 {bfInvDestColor, bfZero},    // 9 invert
                                                 {bfSrcColor, bfSrcColor},    // 10
                                                 {bfDestColor, bfDestColor},  // 11
                                                 {bfInvSrcColor, bfInvSrcColor},    // 12
                                                 {bfInvDestColor, bfInvDestColor}}; // 13

// Has the same index as Table; each entry is the standard mode listed for that number.
constexpr TStandardBlend Nearest[BlendModeCount] = {sbBlend, sbAdd, sbAdd,   sbBlend, sbAdd,
                                                    sbMod,   sbMod, sbMod,   sbMod,   sbBlend,
                                                    sbAdd,   sbAdd, sbBlend, sbBlend};
} // namespace

TBlendFactors BlendModeFactors(int mode) {
    // A mode such as -1 or 14 gets mode 0's factors.
    return mode >= 0 && mode < BlendModeCount ? Table[mode] : Table[0];
}

TStandardBlend NearestStandardBlend(int mode) {
    return mode >= 0 && mode < BlendModeCount ? Nearest[mode] : sbBlend;
}

bool BlendModeIsStandard(int mode) {
    // Out-of-range modes count as standard because they draw as mode 0.
    return mode < 0 || mode >= BlendModeCount || mode == 0 || mode == 2 || mode == 5;
}
