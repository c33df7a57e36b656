#pragma once
// Internals of the character kit shared by its two source files: the pixel scale of the figure being
// painted, the house painting step for a figure part, and the head (CharacterHead.cpp).

#include "motifs/CharacterKit.h"

namespace charkit::parts {

struct TPt {
    double X = 0, Y = 0;
};
double Rad(double deg);
// Direction of a limb of side s (-1 viewer's left, +1 right) at `deg` from hanging down, positive
// away from the body.
TPt Dir(int s, double deg);
TPt Add(TPt a, TPt b, double k = 1);

// The scale of one figure: body units to pixels, the outline width and how much detail shows.
struct TScale {
    double U = 1;    // pixels per body unit
    double Line = 1; // outline width in body units
    int Detail = 2;  // 0: tiny (simplified eyes, no folds), 1: small, 2: full
    double Px(double px) const { return px / U; }
};
TScale ScaleFor(double heightPx, double naturalUnits);

// A figure part in the house look: a soft shadow onto what lies below, a radial volume lit from the
// upper left, an occlusion rim, the Ink outline and an optional soft sheen (0: none).
void Paint(cairo_t* cr, const TPathFn& path, TColor base, const TScale& s, double sheen = 0.3,
           double shadow = 0.28);
// A soft, blurred stroke or fill of whatever `draw` paints, clipped to `clip` (shading inside a part).
void SoftInside(cairo_t* cr, const TPathFn& clip, const std::function<void(cairo_t*)>& draw, TColor color,
                double blurUnits, const TScale& s);

// Body parts, in body units (CharacterBody.cpp).
// A limb through three joints with half widths w0, w1, w2: smooth sides, rounded ends.
void LimbPath(cairo_t* k, TPt a, TPt b, TPt c, double w0, double w1, double w2);
// A hand at the wrist w, the forearm pointing along d; s is the arm's side.
void Hand(cairo_t* cr, const TLook& look, THand kind, TPt w, TPt d, int s, const TScale& sc);
void Shoe(cairo_t* cr, const TLook& look, TPt ankle, TPt d, int s, bool hover, const TScale& sc);
// What a hand holds, gripped at `grip` with the forearm along d (painted before the hand).
void PropShape(cairo_t* cr, const TLook& look, TProp prop, TPt grip, TPt d, int s, double twinkle,
               const TScale& sc);
// Both pairs of wings from their root at `at` (painted behind everything).
void Wings(cairo_t* cr, const TLook& look, double beat, TPt at, const TScale& sc);
struct TDressGeom {
    double NeckOpen, ShY, WaistY, HemY, HemW, WW, SW, Swing;
    int Folds;
};
void Dress(cairo_t* cr, const TLook& look, const TDressGeom& g, const TScale& sc);
void Sleeve(cairo_t* cr, const TLook& look, TPt joint, TPt d, int s, const TScale& sc);

// The head, in a frame whose origin is the head's centre and whose unit is one body unit. The back
// part (hair behind the head, the ponytail, a bun) is painted before the body, the front part (ears,
// face, features, fringe, locks, flower) after it.
void HeadBack(cairo_t* cr, const TLook& look, const TPose& pose, const TScale& s, bool withPonytail);
void HeadFront(cairo_t* cr, const TLook& look, const TPose& pose, const TFace& face, const TScale& s);
// The ponytail's tie point in the head frame, and the ponytail hanging from the origin.
void TieInHead(const TLook& look, double& x, double& y);
void Ponytail(cairo_t* cr, const TLook& look, double swing, const TScale& s);
// The flower worn in the hair, a little above and left of (x, y) in the head frame.
void HairFlower(cairo_t* cr, const TLook& look, double x, double y, const TScale& s);
// How far the hair rises above the top of the head, in units of the head radius.
double HairRise(const TLook& look);

} // namespace charkit::parts
