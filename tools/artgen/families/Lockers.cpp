// Lockers: the closed boxes of the board, their opened boxes, the doors that crack and break, the
// flying pieces, the mark of a locker hiding something special and the frame of a tile to clear.

#include "core/Registry.h"
#include "core/Style.h"
#include "motifs/LockerArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Every pattern keeps a transparent 1-px border, so each picture is a little larger than the tile
// and drawn up and left of it by the offsets below (the game uses the same numbers):
// Lockers patterns are 58 x 56 and are drawn 6 px left of and 2 px above the tile.
const double LockerOX = 6, LockerOY = 2;
// LockerDoors patterns are 50 x 50 and are drawn 2 px left of and 1 px above the tile, so the whole
// front of the closed box, outline included, lies over the opened box.
const double DoorsOX = 2, DoorsOY = 1;
// LockerCrack patterns are 46 x 46 at the tile: the cracks stay inside the front's rim.
// SpecialLockerMark patterns are 64 x 64, drawn 9 px left of and above the tile: room for the burst.
const double MarkOX = 9, MarkOY = 9;
// LockerFrame patterns are 60 x 68, drawn 7 px left of and 12 px above the tile: the crest gem and
// the leaf sprigs on the lower corners fit with their glow and shadow.
const double FrameOX = 7, FrameOY = 12;

struct TPoint {
    double X, Y;
};

// Crack lines of the locker front, grown from the clasp: frame 0 a first split, frame 5 the
// doors shattered with light showing through.
void Crack(cairo_t* cr, int frame) {
    const double cx = 23, cy = 15; // the keyhole
    // The cracks run in the doors and the lid, never past the box's rim.
    RoundedRectPath(cr, 2.5, 3.5, 41, 41, 5);
    cairo_clip(cr);
    cairo_new_path(cr);
    double grow = (frame + 1) / 6.0;
    TRng rng(4242);
    struct TBranch {
        std::vector<TPoint> P;
        double Start; // growth at which it appears
    };
    std::vector<TBranch> branches;
    for (int b = 0; b < 7; ++b) {
        TBranch br;
        br.Start = b < 3 ? 0 : (b < 5 ? 0.3 : 0.55);
        double a = -M_PI / 2 + b * 2 * M_PI / 7 + rng.Range(-0.35, 0.35);
        TPoint p{cx, cy};
        br.P.push_back(p);
        double len = rng.Range(24, 34);
        int segs = 5;
        for (int s = 0; s < segs; ++s) {
            a += rng.Range(-0.5, 0.5);
            p = {p.X + std::cos(a) * len / segs, p.Y + std::sin(a) * len / segs};
            br.P.push_back(p);
        }
        branches.push_back(br);
        // a side twig from the middle of the branch
        TBranch tw;
        tw.Start = br.Start + 0.3;
        TPoint q = br.P[2];
        tw.P.push_back(q);
        double ta = a + (rng.Next() < 0.5 ? -1 : 1) * rng.Range(0.6, 1.1);
        for (int s = 0; s < 3; ++s) {
            ta += rng.Range(-0.4, 0.4);
            q = {q.X + std::cos(ta) * 4, q.Y + std::sin(ta) * 4};
            tw.P.push_back(q);
        }
        branches.push_back(tw);
    }
    auto trace = [&](const TBranch& br) {
        double t = (grow - br.Start) / (1 - br.Start);
        if (t <= 0) return false;
        int n = int(br.P.size()) - 1;
        double upto = std::min(1.0, t * 1.25) * n;
        cairo_move_to(cr, br.P[0].X, br.P[0].Y);
        for (int i = 1; i <= n; ++i) {
            double f = std::min(1.0, upto - (i - 1));
            if (f <= 0) break;
            const TPoint& a = br.P[i - 1];
            const TPoint& b = br.P[i];
            cairo_line_to(cr, a.X + (b.X - a.X) * f, a.Y + (b.Y - a.Y) * f);
        }
        return true;
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // light leaking through, then the dark split, then a bright lip on one side
    for (int pass = 0; pass < 3; ++pass)
        for (const TBranch& br : branches) {
            if (!trace(br)) continue;
            if (pass == 0) {
                cairo_set_source_rgba(cr, 1, 0.95, 0.6, 0.25 + 0.12 * frame);
                cairo_set_line_width(cr, 2.5 + frame * 0.6);
            } else if (pass == 1) {
                SetColor(cr, Hex(0x1A0A04));
                cairo_set_line_width(cr, 1.0 + frame * 0.22);
            } else {
                cairo_translate(cr, 0.7, 0.7);
                cairo_set_source_rgba(cr, 1, 1, 0.9, 0.8);
                cairo_set_line_width(cr, 0.6);
            }
            cairo_stroke(cr);
            if (pass == 2) cairo_translate(cr, -0.7, -0.7);
        }
    if (frame >= 3) Sparkle(cr, cx, cy, 4 + frame * 2.5, 0.25 * (frame - 2));
}

// Shards the doors break into, in tile coordinates.
const std::vector<std::vector<TPoint>> PieceShapes = {
    {{1, 10}, {22, 10}, {20, 23}, {9, 27}, {1, 22}},
    {{1, 24}, {10, 29}, {22, 26}, {22, 45}, {1, 45}},
    {{24, 10}, {45, 10}, {45, 20}, {37, 26}, {25, 21}},
    {{24, 24}, {35, 29}, {45, 24}, {45, 45}, {24, 45}},
    {{16, 1}, {30, 1}, {30, 23}, {16, 23}},
    {{29, 1}, {45, 1}, {45, 11}, {37, 13}, {31, 9}},
};

void Piece(cairo_t* cr, int colour, int kind, double cw, double ch) {
    const auto& shape = PieceShapes[kind];
    // centred on its bounding box, so the piece and its shadow keep clear of every side
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const auto& p : shape) {
        x0 = std::min(x0, p.X), x1 = std::max(x1, p.X);
        y0 = std::min(y0, p.Y), y1 = std::max(y1, p.Y);
    }
    double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    auto path = [&](cairo_t* c) {
        cairo_move_to(c, shape[0].X, shape[0].Y);
        for (size_t i = 1; i < shape.size(); ++i) cairo_line_to(c, shape[i].X, shape[i].Y);
        cairo_close_path(c);
    };
    cairo_save(cr);
    cairo_translate(cr, cw / 2 - mx, ch / 2 - my);
    SoftShadow(cr, path, 0.8, 1.5, 1.5, 0.5);
    cairo_save(cr);
    path(cr);
    cairo_clip(cr);
    DrawLockerFront(cr, colour, 0, 0);
    cairo_restore(cr);
    Outline(cr, path, Pal::Ink, 1.3);
    cairo_restore(cr);
}

// The round seal on a locker that hides something special: a golden star in a rainbow ring.
// Frame 0 rests; frames 1..5 flare up and burst as the locker opens.
void SpecialMark(cairo_t* cr, int frame) {
    const double cx = MarkOX + 23, cy = MarkOY + 27;
    const double swells[6] = {0, 0.2, 0.36, 0.5, 0.6, 0.68};
    double swell = swells[frame % 6];
    double fade = frame <= 2 ? 1.0 : 1.0 - (frame - 2) * 0.28;
    double r = 9.5 * (1 + swell);
    // rainbow halo ring
    cairo_save(cr);
    for (int i = 0; i < 36; ++i) {
        double a0 = i * 2 * M_PI / 36, a1 = (i + 1.2) * 2 * M_PI / 36;
        double hue = i / 36.0;
        double rr = 0.5 + 0.5 * std::cos(2 * M_PI * hue),
               gg = 0.5 + 0.5 * std::cos(2 * M_PI * (hue - 1 / 3.0)),
               bb = 0.5 + 0.5 * std::cos(2 * M_PI * (hue - 2 / 3.0));
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r + 2.2, a0 + frame * 0.5, a1 + frame * 0.5);
        cairo_set_source_rgba(cr, rr, gg, bb, 0.85 * fade);
        cairo_set_line_width(cr, 2.6);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    if (frame >= 2) { // expanding burst ring
        double br = r + 3 + (frame - 2) * 2;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, br, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 0.8, 0.8 * fade);
        cairo_set_line_width(cr, 2.0);
        cairo_stroke(cr);
    }
    auto disc = [=](cairo_t* c) { EllipsePath(c, cx, cy, r, r); };
    Glow(cr, disc, WithAlpha(Hex(0xFFF0A0), 0.9 * fade), 3 + swell * 1.5, 0.9);
    TBodyStyle ds;
    ds.Base = WithAlpha(Hex(0x7A3CC8), fade);
    ds.OutlineWidth = 1.2;
    ds.OutlineColor = WithAlpha(Pal::Ink, fade);
    ds.RimWidth = 1.5;
    ds.ShadowAlpha = 0.4 * fade;
    ds.ShadowBlur = 1.2;
    ds.HighlightAlpha = 0.6 * fade;
    DrawBody(cr, disc, ds);
    double turn = frame * 0.25;
    auto star = [=](cairo_t* c) { StarPath(c, cx, cy + 0.3, r * 0.42, r * 0.88, 5, turn); };
    TBodyStyle ss;
    ss.Base = WithAlpha(Hex(0xFFD23A), fade);
    ss.OutlineColor = WithAlpha(Hex(0x7A3A06), fade);
    ss.OutlineWidth = 1.0;
    ss.RimWidth = 0;
    ss.ShadowAlpha = 0.45 * fade;
    ss.ShadowBlur = 1.0;
    ss.HighlightAlpha = 0.95 * fade;
    DrawBody(cr, star, ss);
    Sparkle(cr, cx + r * 0.7, cy - r * 0.75, 3.5 + swell * 6, 0.9 * fade);
}

// The golden frame around a tile to clear; 18 looping frames: a glint runs round the frame and
// the crest gem twinkles.
void TileFrame(cairo_t* cr, int frame) {
    const double x = FrameOX - 1, y = FrameOY - 1.5, w = 48, h = 49.5, r = 9;
    auto ring = [=](cairo_t* c) {
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        RoundedRectPath(c, x, y, w, h, r);
        RoundedRectPath(c, x + 4.2, y + 4.2, w - 8.4, h - 8.4, r - 4);
    };
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SoftShadow(cr, ring, 0.8, 1.6, 1.5, 0.5);
    FillVolume(cr, ring, Hex(0xFFC83A), 0.3, 0.15);
    // twisted-rope marks along the band
    cairo_save(cr);
    cairo_new_path(cr);
    ring(cr);
    cairo_clip(cr);
    double per = 2 * (w + h);
    for (int i = 0; i < 40; ++i) {
        double t = i / 40.0 * per;
        double px, py, nx, ny;
        if (t < w)
            px = x + t, py = y, nx = 0, ny = 1;
        else if (t < w + h)
            px = x + w, py = y + t - w, nx = -1, ny = 0;
        else if (t < 2 * w + h)
            px = x + w - (t - w - h), py = y + h, nx = 0, ny = -1;
        else
            px = x, py = y + h - (t - 2 * w - h), nx = 1, ny = 0;
        cairo_move_to(cr, px - ny * 1.5, py + nx * 1.5);
        cairo_line_to(cr, px + nx * 4.5 + ny * 1.5, py + ny * 4.5 - nx * 1.5);
        SetColor(cr, WithAlpha(Hex(0xA05A0A), 0.55));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    // the running glint
    double t = frame / 18.0 * per;
    double gx, gy;
    if (t < w)
        gx = x + t, gy = y;
    else if (t < w + h)
        gx = x + w, gy = y + t - w;
    else if (t < 2 * w + h)
        gx = x + w - (t - w - h), gy = y + h;
    else
        gx = x, gy = y + h - (t - 2 * w - h);
    cairo_pattern_t* g = cairo_pattern_create_radial(gx, gy, 0, gx, gy, 9);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.95, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 0.8, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    Outline(cr, ring, Hex(0x5A2E06), 1.2);
    cairo_restore(cr);
    // leaf sprigs on the lower corners
    for (int side = 0; side < 2; ++side) {
        double lx = side ? x + w - 3 : x + 3, ly = y + h - 4;
        for (int k = 0; k < 2; ++k) {
            cairo_save(cr);
            cairo_translate(cr, lx, ly);
            cairo_rotate(cr, (side ? -1 : 1) * (k ? 0.12 : 0.62) + (side ? M_PI : 0));
            auto leaf = [](cairo_t* c) {
                cairo_move_to(c, 0, 0);
                cairo_curve_to(c, 2.5, -3.2, 7, -3.2, 9, 0);
                cairo_curve_to(c, 7, 3.2, 2.5, 3.2, 0, 0);
                cairo_close_path(c);
            };
            TBodyStyle ls;
            ls.Base = Pal::Leaf;
            ls.OutlineColor = Pal::LeafDark;
            ls.OutlineWidth = 0.8;
            ls.RimWidth = 0;
            ls.ShadowAlpha = 0.3;
            ls.ShadowBlur = 0.8;
            ls.ShadowDy = 1.0;
            ls.HighlightAlpha = 0.5;
            DrawBody(cr, leaf, ls);
            cairo_restore(cr);
        }
    }
    // crest gem on top
    double tw = 0.5 + 0.5 * std::sin(frame / 18.0 * 2 * M_PI * 2);
    auto gem = [=](cairo_t* c) {
        cairo_move_to(c, x + 24, y - 3);
        cairo_line_to(c, x + 29, y + 2);
        cairo_line_to(c, x + 24, y + 7.5);
        cairo_line_to(c, x + 19, y + 2);
        cairo_close_path(c);
    };
    Glow(cr, gem, WithAlpha(Hex(0x80F0FF), 0.5 + 0.5 * tw), 2.5, 0.8);
    TBodyStyle gs;
    gs.Base = Hex(0x28C8E8);
    gs.OutlineColor = Hex(0x0A3A5A);
    gs.OutlineWidth = 1.0;
    gs.RimWidth = 0;
    gs.ShadowAlpha = 0.4;
    gs.ShadowBlur = 1;
    gs.HighlightAlpha = 1;
    DrawBody(cr, gem, gs);
    Sparkle(cr, x + 26.5, y - 0.5, 2 + 4 * tw, 0.4 + 0.6 * tw);
}

} // namespace

ARTGEN_FAMILY(Lockers) {
    Sink.Sheet("Lockers", [](cairo_t* cr, const TCell& c) {
        int colour = c.Col + 1;
        if (c.Row == 0)
            DrawClosedLocker(cr, colour, LockerOX, LockerOY);
        else
            DrawOpenedBox(cr, colour, LockerOX, LockerOY, c.Row == 2 ? 0.85 : 0);
    });
    Sink.Sheet("LockerDoors",
               [](cairo_t* cr, const TCell& c) { DrawLockerFront(cr, c.Index + 1, DoorsOX, DoorsOY); });
    Sink.Sheet("LockerCrack", [](cairo_t* cr, const TCell& c) { Crack(cr, c.Index); });
    Sink.Sheet("LockerPieces", [](cairo_t* cr, const TCell& c) { Piece(cr, c.Row + 1, c.Col, c.W, c.H); });
    Sink.Sheet("SpecialLockerMark", [](cairo_t* cr, const TCell& c) { SpecialMark(cr, c.Index); });
    Sink.Sheet("LockerFrame", [](cairo_t* cr, const TCell& c) { TileFrame(cr, c.Index); });
}
