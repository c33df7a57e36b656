// The scene transition's iris: "TransDark", a dark field with a round opening, and "TransSpin", the
// turning plug drawn over the opening. The game draws both about the screen centre, the field
// (size + 2) x 510 px wide and the plug 0.29 x 170 / 510 of that, with size running from 26 (open)
// down to 0 (closed) and back, each scaled from its own picture width.
//
// Both are painted at least as large as they are ever shown, so they are only scaled down: the
// software renderer samples the nearest texel, and a picture blown up shows its pixels as blocks.
//   TransSpin 1384 px: shown 99 px (closed) to 1380 px (open) wide.
//   TransDark 1020 px: shown 1020 px (closed) and larger. It is a flat field whose only edge, the
//     opening, lies under the plug's opaque outer ring, so its upscaled texels are never seen.
// The plug carries everything that is seen of the iris at full resolution: the soft fall-off from
// the scene to the dark (a ring from 0.74 to 0.905 of its radius), the wreath of leaves and the
// dark heart with a faint golden mandala.
//
// Geometry in plug radii R (the plug's radius on screen is 24.65 px per unit of size + 2):
//   heart 0.753 R; leaves from 0.66 R to 0.98 R; soft ring 0.74 R .. 0.905 R, opaque to 0.99 R;
//   TransDark's opening 0.955 R (its texels are 0.02 R on screen at most, well inside the ring).

#include "core/Registry.h"
#include "core/Style.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TColor IrisDark = Hex(0x050805);
constexpr double IrisWidth = 510, PlugWidth = 170 * 0.29; // on-screen widths per unit of size + 2

double SmoothStep(double a, double b, double x) {
    double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// The field: opaque everywhere but a round opening of `hole` px with a 2-px soft edge, and a fully
// transparent 2-px border (off screen: the field is never shown smaller than the screen's diagonal).
void PaintDark(cairo_t* cr, const TCell& c) {
    const double cx = c.W / 2, cy = c.H / 2;
    const double plugRadius = c.W * (PlugWidth / 2) / IrisWidth;
    const double hole = 0.955 * plugRadius;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(c.W), int(c.H));
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < int(c.H); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < int(c.W); ++x) {
            double r = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            double edge = std::min({x + 0.5, y + 0.5, c.W - x - 0.5, c.H - y - 0.5});
            double a = SmoothStep(hole - 1, hole + 1, r) * SmoothStep(1.5, 3.5, edge);
            auto ch = [a](double v) { return uint32_t(std::lround(v * a * 255)); };
            row[x] = ch(1) << 24 | ch(IrisDark.R) << 16 | ch(IrisDark.G) << 8 | ch(IrisDark.B);
        }
    }
    cairo_surface_mark_dirty(s);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(s);
}

// The soft fall-off from the scene into the dark: transparent inside `clear`, opaque from `solid`
// out to `outer`, where it ends in a 2-px edge.
void PaintFallOff(cairo_t* cr, double cx, double cy, double clear, double solid, double outer) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, clear, cx, cy, outer);
    const int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        double r = clear + (solid - clear) * i / steps;
        double a = SmoothStep(clear, solid, r);
        cairo_pattern_add_color_stop_rgba(g, (r - clear) / (outer - clear), IrisDark.R, IrisDark.G,
                                          IrisDark.B, a);
    }
    cairo_pattern_add_color_stop_rgba(g, (outer - 2 - clear) / (outer - clear), IrisDark.R, IrisDark.G,
                                      IrisDark.B, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, IrisDark.R, IrisDark.G, IrisDark.B, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, outer, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// One leaf of the wreath, base at the origin, pointing along +x, `len` long.
void LeafPath(cairo_t* cr, double len, double wid) {
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.28, -wid, len * 0.72, -wid * 0.92, len, 0);
    cairo_curve_to(cr, len * 0.72, wid * 0.92, len * 0.28, wid, 0, 0);
    cairo_close_path(cr);
}

void PaintLeaf(cairo_t* cr, double len, double wid, double u, bool front) {
    // Body: dark green, a little lighter along the midrib, darker towards the edges.
    LeafPath(cr, len, wid);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -wid, 0, wid);
    TColor edge = front ? Hex(0x0C2214) : Hex(0x081A0E), mid = front ? Hex(0x17402A) : Hex(0x10301C);
    cairo_pattern_add_color_stop_rgb(g, 0, edge.R, edge.G, edge.B);
    cairo_pattern_add_color_stop_rgb(g, 0.45, mid.R, mid.G, mid.B);
    cairo_pattern_add_color_stop_rgb(g, 1, edge.R * 0.8, edge.G * 0.8, edge.B * 0.8);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    // A soft green rim catching the light, wide enough to survive being shown small.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    SetColor(cr, WithAlpha(Hex(0x6FCB52), front ? 0.55 : 0.35));
    cairo_set_line_width(cr, 2.6 * u);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    // Midrib and a few side veins.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, len * 0.04, 0);
    cairo_curve_to(cr, len * 0.35, -wid * 0.05, len * 0.7, -wid * 0.03, len * 0.92, 0);
    SetColor(cr, WithAlpha(Hex(0x7FD060), front ? 0.35 : 0.22));
    cairo_set_line_width(cr, 1.1 * u);
    cairo_stroke(cr);
    for (int k = 1; k <= 3; ++k) {
        double t = 0.2 + k * 0.18;
        for (int sgn = -1; sgn <= 1; sgn += 2) {
            cairo_move_to(cr, len * t, 0);
            cairo_line_to(cr, len * (t + 0.12), sgn * wid * 0.62 * std::sin((t + 0.06) * M_PI));
        }
    }
    SetColor(cr, WithAlpha(Hex(0x7FD060), front ? 0.18 : 0.1));
    cairo_set_line_width(cr, 0.8 * u);
    cairo_stroke(cr);
}

void PaintSpin(cairo_t* cr, const TCell& c) {
    const double cx = c.W / 2, cy = c.H / 2;
    const double R = c.W / 2 - 2; // keeps the picture's border transparent
    const double u = R / 85;      // the plug's layout unit
    PaintFallOff(cr, cx, cy, 0.74 * R, 0.905 * R, 0.99 * R + 2);
    // The wreath: two layers of overlapping leaves pointing outwards, turned a little like a fan.
    for (int layer = 0; layer < 2; ++layer) {
        const int n = 22;
        for (int i = 0; i < n; ++i) {
            double a = (i + layer * 0.5) * 2 * M_PI / n;
            double r0 = (layer ? 56 : 59.5) * u, len = (layer ? 26.5 : 24.5) * u;
            cairo_save(cr);
            cairo_translate(cr, cx + std::cos(a) * r0, cy + std::sin(a) * r0);
            cairo_rotate(cr, a + (layer ? 0.32 : -0.32));
            // A soft shadow on the layer below, so the leaves overlap with depth.
            cairo_save(cr);
            cairo_translate(cr, 1.2 * u, 1.2 * u);
            LeafPath(cr, len, len * 0.3);
            SetColor(cr, WithAlpha(IrisDark, 0.45));
            cairo_fill(cr);
            cairo_restore(cr);
            PaintLeaf(cr, len, len * 0.3, u, layer == 1);
            cairo_restore(cr);
        }
    }
    // The heart: a deep green-black disc, a touch lighter towards the middle, with a rim of shade.
    const double heart = 64 * u;
    cairo_pattern_t* hg = cairo_pattern_create_radial(cx, cy, 0, cx, cy, heart);
    cairo_pattern_add_color_stop_rgb(hg, 0, 0.05, 0.1, 0.07);
    cairo_pattern_add_color_stop_rgb(hg, 0.7, 0.03, 0.06, 0.04);
    cairo_pattern_add_color_stop_rgb(hg, 0.96, IrisDark.R, IrisDark.G, IrisDark.B);
    cairo_pattern_add_color_stop_rgb(hg, 1, IrisDark.R, IrisDark.G, IrisDark.B);
    cairo_set_source(cr, hg);
    cairo_arc(cr, cx, cy, heart, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(hg);
    cairo_arc(cr, cx, cy, heart - 0.6 * u, 0, 2 * M_PI);
    SetColor(cr, WithAlpha(Hex(0x6FCB52), 0.18));
    cairo_set_line_width(cr, 1.2 * u);
    cairo_stroke(cr);
    // The mandala: three rings of soft golden petals, filled faintly and edged a little brighter.
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int ring = 0; ring < 3; ++ring) {
        int petals = 6 + ring * 6;
        double r = (16 + ring * 16) * u, len = (14 + ring * 2) * u;
        for (int i = 0; i < petals; ++i) {
            double a = (i + ring * 0.5) * 2 * M_PI / petals;
            cairo_save(cr);
            cairo_translate(cr, cx + std::cos(a) * (r - len / 2), cy + std::sin(a) * (r - len / 2));
            cairo_rotate(cr, a);
            LeafPath(cr, len, len * 0.3);
            cairo_pattern_t* pg = cairo_pattern_create_linear(0, 0, len, 0);
            double fa = 0.16 - ring * 0.035;
            cairo_pattern_add_color_stop_rgba(pg, 0, Pal::Gold.R, Pal::Gold.G, Pal::Gold.B, fa * 0.4);
            cairo_pattern_add_color_stop_rgba(pg, 1, Pal::Gold.R, Pal::Gold.G, Pal::Gold.B, fa);
            cairo_set_source(cr, pg);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(pg);
            SetColor(cr, WithAlpha(Pal::Gold, 0.3 - ring * 0.06));
            cairo_set_line_width(cr, 1.3 * u);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
    }
    // The golden eye in the middle, with a soft glow.
    cairo_pattern_t* eg = cairo_pattern_create_radial(cx - 1.5 * u, cy - 1.5 * u, 0, cx, cy, 11 * u);
    cairo_pattern_add_color_stop_rgba(eg, 0, 1, 0.9, 0.5, 0.6);
    cairo_pattern_add_color_stop_rgba(eg, 0.5, Pal::Gold.R, Pal::Gold.G, Pal::Gold.B, 0.45);
    cairo_pattern_add_color_stop_rgba(eg, 0.55, Pal::Gold.R, Pal::Gold.G, Pal::Gold.B, 0.16);
    cairo_pattern_add_color_stop_rgba(eg, 1, Pal::Gold.R, Pal::Gold.G, Pal::Gold.B, 0);
    cairo_set_source(cr, eg);
    cairo_arc(cr, cx, cy, 11 * u, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(eg);
    cairo_restore(cr);
}

} // namespace

ARTGEN_FAMILY(Transition) {
    Sink.Sheet("TransDark", PaintDark);
    Sink.Sheet("TransSpin", PaintSpin);
}
