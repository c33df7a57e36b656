/*
 * Paints the layers of an 800 by 600 landscape with cairo. The layers are value-noise terrain
 * under a sampled ridge line, haze bands, canopy trees and far groves, meadow grass and flowers,
 * flower drifts, sky wisps, a soft rainbow, a centre glow and a vignette. TNoise gives seeded
 * lattice noise and fractal sums, which the terrain, groves, drifts and wisps sample, while TRng
 * streams seeded from the caller's seed decide placement. MakeRidge builds the TRidge that
 * Terrain, RidgePath, FarTrees and FlowerDrifts read. Per-pixel layers go through PaintPixels;
 * vector layers build paths inside save/restore pairs, and every call paints over what is already
 * there, so callers layer back to front.
 */
#include "motifs/Landscape.h"

#include "motifs/ObjectArt.h"

#include <algorithm>
#include <cmath>

namespace land {

namespace {

double Clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

// Smoothstep 3t² − 2t³, whose slope is zero at 0 and 1, so noise blended with it shows no creases
// along lattice lines; Smooth(0.25) = 0.0625 × 2.5 = 0.15625.
double Smooth(double t) {
    return t * t * (3 - 2 * t);
}

// Multiplies the colour's own alpha by `alpha`, so a stop can fade a translucent colour; an alpha
// of 0 keeps the hue, so gradients fade out without passing through black.
void AddStop(cairo_pattern_t* g, double at, TColor c, double alpha) {
    cairo_pattern_add_color_stop_rgba(g, at, c.R, c.G, c.B, c.A * alpha);
}

// Rebuilds the current path with every closed part turned the same way round (as a polygon of the
// flattened path), so that the nonzero fill rule fills and clips the union of the parts whatever way
// each was drawn.
void NormalizeWinding(cairo_t* cr) {
    // Flattening turns arcs and curves into line segments, so each closed part becomes a polygon
    // whose signed area can be measured.
    cairo_path_t* flat = cairo_copy_path_flat(cr);
    cairo_new_path(cr);
    std::vector<std::pair<double, double>> pts;
    auto flush = [&] {
        // Parts with fewer than three points enclose no area and are dropped.
        if (pts.size() >= 3) {
            // Shoelace sum, twice the signed area: for (0,0),(1,0),(1,1),(0,1) the terms are 0, 1,
            // 1, 0, giving +2. A negative sum is reversed, so every part ends with the same sign.
            double area = 0;
            for (size_t i = 0; i < pts.size(); ++i) {
                const auto& a = pts[i];
                const auto& b = pts[(i + 1) % pts.size()];
                area += a.first * b.second - b.first * a.second;
            }
            if (area < 0) std::reverse(pts.begin(), pts.end());
            cairo_move_to(cr, pts[0].first, pts[0].second);
            for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].first, pts[i].second);
            cairo_close_path(cr);
        }
        pts.clear();
    };
    // Each element's header.length counts its header plus its points, so i steps over whole
    // elements; move_to and line_to carry their single point at data[i + 1].
    for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
        const cairo_path_data_t& d = flat->data[i];
        if (d.header.type == CAIRO_PATH_MOVE_TO) {
            // A move_to starts a new part, so the pending one is flushed (and closed) first, even
            // when it was left open.
            flush();
            pts.push_back({flat->data[i + 1].point.x, flat->data[i + 1].point.y});
        } else if (d.header.type == CAIRO_PATH_LINE_TO) {
            pts.push_back({flat->data[i + 1].point.x, flat->data[i + 1].point.y});
        } else if (d.header.type == CAIRO_PATH_CLOSE_PATH) {
            flush();
        }
    }
    // The last part need not end in close_path, so it is flushed here.
    flush();
    cairo_path_destroy(flat);
    // With all parts turned the same way, overlaps add to the winding count rather than
    // cancelling, so the nonzero rule fills the union.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// The outline of a union of shapes without their inner seams: a wide stroke of every part, with
// the union's inside cut away, so only the outer half of the stroke remains.
void OuterOutline(cairo_t* cr, const TPathFn& parts, TColor color, double width) {
    cairo_save(cr);
    cairo_push_group(cr);
    cairo_new_path(cr);
    parts(cr);
    SetColor(cr, color);
    // The stroke is twice `width` because its inner half is cut away below, leaving `width`
    // outside the union.
    cairo_set_line_width(cr, width * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // The stroke consumed the path, so the parts are drawn again for the cut.
    parts(cr);
    NormalizeWinding(cr);
    // DEST_OUT with an opaque source erases the group wherever the union covers it, removing the
    // inner half of the stroke and every inner seam.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill(cr);
    // Popping the group restores the state saved at push, so the DEST_OUT operator and the line
    // width no longer apply when the group is painted onto the target.
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
}

} // namespace

// Perm holds a shuffled 0..255 and Values holds 256 random floats; the same seed gives the same
// table.
TNoise::TNoise(uint64_t seed) {
    TRng rng(seed);
    for (int i = 0; i < 256; ++i) {
        Perm[i] = uint8_t(i);
        Values[i] = float(rng.Next());
    }
    // Fisher–Yates-style shuffle: each slot swaps with one drawn from those at or below it.
    for (int i = 255; i > 0; --i) std::swap(Perm[i], Perm[rng.Int(i + 1)]);
    // The first half is copied after itself, so Perm[Perm[a] + b] with a and b up to 255 can index
    // up to 510 without wrapping.
    for (int i = 0; i < 256; ++i) Perm[256 + i] = Perm[i];
}

// Value noise: the four lattice corners round (x, y) are hashed through Perm into Values and
// blended bilinearly with smoothstep weights, so the result lies between the smallest and largest
// corner value.
double TNoise::At(double x, double y) const {
    double fx = std::floor(x), fy = std::floor(y);
    // The & 255 wraps the lattice, so the noise repeats every 256 units and also works for
    // negative input: x = -0.3 gives fx = -1, ix = 255, tx = Smooth(0.7) = 0.784.
    int ix = int(fx) & 255, iy = int(fy) & 255;
    double tx = Smooth(x - fx), ty = Smooth(y - fy);
    auto v = [&](int i, int j) { return Values[Perm[Perm[(ix + i) & 255] + ((iy + j) & 255)]]; };
    double a = v(0, 0) + (v(1, 0) - v(0, 0)) * tx;
    double b = v(0, 1) + (v(1, 1) - v(0, 1)) * tx;
    return a + (b - a) * ty;
}

// Octave weights run 1, 0.5, 0.25, …; dividing by their total keeps the result in the same range
// as At. Expects octaves ≥ 1, since total would otherwise be zero; callers pass 3 to 5.
double TNoise::Fbm(double x, double y, int octaves) const {
    double sum = 0, weight = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += At(x, y) * weight;
        total += weight;
        // Each octave is turned a little so the lattice never lines up.
        double nx = x * 1.6 + y * 1.2 + 17.3, ny = -x * 1.2 + y * 1.6 + 5.1;
        x = nx;
        y = ny;
        weight *= 0.5;
    }
    return sum / total;
}

// Calls `shade` once per pixel with canvas coordinates and writes premultiplied ARGB32, the layout
// cairo image surfaces use. For example, (1, 0.5, 0, 0.5) gives alpha 128, red lround(127.5) =
// 128, green lround(63.75) = 64 and blue 0.
void PaintPixels(cairo_t* cr, int x0, int y0, int w, int h, const std::function<TColor(int, int)>& shade) {
    if (w <= 0 || h <= 0) return;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            TColor c = shade(x0 + x, y0 + y);
            double a = Clamp01(c.A);
            auto ch = [a](double v) { return uint32_t(std::lround(Clamp01(v) * a * 255)); };
            row[x] = uint32_t(std::lround(a * 255)) << 24 | ch(c.R) << 16 | ch(c.G) << 8 | ch(c.B);
        }
    }
    // The pixels were written directly into the surface's memory, so cairo must be told before it
    // reads them.
    cairo_surface_mark_dirty(s);
    cairo_save(cr);
    // The surface is placed at (x0, y0), so its pixel (0, 0) lands on the canvas pixel that
    // `shade` was asked about.
    cairo_set_source_surface(cr, s, x0, y0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

// Y holds heights at whole x from -1 to 801 (index x + 1) and is linearly interpolated between
// them. Input outside that range clamps to the end heights. For x = 10.25: p = 11.25, i = 11,
// result Y[11] + 0.25 × (Y[12] − Y[11]). Needs at least two samples.
double TRidge::At(double x) const {
    double p = std::clamp(x + 1, 0.0, double(Y.size() - 1));
    // When p is the last index, i is pulled back one so that i + 1 stays in range and the weight
    // becomes 1.
    int i = std::min(int(p), int(Y.size()) - 2);
    return Y[i] + (Y[i + 1] - Y[i]) * (p - i);
}

// Central difference over ±2 px, in y per x. Because y grows downward, it is positive where the
// ridge falls to the right.
double TRidge::Slope(double x) const {
    return (At(x + 2) - At(x - 2)) / 4;
}

TRidge MakeRidge(double base, double amp, double wave, double rough, uint64_t seed,
                 const std::vector<std::array<double, 3>>& bumps) {
    TRng rng(seed);
    // The noise is seeded apart from rng, so the two streams do not repeat each other.
    TNoise noise(seed * 31 + 7);
    double p1 = rng.Range(0, 6.28), p2 = rng.Range(0, 6.28);
    TRidge r;
    for (int i = 0; i <= 802; ++i) {
        double x = i - 1;
        double y = base - amp * (0.62 * std::sin(x * 2 * M_PI / wave + p1) +
                                 0.38 * std::sin(x * 2 * M_PI / (wave * 0.43) + p2));
        y -= rough * (noise.Fbm(x / 45, 0.5, 3) - 0.5) * 2;
        for (const auto& b : bumps) {
            double d = (x - b[0]) / b[1];
            if (std::abs(d) < 1) y -= b[2] * (0.5 + 0.5 * std::cos(d * M_PI));
        }
        r.Y.push_back(y);
    }
    return r;
}

// Closes the region under the crest down to y = 601, one pixel past the canvas on the left, right
// and bottom, so filling or clipping with it leaves no seam at the edges.
void RidgePath(cairo_t* cr, const TRidge& ridge) {
    cairo_move_to(cr, -1, 601);
    for (int x = -1; x <= 801; ++x) cairo_line_to(cr, x, ridge.At(x));
    cairo_line_to(cr, 801, 601);
    cairo_close_path(cr);
}

void Terrain(cairo_t* cr, const TRidge& ridge, const TTerrainStyle& s) {
    TNoise noise(s.Seed);
    TNoise grain(s.Seed + 101);
    // The highest crest is the smallest y; no pixel above it can be covered, so painting starts
    // one row above it.
    double top = *std::min_element(ridge.Y.begin(), ridge.Y.end());
    int y0 = std::max(0, int(std::floor(top)) - 1);
    TColor rim = Lighter(s.Top, 0.55);
    // The light a slope catches follows the broad lie of the hill: the crest's small roughness,
    // carried straight down the face, would paint vertical stripes into the haze.
    std::vector<double> lie(800);
    const double sigma = 14;
    for (int x = 0; x < 800; ++x) {
        double sum = 0, weight = 0;
        // Gaussian weights with σ = 14 over ±42 px (3σ); near the ends the clamp repeats the end
        // slopes.
        for (int k = -42; k <= 42; ++k) {
            double g = std::exp(-0.5 * k * k / (sigma * sigma));
            sum += g * ridge.Slope(std::clamp(x + k, 0, 799));
            weight += g;
        }
        lie[x] = sum / weight;
    }
    PaintPixels(cr, 0, y0, 800, 600 - y0, [&](int x, int y) -> TColor {
        double crest = ridge.At(x), slope = ridge.Slope(x);
        // Vertical distance from the pixel centre down to the crest. Dividing it by √(1 + slope²)
        // turns it into distance from the crest line, so coverage stays about one pixel wide on
        // steep slopes: with slope 1 and d = 0.5, cover = 0.354 + 0.5 = 0.854.
        double d = y + 0.5 - crest;
        double cover = Clamp01(d / std::sqrt(1 + slope * slope) + 0.5);
        if (cover <= 0) return TColor{0, 0, 0, 0};
        d = std::max(d, 0.0);
        // The colour runs from Top to Bottom over the first Depth pixels below the crest and stays
        // at Bottom below that.
        TColor c = Mix(s.Top, s.Bottom, Clamp01(d / s.Depth));
        // Slopes rising to the right face the light of the upper left.
        double face = std::tanh(-lie[std::clamp(x, 0, 799)] * 3) * s.SlopeLight * std::exp(-d / s.LightBand);
        c = face > 0 ? Mix(c, s.Lit, face) : Mix(c, s.Shade, -face);
        // A light rim that fades within a few pixels of the crest.
        if (s.RimAlpha > 0) c = Mix(c, rim, s.RimAlpha * std::exp(-d / 1.6));
        if (s.Mottle > 0) {
            // y is divided by a smaller scale than x, so the mottle patches come out wider than
            // tall.
            double n = noise.Fbm(x / s.MottleScale, y / (s.MottleScale * 0.55), 4) - 0.5;
            c = n > 0 ? Lighter(c, n * s.Mottle * 2) : Darker(c, -n * s.Mottle * 2);
        }
        if (s.Streaks > 0) {
            // Grain changes faster along x than along y, giving thin upright streaks.
            double g = grain.At(x / 1.7, y / 5.5) - 0.5;
            c = g > 0 ? Lighter(c, g * s.Streaks) : Darker(c, -g * s.Streaks);
        }
        // Haze is mixed in last, so every detail above fades toward the haze colour by the same
        // amount.
        c = Mix(c, s.Haze, s.HazeAmount);
        // The alpha is set after all the mixing, so the crest's anti-aliased coverage survives.
        c.A = cover;
        return c;
    });
}

// A full-width band centred on y whose alpha rises from 0 at y ± height to `alpha` at y.
void HazeBand(cairo_t* cr, double y, double height, TColor color, double alpha) {
    cairo_save(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y - height, 0, y + height);
    AddStop(g, 0, color, 0);
    AddStop(g, 0.5, color, alpha);
    AddStop(g, 1, color, 0);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, y - height, 800, height * 2);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

namespace {

struct TBlob {
    double X, Y, R;
};

// A leaf cluster: a core with a scalloped rim of small lumps, so its edge reads as leaves.
std::vector<TBlob> ClusterBlobs(double cx, double cy, double r, TRng& rng) {
    std::vector<TBlob> blobs;
    // Two core blobs side by side; the rim lumps below are jittered by up to ±0.3 of an angular
    // step and stretched 1.2× along x, so clusters are wider than tall.
    blobs.push_back({cx - r * 0.22, cy + r * 0.06, r * 0.7});
    blobs.push_back({cx + r * 0.22, cy + r * 0.1, r * 0.68});
    int n = 12 + rng.Int(5);
    for (int i = 0; i < n; ++i) {
        double a = (i + rng.Range(-0.3, 0.3)) * 2 * M_PI / n;
        double d = r * rng.Range(0.6, 0.84), br = r * rng.Range(0.15, 0.33);
        // Flatter underneath: clusters hang, their tops are round.
        double sy = std::sin(a) > 0 ? 0.7 : 1.0;
        blobs.push_back({cx + std::cos(a) * d * 1.2, cy + std::sin(a) * d * sy, br});
    }
    return blobs;
}

// The union of a cluster's blobs. The rim lumps (all but the first two) are joined by the polygon
// through their centres, so no gap between the lumps and the core is left as a hole: an outlined
// hole would read as a closed eye in the foliage.
void BlobsPath(cairo_t* cr, const std::vector<TBlob>& blobs, double grow = 0) {
    // `grow` widens every blob, or shrinks it when negative. Each arc starts a new sub-path, so no
    // line joins it to the previous blob.
    for (const TBlob& b : blobs) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, b.X, b.Y, b.R + grow, 0, 2 * M_PI);
    }
    // With fewer than five blobs there are fewer than three rim lumps, too few for a polygon.
    if (blobs.size() < 5) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, blobs[2].X, blobs[2].Y);
    for (size_t i = 3; i < blobs.size(); ++i) cairo_line_to(cr, blobs[i].X, blobs[i].Y);
    cairo_close_path(cr);
}

// A tapered limb from (x0, y0) to (x1, y1) bending by `bend` px, w0 wide at its foot and w1 at its end.
void LimbPath(cairo_t* cr, double x0, double y0, double x1, double y1, double w0, double w1, double bend) {
    double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    // Zero-length limbs have no direction to build a normal from.
    if (len < 1e-6) return;
    // Unit normal to the limb. From (0,0) to (0,−100) it is (1, 0), so a bend of 5 moves the
    // midpoint to (5, −50); both side curves use that offset midpoint as their two control points.
    double nx = -dy / len, ny = dx / len;
    double mx = (x0 + x1) / 2 + nx * bend, my = (y0 + y1) / 2 + ny * bend;
    double wm = (w0 + w1) / 2;
    cairo_move_to(cr, x0 + nx * w0 / 2, y0 + ny * w0 / 2);
    cairo_curve_to(cr, mx + nx * wm / 2, my + ny * wm / 2, mx + nx * wm / 2, my + ny * wm / 2,
                   x1 + nx * w1 / 2, y1 + ny * w1 / 2);
    cairo_line_to(cr, x1 - nx * w1 / 2, y1 - ny * w1 / 2);
    cairo_curve_to(cr, mx - nx * wm / 2, my - ny * wm / 2, mx - nx * wm / 2, my - ny * wm / 2,
                   x0 - nx * w0 / 2, y0 - ny * w0 / 2);
    cairo_close_path(cr);
}

} // namespace

// Places the clusters, sorts them top first, then paints in order: contact shadow, dark mass,
// wood, bark detail, clusters. `near` (Outline > 0) switches on the shadows, furrows and outlines.
// The clusters' blobs, the dabs and the blossoms all draw from the one rng, so changing any
// earlier draw changes everything after it.
void CanopyTree(cairo_t* cr, double x, double y, double h, double spread, const TTreeStyle& s,
                uint64_t seed) {
    TRng rng(seed);
    auto H = [&](TColor c) { return Mix(c, s.Haze, s.HazeAmount); };
    const bool near = s.Outline > 0;
    const double lean = rng.Range(-0.06, 0.06) * h;
    // The crown is an ellipse with radii rx and ry, centred two thirds of h above the foot and
    // shifted by the lean.
    const double crownX = x + lean, crownY = y - h * 0.66;
    const double rx = spread / 2, ry = h * 0.34;
    const double baseX = x + lean * 0.5, baseY = y - h * 0.36;
    // The trunk is at least 2 px wide and tapers to two thirds of that at its top.
    const double w0 = std::max(2.0, spread * 0.09), wTop = w0 * 0.66;

    // Leaf clusters round the top and sides of the crown and two over its middle; the lower middle
    // stays open, so the limbs are seen forking from the trunk into the clusters.
    struct TCluster {
        double X, Y, R;
        std::vector<TBlob> Blobs;
        bool Limb;
    };
    std::vector<TCluster> clusters;
    const int count = 7 + rng.Int(3);
    const double cr0 = std::min(rx, ry);
    for (int i = 0; i < count; ++i) {
        // Angles run from −π − 0.45 to +0.45 rad, across the upper half and 0.45 rad below the
        // horizontal at each side. With count = 8 the step is (π + 0.9) / 7 ≈ 0.58 rad.
        double a = -M_PI - 0.45 + (M_PI + 0.9) * (i + rng.Range(-0.25, 0.25)) / (count - 1);
        double d = rng.Range(0.6, 0.78);
        double cx = crownX + std::cos(a) * rx * d, cy = crownY + std::sin(a) * ry * d;
        clusters.push_back({cx, cy, cr0 * rng.Range(0.4, 0.5), {}, true});
    }
    // Two middle clusters: only the first (i == 0) gets a limb.
    for (int i = 0; i < 2; ++i)
        clusters.push_back({crownX + (i ? 0.22 : -0.2) * rx,
                            crownY - ry * rng.Range(0.05, 0.25),
                            cr0 * rng.Range(0.46, 0.54),
                            {},
                            i == 0});
    // Small sprigs between the clusters at the crown's edge break its outline.
    const int sprigs = 5 + rng.Int(3);
    for (int i = 0; i < sprigs; ++i) {
        double a = -M_PI - 0.3 + (M_PI + 0.6) * (i + 0.5 + rng.Range(-0.3, 0.3)) / sprigs;
        double d = rng.Range(0.88, 1.0);
        clusters.push_back({crownX + std::cos(a) * rx * d,
                            crownY + std::sin(a) * ry * d,
                            cr0 * rng.Range(0.16, 0.24),
                            {},
                            false});
    }
    // Blobs are generated only after every cluster is placed, so cluster positions do not depend
    // on how many lumps each one got.
    for (TCluster& c : clusters) c.Blobs = ClusterBlobs(c.X, c.Y, c.R, rng);
    std::sort(clusters.begin(), clusters.end(),
              [](const TCluster& a, const TCluster& b) { return a.Y < b.Y; });

    cairo_save(cr);
    // A unit circle scaled into a flat ellipse, nudged right of the foot.
    if (near) { // contact shadow on the ground
        cairo_save(cr);
        cairo_translate(cr, x + spread * 0.08, y);
        cairo_scale(cr, spread * 0.42, spread * 0.07);
        cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        AddStop(g, 0, Pal::Shadow, 0.35);
        AddStop(g, 1, Pal::Shadow, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_restore(cr);
    }
    // The shaded mass behind everything: gives the crown depth between the clusters.
    auto mass = [&](cairo_t* c) {
        // Shrunk by 5% of each radius, so the dark mass never shows past a cluster's edge.
        for (const TCluster& k : clusters) BlobsPath(c, k.Blobs, -k.R * 0.05);
    };
    cairo_new_path(cr);
    mass(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    SetColor(cr, H(Darker(s.Blossom ? s.LeafDark : s.LeafDark, 0.15)));
    cairo_fill(cr);

    // Trunk and limbs: tapered, lit on the left, with a flared foot.
    auto wood = [&](cairo_t* c) {
        // The trunk starts one pixel below the foot, so it meets the ground with no gap.
        LimbPath(c, x, y + 1, baseX, baseY, w0, wTop, h * 0.015);
        // The flare of the roots.
        cairo_move_to(c, x - w0 * 0.95, y + 1);
        cairo_curve_to(c, x - w0 * 0.5, y - w0 * 0.2, x - w0 * 0.45, y - w0 * 0.9, x - w0 * 0.4,
                       y - w0 * 1.6);
        cairo_line_to(c, x + w0 * 0.4, y - w0 * 1.6);
        cairo_curve_to(c, x + w0 * 0.45, y - w0 * 0.9, x + w0 * 0.55, y - w0 * 0.2, x + w0 * 1.0, y + 1);
        cairo_close_path(c);
        // The limbs use their own stream seeded from `seed`, so each of the several calls to
        // `wood` (shadow, fill, clip, outline) draws the same limbs and leaves the main rng
        // untouched.
        TRng brng(seed * 7 + 3);
        for (const TCluster& k : clusters) {
            if (!k.Limb) continue;
            // Limbs leave the trunk between its top and 30% of the way down toward the foot.
            double t = brng.Range(0.0, 0.3);
            double sx = baseX + (x - baseX) * t, sy = baseY + (y - baseY) * t;
            // The end is pulled a quarter of the way toward the crown centre and R/4 down, so the
            // limb ends inside its cluster.
            double ex = k.X + (crownX - k.X) * 0.25, ey = k.Y + k.R * 0.25;
            double reach = std::hypot(ex - sx, ey - sy) / h;
            // Longer limbs, measured against h, start wider: 0.45 to 0.8 of the trunk top's width.
            LimbPath(c, sx, sy, ex, ey, wTop * std::clamp(0.35 + reach, 0.45, 0.8), wTop * 0.16,
                     brng.Range(-0.06, 0.06) * h);
            // A twig off each limb, towards the outside of the crown.
            double mx = sx + (ex - sx) * 0.55, my = sy + (ey - sy) * 0.55;
            double side = (ex > sx ? 1 : -1) * brng.Range(0.05, 0.1) * spread;
            LimbPath(c, mx, my, mx + side, my - h * brng.Range(0.05, 0.09), wTop * 0.22, wTop * 0.07, 0);
        }
    };
    auto woodUnion = [&](cairo_t* c) {
        wood(c);
        // Trunk, flare and limbs overlap in mixed directions; normalizing makes the nonzero fill
        // and clip cover their union.
        NormalizeWinding(c);
    };
    if (near) SoftShadow(cr, woodUnion, 1.5, 1.5, 2, 0.3);
    cairo_new_path(cr);
    woodUnion(cr);
    // A horizontal gradient across the trunk, lighter on the left and darker on the right.
    cairo_pattern_t* bark = cairo_pattern_create_linear(x - w0, 0, x + w0, 0);
    AddStop(bark, 0, H(Lighter(s.Bark, 0.28)), 1);
    AddStop(bark, 0.45, H(s.Bark), 1);
    AddStop(bark, 1, H(Darker(s.Bark, 0.4)), 1);
    cairo_set_source(cr, bark);
    cairo_fill(cr);
    cairo_pattern_destroy(bark);
    if (near) {
        // Bark: a few long dark furrows along the trunk.
        cairo_save(cr);
        // Clipping to the wood keeps the furrows inside the bark.
        woodUnion(cr);
        cairo_clip(cr);
        TRng frng(seed * 13 + 5);
        for (int i = 0; i < 7; ++i) {
            double fx = x + frng.Range(-0.7, 0.7) * w0 * 0.5, fy = y - frng.Range(0, 0.3) * h;
            double len = frng.Range(0.08, 0.2) * h;
            cairo_move_to(cr, fx, fy);
            // The furrows follow the trunk's lean, which runs from x toward baseX.
            cairo_curve_to(cr, fx + frng.Range(-2, 2), fy - len * 0.5, fx + (baseX - x) * len / h * 2,
                           fy - len * 0.7, fx + (baseX - x) * len / h * 2.5, fy - len);
        }
        SetColor(cr, WithAlpha(Darker(s.Bark, 0.55), 0.45));
        cairo_set_line_width(cr, std::max(0.8, w0 * 0.08));
        cairo_stroke(cr);
        cairo_restore(cr);
        // `wood` is passed unnormalized; OuterOutline normalizes its own copy for the cut.
        OuterOutline(cr, wood, WithAlpha(s.OutlineColor, 0.85), s.Outline * 0.5);
    }

    // The clusters, top ones first, so each lower cluster's lit top shows against the shade above.
    TNoise dabNoise(seed + 55);
    // Clusters are in ascending Y order, so the upper ones are painted first.
    for (const TCluster& k : clusters) {
        auto path = [&](cairo_t* c) { BlobsPath(c, k.Blobs); };
        if (near) SoftShadow(cr, path, 2, 3, std::max(2.0, k.R * 0.12), 0.28);
        cairo_save(cr);
        cairo_new_path(cr);
        path(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        // Everything up to the restore below is clipped to this cluster.
        cairo_clip(cr);
        // Volume: lit towards the upper left, deep shade underneath.
        cairo_pattern_t* g =
            cairo_pattern_create_radial(k.X - k.R * 0.45, k.Y - k.R * 0.55, 0, k.X, k.Y, k.R * 1.5);
        AddStop(g, 0, H(s.LeafLight), 1);
        AddStop(g, 0.42, H(s.Leaf), 1);
        AddStop(g, 0.85, H(s.LeafDark), 1);
        AddStop(g, 1, H(Darker(s.LeafDark, 0.25)), 1);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        // The lumps of the rim: each lit on its upper left, a soft shade line on its lower right.
        for (size_t i = 2; i < k.Blobs.size(); ++i) {
            const TBlob& b = k.Blobs[i];
            cairo_pattern_t* lg =
                cairo_pattern_create_radial(b.X - b.R * 0.35, b.Y - b.R * 0.4, 0, b.X, b.Y, b.R * 1.05);
            AddStop(lg, 0, H(s.LeafLight), 0.5);
            AddStop(lg, 0.6, H(s.Leaf), 0.12);
            AddStop(lg, 1, H(s.Leaf), 0.0);
            cairo_set_source(cr, lg);
            cairo_arc(cr, b.X, b.Y, b.R * 1.05, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_pattern_destroy(lg);
        }
        // Leaf dabs: small leaves catching light on the lit side, dark gaps in the shade.
        double dab = std::clamp(spread / 45, 1.2, 4.5);
        int dabs = int(k.R * k.R / (dab * dab) * 0.9 * s.Detail);
        for (int i = 0; i < dabs; ++i) {
            // Taking the square root of a uniform draw spreads points evenly over the disc's area
            // rather than bunching them at the centre.
            double a = rng.Range(0, 2 * M_PI), d = std::sqrt(rng.Next()) * k.R * 1.05;
            double px = k.X + std::cos(a) * d, py = k.Y + std::sin(a) * d;
            // Dot product of the offset with the direction (−0.6, −0.8) toward the upper left,
            // divided by R.
            double lit = (-(px - k.X) * 0.6 - (py - k.Y) * 0.8) / k.R; // -1 .. 1
            double n = dabNoise.At(px / (dab * 4), py / (dab * 4));
            // Light direction, patchy noise and jitter together decide lit leaf or dark gap, so
            // the boundary is ragged.
            bool light = lit + (n - 0.5) * 0.9 + rng.Range(-0.35, 0.35) > 0.05;
            cairo_save(cr);
            cairo_translate(cr, px, py);
            cairo_rotate(cr, rng.Range(0, M_PI));
            cairo_scale(cr, dab * rng.Range(0.8, 1.3), dab * rng.Range(0.45, 0.7));
            // The arc is added under the scaled matrix; cairo keeps paths in device space, so the
            // ellipse survives the restore, and the fill uses the normal matrix.
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            // The 0.75 draw is taken only for lit dabs in blossom style, so the rng sequence
            // differs between styles.
            if (s.Blossom && light && rng.Next() < 0.75)
                SetColor(cr, H(WithAlpha(Mix(s.Petal, s.PetalLight, rng.Next()), 0.85)));
            else if (light)
                SetColor(cr, H(WithAlpha(Mix(s.Leaf, s.LeafLight, rng.Range(0.4, 1)), rng.Range(0.35, 0.7))));
            else
                SetColor(cr, H(WithAlpha(Darker(s.LeafDark, 0.2), rng.Range(0.3, 0.6))));
            cairo_fill(cr);
        }
        if (s.Blossom) { // a few whole blossoms with a dark eye on the lit side
            int flowers = int(k.R * k.R / (dab * dab) * 0.03 * s.Detail);
            const double f = dab * rng.Range(0.5, 0.65);
            for (int i = 0; i < flowers; ++i) {
                // Blossoms sit in the upper half of the cluster, turned 0.6 rad to the left.
                double a = rng.Range(M_PI, 2 * M_PI) - 0.6, d = std::sqrt(rng.Next()) * k.R * 0.9;
                double px = k.X + std::cos(a) * d, py = k.Y + std::sin(a) * d;
                for (int p = 0; p < 5; ++p) {
                    double pa = p * 2 * M_PI / 5 + a;
                    EllipsePath(cr, px + std::cos(pa) * f * 0.8, py + std::sin(pa) * f * 0.8, f * 0.7,
                                f * 0.7);
                }
                SetColor(cr, H(WithAlpha(Mix(s.Petal, s.PetalLight, 0.7), 0.9)));
                cairo_fill(cr);
                EllipsePath(cr, px, py, f * 0.3, f * 0.3);
                SetColor(cr, H(WithAlpha(Darker(s.Petal, 0.3), 0.8)));
                cairo_fill(cr);
            }
        }
        cairo_restore(cr);
        // The outline is drawn after the restore, so the cluster clip does not cut it.
        if (near) OuterOutline(cr, path, WithAlpha(s.OutlineColor, 0.8), s.Outline * 0.5);
    }
    cairo_restore(cr);
}

// Steps along x0..x1 by 0.35 to 0.9 of `size`, keeping only spots where grove noise is at least
// 0.5. Trees are sorted top first, so lower trees cover higher ones.
void FarTrees(cairo_t* cr, const TRidge& ridge, double x0, double x1, double size, double gap, TColor c,
              TColor haze, double hazeAmount, uint64_t seed) {
    TRng rng(seed);
    TNoise grove(seed + 5);
    TColor base = Mix(c, haze, hazeAmount);
    TColor lit = Mix(Lighter(c, 0.3), haze, hazeAmount), dark = Mix(Darker(c, 0.3), haze, hazeAmount);
    // Trees gather in groves with open ground between them, on the face of the hill as well as on
    // its crest, a little larger the lower (nearer) they stand.
    struct TTree {
        double X, Y, S;
    };
    std::vector<TTree> trees;
    for (double x = x0 + rng.Range(0, gap * 0.3); x < x1; x += size * rng.Range(0.35, 0.9)) {
        double g = grove.At(x / gap, 0.5);
        if (g < 0.5) continue;
        // The product of two draws leans toward small values, so most trees sit near the crest and
        // only a few stand as far as 2.2 sizes below it.
        double below = rng.Next() * rng.Next() * size * 2.2;
        double s = size * rng.Range(0.65, 1.2) * (0.75 + 0.5 * g) * (1 + below / (size * 8));
        trees.push_back({x, ridge.At(x) + below + s * 0.2, s});
    }
    std::sort(trees.begin(), trees.end(), [](const TTree& a, const TTree& b) { return a.Y < b.Y; });
    for (const TTree& t : trees) {
        double cx = t.X, cy = t.Y - t.S * 0.55, r = t.S * 0.45;
        // A trunk only for trees taller than 7 px; smaller ones are crown alone.
        if (t.S > 7) {
            cairo_rectangle(cr, cx - t.S * 0.05, cy, t.S * 0.1, t.S * 0.55);
            SetColor(cr, Mix(Hex(0x5A3A22), haze, hazeAmount));
            cairo_fill(cr);
        }
        // Drawn after sorting, so the wobble follows painting order rather than placement order.
        double wob = rng.Range(-0.15, 0.15);
        auto crown = [&](cairo_t* k) {
            EllipsePath(k, cx + wob * r, cy - r * 0.1, r * 0.8, r * 0.95);
            EllipsePath(k, cx - r * 0.45, cy + r * 0.25, r * 0.62, r * 0.58);
            EllipsePath(k, cx + r * 0.45, cy + r * 0.2, r * 0.66, r * 0.6);
        };
        cairo_new_path(cr);
        crown(cr);
        cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.5, 0, cx, cy, r * 1.5);
        AddStop(g, 0, lit, 1);
        AddStop(g, 0.5, base, 1);
        AddStop(g, 1, dark, 1);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

namespace {

// A ring of `n` petals round (x, y), `len` long and `wid` wide, lighter towards the upper left.
void PetalRing(cairo_t* cr, double x, double y, int n, double len, double wid, double turn, TColor c,
               double line) {
    for (int i = 0; i < n; ++i) {
        double a = turn + i * 2 * M_PI / n;
        // lit runs between 0 and 1 with the petal's angle; petal colour goes from 12% darker to
        // 45% lighter accordingly.
        double lit = 0.5 - 0.5 * std::cos(a + M_PI / 4 + M_PI); // 1 towards the upper left
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        cairo_move_to(cr, 0, 0);
        // The petal lies along +x in the rotated frame, from the centre out to `len`, with its
        // widest point at `wid`.
        cairo_curve_to(cr, len * 0.3, -wid, len * 0.95, -wid * 0.9, len, 0);
        cairo_curve_to(cr, len * 0.95, wid * 0.9, len * 0.3, wid, 0, 0);
        cairo_restore(cr);
        SetColor(cr, Mix(Darker(c, 0.12), Lighter(c, 0.45), lit));
        cairo_fill_preserve(cr);
        SetColor(cr, WithAlpha(Darker(c, 0.55), 0.55));
        cairo_set_line_width(cr, line);
        cairo_stroke(cr);
    }
}

void FlowerEye(cairo_t* cr, double x, double y, double r, TColor c) {
    // A radial gradient whose bright centre is offset up and left, making the eye look domed.
    cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.35, y - r * 0.35, 0, x, y, r);
    AddStop(g, 0, Lighter(c, 0.55), 1);
    AddStop(g, 0.6, c, 1);
    AddStop(g, 1, Darker(c, 0.35), 1);
    cairo_set_source(cr, g);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

} // namespace

// Kinds 1 to 5 have their own shapes; any other value draws the rose. The outline width scales
// with r but stays at least 0.5 px.
void MeadowFlower(cairo_t* cr, int kind, double x, double y, double r) {
    const double line = std::max(0.5, r * 0.07);
    cairo_save(cr);
    switch (kind) {
    case 1: // daisy
        PetalRing(cr, x, y, 11, r, r * 0.2, 0.2, Hex(0xFAFAF4), line);
        FlowerEye(cr, x, y, r * 0.3, Hex(0xFFC21A));
        break;
    case 2: { // tulip: a cup of petals, upright
        auto cup = [&](cairo_t* c) {
            cairo_move_to(c, x - r * 0.62, y - r * 0.55);
            cairo_curve_to(c, x - r * 0.4, y - r * 1.05, x - r * 0.12, y - r * 0.8, x, y - r * 0.6);
            cairo_curve_to(c, x + r * 0.12, y - r * 0.8, x + r * 0.4, y - r * 1.05, x + r * 0.62,
                           y - r * 0.55);
            cairo_curve_to(c, x + r * 0.7, y + r * 0.2, x + r * 0.4, y + r * 0.55, x, y + r * 0.58);
            cairo_curve_to(c, x - r * 0.4, y + r * 0.55, x - r * 0.7, y + r * 0.2, x - r * 0.62,
                           y - r * 0.55);
            cairo_close_path(c);
        };
        cup(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(x - r * 0.6, 0, x + r * 0.6, 0);
        AddStop(g, 0, Hex(0xFF7A7A), 1);
        AddStop(g, 0.45, Hex(0xE8283A), 1);
        AddStop(g, 1, Hex(0x9A1424), 1);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        SetColor(cr, WithAlpha(Hex(0x5A0A14), 0.6));
        cairo_set_line_width(cr, line);
        cairo_stroke(cr);
        // A stroke down the middle of the cup, reusing the outline width.
        cairo_move_to(cr, x, y - r * 0.55);
        cairo_curve_to(cr, x + r * 0.08, y - r * 0.1, x + r * 0.06, y + r * 0.3, x, y + r * 0.5);
        SetColor(cr, WithAlpha(Hex(0x7A0A1A), 0.5));
        cairo_stroke(cr);
        break;
    }
    case 3: { // bellflower: a blue bell hanging from its bent stem
        auto bell = [&](cairo_t* c) {
            cairo_move_to(c, x - r * 0.25, y - r * 0.6);
            cairo_curve_to(c, x - r * 0.55, y - r * 0.3, x - r * 0.55, y + r * 0.2, x - r * 0.78,
                           y + r * 0.62);
            cairo_curve_to(c, x - r * 0.4, y + r * 0.5, x - r * 0.2, y + r * 0.72, x, y + r * 0.55);
            cairo_curve_to(c, x + r * 0.2, y + r * 0.72, x + r * 0.4, y + r * 0.5, x + r * 0.78,
                           y + r * 0.62);
            cairo_curve_to(c, x + r * 0.55, y + r * 0.2, x + r * 0.55, y - r * 0.3, x + r * 0.25,
                           y - r * 0.6);
            cairo_close_path(c);
        };
        bell(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(x - r * 0.7, 0, x + r * 0.7, 0);
        AddStop(g, 0, Hex(0xA8C0FF), 1);
        AddStop(g, 0.45, Hex(0x5A7CF0), 1);
        AddStop(g, 1, Hex(0x2A3AA8), 1);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        SetColor(cr, WithAlpha(Hex(0x1A205A), 0.6));
        cairo_set_line_width(cr, line);
        cairo_stroke(cr);
        // The bell's eye sits at its open mouth.
        FlowerEye(cr, x, y + r * 0.62, r * 0.12, Hex(0xFFE060));
        break;
    }
    case 4: // sunflower
        PetalRing(cr, x, y, 13, r, r * 0.22, 0.1, Hex(0xFFC21A), line);
        FlowerEye(cr, x, y, r * 0.42, Hex(0x7A4A1A));
        break;
    case 5: // violet: five round petals, the lower ones larger
        PetalRing(cr, x, y, 5, r * 0.85, r * 0.42, -M_PI / 2, Hex(0x9A5AE8), line);
        FlowerEye(cr, x, y, r * 0.18, Hex(0xFFE040));
        break;
    default: { // rose: cupped rings of pink petals
        for (int ring = 0; ring < 3; ++ring) {
            // Each ring is 0.28 r smaller and turned 0.6 rad more: ring 2 has rr = 0.39 r.
            double rr = r * (0.95 - ring * 0.28);
            PetalRing(cr, x, y, 5, rr, rr * 0.55, ring * 0.6, Mix(Hex(0xFF7AB0), Hex(0xFFB8D8), ring * 0.3),
                      line);
        }
        FlowerEye(cr, x, y, r * 0.16, Hex(0xE0407A));
        break;
    }
    }
    cairo_restore(cr);
}

// Scatters grass blades and flower clumps across the band y0..y1, sorts them by Y so nearer items
// cover farther ones, and sizes each by its depth in the band.
void Meadow(cairo_t* cr, double y0, double y1, const TMeadowStyle& s, uint64_t seed) {
    TRng rng(seed);
    struct TItem {
        double X, Y;
        int Kind; // 0 blade, 1..6 flower
        double Size;
    };
    std::vector<TItem> items;
    // Blades run from −10 to 810, past both edges, so none of them ends at a visible edge.
    for (int i = 0; i < s.Blades; ++i)
        items.push_back({rng.Range(-10, 810), y0 + (y1 - y0) * rng.Next(), 0, 1});
    // Flowers grow in clumps of one kind, a few large ones among many small ones.
    int placed = 0;
    while (placed < s.Flowers) {
        // The square root pushes clumps toward y1, the near side, where there is more room.
        double cx = rng.Range(s.X0, s.X1), cy = y0 + (y1 - y0) * std::sqrt(rng.Next());
        // Kinds must not be empty.
        int kind = s.Kinds[rng.Int(int(s.Kinds.size()))];
        int n = 2 + rng.Int(5);
        // Clump width grows from 10 px at y0 to 40 px at y1.
        double spread = 10 + 30 * (cy - y0) / std::max(1.0, y1 - y0);
        // `placed` also counts flowers skipped in the calm area, so the loop ends after s.Flowers
        // tries and fewer flowers may result.
        for (int i = 0; i < n && placed < s.Flowers; ++i, ++placed) {
            double fx = cx + rng.Range(-1, 1) * spread * 1.6, fy = cy + rng.Range(-0.5, 0.5) * spread * 0.5;
            // About 85% of flowers landing left of CalmX1, right of CalmX0 and above CalmY are
            // dropped, so that area stays sparse.
            if (fx > s.CalmX0 && fx < s.CalmX1 && fy < s.CalmY && rng.Next() < 0.85) continue;
            items.push_back({fx, std::clamp(fy, y0, y1), kind, rng.Range(0.65, 1.25)});
        }
    }
    std::sort(items.begin(), items.end(), [](const TItem& a, const TItem& b) { return a.Y < b.Y; });
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const TItem& it : items) {
        double depth = Clamp01((it.Y - y0) / std::max(1.0, y1 - y0));
        // Scale runs from 0.22 at y0 to 1 at y1, times NearSize.
        double k = (0.22 + 0.78 * depth) * s.NearSize;
        if (it.Kind == 0) {
            double h = rng.Range(7, 16) * k, lean = rng.Range(-0.5, 0.5);
            cairo_move_to(cr, it.X - 1.2 * k, it.Y);
            cairo_curve_to(cr, it.X, it.Y - h * 0.5, it.X + lean * h * 0.4, it.Y - h * 0.8, it.X + lean * h,
                           it.Y - h);
            cairo_curve_to(cr, it.X + lean * h * 0.3, it.Y - h * 0.75, it.X + 1.2 * k, it.Y - h * 0.4,
                           it.X + 1.2 * k, it.Y);
            cairo_close_path(cr);
            // Blades leaning left can take the full light mix; blades leaning right get at most
            // half of it.
            TColor c = Mix(s.Grass, s.GrassLight, rng.Range(0, 1) * (0.4 + 0.6 * (lean < 0 ? 1 : 0.5)));
            SetColor(cr, WithAlpha(c, 0.9));
            cairo_fill(cr);
            continue;
        }
        double r = 7.5 * k * it.Size;
        double stem = r * rng.Range(1.5, 2.4);
        TColor stemColor = Darker(s.Grass, 0.25);
        // With depth 0, NearSize 1 and Size 1, r = 7.5 × 0.22 = 1.65, so the flower is drawn as a
        // dab.
        if (r < 3.2) { // too far for petals: a dab of colour on a short stem
            cairo_move_to(cr, it.X, it.Y);
            cairo_line_to(cr, it.X, it.Y - stem * 0.6);
            SetColor(cr, WithAlpha(stemColor, 0.7));
            cairo_set_line_width(cr, std::max(0.6, r * 0.3));
            cairo_stroke(cr);
            EllipsePath(cr, it.X, it.Y - stem * 0.6, r, r * 0.8);
            SetColor(cr, FlowerColor(it.Kind));
            cairo_fill(cr);
            EllipsePath(cr, it.X - r * 0.3, it.Y - stem * 0.6 - r * 0.3, r * 0.45, r * 0.35);
            SetColor(cr, WithAlpha(Pal::White, 0.5));
            cairo_fill(cr);
            continue;
        }
        double hx = it.X + rng.Range(-0.2, 0.2) * stem, hy = it.Y - stem;
        if (it.Kind == 3) { // the bellflower's stem arches over and the bell hangs from it
            cairo_move_to(cr, it.X, it.Y);
            cairo_curve_to(cr, it.X, it.Y - stem * 0.8, hx + r * 0.2, hy - r * 1.2, hx, hy - r * 0.5);
        } else {
            cairo_move_to(cr, it.X, it.Y);
            cairo_curve_to(cr, it.X, it.Y - stem * 0.5, hx, hy + stem * 0.4, hx, hy);
        }
        SetColor(cr, stemColor);
        cairo_set_line_width(cr, std::max(1.0, r * 0.16));
        cairo_stroke(cr);
        // One leaf on the stem.
        double side = rng.Next() < 0.5 ? -1 : 1, ly = it.Y - stem * 0.3;
        cairo_move_to(cr, it.X, ly);
        cairo_curve_to(cr, it.X + side * r * 0.5, ly - r * 0.9, it.X + side * r * 1.3, ly - r * 0.7,
                       it.X + side * r * 1.6, ly - r * 1.1);
        cairo_curve_to(cr, it.X + side * r * 1.1, ly - r * 0.1, it.X + side * r * 0.5, ly, it.X, ly);
        SetColor(cr, Mix(s.Grass, s.GrassLight, side < 0 ? 0.55 : 0.15));
        cairo_fill(cr);
        // The head is painted last, over its stem and leaf.
        MeadowFlower(cr, it.Kind, hx, hy, r);
    }
    cairo_restore(cr);
}

// `count` is a number of tries: points above the ridge (plus 2 px) or outside the clump noise's
// patches are skipped. Colors must not be empty.
void FlowerDrifts(cairo_t* cr, const TRidge& ridge, double y0, double y1, int count,
                  const std::vector<TColor>& colors, double size, uint64_t seed) {
    TRng rng(seed);
    TNoise clump(seed + 9), hue(seed + 19);
    cairo_save(cr);
    for (int i = 0; i < count; ++i) {
        double x = rng.Range(-5, 805), y = rng.Range(y0, y1);
        if (y < ridge.At(x) + 2) continue;
        if (clump.Fbm(x / 70, y / 18, 3) < 0.52) continue;
        double depth = Clamp01((y - y0) / std::max(1.0, y1 - y0));
        double r = size * (0.55 + 0.9 * depth) * rng.Range(0.7, 1.2);
        // Slow noise picks the colour, so neighbouring dots share a hue; the min keeps the index
        // in range when the noise reaches 1.
        TColor c = colors[std::min(int(colors.size()) - 1, int(hue.At(x / 120, y / 40) * colors.size()))];
        EllipsePath(cr, x, y, r, r * 0.75);
        SetColor(cr, WithAlpha(c, rng.Range(0.7, 1)));
        cairo_fill(cr);
        // Dots of 1.4 px or less get no highlight.
        if (r > 1.4) {
            EllipsePath(cr, x - r * 0.3, y - r * 0.25, r * 0.4, r * 0.3);
            SetColor(cr, WithAlpha(Lighter(c, 0.6), 0.6));
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

// A 300 by 270 ellipse centred at (445, 320). Its alpha holds at 75% or more out to 0.6 of the
// radius, then fades to 0 at the edge.
void CalmCentre(cairo_t* cr, TColor c, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, 445, 320);
    cairo_scale(cr, 300, 270);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    AddStop(g, 0, c, alpha);
    AddStop(g, 0.6, c, alpha * 0.75);
    AddStop(g, 1, c, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void Vignette(cairo_t* cr, double alpha) {
    cairo_save(cr);
    // Transparent within 220 px of (445, 320), rising to `alpha` at 580 px. The farthest corner,
    // (0, 0), is about 548 px away, so it gets about 0.91 alpha.
    cairo_pattern_t* g = cairo_pattern_create_radial(445, 320, 220, 445, 320, 580);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.1, 0.04, 0.02, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.1, 0.04, 0.02, alpha);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void SkyWisps(cairo_t* cr, double y0, double y1, double alpha, uint64_t seed, TColor c) {
    TNoise noise(seed);
    // y is a canvas row; t runs 0 to 1 down the band, and y1 must exceed y0.
    PaintPixels(cr, 0, int(y0), 800, int(y1 - y0), [&](int x, int y) {
        double t = (y - y0) / (y1 - y0);
        // x is scaled far more than y, so the wisps are long and flat; the t shift slants them.
        double n = noise.Fbm(x / 230.0 + t * 0.3, y / 38.0, 5);
        // Only noise above 0.5 shows, reaching full at 0.72; n = 0.61 gives a = 0.5, and after
        // squaring 0.25. The sine makes both edges of the band fade to zero.
        double a = std::clamp((n - 0.5) / 0.22, 0.0, 1.0);
        return WithAlpha(c, alpha * a * a * std::sin(t * M_PI));
    });
}

void SoftRainbow(cairo_t* cr, double cx, double cy, double r, double width, double fadeY, double alpha) {
    const TColor bands[] = {Hex(0xFF4A4A), Hex(0xFF9A2A), Hex(0xFFE03A), Hex(0x5ACC4A),
                            Hex(0x3AA8F0), Hex(0x5A5AE0), Hex(0xA04AD8)};
    // A ring over the upper half between inner and outer, transparent at both edges, with the
    // seven bands spread from 0.1 to 0.9 of its width. The primary ring has bands[0] outermost;
    // `reversed` flips the order for the second bow.
    auto bow = [&](double outer, double w, double a, bool reversed) {
        double inner = outer - w;
        cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, inner, cx, cy, outer);
        AddStop(g, 0, bands[reversed ? 0 : 6], 0);
        for (int i = 0; i < 7; ++i) {
            double t = 0.1 + 0.8 * i / 6.0;
            AddStop(g, t, bands[reversed ? i : 6 - i], a);
        }
        AddStop(g, 1, bands[reversed ? 6 : 0], 0);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, outer, M_PI, 2 * M_PI);
        cairo_arc_negative(cr, cx, cy, inner, 2 * M_PI, M_PI);
        cairo_close_path(cr);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    };
    cairo_save(cr);
    // Painting into a group lets the one mask below fade the glow and both bows together.
    cairo_push_group(cr);
    // The sky inside a rainbow is a little brighter than outside it.
    cairo_pattern_t* in = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r - width);
    AddStop(in, 0, Pal::White, 0);
    AddStop(in, 0.8, Pal::White, 0.05);
    AddStop(in, 1, Pal::White, 0.12);
    cairo_set_source(cr, in);
    cairo_arc(cr, cx, cy, r - width, M_PI, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(in);
    bow(r, width, 0.75, false);
    // A faint second bow outside the first, with its colour order flipped.
    bow(r + width * 1.4, width * 0.85, 0.13, true);
    cairo_pop_group_to_source(cr);
    // The mask keeps full alpha from the bow's top through 55% of the way down to fadeY, then
    // fades to 0 at fadeY; below fadeY it stays at 0, so the bow fades out before its feet.
    cairo_pattern_t* mask = cairo_pattern_create_linear(0, cy - r, 0, fadeY);
    cairo_pattern_add_color_stop_rgba(mask, 0, 0, 0, 0, alpha);
    cairo_pattern_add_color_stop_rgba(mask, 0.55, 0, 0, 0, alpha);
    cairo_pattern_add_color_stop_rgba(mask, 1, 0, 0, 0, 0);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
    cairo_restore(cr);
}

} // namespace land
