/*
 * Backdrop pieces drawn with cairo: gradient skies, a sun, clouds, water glints, palms, bushes,
 * hills, a vignette, birds and grass tufts. Each piece paints over what is already on the surface,
 * so callers draw back to front. Pieces that take a seed build a TRng from it and draw all their
 * random values from it in a fixed order; reordering the Range calls changes every shape made from
 * a given seed. Palms and bushes build each part as a path lambda, hand it to DrawBody with a
 * TBodyStyle, then clip to the same lambda to add details that stay inside the part.
 */
#include "families/Scenery.h"

#include "families/MenuKit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace scenery {

// Has no save/restore, so the gradient stays the context's source afterwards. Stop offsets are
// fractions of y0..y1. Cairo pads gradients by default, so rows above y0 and below y1 take the
// first and last stop's colour.
void VerticalGradient(cairo_t* cr, double y0, double y1,
                      const std::vector<std::pair<double, TColor>>& stops) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    for (auto& [t, c] : stops) cairo_pattern_add_color_stop_rgba(g, t, c.R, c.G, c.B, c.A);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

// Fills only the band x 0..w, y0..y1, and restores the source afterwards. midAt = 0.3 puts the
// middle colour 30% of the way down the band.
void VerticalGradient(cairo_t* cr, double w, double y0, double y1, TColor top, TColor mid, TColor bottom,
                      double midAt) {
    cairo_save(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, top.R, top.G, top.B, top.A);
    cairo_pattern_add_color_stop_rgba(g, midAt, mid.R, mid.G, mid.B, mid.A);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.R, bottom.G, bottom.B, bottom.A);
    cairo_rectangle(cr, 0, y0, w, y1 - y0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// The glow fades to nothing at 5r, so r = 20 lights a 100 px radius. The rays are optional and lie
// under the solid disc.
void Sun(cairo_t* cr, double cx, double cy, double r, double rays) {
    cairo_save(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r * 5);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.92, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 0.18, 1, 0.97, 0.75, 0.75);
    cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 0.92, 0.6, 0.22);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.6, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // rays is the ray alpha at radius r, fading linearly to 0 at 9r; zero or less skips them.
    if (rays > 0) {
        for (int i = 0; i < 14; ++i) {
            // Fourteen wedges 0.1 rad wide, turned 0.1 rad so none points straight along an axis.
            double a = i * 2 * M_PI / 14 + 0.1;
            // Starting at the centre turns each arc into a pie slice; all slices are filled by the
            // single fill below.
            cairo_move_to(cr, cx, cy);
            cairo_arc(cr, cx, cy, r * 9, a - 0.05, a + 0.05);
            cairo_close_path(cr);
        }
        cairo_pattern_t* rg = cairo_pattern_create_radial(cx, cy, r, cx, cy, r * 9);
        cairo_pattern_add_color_stop_rgba(rg, 0, 1, 1, 0.9, rays);
        cairo_pattern_add_color_stop_rgba(rg, 1, 1, 1, 0.9, 0);
        cairo_set_source(cr, rg);
        cairo_fill(cr);
        cairo_pattern_destroy(rg);
    }
    // The bright disc goes last so it covers the ray roots and the glow's core.
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 0.93, 1);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Cloud(cairo_t* cr, double cx, double cy, double w, double h, uint64_t seed, double alpha) {
    TRng rng(seed);
    struct Puff {
        double X, Y, R;
    };
    std::vector<Puff> puffs;
    int n = 7;
    for (int i = 0; i < n; ++i) {
        // Puff centres lie between insets of 0.36h at each end. With cx 100, w 200, h 60 the first
        // centre is at 0 + 21.6 + (1/14)·156.8 ≈ 32.8.
        double t = (i + 0.5) / n;
        double x = cx - w / 2 + h * 0.36 + t * (w - h * 0.72);
        double bump = std::sin(t * M_PI);
        // The sine bump makes middle puffs largest: about 0.48h at t = 0.5 and about 0.31h at the
        // ends, each jittered ±10%.
        double r = h * (0.26 + 0.22 * bump) * rng.Range(0.9, 1.1);
        // Lifting each puff by 0.4r keeps the bottoms of large and small puffs near cy + 0.2h, so
        // the cloud has a flat underside and a domed top.
        puffs.push_back({x, cy + h * 0.2 - r * 0.4 + rng.Range(-1.5, 1.5), r});
    }
    auto shape = [&](cairo_t* k) {
        for (const Puff& p : puffs) EllipsePath(k, p.X, p.Y, p.R, p.R);
        EllipsePath(k, cx, cy + h * 0.12, w / 2 - h * 0.34, h * 0.22);
    };
    cairo_save(cr);
    // Drawing into a group lets the overlapping puffs and highlights fade together. Without it, an
    // alpha below 1 would show darker seams wherever shapes overlap.
    cairo_push_group(cr);
    // Body: white above, a soft blue-grey belly.
    cairo_new_path(cr);
    shape(cr);
    // Nonzero winding is used because even-odd would leave holes where two puffs overlap.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - h / 2, 0, cy + h / 2);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(g, 0.55, 0.97, 0.98, 1);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.76, 0.84, 0.94);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Lit tops of the puffs.
    for (const Puff& p : puffs)
        Highlight(cr, p.X - p.R * 0.25, p.Y - p.R * 0.35, p.R * 0.5, p.R * 0.3, 0, 0.5);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

void WaterGlints(cairo_t* cr, double x0, double x1, double y0, double y1, int count, uint64_t seed,
                 double alpha) {
    TRng rng(seed);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        double y = rng.Range(y0, y1);
        // depth runs 0 at y0 to 1 at y1. The max(1, ...) keeps the division finite when the band
        // is thinner than one unit.
        double depth = (y - y0) / std::max(1.0, y1 - y0);
        // Lower streaks grow longer (×0.5 to ×1.5) and, below, thicker (0.8 to 2.4).
        double x = rng.Range(x0, x1), len = rng.Range(6, 20) * (0.5 + depth);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + len, y);
        cairo_set_source_rgba(cr, 1, 1, 1, alpha * rng.Range(0.4, 1.0));
        cairo_set_line_width(cr, 0.8 + depth * 1.6);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void Palm(cairo_t* cr, double x0, double y0, double x1, double y1, double size, uint64_t seed) {
    TRng rng(seed);
    // Trunk: tapered curved segments with rings.
    double mx = (x0 + x1) / 2 + (x1 - x0) * 0.35, my = (y0 + y1) / 2;
    // The trunk is a quadratic Bézier from foot to crown. Its control point is pushed sideways by
    // 0.35 of the horizontal span, so the trunk bows.
    int segs = 14;
    auto at = [&](double t, double& x, double& y) {
        double u = 1 - t;
        x = u * u * x0 + 2 * u * t * mx + t * t * x1;
        y = u * u * y0 + 2 * u * t * my + t * t * y1;
    };
    // One tapered body along the curve, then the rings of old leaf bases across it.
    auto trunk = [&](cairo_t* k) {
        const int n = 24;
        std::vector<double> lx(n + 1), ly(n + 1), rx(n + 1), ry(n + 1);
        for (int i = 0; i <= n; ++i) {
            double t = double(i) / n, x, y, xb, yb;
            at(t, x, y);
            at(std::min(1.0, t + 0.01), xb, yb);
            // The last sample cannot look ahead, so it looks 0.01 back and mirrors that point
            // through the sample. This keeps the tangent pointing forward and the edge sides from
            // swapping.
            if (i == n) at(t - 0.01, xb, yb), xb = 2 * x - xb, yb = 2 * y - yb;
            double ang = std::atan2(yb - y, xb - x), nx = -std::sin(ang), ny = std::cos(ang);
            // The half-width tapers from 0.085·size at the foot to 0.05·size at the crown. The
            // left edge is traced forward and the right edge backward, closing one outline.
            double w = size * (0.085 - 0.035 * t);
            lx[i] = x + nx * w;
            ly[i] = y + ny * w;
            rx[i] = x - nx * w;
            ry[i] = y - ny * w;
        }
        cairo_move_to(k, lx[0], ly[0]);
        for (int i = 1; i <= n; ++i) cairo_line_to(k, lx[i], ly[i]);
        for (int i = n; i >= 0; --i) cairo_line_to(k, rx[i], ry[i]);
        cairo_close_path(k);
    };
    TBodyStyle ts;
    ts.Base = Hex(0xA8743E);
    ts.OutlineWidth = 1.4;
    ts.RimWidth = 2;
    ts.ShadowAlpha = 0.3;
    ts.HighlightAlpha = 0.25;
    ts.LightX = 0.2;
    DrawBody(cr, trunk, ts);
    cairo_save(cr);
    cairo_new_path(cr);
    trunk(cr);
    cairo_clip(cr);
    // There are 13 rings, at t = 1/14 .. 13/14. Each is slightly wider than the trunk (0.09
    // against 0.085) so it reaches the clipped edges, and each is bowed back along the tangent.
    for (int i = 1; i < segs; ++i) {
        double t = double(i) / segs, x, y, xb, yb;
        at(t, x, y);
        at(t + 0.01, xb, yb);
        double ang = std::atan2(yb - y, xb - x), nx = -std::sin(ang), ny = std::cos(ang);
        double w = size * (0.09 - 0.035 * t);
        double ux = std::cos(ang) * w * 0.7, uy = std::sin(ang) * w * 0.7;
        cairo_move_to(cr, x + nx * w, y + ny * w);
        cairo_curve_to(cr, x + nx * w * 0.4 - ux, y + ny * w * 0.4 - uy, x - nx * w * 0.4 - ux,
                       y - ny * w * 0.4 - uy, x - nx * w, y - ny * w);
        SetColor(cr, WithAlpha(Hex(0x5A3414), 0.55));
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Fronds: long drooping leaves with a lighter midrib.
    int fronds = 8;
    for (int i = 0; i < fronds; ++i) {
        // The eight fronds fan around straight up, 0.48 rad apart. The outermost lie ±1.68 rad
        // from vertical before a ±0.12 jitter.
        double a = -M_PI / 2 + (i - (fronds - 1) / 2.0) * 0.48 + rng.Range(-0.12, 0.12);
        double len = size * rng.Range(0.9, 1.15);
        // Sideways fronds (large |cos a|) droop more. Vertical reach is squashed to 0.6 of the
        // length.
        double droop = (std::fabs(std::cos(a)) * 0.5 + 0.25) * len;
        double ex = x1 + std::cos(a) * len, ey = y1 + std::sin(a) * len * 0.6 + droop * 0.7;
        double cxp = x1 + std::cos(a) * len * 0.5, cyp = y1 + std::sin(a) * len * 0.6 - len * 0.15;
        double wid = size * 0.11;
        auto frond = [=](cairo_t* k) {
            cairo_move_to(k, x1, y1);
            cairo_curve_to(k, cxp - wid * std::sin(a), cyp - wid, cxp, cyp, ex, ey);
            cairo_curve_to(k, cxp + wid * std::sin(a), cyp + wid * 1.4, cxp, cyp + wid * 1.6, x1, y1 + 2);
            cairo_close_path(k);
        };
        TBodyStyle st;
        // Odd fronds lean toward the dark leaf colour and even ones toward the light, by 0.1 to
        // 0.4.
        st.Base = Mix(Pal::Leaf, i % 2 ? Pal::LeafDark : Pal::LeafLight, rng.Range(0.1, 0.4));
        st.OutlineColor = Darker(Pal::LeafDark, 0.4);
        st.OutlineWidth = 1.3;
        st.RimWidth = 0;
        st.ShadowAlpha = 0.3;
        st.ShadowBlur = 2;
        st.HighlightAlpha = 0.3;
        DrawBody(cr, frond, st);
        // Leaflet cuts along the frond.
        cairo_save(cr);
        cairo_new_path(cr);
        frond(cr);
        cairo_clip(cr);
        // The cuts follow a quadratic through the frond's start, mid control and tip: nine of
        // them, t = 0.2 .. 0.92. Each runs 8 px off at a + 1.2 and 5 px down, clipped to the leaf.
        for (double t = 0.2; t < 1.0; t += 0.09) {
            double u = 1 - t;
            double px = u * u * x1 + 2 * u * t * cxp + t * t * ex,
                   py = u * u * y1 + 2 * u * t * cyp + t * t * ey;
            cairo_move_to(cr, px, py);
            cairo_line_to(cr, px + 8 * std::cos(a + 1.2), py + 8 * std::sin(a + 1.2) + 5);
        }
        SetColor(cr, WithAlpha(Darker(Pal::LeafDark, 0.3), 0.7));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // Coconuts.
    for (int i = 0; i < 3; ++i) {
        // Three nuts are drawn after the fronds so they hang in front of the crown. The middle one
        // sits 0.03·size lower than the outer two.
        double cxn = x1 + (i - 1) * size * 0.07, cyn = y1 + size * 0.06 + (i == 1 ? size * 0.03 : 0);
        auto nut = [=](cairo_t* k) { EllipsePath(k, cxn, cyn, size * 0.05, size * 0.05); };
        TBodyStyle st;
        st.Base = Hex(0x7A4A22);
        st.OutlineWidth = 1.1;
        st.RimWidth = 0;
        st.ShadowAlpha = 0.25;
        DrawBody(cr, nut, st);
    }
}

void Bush(cairo_t* cr, double cx, double cy, double r, uint64_t seed, TColor leaf, TColor flowers,
          int flowerCount) {
    TRng rng(seed);
    std::vector<std::pair<double, double>> puffs;
    for (int i = 0; i < 6; ++i) {
        // Angles π .. 2π in steps of π/5 put the six puffs along the upper half of an oval with
        // 0.6r and 0.45r semi-axes.
        double a = M_PI + i * M_PI / 5;
        puffs.push_back({cx + std::cos(a) * r * 0.6, cy + std::sin(a) * r * 0.45});
    }
    auto shape = [&](cairo_t* k) {
        for (auto& p : puffs) EllipsePath(k, p.first, p.second, r * 0.48, r * 0.42);
        EllipsePath(k, cx, cy, r * 0.9, r * 0.45);
    };
    // One shadow is cast for the whole outline; the puffs and base then set ShadowAlpha 0 so none
    // is shadowed twice.
    SoftShadow(cr, shape, 2, 3, 4, 0.4);
    for (auto& p : puffs) {
        auto puff = [&](cairo_t* k) { EllipsePath(k, p.first, p.second, r * 0.48, r * 0.42); };
        TBodyStyle st;
        st.Base = Mix(leaf, Pal::LeafLight, rng.Range(0, 0.3));
        st.OutlineColor = Darker(Pal::LeafDark, 0.4);
        st.OutlineWidth = 1.3;
        st.RimWidth = 2;
        st.ShadowAlpha = 0;
        st.HighlightAlpha = 0.35;
        DrawBody(cr, puff, st);
    }
    // The darker base is drawn last, over the puffs' lower halves, and has no highlight.
    auto base = [&](cairo_t* k) { EllipsePath(k, cx, cy, r * 0.9, r * 0.45); };
    TBodyStyle bs;
    bs.Base = Darker(leaf, 0.15);
    bs.OutlineColor = Darker(Pal::LeafDark, 0.4);
    bs.OutlineWidth = 1.3;
    bs.RimWidth = 2;
    bs.ShadowAlpha = 0;
    bs.WithHighlight = false;
    DrawBody(cr, base, bs);
    // Flowers land on the upper side (angles 1.05π .. 1.95π) at 0.2..0.75 of r. A flowerCount of
    // zero or less draws none.
    for (int i = 0; i < flowerCount; ++i) {
        double a = rng.Range(M_PI * 1.05, M_PI * 1.95);
        double d = rng.Range(0.2, 0.75);
        menukit::Flower(cr, cx + std::cos(a) * r * d, cy + std::sin(a) * r * d * 0.8,
                        r * rng.Range(0.12, 0.17), flowers, 5, rng.Range(0, 1));
    }
}

void Hills(cairo_t* cr, double x0, double x1, double base, double h, int n, uint64_t seed, TColor top,
           TColor bottom, double outline) {
    TRng rng(seed);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x0, base);
    // Each of the n bumps spans one step. Its end sits 0.35h..h above base, and both control
    // points sit at my.
    double step = (x1 - x0) / n;
    double prevX = x0, prevY = base - h * rng.Range(0.3, 0.6);
    cairo_line_to(cr, prevX, prevY);
    for (int i = 1; i <= n; ++i) {
        double x = x0 + i * step, y = base - h * rng.Range(0.35, 1.0);
        // my lies above the higher of the two ends by 0.1h..0.35h, so every span bulges up into a
        // rounded crest.
        double mx = (prevX + x) / 2, my = std::min(prevY, y) - h * rng.Range(0.1, 0.35);
        cairo_curve_to(cr, mx - step * 0.2, my, mx + step * 0.2, my, x, y);
        prevX = x;
        prevY = y;
    }
    cairo_line_to(cr, x1, base);
    cairo_close_path(cr);
    // The path is copied because fill consumes it, and the outline reuses the same shape, sides
    // and baseline included.
    cairo_path_t* path = cairo_copy_path(cr);
    // The top colour is set at 1.3h above base, so peaks of height h take a colour partway along
    // the ramp.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, base - h * 1.3, 0, base);
    cairo_pattern_add_color_stop_rgba(g, 0, top.R, top.G, top.B, top.A);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.R, bottom.G, bottom.B, bottom.A);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    if (outline > 0) {
        cairo_append_path(cr, path);
        SetColor(cr, WithAlpha(Pal::Ink, 0.7));
        cairo_set_line_width(cr, outline);
        cairo_stroke(cr);
    }
    cairo_path_destroy(path);
    cairo_restore(cr);
}

void Vignette(cairo_t* cr, double w, double h, double strength) {
    cairo_save(cr);
    // For 800×600 the clear centre reaches 210 and the full strength is reached at 600. A corner,
    // 500 away, gets about 0.74 of the strength.
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, std::min(w, h) * 0.35, w / 2, h / 2,
                                                     std::hypot(w, h) * 0.6);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.1, 0.05, 0.02, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.1, 0.05, 0.02, strength);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void Bird(cairo_t* cr, double x, double y, double size) {
    cairo_save(cr);
    // The wings meet at (x, y), their lowest point, with tips at ±size, 0.3·size higher.
    cairo_move_to(cr, x - size, y - size * 0.3);
    cairo_curve_to(cr, x - size * 0.5, y - size * 0.6, x - size * 0.2, y - size * 0.3, x, y);
    cairo_curve_to(cr, x + size * 0.2, y - size * 0.3, x + size * 0.5, y - size * 0.6, x + size,
                   y - size * 0.3);
    cairo_set_source_rgba(cr, 0.2, 0.25, 0.35, 0.7);
    // The line width is at least one unit so small birds stay visible.
    cairo_set_line_width(cr, std::max(1.0, size * 0.18));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Grass(cairo_t* cr, double x, double y, double h, int blades, uint64_t seed, TColor color) {
    TRng rng(seed);
    cairo_save(cr);
    for (int i = 0; i < blades; ++i) {
        double bx = x + rng.Range(-h * 0.3, h * 0.3);
        double lean = rng.Range(-0.5, 0.5) * h;
        // Blades scatter within ±0.3h of x, lean up to ±0.5h, stand 0.6h..h tall, and have a base
        // half-width of 0.06h + 1.
        double bh = h * rng.Range(0.6, 1.0), bw = h * 0.06 + 1;
        cairo_move_to(cr, bx - bw, y);
        cairo_curve_to(cr, bx - bw, y - bh * 0.5, bx + lean * 0.5, y - bh * 0.8, bx + lean, y - bh);
        cairo_curve_to(cr, bx + lean * 0.5 + bw, y - bh * 0.7, bx + bw, y - bh * 0.4, bx + bw, y);
        cairo_close_path(cr);
        TColor c = Mix(color, Pal::LeafLight, rng.Range(0, 0.35));
        SetColor(cr, c);
        // Each blade is filled and outlined before the next, so later blades cover earlier
        // outlines.
        cairo_fill_preserve(cr);
        SetColor(cr, WithAlpha(Darker(Pal::LeafDark, 0.3), 0.8));
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

} // namespace scenery
