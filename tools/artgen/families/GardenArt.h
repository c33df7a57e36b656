#pragma once
// The heroine's garden: every object the shop sells, painted at the size and place the game draws
// it on the island (its top-left is the object's fixed place, so each painter puts its object where
// it stands on the lawn of "QuennaIslandBG"), and shared with the shop's icons, which draw the same
// painters smaller.
//
// Every painter paints into (0, 0) .. (w, h) of its picture, inside a 1-px clear border. The light
// comes from the upper left; each object stands on a soft contact shadow so it sits on the lawn.

#include "core/Style.h"

#include <cairo.h>
#include <string>
#include <vector>

namespace garden {

using TPainterFn = void (*)(cairo_t* cr, double w, double h);

struct TGardenPicture {
    const char* Name; // the picture's name without "Quen"
    int W, H;
    TPainterFn Paint;
    // The top part laid over the creatures (tall trees): the rows above this one; 0 for none.
    int TopCut = 0;
};

// Every object picture, in no particular order.
const std::vector<TGardenPicture>& Pictures();
const TGardenPicture* Find(const std::string& name);
// The picture the shop shows for an item kind 1..29.
const TGardenPicture* IconPicture(int itemType);

// Painters of the families (GardenTrees.cpp, GardenPlants.cpp, GardenCastle.cpp).
void PalmTree1(cairo_t* cr, double w, double h);
void PalmTree2(cairo_t* cr, double w, double h);
void ZigzagTree1(cairo_t* cr, double w, double h);
void ZigzagTree2(cairo_t* cr, double w, double h);
void SpottedRoot1(cairo_t* cr, double w, double h);
void SpottedRoot2(cairo_t* cr, double w, double h);
void StandingRoot1(cairo_t* cr, double w, double h);
void StandingRoot2(cairo_t* cr, double w, double h);
void StandingRoot3(cairo_t* cr, double w, double h);
void PineTree1(cairo_t* cr, double w, double h);
void PineTree2(cairo_t* cr, double w, double h);
void AppleTree1(cairo_t* cr, double w, double h);
void AppleTree2(cairo_t* cr, double w, double h);
void SakuraTree1(cairo_t* cr, double w, double h);
void SakuraTree2(cairo_t* cr, double w, double h);
void BigTree1(cairo_t* cr, double w, double h);
void BigTree2(cairo_t* cr, double w, double h);
void FacedOakTree(cairo_t* cr, double w, double h);

void BerryBush1(cairo_t* cr, double w, double h);
void BerryBush2(cairo_t* cr, double w, double h);
void YellowBush1(cairo_t* cr, double w, double h);
void YellowBush2(cairo_t* cr, double w, double h);
void Bonsai1(cairo_t* cr, double w, double h);
void Bonsai2(cairo_t* cr, double w, double h);
void Stone1(cairo_t* cr, double w, double h);
void Stone2(cairo_t* cr, double w, double h);
void Mushroom1(cairo_t* cr, double w, double h);
void Mushroom2(cairo_t* cr, double w, double h);
void PinkFurballs(cairo_t* cr, double w, double h);
void BalloonCactus(cairo_t* cr, double w, double h);
void RedFlowers(cairo_t* cr, double w, double h);
void SunFlowers(cairo_t* cr, double w, double h);
void Pond(cairo_t* cr, double w, double h);
void Rainbow(cairo_t* cr, double w, double h);
void BridgePath(cairo_t* cr, double w, double h);

void CastleBase(cairo_t* cr, double w, double h);
void CastleRoof(cairo_t* cr, double w, double h);
void CastleTower1(cairo_t* cr, double w, double h);
void CastleTower2(cairo_t* cr, double w, double h);
void CastleLogo(cairo_t* cr, double w, double h);
// One flag of the castle's four, waving: frame 0..5.
void CastleFlag(cairo_t* cr, double w, double h, int frame);
void CastleFlagStill(cairo_t* cr, double w, double h);

// Creatures: a butterfly (pink or blue) at wing beat 0..7, a small fairy at 0..11.
void Butterfly(cairo_t* cr, double w, double h, bool pink, int frame);
void ButterflyStill(cairo_t* cr, double w, double h);
void BlueButterflyStill(cairo_t* cr, double w, double h);
void SmallFairy(cairo_t* cr, double w, double h, int frame);
void SmallFairyStill(cairo_t* cr, double w, double h);

// Helpers the painters share.
// A soft contact shadow on the lawn, centred on (cx, cy), rx by ry.
void GroundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.38);
// Clips to the picture less its 1-px clear border.
void ClipInside(cairo_t* cr, double w, double h);

} // namespace garden
