// The garden's objects as pictures: one per object of the island, at the place the game draws it,
// and the top parts of the tall trees at the back (the same pixels above the trees' cut lines), which
// the game lays again over the butterflies and fairies so they pass behind the crowns.

#include "families/GardenArt.h"

#include "core/Registry.h"

#include <algorithm>

namespace garden {

// Builds the list once, on the first call, as a function-local static, so the returned reference
// and pointers into it stay valid for the rest of the run. Entries with a fifth value set TopCut;
// the others keep its default 0.
const std::vector<TGardenPicture>& Pictures() {
    static const std::vector<TGardenPicture> pictures = {
        {"PalmTree2", 150, 200, PalmTree2, 104},
        {"PalmTree1", 140, 176, PalmTree1, 100},
        {"ZigzagTree1", 256, 200, ZigzagTree1, 124},
        {"SpottedRoot1", 150, 140, SpottedRoot1, 70},
        {"StandingRoot1", 110, 215, StandingRoot1, 92},
        {"PineTree1", 146, 146, PineTree1, 62},
        {"PineTree2", 146, 150, PineTree2, 84},
        {"AppleTree1", 198, 166, AppleTree1},
        {"SakuraTree1", 196, 172, SakuraTree1},
        {"SakuraTree2", 196, 172, SakuraTree2},
        {"CastleBase", 190, 122, CastleBase},
        {"BridgePath", 110, 250, BridgePath},
        {"CastleTower1", 130, 100, CastleTower1},
        {"CastleRoof", 140, 84, CastleRoof},
        {"CastleTower2", 152, 104, CastleTower2},
        {"CastleLogo", 72, 44, CastleLogo},
        {"StandingRoot2", 88, 272, StandingRoot2},
        {"BigTree1", 208, 232, BigTree1},
        {"BigTree2", 208, 232, BigTree2},
        {"AppleTree2", 110, 166, AppleTree2},
        {"SpottedRoot2", 200, 168, SpottedRoot2},
        {"FacedOakTree", 220, 284, FacedOakTree},
        {"ZigzagTree2", 125, 180, ZigzagTree2, 110},
        {"StandingRoot3", 100, 200, StandingRoot3},
        {"BerryBush1", 134, 80, BerryBush1},
        {"BerryBush2", 130, 80, BerryBush2},
        {"Bonsai1", 150, 96, Bonsai1},
        {"Bonsai2", 120, 90, Bonsai2},
        {"Stone1", 188, 80, Stone1},
        {"Stone2", 150, 90, Stone2},
        {"Mushroom1", 116, 74, Mushroom1},
        {"Mushroom2", 100, 74, Mushroom2},
        {"YellowBush1", 170, 90, YellowBush1},
        {"YellowBush2", 170, 90, YellowBush2},
        {"PinkFurballs", 186, 118, PinkFurballs},
        {"BalloonCactus", 115, 160, BalloonCactus},
        {"Rainbow", 560, 300, Rainbow},
        {"Pond", 105, 130, Pond},
        {"RedFlowers", 252, 66, RedFlowers},
        {"SunFlowers", 300, 92, SunFlowers},
    };
    return pictures;
}

// Searches Pictures() in order for an exact name match and returns nullptr when nothing matches.
const TGardenPicture* Find(const std::string& name) {
    for (const TGardenPicture& p : Pictures())
        if (name == p.Name) return &p;
    return nullptr;
}

// Maps a shop item kind to a picture through the names table, which is indexed directly by kind
// with slot 0 unused.
const TGardenPicture* IconPicture(int itemType) {
    static const char* const names[30] = {
        nullptr,        "PineTree1",    "PalmTree1",     "SakuraTree1",   "AppleTree1",    "BigTree1",
        "BerryBush1",   "YellowBush1",  "FacedOakTree",  "StandingRoot1", "ZigzagTree1",   "RedFlowers",
        "PinkFurballs", "SpottedRoot1", "Bonsai1",       "Mushroom1",     "BalloonCactus", "SunFlowers",
        "CastleBase",   "CastleRoof",   "BridgePath",    "CastleTower2",  "CastleLogo",    "CastleFlag",
        "Stone1",       "Pond",         "PinkButterfly", "BlueButterfly", "Rainbow",       "SmallFairy",
    };
    // Kinds outside 1..29 return before the table is read, so the null in slot 0 never reaches the
    // std::string below.
    if (itemType < 1 || itemType > 29) return nullptr;
    // The flag, the two butterflies and the fairy are animated and have no entry in Pictures(), so
    // their still painters are searched here first. Every other name falls through to Find, e.g.
    // kind 1 gives "PineTree1".
    static const TGardenPicture extra[] = {
        {"CastleFlag", 30, 58, CastleFlagStill},
        {"PinkButterfly", 40, 36, ButterflyStill},
        {"BlueButterfly", 40, 36, BlueButterflyStill},
        {"SmallFairy", 130, 100, SmallFairyStill},
    };
    for (const TGardenPicture& p : extra)
        if (std::string(names[itemType]) == p.Name) return &p;
    return Find(names[itemType]);
}

} // namespace garden

// Each picture gives one sheet named "Quen" plus its name. Pictures with a TopCut also give a
// "_Top" sheet.
ARTGEN_FAMILY(GardenObjects) {
    using namespace garden;
    for (const TGardenPicture& p : Pictures()) {
        const TPainterFn paint = p.Paint;
        Sink.Sheet(std::string("Quen") + p.Name,
                   [paint](cairo_t* cr, const TCell& c) { paint(cr, c.W, c.H); });
        if (p.TopCut > 0) {
            const int cut = p.TopCut;
            Sink.Sheet(std::string("Quen") + p.Name + "_Top", [paint, cut](cairo_t* cr, const TCell& c) {
                // The clip keeps rows 0..cut while the whole object is painted, so only the crown
                // remains. For PalmTree2 that is rows 0..104 of 200, drawn by the same painter as
                // the full sheet.
                cairo_rectangle(cr, 0, 0, c.W, cut);
                cairo_clip(cr);
                paint(cr, c.W, c.H);
            });
        }
    }
}
