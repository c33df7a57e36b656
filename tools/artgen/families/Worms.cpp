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
// jerk. The appearing sheets show the worm popping in curled up in a puff of dust (a worm may come in
// over a tile, the sky or the grass, so it comes out of nothing that belongs to one of them), landing
// with a little bounce and uncurling into its walk, eyes opening; their last frame is the walking
// frame the game continues with (the ninth after a vertical way in, the second after a horizontal
// one), moved by the difference of the game's offsets between the two sheets, the dust gone.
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
const TColor DustColor = Hex(0xE2CDA6);

constexpr int CycleFrames = 15;
constexpr int AppearFrames = 15;
// The walking frames the appearing sheets end on.
constexpr int VertJoinFrame = 8, HorzJoinFrame = 1;
// How far the appearing sheets' last frame sits from that walking frame, in the pattern: the
// difference of the game's offsets between the sheets, split between the two ways a sheet is drawn.
constexpr double VertJoinDx = 3.5, VertJoinDy = 0.5;
constexpr double HorzJoinDx = 1.0, HorzJoinDy = -0.5;

struct TPt {
    double X = 0, Y = 0;
};

TPt Lerp(TPt a, TPt b, double t) {
    return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t};
}

double Smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// A worm as the painters see it: segment centres and half sizes from the tail to the neck, then
// the head. `Open` 0 shuts the eyes (curled up), 1 opens them.
struct TWormShape {
    std::vector<TPt> Body;
    std::vector<double> Radius;
    TPt Head;
    double HeadScale = 1;
    double Nod = 0;
    double Open = 1;
    double Turn = 0; // the head's tilt, radians
};

TWormShape Lerp(const TWormShape& a, const TWormShape& b, double t) {
    TWormShape m = b;
    for (size_t i = 0; i < m.Body.size(); ++i) {
        m.Body[i] = Lerp(a.Body[i], b.Body[i], t);
        m.Radius[i] = a.Radius[i] + (b.Radius[i] - a.Radius[i]) * t;
    }
    m.Head = Lerp(a.Head, b.Head, t);
    m.HeadScale = a.HeadScale + (b.HeadScale - a.HeadScale) * t;
    m.Nod = a.Nod + (b.Nod - a.Nod) * t;
    m.Open = a.Open + (b.Open - a.Open) * t;
    m.Turn = a.Turn + (b.Turn - a.Turn) * t;
    return m;
}

// One body segment: the house body style, lit from (lightX, lightY) of its box.
void Segment(cairo_t* cr, double x, double y, double rx, double ry, TColor c, double lightX, double lightY) {
    auto seg = [=](cairo_t* cc) { EllipsePath(cc, x, y, rx, ry); };
    // A one-pixel shadow parts each segment from the one behind it; the game casts the worm's own.
    TightShadow(cr, seg, lightX < 0.45 ? 0.8 : 0, lightY < 0.45 ? 0.8 : 0, 1, 0.3);
    TBodyStyle s;
    s.Base = c;
    s.OutlineWidth = 1.2;
    s.RimWidth = 1.3;
    s.ShadowAlpha = 0;
    s.LightX = lightX;
    s.LightY = lightY;
    s.HighlightAlpha = 0.55;
    DrawBody(cr, seg, s);
}

// A big cartoon eye looking (lookX, lookY); shut to a smiling arc as `open` falls to 0.
void Eye(cairo_t* cr, double x, double y, double rx, double ry, double lookX, double lookY, double open) {
    if (open < 0.35) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, -0.2, 0.75, 0.25 * M_PI, 0.75 * M_PI);
        cairo_restore(cr);
        SetColor(cr, Pal::Ink);
        cairo_set_line_width(cr, 1.0);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        return;
    }
    ry *= std::min(1.0, open);
    EllipsePath(cr, x, y, rx, ry);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    SetColor(cr, Pal::Ink);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    const double px = x + lookX * rx * 0.24, py = y + lookY * ry * 0.24;
    EllipsePath(cr, px, py, rx * 0.56, ry * 0.58);
    SetColor(cr, Pal::Ink);
    cairo_fill(cr);
    EllipsePath(cr, px - rx * 0.2, py - ry * 0.24, rx * 0.24, ry * 0.22);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

// The leaf cap, its stem at (x, y), pointing by `lean` radians from the leaf's own way (right).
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

// The head with a one-pixel shadow on the neck.
void Head(cairo_t* cr, double rx, double ry, double lightX, double lightY) {
    auto path = [=](cairo_t* c) { EllipsePath(c, 0, 0, rx, ry); };
    TightShadow(cr, path, lightX < 0.45 ? 0.9 : 0, lightY < 0.45 ? 0.9 : 0, 1, 0.3);
    TBodyStyle s;
    s.Base = WormGreen;
    s.OutlineWidth = 1.3;
    s.RimWidth = 1.5;
    s.ShadowAlpha = 0;
    s.LightX = lightX;
    s.LightY = lightY;
    s.HighlightAlpha = 0.7;
    DrawBody(cr, path, s);
}

// A puff of dust round (x, y), `k` 0..1 through its life: it swells and fades.
void Puff(cairo_t* cr, double x, double y, double spreadX, double spreadY, double k) {
    if (k <= 0 || k >= 1) return;
    const double alpha = 0.55 * (1 - k) * std::min(1.0, k * 4);
    TRng rng(77);
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * M_PI / 7 + rng.Range(-0.3, 0.3);
        const double d = 0.35 + 0.65 * k;
        const double lx = x + std::cos(a) * spreadX * d, ly = y + std::sin(a) * spreadY * d;
        const double lr = 1.5 + 1.7 * k + rng.Range(0, 0.7);
        cairo_pattern_t* g = cairo_pattern_create_radial(lx, ly, 0, lx, ly, lr);
        cairo_pattern_add_color_stop_rgba(g, 0, DustColor.R, DustColor.G, DustColor.B, alpha);
        cairo_pattern_add_color_stop_rgba(g, 1, DustColor.R, DustColor.G, DustColor.B, 0);
        cairo_set_source(cr, g);
        EllipsePath(cr, lx, ly, lr, lr);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

// A travelling bump: 1 at `c`, falling to 0 at `width` either side, repeating every `span`.
double Bump(double u, double c, double width, double span) {
    double h = 0;
    for (double cc : {c, c - span, c + span}) {
        const double d = (u - cc) / width;
        if (std::fabs(d) < 1) h += 0.5 + 0.5 * std::cos(M_PI * d);
    }
    return h;
}

// How far neighbouring segments are drawn towards the bump's crest.
double Pull(double u, double c, double span, double strength) {
    double p = 0;
    for (double cc : {c, c - span, c + span}) {
        const double d = (cc - u) / 0.3;
        if (std::fabs(d) < 1) p += std::sin(M_PI * d) * strength;
    }
    return p;
}

// ---------------------------------------------------------------- the worm seen from the side

constexpr int SideSegments = 6;

// The walking pose from the side at cycle phase t (0..1). A hump runs from the tail to the neck; the
// segments it lifts draw their neighbours close, and the head nods forward as it arrives.
TWormShape SidePose(double t) {
    const double ground = 19.5, tailX = 8.0, neckX = 31.5, span = 1.5;
    const double c = -0.25 + span * t;
    TWormShape w;
    for (int i = 0; i < SideSegments; ++i) {
        const double u = double(i) / (SideSegments - 1);
        w.Body.push_back(
            {tailX + (neckX - tailX) * u + Pull(u, c, span, 1.2), ground - 5.5 * Bump(u, c, 0.24, span)});
        w.Radius.push_back(4.4 + 1.0 * u);
    }
    w.Nod = Bump(1.15, c, 0.24, span);
    w.Head = {38.0 + 1.2 * w.Nod, 14.0 - 0.8 * w.Nod};
    return w;
}

// Curled up in a ball on the ground, head on top, eyes shut.
TWormShape SideCurl(TPt centre) {
    TWormShape w;
    for (int i = 0; i < SideSegments; ++i) {
        // A spiral from the tail inside to the neck outside, round the front.
        const double a = M_PI * (1.05 - 0.34 * i), r = 1.5 + 0.9 * i;
        w.Body.push_back({centre.X + r * std::cos(a), centre.Y + 0.9 * r * std::sin(a)});
        w.Radius.push_back(3.8 + 0.6 * i / (SideSegments - 1.0));
    }
    w.Head = {centre.X + 2.5, centre.Y - 5.0};
    w.HeadScale = 0.82;
    w.Open = 0;
    w.Turn = 0.35;
    return w;
}

void SideWorm(cairo_t* cr, const TWormShape& w) {
    for (int i = 0; i < SideSegments; ++i) {
        const TPt p = w.Body[size_t(i)];
        const double r = w.Radius[size_t(i)];
        Segment(cr, p.X, p.Y, r, r * 0.95, i % 2 ? WormGreen : WormLight, 0.5, 0.22);
    }
    cairo_save(cr);
    cairo_translate(cr, w.Head.X, w.Head.Y);
    cairo_rotate(cr, w.Turn);
    cairo_scale(cr, w.HeadScale, w.HeadScale);
    // Lit from above; the leaf cap at the back of the crown, the face looking ahead.
    LeafCap(cr, -2.5, -6.0, 5.0, -1.8 + 0.15 * w.Nod);
    Head(cr, 8.4, 8.4 * 0.94, 0.45, 0.22);
    // The far eye a little behind the near one; both look ahead.
    Eye(cr, 5.0, -3.2, 2.3, 3.1, 1.0, 0.1, w.Open);
    Eye(cr, 1.7, -2.3, 3.2, 3.8, 1.0, 0.1, w.Open);
    EllipsePath(cr, -1.2, 3.4, 2.0, 1.2);
    cairo_set_source_rgba(cr, 1, 0.42, 0.42, 0.6);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 3.6, 2.2, 3.0, 0.35, 2.3);
    SetColor(cr, Pal::Ink);
    cairo_set_line_width(cr, 1.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void WormWalkingHorz(cairo_t* cr, int frame) {
    SideWorm(cr, SidePose(double(frame) / CycleFrames));
}

// The worm pops in curled up in a puff of dust, bounces once and uncurls into its walk, arriving
// on the frame the game walks on from.
void AppearingPhases(int k, double& pop, double& drop, double& uncurl, double& puff) {
    const double t = double(k) / (AppearFrames - 1);
    pop = std::min(1.0, 0.35 + k * 0.22);
    if (k == 2) pop = 1.04; // a little overshoot as it lands
    drop = k < 2 ? (2 - k) * 1.5 : (k == 3 ? -1.0 : 0.0);
    uncurl = Smooth((t - 0.3) / 0.65);
    puff = std::clamp((k + 0.5) / 8.0, 0.0, 1.0);
}

void WormAppearingHorz(cairo_t* cr, int frame) {
    double pop, drop, uncurl, puff;
    AppearingPhases(frame, pop, drop, uncurl, puff);
    cairo_save(cr);
    cairo_translate(cr, HorzJoinDx, HorzJoinDy);
    const TPt ball{20.0, 18.4};
    Puff(cr, ball.X, ball.Y + 4.5, 15, 3.0, puff);
    TWormShape w = Lerp(SideCurl(ball), SidePose(double(HorzJoinFrame) / CycleFrames), uncurl);
    cairo_save(cr);
    cairo_translate(cr, ball.X, ball.Y + 6 - drop);
    cairo_scale(cr, pop, pop);
    cairo_translate(cr, -ball.X, -(ball.Y + 6));
    SideWorm(cr, w);
    cairo_restore(cr);
    cairo_restore(cr);
}

// ---------------------------------------------------------------- the worm seen from above

constexpr int TopSegments = 6;

// The walking pose from above at phase t. A squeeze runs from the tail to the head: the squeezed
// segments bunch up and swell, and the body sways a little from side to side.
TWormShape TopPose(double t) {
    const double cx = 13.0, tailY = 7.5, neckY = 28.0, span = 1.5;
    const double c = -0.25 + span * t;
    TWormShape w;
    for (int i = 0; i < TopSegments; ++i) {
        const double u = double(i) / (TopSegments - 1);
        const double sway = 1.1 * std::sin(2 * M_PI * (u * 0.8 - t));
        w.Body.push_back({cx + sway, tailY + (neckY - tailY) * u + Pull(u, c, span, 1.3)});
        w.Radius.push_back(4.2 + 1.0 * u + 1.0 * Bump(u, c, 0.24, span));
    }
    w.Nod = Bump(1.15, c, 0.24, span);
    w.Head = {cx + 0.66 * std::sin(2 * M_PI * (0.9 - t)), 34.6 + 1.2 * w.Nod};
    return w;
}

// Coiled in a ring seen from above, head in front, eyes shut.
TWormShape TopCurl(TPt centre) {
    TWormShape w;
    for (int i = 0; i < TopSegments; ++i) {
        const double a = M_PI * (0.1 - 0.42 * (TopSegments - 1 - i)), r = 1.5 + 1.0 * i;
        w.Body.push_back({centre.X + r * std::cos(a), centre.Y + r * std::sin(a)});
        w.Radius.push_back(3.9 + 0.5 * i / (TopSegments - 1.0));
    }
    w.Head = {centre.X + 1.0, centre.Y + 6.0};
    w.HeadScale = 0.82;
    w.Open = 0;
    return w;
}

void TopWorm(cairo_t* cr, const TWormShape& w) {
    for (int i = 0; i < TopSegments; ++i) {
        const TPt p = w.Body[size_t(i)];
        const double r = w.Radius[size_t(i)];
        Segment(cr, p.X, p.Y, r, r * 0.86, i % 2 ? WormGreen : WormLight, 0.28, 0.5);
    }
    cairo_save(cr);
    cairo_translate(cr, w.Head.X, w.Head.Y);
    cairo_scale(cr, w.HeadScale, w.HeadScale);
    // The leaf cap lies back over the neck.
    LeafCap(cr, 0.5, -4.5, 5.4, -0.95 + 0.1 * w.Nod);
    Head(cr, 8.4, 8.4 * 0.9, 0.3, 0.5);
    // Two big eyes on the head's leading edge, looking the way it goes.
    Eye(cr, -3.5, 2.9, 3.2, 3.0, 0, 1.0, w.Open);
    Eye(cr, 3.5, 2.9, 3.2, 3.0, 0, 1.0, w.Open);
    cairo_restore(cr);
}

void WormWalkingVert(cairo_t* cr, int frame) {
    TopWorm(cr, TopPose(double(frame) / CycleFrames));
}

void WormAppearingVert(cairo_t* cr, int frame) {
    double pop, drop, uncurl, puff;
    AppearingPhases(frame, pop, drop, uncurl, puff);
    cairo_save(cr);
    cairo_translate(cr, VertJoinDx, VertJoinDy);
    const TPt ring{12.0, 24.0};
    Puff(cr, ring.X, ring.Y, 10, 13, puff);
    TWormShape w = Lerp(TopCurl(ring), TopPose(double(VertJoinFrame) / CycleFrames), uncurl);
    cairo_save(cr);
    cairo_translate(cr, ring.X, ring.Y);
    cairo_scale(cr, pop, pop);
    cairo_translate(cr, -ring.X, -ring.Y);
    TopWorm(cr, w);
    cairo_restore(cr);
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
