/*
 * Shared painting pieces for the monster rigs. RegisterRig hands each distinct part image of a
 * pose to the art sink as a sheet, whose cells are painted through PaintCell. PaintCell moves the
 * part's rectangle to the cell origin and mirrors the second pattern. When the QM_RIG_CHECK
 * variable is set, each part's ink is first measured against its rectangle and reported on stderr.
 * Part is the basic shaded shape (shadow, thick outline, radial light, silhouette rim, sheen), and
 * Brow and Feather build on it. Within and SoftWithin confine drawing to a path. The remaining
 * functions are path builders and details such as eyes, teeth, fur, tubes, smooth closed outlines
 * and tapered limbs.
 */
#include "motifs/MonsterKit.h"

#include "actors/BossRig.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace monsterkit {

namespace {

// Paints one part in its cell: the cell's (0, 0) is the part's rectangle's top-left; the second
// pattern of a side sheet is the first mirrored.
void PaintCell(cairo_t* cr, const TCell& c, const TRigPart& part, const TPartPainter& paint) {
    // For Index 1, translating by W and then scaling x by -1 mirrors the cell about its vertical
    // centre. The shift by -part.X, -part.Y is applied inside that mirrored space. For example,
    // with X = 120 and W = 40, the part's left edge lands at cell x 0 and is then mirrored to x
    // 40.
    cairo_save(cr);
    if (c.Index == 1) {
        cairo_translate(cr, c.W, 0);
        cairo_scale(cr, -1, 1);
    }
    cairo_translate(cr, -part.X, -part.Y);
    paint(cr, part.Image);
    cairo_restore(cr);
}

// The ink of a part painted on a canvas with room all round, against its rectangle.
void CheckExtents(const TRigPart& part, const TPartPainter& paint) {
    // The 80 px margin on every side keeps ink that overflows the part's rectangle on the canvas,
    // so that it can be measured.
    const int margin = 80;
    const int w = part.W + 2 * margin, h = part.H + 2 * margin;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_translate(cr, margin - part.X, margin - part.Y);
    paint(cr, part.Image);
    cairo_destroy(cr);
    // The surface is flushed before its bytes are read directly. Byte 3 of each 4-byte pixel is
    // taken as alpha, and values of 2 or below are ignored so faint antialiasing fringes do not
    // widen the box.
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (data[y * stride + x * 4 + 3] > 2) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    cairo_surface_destroy(s);
    // x1 still at -1 means no pixel passed the alpha test.
    if (x1 < 0) {
        std::fprintf(stderr, "rig %s: paints nothing\n", part.Image);
        return;
    }
    // In box coordinates.
    const int bx0 = x0 - margin + part.X, by0 = y0 - margin + part.Y;
    const int bx1 = x1 - margin + part.X, by1 = y1 - margin + part.Y;
    // A part fits only if one clear pixel column and row remain inside the rectangle on every
    // side. The "tight" rectangle is the ink grown by one pixel all round; for example, ink at x
    // 10..20 gives a tight rectangle starting at 9, 13 wide.
    const bool fits =
        bx0 >= part.X + 1 && by0 >= part.Y + 1 && bx1 <= part.X + part.W - 2 && by1 <= part.Y + part.H - 2;
    std::fprintf(stderr, "rig %-26s %s ink %d,%d..%d,%d  rect %d,%d %dx%d  tight %d,%d %dx%d\n", part.Image,
                 fits ? "ok  " : "CUT ", bx0, by0, bx1, by1, part.X, part.Y, part.W, part.H, bx0 - 1, by0 - 1,
                 bx1 - bx0 + 3, by1 - by0 + 3);
}

// A darkening just inside the silhouette of a shape that may be built of several overlapping
// pieces: the shape's mask is turned inside out and blurred, so only the outer edge shades (a
// stroked path would also shade where one piece overlaps another).
void SilhouetteRim(cairo_t* cr, const TPathFn& path, TColor color, double width) {
    double x0, y0, x1, y1;
    PathExtents(cr, path, x0, y0, x1, y1);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // This is the square root of the absolute determinant of the transform, which gives device
    // pixels per user unit. The mask is built at that resolution, so the blur width stays in step
    // with the current scale.
    double scale = std::sqrt(std::fabs(m.xx * m.yy - m.xy * m.yx));
    if (scale <= 0) scale = 1;
    const double margin = width * 3 + 2;
    const double ux0 = x0 - margin, uy0 = y0 - margin;
    const int w = int(std::ceil((x1 - x0 + 2 * margin) * scale)) + 1;
    const int h = int(std::ceil((y1 - y0 + 2 * margin) * scale)) + 1;
    // This refuses empty or very large masks, above 8192 px on either side, instead of allocating
    // them.
    if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return;
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* mc = cairo_create(mask);
    // The mask starts fully opaque, and then the shape is cleared out of it. Inside the union of
    // all pieces it is transparent and outside it is opaque, so overlaps between pieces leave no
    // seam.
    cairo_set_source_rgba(mc, 0, 0, 0, 1);
    cairo_paint(mc);
    cairo_scale(mc, scale, scale);
    cairo_translate(mc, -ux0, -uy0);
    cairo_set_operator(mc, CAIRO_OPERATOR_CLEAR);
    path(mc);
    cairo_fill(mc);
    cairo_destroy(mc);
    // Blurring bleeds the outside's opacity a little way in across the silhouette edge. This is
    // the only place where the mask is opaque inside the shape.
    BlurSurface(mask, width * scale);
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    // Clipped to the shape, only the part of the blurred mask that lies inside the edge paints.
    // The translate and inverse scale map mask pixel (0, 0) back to user point (ux0, uy0).
    cairo_clip(cr);
    SetColor(cr, color);
    cairo_translate(cr, ux0, uy0);
    cairo_scale(cr, 1 / scale, 1 / scale);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

} // namespace

void RegisterRig(TArtSink& sink, const TRigPose& pose, const TPartPainter& paint) {
    // Parts are deduplicated by image name, so a pose that lists the same image twice registers
    // one sheet.
    std::set<std::string> done;
    const bool check = std::getenv("QM_RIG_CHECK") != nullptr;
    for (int i = 0; i < pose.Count; ++i) {
        const TRigPart part = pose.Parts[i];
        if (!done.insert(part.Image).second) continue; // a part drawn twice is painted once
        if (check) CheckExtents(part, paint);
        // The part and the painter are captured by value, so the cell painter does not refer to
        // the loop's local variables.
        sink.Sheet(part.Image, [part, paint](cairo_t* cr, const TCell& c) { PaintCell(cr, c, part, paint); });
    }
}

void Part(cairo_t* cr, const TPathFn& path, TColor base, const TPartStyle& st) {
    // The outline is stroked at twice st.Line before the fill. The fill then covers its inner
    // half, which leaves about st.Line of ink outside the shape.
    if (st.Shadow > 0) SoftShadow(cr, path, 1.0, 1.8, 2.0, st.Shadow);
    if (st.Outline) Outline(cr, path, Pal::Ink, st.Line * 2);
    double x0, y0, x1, y1;
    PathExtents(cr, path, x0, y0, x1, y1);
    // The light centre is a fraction of the shape's bounding box. The gradient radius is the
    // distance to the farthest box corner, so the dark stop reaches every corner; the 1e-3 floor
    // guards against a zero-size box.
    const double lx = x0 + (x1 - x0) * st.LightX, ly = y0 + (y1 - y0) * st.LightY;
    double far = 0;
    for (double cx : {x0, x1})
        for (double cy : {y0, y1}) far = std::max(far, std::hypot(cx - lx, cy - ly));
    cairo_pattern_t* g = cairo_pattern_create_radial(lx, ly, 0, lx, ly, std::max(far, 1e-3));
    // Stops run from lit at the light centre, through base at 0.45, to base mixed 70% towards a
    // 0.55 darkening at the far corner. All three keep base's alpha.
    const TColor lit = Lighter(base, 0.32), dark = Mix(base, Darker(base, 0.55), 0.7);
    cairo_pattern_add_color_stop_rgba(g, 0, lit.R, lit.G, lit.B, base.A);
    cairo_pattern_add_color_stop_rgba(g, 0.45, base.R, base.G, base.B, base.A);
    cairo_pattern_add_color_stop_rgba(g, 1, dark.R, dark.G, dark.B, base.A);
    cairo_save(cr);
    // The current path is cleared so that any path the caller left pending is not filled along
    // with this one.
    cairo_new_path(cr);
    path(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(g);
    if (st.Rim > 0) SilhouetteRim(cr, path, WithAlpha(Darker(base, 0.6), 0.5), st.Rim);
    if (st.Sheen > 0) {
        cairo_save(cr);
        cairo_new_path(cr);
        path(cr);
        cairo_clip(cr);
        const double w = x1 - x0, h = y1 - y0;
        // The sheen sits about a third across and a fifth down the box, sized 20% by 11% of it and
        // tilted by -0.5. It is clipped to the shape.
        Highlight(cr, x0 + w * 0.33, y0 + h * 0.22, w * 0.2, h * 0.11, -0.5, st.Sheen);
        cairo_restore(cr);
    }
}

void Within(cairo_t* cr, const TPathFn& clip, const std::function<void(cairo_t*)>& draw) {
    cairo_save(cr);
    // The pending path is cleared before the clip path is built, so only the clip's own shape
    // limits the drawing. The restore drops the clip afterwards.
    cairo_new_path(cr);
    clip(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    draw(cr);
    cairo_restore(cr);
}

void SoftWithin(cairo_t* cr, const TPathFn& clip, const std::function<void(cairo_t*)>& draw, TColor color,
                double blur) {
    double x0, y0, x1, y1;
    // The clip's extents are taken up front and passed to DropShadow together with zero offsets,
    // the blur and a strength of 1.0. The drawing is done in `color`, and the whole result is kept
    // inside the clip.
    PathExtents(cr, clip, x0, y0, x1, y1);
    Within(cr, clip, [&](cairo_t* c) {
        DropShadow(
            c,
            [&](cairo_t* m) {
                SetColor(m, color);
                draw(m);
            },
            x0, y0, x1, y1, 0, 0, blur, 1.0);
    });
}

void CatchLight(cairo_t* cr, double cx, double cy, double r, double alpha) {
    cairo_save(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    // Full alpha holds to 0.9 of it out to 70% of the radius and then falls to 0, giving a
    // flat-topped spot with a soft edge.
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.7, 1, 1, 1, alpha * 0.9);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void Eye(cairo_t* cr, double cx, double cy, double rx, double ry, TColor iris, double lookX, double lookY,
         double lid, double lidTilt, double line, bool slit) {
    auto white = [=](cairo_t* c) { EllipsePath(c, cx, cy, rx, ry); };
    // The outline is stroked at twice the line width here and again at the plain width at the end.
    // The white and the lid cover the inner half of the first stroke, while the last stroke sits
    // over the lid's edge.
    Outline(cr, white, Pal::Ink, line * 2);
    // The white, shaded under the lid.
    cairo_pattern_t* g =
        cairo_pattern_create_radial(cx - rx * 0.3, cy - ry * 0.3, 0, cx, cy, std::max(rx, ry));
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(g, 0.7, 0.96, 0.95, 0.92);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.78, 0.76, 0.76);
    cairo_new_path(cr);
    white(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Within(cr, white, [&](cairo_t* c) {
        const double ir = std::min(rx, ry) * 0.62;
        // The iris radius is 0.62 of the smaller eye radius. A look of ±1 shifts it by rx -
        // 0.8·ir. For rx = ry = 10, the iris is 6.2 and the shift is 5.04, so the iris edge passes
        // the white by 1.24 and is cut off by the clip.
        const double ix = cx + lookX * (rx - ir * 0.8), iy = cy + lookY * (ry - ir * 0.8);
        // The gradient's inner circle sits 0.3·ir below the iris centre, so the lightest part of
        // the iris is low in it.
        cairo_pattern_t* ig = cairo_pattern_create_radial(ix, iy + ir * 0.3, 0, ix, iy, ir);
        const TColor light = Lighter(iris, 0.45), deep = Darker(iris, 0.45);
        cairo_pattern_add_color_stop_rgb(ig, 0, light.R, light.G, light.B);
        cairo_pattern_add_color_stop_rgb(ig, 0.55, iris.R, iris.G, iris.B);
        cairo_pattern_add_color_stop_rgb(ig, 1, deep.R, deep.G, deep.B);
        cairo_arc(c, ix, iy, ir, 0, 2 * M_PI);
        cairo_set_source(c, ig);
        cairo_fill(c);
        cairo_pattern_destroy(ig);
        cairo_arc(c, ix, iy, ir, 0, 2 * M_PI);
        SetColor(c, WithAlpha(Pal::Ink, 0.8));
        cairo_set_line_width(c, std::max(0.8, line * 0.6));
        cairo_stroke(c);
        if (slit) {
            cairo_save(c);
            cairo_translate(c, ix, iy);
            // The unit circle scaled to 0.22 by 0.85 of the iris radius gives a tall slit pupil.
            // Otherwise the pupil is round, at half the iris radius.
            cairo_scale(c, ir * 0.22, ir * 0.85);
            cairo_arc(c, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(c);
        } else {
            cairo_arc(c, ix, iy, ir * 0.5, 0, 2 * M_PI);
        }
        SetColor(c, Hex(0x1A0C08));
        cairo_fill(c);
        CatchLight(c, ix - ir * 0.38, iy - ir * 0.4, ir * 0.3);
        CatchLight(c, ix + ir * 0.35, iy + ir * 0.3, ir * 0.14, 0.8);
        // The lid: a band of skin from the top, tilted.
        if (lid > 0) {
            // drop is the lid's lower edge in the eye's rotated frame. Lid 0 puts it at -ry (the
            // top, nothing shown), 0.5 at the centre, and 1 at +ry (closed).
            const double drop = -ry + 2 * ry * lid;
            cairo_save(c);
            cairo_translate(c, cx, cy);
            cairo_rotate(c, lidTilt);
            cairo_rectangle(c, -rx * 2, -ry * 2, rx * 4, ry * 2 + drop);
            // The path is kept through the restore, since cairo paths are not part of the saved
            // state. The tilted rectangle is therefore filled after the rotation has been undone.
            cairo_restore(c);
            SetColor(c, Hex(0x2A1510));
            cairo_fill(c);
        }
    });
    // The lid's edge: a heavy line where it cuts the eye.
    if (lid > 0) {
        // The lid edge gets its own clipped pass so the heavy line is drawn over the lid fill, and
        // is still cut to the eye's white.
        Within(cr, white, [&](cairo_t* c) {
            const double drop = -ry + 2 * ry * lid;
            cairo_save(c);
            cairo_translate(c, cx, cy);
            cairo_rotate(c, lidTilt);
            cairo_move_to(c, -rx * 2, drop);
            cairo_line_to(c, rx * 2, drop);
            cairo_restore(c);
            SetColor(c, Pal::Ink);
            cairo_set_line_width(c, line * 1.6);
            cairo_stroke(c);
        });
    }
    Outline(cr, white, Pal::Ink, line);
}

void Brow(cairo_t* cr, double x0, double y0, double x1, double y1, double thick, double bulge, TColor color,
          double line) {
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    const double dx = x1 - x0, dy = y1 - y0, len = std::max(1e-3, std::hypot(dx, dy));
    // The crescent is built in two curves. The outer curve's control points are pushed out by
    // bulge + thick and the return curve's by bulge alone. Both meet at the ends, so the brow is
    // thickest in the middle. For example, from (0, 0) to (10, 0), n is (0, -1), and the outer
    // controls lie at y = -(bulge + thick).
    const double nx = dy / len, ny = -dx / len; // the side the brow bulges to (up for a left-to-right brow)
    auto path = [=](cairo_t* c) {
        cairo_move_to(c, x0, y0);
        cairo_curve_to(c, mx + nx * (bulge + thick) - dx * 0.25, my + ny * (bulge + thick) - dy * 0.25,
                       mx + nx * (bulge + thick) + dx * 0.25, my + ny * (bulge + thick) + dy * 0.25, x1, y1);
        cairo_curve_to(c, mx + nx * bulge + dx * 0.2, my + ny * bulge + dy * 0.2, mx + nx * bulge - dx * 0.2,
                       my + ny * bulge - dy * 0.2, x0, y0);
        cairo_close_path(c);
    };
    TPartStyle st;
    st.Line = line;
    st.Sheen = 0.2;
    st.Shadow = 0.2;
    st.Rim = 0;
    Part(cr, path, color, st);
}

void Teeth(cairo_t* cr, double x0, double y0, double x1, double y1, int count, double size, bool up) {
    // The segment is split into count equal spans. Each tooth has its tip at the middle of its
    // span, shifted by size straight up or down on screen rather than perpendicular to the
    // segment.
    const double dx = (x1 - x0) / count, dy = (y1 - y0) / count;
    for (int i = 0; i < count; ++i) {
        const double ax = x0 + dx * i, ay = y0 + dy * i, bx = ax + dx, by = ay + dy;
        const double tx = (ax + bx) / 2, ty = (ay + by) / 2 + (up ? -size : size);
        cairo_move_to(cr, ax, ay);
        cairo_curve_to(cr, ax, ay, tx - dx * 0.15, ty, tx, ty);
        cairo_curve_to(cr, tx + dx * 0.15, ty, bx, by, bx, by);
        cairo_close_path(cr);
    }
    // All teeth are built as one path, so they are filled and stroked together in a single pass.
    SetColor(cr, Hex(0xFFFDF4));
    cairo_fill_preserve(cr);
    SetColor(cr, Pal::Ink);
    cairo_set_line_width(cr, 1.1);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void LeafPath(cairo_t* cr, double rx, double ry, double tx, double ty, double w, double bend) {
    const double dx = tx - rx, dy = ty - ry, len = std::max(1e-3, std::hypot(dx, dy));
    // Both control points of each side are shifted sideways by bend·len, which curves the whole
    // leaf. The side offset is 1.1·w a quarter of the way along and 0.8·w at three quarters, so
    // the leaf is widest near the root.
    const double nx = -dy / len, ny = dx / len;
    const double bx = nx * bend * len, by = ny * bend * len;
    cairo_move_to(cr, rx, ry);
    cairo_curve_to(cr, rx + dx * 0.25 + nx * w * 1.1 + bx, ry + dy * 0.25 + ny * w * 1.1 + by,
                   rx + dx * 0.75 + nx * w * 0.8 + bx, ry + dy * 0.75 + ny * w * 0.8 + by, tx, ty);
    cairo_curve_to(cr, rx + dx * 0.75 - nx * w * 0.8 + bx, ry + dy * 0.75 - ny * w * 0.8 + by,
                   rx + dx * 0.25 - nx * w * 1.1 + bx, ry + dy * 0.25 - ny * w * 1.1 + by, rx, ry);
    cairo_close_path(cr);
}

void Feather(cairo_t* cr, double rx, double ry, double tx, double ty, double width, TColor base, TColor tip,
             double line, double bend) {
    auto path = [=](cairo_t* c) { LeafPath(c, rx, ry, tx, ty, width, bend); };
    TPartStyle st;
    st.Line = line;
    st.Sheen = 0.25;
    st.Shadow = 0.22;
    st.Rim = 2;
    Part(cr, path, base, st);
    // The tip's colour, fading in along the feather.
    Within(cr, path, [&](cairo_t* c) {
        cairo_pattern_t* g = cairo_pattern_create_linear(rx, ry, tx, ty);
        // The tip colour is transparent up to 45% of the way from root to tip. It reaches 0.95 at
        // 75% and full strength at the tip.
        cairo_pattern_add_color_stop_rgba(g, 0.45, tip.R, tip.G, tip.B, 0);
        cairo_pattern_add_color_stop_rgba(g, 0.75, tip.R, tip.G, tip.B, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 1, tip.R, tip.G, tip.B, 1);
        cairo_set_source(c, g);
        cairo_paint(c);
        cairo_pattern_destroy(g);
        // The shaft.
        const double dx = tx - rx, dy = ty - ry, len = std::max(1e-3, std::hypot(dx, dy));
        const double nx = -dy / len, ny = dx / len;
        cairo_move_to(c, rx, ry);
        // The shaft uses the same bend·len sideways offset as the leaf's control points, so it
        // follows the feather's curve. It stops 8% short of the tip.
        cairo_curve_to(c, rx + dx * 0.3 + nx * bend * len, ry + dy * 0.3 + ny * bend * len,
                       rx + dx * 0.7 + nx * bend * len, ry + dy * 0.7 + ny * bend * len, tx - dx * 0.08,
                       ty - dy * 0.08);
        SetColor(c, WithAlpha(Lighter(base, 0.6), 0.7));
        cairo_set_line_width(c, std::max(0.9, width * 0.14));
        cairo_stroke(c);
    });
    Outline(cr, path, Pal::Ink, line);
}

void FurStrokes(cairo_t* cr, double cx, double cy, double rx, double ry, int count, double len, TColor color,
                double width, uint64_t seed) {
    TRng rng(seed);
    cairo_save(cr);
    SetColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        // Each stroke starts at a random angle. Taking the square root of the radial draw spreads
        // start points over the ellipse's area instead of bunching them at the centre.
        const double a = rng.Range(0, 2 * M_PI), r = std::sqrt(rng.Next());
        const double x = cx + std::cos(a) * rx * r, y = cy + std::sin(a) * ry * r;
        // Directions lie within 0.5 rad of π/2, which is downwards on a y-down canvas, so the fur
        // hangs. The +1 on the first control point gives each hair a slight sideways curl.
        const double d = rng.Range(-0.5, 0.5) + M_PI / 2;
        const double l = len * rng.Range(0.6, 1.2);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + std::cos(d) * l * 0.3 + 1, y + std::sin(d) * l * 0.3,
                       x + std::cos(d) * l * 0.7, y + std::sin(d) * l * 0.7, x + std::cos(d) * l,
                       y + std::sin(d) * l);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void Blush(cairo_t* cr, double cx, double cy, double rx, double ry, TColor color, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The unit-circle gradient is scaled to rx by ry, which makes the blush an ellipse that fades
    // from alpha at its centre to 0 at its rim.
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, color.R, color.G, color.B, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, color.R, color.G, color.B, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void Tube(cairo_t* cr, const double* xy, int n, double w0, double w1, const TColor* colors, int colorCount,
          double line) {
    if (n < 2) return;
    // w0 and w1 are half-widths, interpolated linearly from the first point to the last. Each
    // segment is stroked at twice the larger of its two ends, and round caps hide the steps
    // between segments.
    auto width = [&](int i) { return w0 + (w1 - w0) * double(i) / double(n - 1); };
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // A soft shadow, then the outline, both along the whole tube.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i + 1 < n; ++i) {
            // Pass 0 lays a shadow offset by (1, 1.8) at full width + 2. Pass 1 lays the ink at
            // full width + 2·line, giving an outline of `line` on each side once the colour covers
            // its middle.
            cairo_move_to(cr, xy[2 * i] + (pass == 0 ? 1.0 : 0), xy[2 * i + 1] + (pass == 0 ? 1.8 : 0));
            cairo_line_to(cr, xy[2 * i + 2] + (pass == 0 ? 1.0 : 0), xy[2 * i + 3] + (pass == 0 ? 1.8 : 0));
            SetColor(cr, pass == 0 ? WithAlpha(Pal::Shadow, 0.22) : Pal::Ink);
            cairo_set_line_width(cr, 2 * std::max(width(i), width(i + 1)) + (pass == 0 ? 2 : 2 * line));
            cairo_stroke(cr);
        }
    }
    for (int i = 0; i + 1 < n; ++i) {
        // Colours cycle by segment index. The max(1, …) keeps the modulo defined when colorCount
        // is 0.
        const TColor c = colors[i % std::max(1, colorCount)];
        cairo_move_to(cr, xy[2 * i], xy[2 * i + 1]);
        cairo_line_to(cr, xy[2 * i + 2], xy[2 * i + 3]);
        SetColor(cr, c);
        cairo_set_line_width(cr, 2 * std::max(width(i), width(i + 1)));
        cairo_stroke(cr);
    }
    // Shade along the lower side and light along the upper side.
    for (int i = 0; i + 1 < n; ++i) {
        const double w = std::max(width(i), width(i + 1));
        const TColor c = colors[i % std::max(1, colorCount)];
        // The shade and light strokes are offset by 0.45·w straight down and up on screen rather
        // than across the tube. This suits mostly horizontal tubes.
        cairo_move_to(cr, xy[2 * i], xy[2 * i + 1] + w * 0.45);
        cairo_line_to(cr, xy[2 * i + 2], xy[2 * i + 3] + w * 0.45);
        SetColor(cr, WithAlpha(Darker(c, 0.5), 0.45));
        cairo_set_line_width(cr, w * 0.8);
        cairo_stroke(cr);
        cairo_move_to(cr, xy[2 * i], xy[2 * i + 1] - w * 0.45);
        cairo_line_to(cr, xy[2 * i + 2], xy[2 * i + 3] - w * 0.45);
        SetColor(cr, WithAlpha(Lighter(c, 0.6), 0.55));
        cairo_set_line_width(cr, w * 0.35);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void SmoothClosed(cairo_t* cr, const double* xy, int n, double tension) {
    if (n < 3) return;
    auto P = [&](int i) {
        i = (i % n + n) % n;
        return std::make_pair(xy[2 * i], xy[2 * i + 1]);
    };
    cairo_move_to(cr, P(0).first, P(0).second);
    for (int i = 0; i < n; ++i) {
        auto [x0, y0] = P(i - 1);
        auto [x1, y1] = P(i);
        auto [x2, y2] = P(i + 1);
        auto [x3, y3] = P(i + 2);
        // Each span from P(i) to P(i+1) is a Bezier whose controls are moved by a third of the
        // neighbouring chords, scaled by tension; tension 1 gives the usual Catmull-Rom curve.
        // Indices wrap, so the last span ends back at P(0) and the outline closes smoothly.
        const double k = tension / 3;
        cairo_curve_to(cr, x1 + (x2 - x0) * k, y1 + (y2 - y0) * k, x2 - (x3 - x1) * k, y2 - (y3 - y1) * k, x2,
                       y2);
    }
    cairo_close_path(cr);
}

void LimbPath(cairo_t* cr, double ax, double ay, double bx, double by, double w0, double w1) {
    const double dx = bx - ax, dy = by - ay, len = std::max(1e-3, std::hypot(dx, dy));
    const double ux = dx / len, uy = dy / len, nx = -uy, ny = ux;
    const double a = std::atan2(uy, ux);
    // The capsule runs down one side from a + n·w0 to b + n·w1. cairo_arc_negative then sweeps
    // from a + π/2 to a − π/2 through angle a, which is the round end beyond b. The outline
    // returns along the other side and closes with the arc from a − π/2 round through a − π, the
    // round end behind a.
    cairo_move_to(cr, ax + nx * w0, ay + ny * w0);
    cairo_line_to(cr, bx + nx * w1, by + ny * w1);
    cairo_arc_negative(cr, bx, by, w1, a + M_PI / 2, a - M_PI / 2);
    cairo_line_to(cr, ax - nx * w0, ay - ny * w0);
    cairo_arc_negative(cr, ax, ay, w0, a - M_PI / 2, a + M_PI / 2);
    cairo_close_path(cr);
}

} // namespace monsterkit
