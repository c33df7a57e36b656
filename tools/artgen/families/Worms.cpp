// The fruit worms on the move, and the dust a tumbling worm kicks up.
//
// The worm is the one of the board's "WormEating" and "WormBiting": a lime-green body of round
// segments, a big round head with a leaf cap. Two views, each painted heading one way only (the game
// flips them for the other):
//   WormWalkingHorz / WormAppearingHorz (50 x 30 / 52 x 30, heading right): seen from the side, crawling on
//   the
//     line between two rows (the game draws it 8 px below the tile's centre, so the line runs through
//     the pattern's middle). Lit from straight above, so the mirrored worm heading left is lit alike.
//   WormWalkingVert / WormAppearingVert (26 x 46 / 30 x 46, heading down): seen from above, crawling on the
//   line
//     between two columns (the game draws it 10 px right of the tile's centre), big eyes peeping over
//     the leading edge of its head. Lit from the left, so the flipped worm heading up is lit alike.
// A walk cycle is 15 frames: a hump (side) or a squeeze (above) runs from the tail to the head while
// the worm as a whole keeps its place in the pattern, so the game's steady slide carries it without a
// jerk. The appearing sheets show the worm crawling out of a tunnel in a molehill (side) or a hole in
// the ground (above), head first; their last frame is the walking frame the game continues with (the
// ninth after a vertical way in, the second after a horizontal one), moved by the difference of the
// game's offsets between the two sheets, and the soil has faded away by then.
//
// DustParticle (3 x 7 patterns of 24 x 24): three shapes of a soft fleck of dust (columns) in seven
// stages of its short life (rows), from a small dense puff to a wide faint one.

#include "core/Registry.h"
#include "core/Style.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const TColor WormGreen = Hex(0x8AD83A);
const TColor WormLight = Hex(0xA8E050);
const TColor Soil = Hex(0x8A5A32);
const TColor SoilDark = Hex(0x4A2A14);
const TColor DustColor = Hex(0xE2CDA6);

constexpr int CycleFrames = 15;
// The walking frames the appearing sheets end on.
constexpr int VertJoinFrame = 8, HorzJoinFrame = 1;
// How far the appearing sheets' last frame sits from that walking frame, in the pattern: the
// difference of the game's offsets between the sheets, split between the two ways a sheet is drawn.
constexpr double VertJoinDx = 3.5, VertJoinDy = 0.5;
constexpr double HorzJoinDx = 1.0, HorzJoinDy = -0.5;

struct TPt {
    double X = 0, Y = 0;
};

// One body segment: the house body style, lit from (lightX, lightY) of its box.
void Segment(cairo_t* cr, double x, double y, double rx, double ry, TColor c, double lightX, double lightY) {
    auto seg = [=](cairo_t* cc) { EllipsePath(cc, x, y, rx, ry); };
    TBodyStyle s;
    s.Base = c;
    s.OutlineWidth = 1.2;
    s.RimWidth = 1.3;
    s.ShadowAlpha = 0.28;
    s.ShadowBlur = 1.0;
    s.ShadowDx = lightX < 0.45 ? 0.8 : 0;
    s.ShadowDy = lightY < 0.45 ? 0.8 : 0;
    s.LightX = lightX;
    s.LightY = lightY;
    s.HighlightAlpha = 0.55;
    DrawBody(cr, seg, s);
}

void Eye(cairo_t* cr, double x, double y, double rx, double ry, double lookX, double lookY) {
    EllipsePath(cr, x, y, rx, ry);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    SetColor(cr, Pal::Ink);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    const double px = x + lookX * rx * 0.35, py = y + lookY * ry * 0.35;
    EllipsePath(cr, px, py, rx * 0.55, ry * 0.58);
    SetColor(cr, Pal::Ink);
    cairo_fill(cr);
    EllipsePath(cr, px - rx * 0.18, py - ry * 0.22, rx * 0.2, ry * 0.2);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

// The leaf cap, its stem at (x, y), leaning by `lean` radians from straight up.
void LeafCap(cairo_t* cr, double x, double y, double size, double lean) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, lean);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, size * 0.35, -size * 0.7, size * 0.95, -size * 0.75, size * 1.1, -size * 0.45);
    cairo_curve_to(cr, size * 0.75, -size * 0.1, size * 0.3, size * 0.05, 0, 0);
    cairo_close_path(cr);
    SetColor(cr, Pal::Leaf);
    cairo_fill_preserve(cr);
    SetColor(cr, Pal::LeafDark);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    cairo_move_to(cr, size * 0.1, -size * 0.08);
    cairo_line_to(cr, size * 0.8, -size * 0.42);
    SetColor(cr, WithAlpha(Pal::LeafDark, 0.7));
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// ---------------------------------------------------------------- the worm seen from the side

constexpr int SideSegments = 6;

// The walking pose from the side at cycle phase t (0..1): tail to neck centres, the head's centre.
// A hump runs from the tail to the neck; the segments it lifts draw their neighbours close, and the
// head nods forward as it arrives.
void SidePose(double t, std::vector<TPt>& body, TPt& head, double& nod) {
    const double ground = 19.5, tailX = 8.0, neckX = 32.0;
    body.assign(SideSegments, {});
    const double span = 1.5; // the hump travels from before the tail to past the neck, then again
    const double c = -0.25 + span * t;
    auto hump = [&](double u) {
        double h = 0;
        for (double cc : {c, c - span, c + span}) {
            const double d = (u - cc) / 0.24;
            if (std::fabs(d) < 1) h += 0.5 + 0.5 * std::cos(M_PI * d);
        }
        return h;
    };
    for (int i = 0; i < SideSegments; ++i) {
        const double u = double(i) / (SideSegments - 1);
        const double h = hump(u);
        // Segments pull towards the hump's crest.
        double pull = 0;
        for (double cc : {c, c - span, c + span}) {
            const double d = (cc - u) / 0.3;
            if (std::fabs(d) < 1) pull += std::sin(M_PI * d) * 1.2;
        }
        body[size_t(i)] = {tailX + (neckX - tailX) * u + pull, ground - 5.5 * h};
    }
    nod = hump(1.15);
    head = {38.5 + 1.2 * nod, 13.5 - 0.8 * nod};
}

void SideWorm(cairo_t* cr, const std::vector<TPt>& body, TPt head, double nod, int firstShown) {
    const double lightX = 0.5, lightY = 0.22;
    for (int i = firstShown; i < SideSegments; ++i) {
        const TPt p = body[size_t(i)];
        const double r = 4.4 + 1.0 * i / (SideSegments - 1.0);
        Segment(cr, p.X, p.Y, r, r * 0.95, i % 2 ? WormGreen : WormLight, lightX, lightY);
    }
    // The head: lit from above, the leaf cap at the back of the crown, the face looking ahead.
    LeafCap(cr, head.X - 2.5, head.Y - 6.2, 5.2, -1.8 + 0.15 * nod);
    const double r = 8.4;
    auto headPath = [=](cairo_t* c) { EllipsePath(c, head.X, head.Y, r, r * 0.94); };
    TBodyStyle s;
    s.Base = WormGreen;
    s.OutlineWidth = 1.3;
    s.RimWidth = 1.5;
    s.ShadowAlpha = 0.3;
    s.ShadowBlur = 1.1;
    s.ShadowDx = 0;
    s.ShadowDy = 0.9;
    s.LightX = 0.45;
    s.LightY = 0.22;
    s.HighlightAlpha = 0.7;
    DrawBody(cr, headPath, s);
    // The far eye peeks past the near one; both look ahead.
    Eye(cr, head.X + 5.2, head.Y - 2.6, 2.4, 3.0, 0.9, 0.1);
    Eye(cr, head.X + 1.8, head.Y - 2.4, 2.9, 3.5, 0.9, 0.1);
    // Cheek and smile.
    EllipsePath(cr, head.X + 0.2, head.Y + 3.0, 2.0, 1.2);
    cairo_set_source_rgba(cr, 1, 0.42, 0.42, 0.55);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, head.X + 5.0, head.Y + 1.6, 2.6, 0.35, 1.75);
    SetColor(cr, Pal::Ink);
    cairo_set_line_width(cr, 1.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void WormWalkingHorz(cairo_t* cr, int frame) {
    std::vector<TPt> body;
    TPt head;
    double nod;
    SidePose(double(frame) / CycleFrames, body, head, nod);
    SideWorm(cr, body, head, nod, 0);
}

// The molehill with its tunnel mouth facing right, at (x, y) on the ground; `alpha` fades it away.
// The front part (crumbs before the mouth) is drawn over the worm.
void Molehill(cairo_t* cr, double x, double y, double grow, double alpha, bool front) {
    cairo_push_group(cr);
    if (!front) {
        auto mound = [=](cairo_t* c) {
            cairo_move_to(c, x - 6.5 * grow, y + 2);
            cairo_curve_to(c, x - 5 * grow, y - 7 * grow, x + 3 * grow, y - 10 * grow, x + 7 * grow, y + 2);
            cairo_close_path(c);
        };
        FillVolume(cr, mound, Soil, 0.45, 0.15);
        Outline(cr, mound, Pal::Ink, 1.1);
        // The tunnel's mouth.
        EllipsePath(cr, x + 3.2 * grow, y - 3.2 * grow, 2.6 * grow, 4.2 * grow);
        SetColor(cr, SoilDark);
        cairo_fill(cr);
    } else {
        TRng rng(9);
        for (int i = 0; i < 5; ++i) {
            EllipsePath(cr, x - 5 + rng.Range(0, 13) * grow, y + 2.0 + rng.Range(-0.6, 0.6), 1.3, 1.0);
            SetColor(cr, Lighter(Soil, 0.2));
            cairo_fill_preserve(cr);
            SetColor(cr, WithAlpha(Pal::Ink, 0.7));
            cairo_set_line_width(cr, 0.5);
            cairo_stroke(cr);
        }
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

// How far the worm is out of the ground in appearing frame k, and the soil's look.
void Emergence(int k, double& out, double& grow, double& soilAlpha) {
    grow = std::min(1.0, 0.45 + 0.2 * k);
    const double s = std::clamp((k - 2) / 11.0, 0.0, 1.0);
    out = s * s * (3 - 2 * s);
    soilAlpha = k < 10 ? 1.0 : std::max(0.0, 1.0 - (k - 9) / 5.0);
}

void WormAppearingHorz(cairo_t* cr, int frame) {
    double out, grow, soilAlpha;
    Emergence(frame, out, grow, soilAlpha);
    // The walk carries on while the worm comes out, arriving at the frame the game walks on from.
    const int steps = 14 - frame;
    const double t = std::fmod(double(HorzJoinFrame) / CycleFrames - steps * 0.6 / CycleFrames + 3.0, 1.0);
    std::vector<TPt> body;
    TPt head;
    double nod;
    SidePose(t, body, head, nod);
    cairo_save(cr);
    cairo_translate(cr, HorzJoinDx, HorzJoinDy);
    // The tunnel sits under the tail: everything left of its mouth is still underground.
    const double mouthX = 6.0, back = (1 - out) * 34.0;
    for (TPt& p : body) p.X -= back;
    head.X -= back;
    int first = 0;
    while (first < SideSegments && body[size_t(first)].X < mouthX + 1) ++first;
    Molehill(cr, mouthX, 21.0, grow, soilAlpha, false);
    cairo_save(cr);
    cairo_rectangle(cr, mouthX + 1, 0, 52, 30);
    cairo_clip(cr);
    if (head.X > mouthX - 4) SideWorm(cr, body, head, nod, first);
    cairo_restore(cr);
    Molehill(cr, mouthX, 21.0, grow, soilAlpha, true);
    cairo_restore(cr);
}

// ---------------------------------------------------------------- the worm seen from above

constexpr int TopSegments = 6;

// The walking pose from above at phase t: tail (top) to neck centres, their half widths, the head.
// A squeeze runs from the tail to the head: the squeezed segments bunch up and swell, and the body
// sways a little from side to side.
void TopPose(double t, std::vector<TPt>& body, std::vector<double>& radius, TPt& head, double& nod) {
    const double cx = 13.0, tailY = 7.5, neckY = 28.0;
    body.assign(TopSegments, {});
    radius.assign(TopSegments, 0);
    const double span = 1.5, c = -0.25 + span * t;
    auto wave = [&](double u, double width) {
        double h = 0;
        for (double cc : {c, c - span, c + span}) {
            const double d = (u - cc) / width;
            if (std::fabs(d) < 1) h += 0.5 + 0.5 * std::cos(M_PI * d);
        }
        return h;
    };
    for (int i = 0; i < TopSegments; ++i) {
        const double u = double(i) / (TopSegments - 1);
        double pull = 0;
        for (double cc : {c, c - span, c + span}) {
            const double d = (cc - u) / 0.3;
            if (std::fabs(d) < 1) pull += std::sin(M_PI * d) * 1.3;
        }
        const double sway = 1.1 * std::sin(2 * M_PI * (u * 0.8 - t));
        body[size_t(i)] = {cx + sway, tailY + (neckY - tailY) * u + pull};
        radius[size_t(i)] = 4.2 + 1.0 * u + 1.0 * wave(u, 0.24);
    }
    nod = wave(1.15, 0.24);
    head = {cx + 0.66 * std::sin(2 * M_PI * (0.9 - t)), 35.0 + 1.2 * nod};
}

void TopWorm(cairo_t* cr, const std::vector<TPt>& body, const std::vector<double>& radius, TPt head,
             double nod, int firstShown) {
    const double lightX = 0.28, lightY = 0.5;
    for (int i = firstShown; i < TopSegments; ++i) {
        const TPt p = body[size_t(i)];
        const double r = radius[size_t(i)];
        Segment(cr, p.X, p.Y, r, r * 0.86, i % 2 ? WormGreen : WormLight, lightX, lightY);
    }
    const double r = 8.4;
    // The leaf cap lies back over the neck.
    LeafCap(cr, head.X + 0.5, head.Y - 4.5, 5.2, -0.95 + 0.1 * nod);
    auto headPath = [=](cairo_t* c) { EllipsePath(c, head.X, head.Y, r, r * 0.9); };
    TBodyStyle s;
    s.Base = WormGreen;
    s.OutlineWidth = 1.3;
    s.RimWidth = 1.5;
    s.ShadowAlpha = 0.3;
    s.ShadowBlur = 1.1;
    s.ShadowDx = 0.9;
    s.ShadowDy = 0;
    s.LightX = 0.3;
    s.LightY = 0.5;
    s.HighlightAlpha = 0.7;
    DrawBody(cr, headPath, s);
    // Two big eyes on the head's leading edge, looking the way it goes.
    Eye(cr, head.X - 3.6, head.Y + 3.2, 3.0, 2.8, 0, 0.9);
    Eye(cr, head.X + 3.6, head.Y + 3.2, 3.0, 2.8, 0, 0.9);
}

void WormWalkingVert(cairo_t* cr, int frame) {
    std::vector<TPt> body;
    std::vector<double> radius;
    TPt head;
    double nod;
    TopPose(double(frame) / CycleFrames, body, radius, head, nod);
    TopWorm(cr, body, radius, head, nod, 0);
}

// The hole in the ground at (x, y), the worm coming out of it downwards; `lip` draws the soil ring's
// near half over the worm.
void Hole(cairo_t* cr, double x, double y, double grow, double alpha, bool lip) {
    cairo_push_group(cr);
    const double rx = 7.5 * grow, ry = 4.6 * grow;
    if (!lip) {
        EllipsePath(cr, x, y, rx + 2.2, ry + 2.0);
        SetColor(cr, Soil);
        cairo_fill_preserve(cr);
        SetColor(cr, Pal::Ink);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        EllipsePath(cr, x, y - 0.3, rx, ry);
        SetColor(cr, SoilDark);
        cairo_fill(cr);
    } else {
        cairo_save(cr);
        cairo_rectangle(cr, x - rx - 4, y + 0.5, 2 * rx + 8, ry + 4);
        cairo_clip(cr);
        EllipsePath(cr, x, y, rx + 2.2, ry + 2.0);
        EllipsePath(cr, x, y - 0.3, rx, ry);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        SetColor(cr, Lighter(Soil, 0.12));
        cairo_fill(cr);
        cairo_restore(cr);
        TRng rng(5);
        for (int i = 0; i < 4; ++i) {
            EllipsePath(cr, x + rng.Range(-rx - 2, rx + 2), y + ry + rng.Range(1.0, 2.5), 1.2, 0.9);
            SetColor(cr, Lighter(Soil, 0.25));
            cairo_fill(cr);
        }
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

void WormAppearingVert(cairo_t* cr, int frame) {
    double out, grow, soilAlpha;
    Emergence(frame, out, grow, soilAlpha);
    const int steps = 14 - frame;
    const double t = std::fmod(double(VertJoinFrame) / CycleFrames - steps * 0.6 / CycleFrames + 3.0, 1.0);
    std::vector<TPt> body;
    std::vector<double> radius;
    TPt head;
    double nod;
    TopPose(t, body, radius, head, nod);
    cairo_save(cr);
    cairo_translate(cr, VertJoinDx, VertJoinDy);
    const double holeX = 13.0, holeY = 7.5, back = (1 - out) * 30.0;
    for (TPt& p : body) p.Y -= back;
    head.Y -= back;
    int first = 0;
    while (first < TopSegments && body[size_t(first)].Y < holeY) ++first;
    Hole(cr, holeX, holeY, grow, soilAlpha, false);
    cairo_save(cr);
    // Underground is everything above the hole's middle.
    cairo_rectangle(cr, 0, holeY - 1, 30, 46);
    cairo_clip(cr);
    if (head.Y > holeY - 6) TopWorm(cr, body, radius, head, nod, first);
    cairo_restore(cr);
    Hole(cr, holeX, holeY, grow, soilAlpha, true);
    cairo_restore(cr);
}

// ---------------------------------------------------------------- dust

void DustParticle(cairo_t* cr, int shape, int stage, double w, double h) {
    const double k = stage / 6.0;
    const double r = 3.2 + 6.8 * k;
    const double alpha = 0.85 * (1 - k) * (1 - 0.35 * k) + 0.08;
    TRng rng(uint64_t(31 + shape));
    const int lumps = 4 + shape;
    for (int i = 0; i < lumps; ++i) {
        const double a = rng.Range(0, 2 * M_PI), d = r * rng.Range(0.1, 0.45);
        const double lx = w / 2 + d * std::cos(a), ly = h / 2 + d * std::sin(a) * 0.8;
        const double lr = r * rng.Range(0.45, 0.65);
        cairo_pattern_t* g = cairo_pattern_create_radial(lx - lr * 0.3, ly - lr * 0.35, 0, lx, ly, lr);
        const TColor top = Lighter(DustColor, 0.45), base = DustColor;
        cairo_pattern_add_color_stop_rgba(g, 0, top.R, top.G, top.B, alpha * 0.8);
        cairo_pattern_add_color_stop_rgba(g, 0.6, base.R, base.G, base.B, alpha * 0.55);
        cairo_pattern_add_color_stop_rgba(g, 1, base.R, base.G, base.B, 0);
        cairo_set_source(cr, g);
        EllipsePath(cr, lx, ly, lr, lr);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

} // namespace

ARTGEN_FAMILY(Worms) {
    Sink.Sheet("WormWalkingHorz", [](cairo_t* cr, const TCell& c) { WormWalkingHorz(cr, c.Index); });
    Sink.Sheet("WormWalkingVert", [](cairo_t* cr, const TCell& c) { WormWalkingVert(cr, c.Index); });
    Sink.Sheet("WormAppearingHorz", [](cairo_t* cr, const TCell& c) { WormAppearingHorz(cr, c.Index); });
    Sink.Sheet("WormAppearingVert", [](cairo_t* cr, const TCell& c) { WormAppearingVert(cr, c.Index); });
    Sink.Sheet("DustParticle", [](cairo_t* cr, const TCell& c) { DustParticle(cr, c.Col, c.Row, c.W, c.H); });
}
