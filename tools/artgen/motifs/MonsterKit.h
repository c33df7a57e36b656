#pragma once
// The monster kit: what the five bosses are painted with. A boss is a puppet (src/actors/BossRigs.h):
// each part is its own sprite, cut from the assembled figure at the part's rectangle, so every
// painter here draws in the monster's box coordinates (0, 0 at the monster's position) and the
// registry translates the cell to the part's rectangle. A part that is painted as a shape of the
// whole figure lines up with its neighbours by construction.
//
//   RegisterRig(sink, pose, paint)   one sheet per part image of a pose; "_Side" sheets get a second
//                                    pattern, the first mirrored (the monster facing right).
//   Part(cr, path, base, ...)        a body part in the house look: soft shadow, the outline stroked
//                                    under the fill (so a part built of several shapes is outlined
//                                    only round its silhouette), radial volume lit from the upper
//                                    left, an occlusion rim and a sheen.
//   Within(cr, path, draw)           details clipped to a part (patches, stripes, scales, fur).
//   Eye(...), Brow(...), Teeth(...)  the features that make a face read at 150 px: big eyes with a
//                                    dark iris, two catch lights and a heavy lid, a brow that frowns,
//                                    small white teeth.
//   Feather(...), FurTufts(...)      feathers with a shaft and a tip colour; tufts round an edge.
//
// QM_RIG_CHECK=1 in the environment makes RegisterRig paint each part once more onto a large canvas
// and report any part whose ink reaches past its rectangle's 1-px clear border.

#include "core/Registry.h"
#include "core/Style.h"

#include <functional>
#include <string>

struct TRigPose;

namespace monsterkit {

using TPartPainter = std::function<void(cairo_t* cr, const std::string& image)>;

void RegisterRig(TArtSink& sink, const TRigPose& pose, const TPartPainter& paint);

struct TPartStyle {
    double Line = 2.2;   // outline width in pixels
    double Sheen = 0.32; // 0: no sheen
    double Shadow = 0.28;
    double LightX = 0.32, LightY = 0.24;
    double Rim = 3.0;
    bool Outline = true;
};
void Part(cairo_t* cr, const TPathFn& path, TColor base, const TPartStyle& style = {});
void Within(cairo_t* cr, const TPathFn& clip, const std::function<void(cairo_t*)>& draw);
// A soft blurred shade or glow of `draw`'s shape inside clip.
void SoftWithin(cairo_t* cr, const TPathFn& clip, const std::function<void(cairo_t*)>& draw, TColor color,
                double blur);

// An eye: white of rx by ry at (cx, cy), the iris looking by (lookX, lookY) (fractions of the room),
// the upper lid lowered by `lid` (0 open .. 1 closed) and tilted by `lidTilt` radians (positive: the
// lid falls towards +x, a frown when the eye is on the left of the nose).
// A slit pupil (reptiles, cats) instead of a round one with `slit`.
void Eye(cairo_t* cr, double cx, double cy, double rx, double ry, TColor iris, double lookX, double lookY,
         double lid, double lidTilt, double line = 1.8, bool slit = false);
// A thick frowning brow from (x0, y0) to (x1, y1), bulging by `bulge`.
void Brow(cairo_t* cr, double x0, double y0, double x1, double y1, double thick, double bulge, TColor color,
          double line = 1.6);
// A row of small triangular teeth hanging from the line (x0, y0)-(x1, y1).
void Teeth(cairo_t* cr, double x0, double y0, double x1, double y1, int count, double size, bool up = false);
// A feather from root to tip: width at its widest, base colour and tip colour.
void Feather(cairo_t* cr, double rx, double ry, double tx, double ty, double width, TColor base, TColor tip,
             double line = 1.6, double bend = 0.15);
// Short strokes of fur or feather texture along an ellipse inside a part.
void FurStrokes(cairo_t* cr, double cx, double cy, double rx, double ry, int count, double len, TColor color,
                double width, uint64_t seed);
// A round blush.
void Blush(cairo_t* cr, double cx, double cy, double rx, double ry, TColor color, double alpha);
// A sparkle-bright catch light.
void CatchLight(cairo_t* cr, double cx, double cy, double r, double alpha = 0.95);

// A tapering tube along the points (x, y pairs): an outline, then each segment in its colour (colors
// cycle along the tube), then a light streak along its upper side. Tails, trunks, curls.
void Tube(cairo_t* cr, const double* xy, int points, double w0, double w1, const TColor* colors,
          int colorCount, double line = 2.0);

// Path helpers in box coordinates.
void SmoothClosed(cairo_t* cr, const double* xy, int points, double tension = 0.5);
// A limb from a to b with half widths w0 and w1 and round ends.
void LimbPath(cairo_t* cr, double ax, double ay, double bx, double by, double w0, double w1);
// A pointed leaf-like shape from root to tip, half width w at its widest.
void LeafPath(cairo_t* cr, double rx, double ry, double tx, double ty, double w, double bend = 0.0);

} // namespace monsterkit
