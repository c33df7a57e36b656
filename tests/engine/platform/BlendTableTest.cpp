/*
 * Checks the blend-mode table: the source and destination factors of each mode, the standard mode
 * each one falls back to, and that the headless software device uses those fallbacks for every
 * mode instead of custom blending.
 */
#include "engine/platform/BlendTable.h"

#include "engine/platform/HeadlessWindow.h"
#include "engine/platform/SdlRenderDevice.h"

#include <gtest/gtest.h>

TEST(BlendTable, FactorsOfEveryMode) {
    // Indexed by mode number, so row order must match the mode numbers; the 14 rows end where 14
    // already counts as out of range below.
    const TBlendFactors expected[] = {{bfSrcAlpha, bfInvSrcAlpha},
                                      {bfOne, bfOne},
                                      {bfSrcAlpha, bfOne},
                                      {bfSrcColor, bfInvSrcColor},
                                      {bfSrcColor, bfOne},
                                      {bfZero, bfSrcColor},
                                      {bfZero, bfSrcAlpha},
                                      {bfZero, bfInvSrcColor},
                                      {bfZero, bfInvSrcAlpha},
                                      {bfInvDestColor, bfZero},
                                      {bfSrcColor, bfSrcColor},
                                      {bfDestColor, bfDestColor},
                                      {bfInvSrcColor, bfInvSrcColor},
                                      {bfInvDestColor, bfInvDestColor}};
    for (int mode = 0; mode < BlendModeCount; ++mode)
        EXPECT_EQ(BlendModeFactors(mode), expected[mode]) << mode;
    // Out-of-range modes, negative or past the table, get mode 0's source-alpha blend.
    for (int other : {-5, 14, 99}) EXPECT_EQ(BlendModeFactors(other), expected[0]) << other;
}

TEST(BlendTable, NearestStandardModes) {
    // Modes 5 to 8, whose source factor is zero, all map to sbMod.
    const TStandardBlend expected[] = {sbBlend, sbAdd, sbAdd,   sbBlend, sbAdd, sbMod,   sbMod,
                                       sbMod,   sbMod, sbBlend, sbAdd,   sbAdd, sbBlend, sbBlend};
    for (int mode = 0; mode < BlendModeCount; ++mode)
        EXPECT_EQ(NearestStandardBlend(mode), expected[mode]) << mode;
    // Only modes 0, 2 and 5 count as standard.
    for (int mode = 0; mode < BlendModeCount; ++mode)
        EXPECT_EQ(BlendModeIsStandard(mode), mode == 0 || mode == 2 || mode == 5) << mode;
}

// The software renderer of the headless target cannot compose blend modes, so
// every mode falls back to its nearest standard mode, chosen when it is made.
TEST(BlendTable, SoftwareRendererUsesTheStandardFallbacks) {
    THeadlessWindow window;
    // Passing true asks for the software device; the cast assumes the headless window returns a
    // TSdlRenderDevice.
    auto* device = static_cast<TSdlRenderDevice*>(window.CreateRenderDevice(true));
    ASSERT_NE(device, nullptr);
    for (int mode = 0; mode < BlendModeCount; ++mode) EXPECT_FALSE(device->UsesCustomBlend(mode)) << mode;
}
