/*
 * Paints the seven objective emblems, each a round medallion carrying a small picture.
 * DrawObjectiveEmblem moves the origin to (cx, cy) and scales so that 100 units equal `size`
 * pixels. It then paints the medallion, tinted by a colour picked per objective, and calls one
 * helper for the emblem on top. Every helper draws in that 100-unit box centred on the origin,
 * builds its shapes with DrawBody and a TBodyStyle, and borrows fruits, the locker, the flower and
 * the spider from the other motif files. Any helper that changes the transform or the clip wraps
 * the change in save/restore, so the emblem's final restore undoes only its own translate and
 * scale.
 */
#include "motifs/ObjectiveArt.h"

#include "core/Style.h"
#include "motifs/FruitArt.h"
#include "motifs/LockerArt.h"
#include "motifs/ObjectArt.h"

#include <cmath>

namespace {

// Emblems are drawn in a 100 x 100 box centred on the origin.
void Medallion(cairo_t* cr, TColor base) {
    // The gold disc's radius of 46 stays inside the box's half-width of 50, which leaves room for
    // the outline and the tight shadow. The inner field of radius 38 is painted over it, so an
    // 8-unit gold ring shows around the coloured field.
    auto disc = [](cairo_t* c) { EllipsePath(c, 0, 0, 46, 46); };
    TightShadow(cr, disc, 1.2, 2.2, 3, 0.45); // a shadow that ends close to the rim
    TBodyStyle s;
    s.Base = Hex(0xF2B533);
    s.OutlineWidth = 2.5;
    s.RimWidth = 3;
    s.ShadowAlpha = 0;
    s.HighlightAlpha = 0.7;
    DrawBody(cr, disc, s);
    auto inner = [](cairo_t* c) { EllipsePath(c, 0, 0, 38, 38); };
    TBodyStyle i;
    i.Base = base;
    i.OutlineWidth = 2;
    i.OutlineColor = Darker(base, 0.6);
    i.RimWidth = 5;
    i.ShadowAlpha = 0;
    i.LightX = 0.4;
    i.LightY = 0.3;
    i.WithHighlight = false;
    DrawBody(cr, inner, i);
    // rays on the inner field
    cairo_save(cr);
    // The rays reach out to 50, so clipping to the inner field makes them stop at its edge instead
    // of crossing the gold ring.
    inner(cr);
    cairo_clip(cr);
    // Twelve wedges 30° apart, each 0.24 rad wide, are added to one path and filled once at 12%
    // white. For k = 3, a = π/2, so the wedge spans 1.45 to 1.69 rad, straight down in cairo's
    // y-down space.
    for (int k = 0; k < 12; ++k) {
        double a = k * M_PI / 6;
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 50 * std::cos(a - 0.12), 50 * std::sin(a - 0.12));
        cairo_line_to(cr, 50 * std::cos(a + 0.12), 50 * std::sin(a + 0.12));
        cairo_close_path(cr);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    cairo_fill(cr);
    cairo_restore(cr);
    // studs on the golden rim
    for (int k = 0; k < 8; ++k) {
        // The π/8 offset puts the eight studs at 22.5°, 67.5° and so on, off the axes. Radius 42
        // sits midway between the field's 38 and the disc's 46.
        double a = k * M_PI / 4 + M_PI / 8;
        EllipsePath(cr, 42 * std::cos(a), 42 * std::sin(a), 1.8, 1.8);
        SetColor(cr, Hex(0xFFF2B0));
        cairo_fill(cr);
    }
}

// The fruits are painted first so that the basket body, whose top edge is at y = -2, covers their
// lower halves. Fruit 1 comes last of the three, so it overlaps the two side fruits.
void Basket(cairo_t* cr) {
    TFruitPose p;
    DrawFruit(cr, 3, -14, -10, 30, p);
    DrawFruit(cr, 5, 13, -10, 30, p);
    DrawFruit(cr, 1, 0, -20, 30, p);
    auto basket = [](cairo_t* c) {
        cairo_move_to(c, -30, -2);
        cairo_line_to(c, 30, -2);
        cairo_line_to(c, 22, 26);
        cairo_curve_to(c, 10, 30, -10, 30, -22, 26);
        cairo_close_path(c);
    };
    TBodyStyle s;
    s.Base = Hex(0xD89A4A);
    s.OutlineWidth = 2;
    s.RimWidth = 3;
    s.ShadowAlpha = 0.4;
    s.ShadowBlur = 2;
    s.HighlightAlpha = 0.4;
    DrawBody(cr, basket, s);
    cairo_save(cr);
    basket(cr);
    cairo_clip(cr);
    // The staves run from x = k·8 at the top to x = k·6 at the bottom, so they narrow along with
    // the basket's taper. The basket's mouth is 60 units wide and its base is 44 wide. The four
    // horizontal bands sit at y = 4, 11, 18 and 25. All of these lines are stroked in a single
    // stroke, inside the basket's clip.
    for (int k = -4; k <= 4; ++k) {
        cairo_move_to(cr, k * 8, -4);
        cairo_line_to(cr, k * 6, 30);
    }
    for (int r = 0; r < 4; ++r) {
        cairo_move_to(cr, -32, 4 + r * 7);
        cairo_line_to(cr, 32, 4 + r * 7);
    }
    SetColor(cr, WithAlpha(Hex(0x6A3A10), 0.6));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The rim reuses style `s` with a darker base. It is drawn last, so it covers the top ends of
    // the staves along y = -5..2.
    auto rim = [](cairo_t* c) { RoundedRectPath(c, -32, -5, 64, 7, 3.5); };
    s.Base = Hex(0xB8742A);
    DrawBody(cr, rim, s);
}

// `s` scales the badge, the check mark and the stroke width together. At s = 1.2 the badge radius
// is 13.2 and the stroke is 3.84 wide.
void Tick(cairo_t* cr, double x, double y, double s) {
    auto badge = [=](cairo_t* c) { EllipsePath(c, x, y, 11 * s, 11 * s); };
    TBodyStyle b;
    b.Base = Hex(0x4CC83A);
    b.OutlineWidth = 1.8;
    b.RimWidth = 1.5;
    b.ShadowAlpha = 0.4;
    b.ShadowBlur = 2;
    DrawBody(cr, badge, b);
    cairo_move_to(cr, x - 5 * s, y);
    cairo_line_to(cr, x - 1 * s, y + 4.5 * s);
    cairo_line_to(cr, x + 6 * s, y - 5 * s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 3.2 * s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void Monster(cairo_t* cr) {
    // `s` = -1 and +1 mirror one horn shape onto both sides. The horns are painted before the head
    // so that the head covers their bases at y ≈ -18.
    for (int s = -1; s <= 1; s += 2) { // horns
        auto horn = [=](cairo_t* c) {
            cairo_move_to(c, s * 12, -18);
            cairo_curve_to(c, s * 18, -30, s * 26, -34, s * 30, -34);
            cairo_curve_to(c, s * 28, -26, s * 26, -18, s * 22, -12);
            cairo_close_path(c);
        };
        TBodyStyle h;
        h.Base = Hex(0xFFF0D0);
        h.OutlineWidth = 1.8;
        h.RimWidth = 1;
        h.ShadowAlpha = 0.3;
        DrawBody(cr, horn, h);
    }
    auto head = [](cairo_t* c) {
        cairo_move_to(c, -28, 0);
        cairo_curve_to(c, -28, -26, 28, -26, 28, 0);
        cairo_curve_to(c, 28, 22, 18, 28, 0, 28);
        cairo_curve_to(c, -18, 28, -28, 22, -28, 0);
        cairo_close_path(c);
    };
    TBodyStyle s;
    s.Base = Hex(0x7ACC3A);
    s.OutlineWidth = 2.2;
    s.RimWidth = 3;
    s.ShadowAlpha = 0.4;
    s.ShadowBlur = 2.5;
    DrawBody(cr, head, s);
    // `e` = ±1 mirrors each eye. Each pupil sits at x = e·9, y = -2 inside an eye at e·10, y = -4,
    // so the pupils lean inward and down. The brow runs from (e·3, -13) out to (e·16, -9).
    for (int e = -1; e <= 1; e += 2) {
        EllipsePath(cr, e * 10, -4, 6.5, 7.5);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        SetColor(cr, Pal::Ink);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        EllipsePath(cr, e * 9, -2, 3, 3.5);
        SetColor(cr, Pal::Ink);
        cairo_fill(cr);
        cairo_move_to(cr, e * 3, -13);
        cairo_line_to(cr, e * 16, -9);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, -12, 12);
    cairo_curve_to(cr, -6, 8, 6, 8, 12, 12);
    cairo_curve_to(cr, 6, 18, -6, 18, -12, 12);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x5A1A1A));
    cairo_fill(cr);
    // Two small white triangles hang from the mouth's top edge at x = ±3..±7.
    for (int t = -1; t <= 1; t += 2) {
        cairo_move_to(cr, t * 7, 10.5);
        cairo_line_to(cr, t * 5, 14.5);
        cairo_line_to(cr, t * 3, 10);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    }
    // a bonk star
    auto star = [](cairo_t* c) { StarPath(c, 22, -22, 5, 12, 5, 0.2); };
    // The star has no rim, only an outline and a shadow, so it stays crisp at its small size near
    // the top-right of the head.
    TBodyStyle st;
    st.Base = Hex(0xFFD23A);
    st.OutlineWidth = 1.6;
    st.RimWidth = 0;
    st.ShadowAlpha = 0.35;
    DrawBody(cr, star, st);
}

// The paint order is the flower, then the pale lens tint over it, then the handle, then the ring.
// The ring comes last so it covers the handle's inner end.
void Magnifier(cairo_t* cr) {
    DrawFlowerHead(cr, 1, -6, -6, 22);
    auto lens = [](cairo_t* c) { EllipsePath(c, 6, 4, 19, 19); };
    cairo_save(cr);
    lens(cr);
    cairo_set_source_rgba(cr, 0.8, 0.95, 1, 0.25);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_save(cr);
    // After the origin moves to the lens centre and turns by 45°, the handle's rectangle runs from
    // 19 to 41 along the turned axis. It starts at the lens radius and points to the lower right.
    cairo_translate(cr, 6, 4);
    cairo_rotate(cr, M_PI / 4);
    auto handle = [](cairo_t* c) { RoundedRectPath(c, 19, -4.5, 22, 9, 4.5); };
    TBodyStyle h;
    h.Base = Hex(0xC0582A);
    h.OutlineWidth = 2;
    h.RimWidth = 1.5;
    h.ShadowAlpha = 0.35;
    DrawBody(cr, handle, h);
    cairo_restore(cr);
    // The arc starts on an empty path, so it is not joined to any current point left over from the
    // handle.
    cairo_new_path(cr);
    cairo_arc(cr, 6, 4, 19, 0, 2 * M_PI);
    SetColor(cr, Pal::Ink);
    // The ring is stroked twice on the same path: a dark stroke 7 wide, then a gold one 4 wide.
    // This leaves a 1.5-unit dark edge on each side of the gold.
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    SetColor(cr, Hex(0xF2B533));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    Highlight(cr, -2, -6, 8, 4, -0.7, 0.9);
}

void Ladybug(cairo_t* cr) {
    // The coin at the lower right is painted first, so the ladybug drawn afterwards overlaps it.
    auto coin = [](cairo_t* c) { EllipsePath(c, 16, 14, 15, 15); };
    TBodyStyle cs;
    cs.Base = Hex(0xFFCC2A);
    cs.OutlineWidth = 2;
    cs.RimWidth = 3;
    cs.ShadowAlpha = 0.4;
    DrawBody(cr, coin, cs);
    StarPath(cr, 16, 14.5, 4, 9, 5, 0);
    SetColor(cr, Hex(0xE89A1A));
    cairo_fill(cr);
    cairo_save(cr);
    // The ladybug is turned by -0.4 rad about (-8, -6). The head is drawn before the shell, so the
    // shell covers the head's lower part. The centre line from y = -20 to 20 splits the wings.
    cairo_translate(cr, -8, -6);
    cairo_rotate(cr, -0.4);
    auto head = [](cairo_t* c) { EllipsePath(c, 0, -20, 10, 8); };
    TBodyStyle h;
    h.Base = Hex(0x302A3A);
    h.OutlineWidth = 2;
    h.RimWidth = 0;
    h.ShadowAlpha = 0.3;
    DrawBody(cr, head, h);
    auto shell = [](cairo_t* c) { EllipsePath(c, 0, 0, 20, 21); };
    TBodyStyle s;
    s.Base = Hex(0xF0302A);
    s.OutlineWidth = 2.2;
    s.RimWidth = 2.5;
    s.ShadowAlpha = 0.4;
    DrawBody(cr, shell, s);
    cairo_move_to(cr, 0, -20);
    cairo_line_to(cr, 0, 20);
    SetColor(cr, Pal::Ink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const double spots[5][2] = {{-9, -8}, {9, -8}, {-10, 7}, {10, 7}, {0, 14}};
    for (auto& sp : spots) {
        EllipsePath(cr, sp[0], sp[1], 4, 4);
        SetColor(cr, Hex(0x1A1420));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void Crosshair(cairo_t* cr) {
    // The spider is drawn 52 units across, 2 units below centre. The new path lets the ring's arc
    // start without a joining line.
    DrawSpiderIcon(cr, 0, 2, 52);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 27, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.9, 0.1, 0.1, 0.9);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    // The four ticks at 0°, 90°, 180° and 270° run from radius 20 to 34, crossing the 27-radius
    // ring. They are stroked together with round caps.
    for (int k = 0; k < 4; ++k) {
        double a = k * M_PI / 2;
        cairo_move_to(cr, 20 * std::cos(a), 20 * std::sin(a));
        cairo_line_to(cr, 34 * std::cos(a), 34 * std::sin(a));
    }
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

} // namespace

// The seven colours are picked by objective % 7. Objectives 0..5 get their own helper, and 6 or
// any other value falls to the crosshair. With size = 64 the scale is 0.64, so the medallion's
// 46-unit radius becomes 29.44 px.
void DrawObjectiveEmblem(cairo_t* cr, int objective, double cx, double cy, double size) {
    static const TColor fields[7] = {Hex(0x3AB0E8), Hex(0x4CC060), Hex(0xE8503A), Hex(0xF07AB8),
                                     Hex(0x8A5AE0), Hex(0xFFB02A), Hex(0x5A6A8A)};
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size / 100, size / 100);
    Medallion(cr, fields[objective % 7]);
    switch (objective) {
    case 0:
        Basket(cr);
        break;
    case 1:
        // Two fruits with the default pose sit at the top. The tick badge is enlarged 1.2 times
        // and placed at the lower right, over the fruits.
        DrawFruit(cr, 2, -14, -8, 34);
        DrawFruit(cr, 4, 12, -10, 34);
        Tick(cr, 14, 18, 1.2);
        break;
    case 2:
        Monster(cr);
        break;
    case 3:
        Magnifier(cr);
        break;
    case 4:
        // The locker is enlarged 1.15 times about the emblem centre. Its (-23, -25) corner
        // therefore lands at (-26.45, -28.75) in emblem units, roughly centring it inside the
        // 62-unit frame.
        cairo_save(cr);
        cairo_scale(cr, 1.15, 1.15);
        DrawClosedLocker(cr, 1, -23, -25);
        cairo_restore(cr);
        cairo_new_path(cr);
        // The frame gets the same dark-then-gold double stroke as the magnifier ring, with a
        // sparkle on its top-right corner.
        RoundedRectPath(cr, -31, -31, 62, 62, 9);
        SetColor(cr, Pal::Ink);
        cairo_set_line_width(cr, 7);
        cairo_stroke_preserve(cr);
        SetColor(cr, Hex(0xFFD23A));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        Sparkle(cr, 26, -26, 10, 1);
        break;
    case 5:
        Ladybug(cr);
        break;
    default:
        Crosshair(cr);
        break;
    }
    cairo_restore(cr);
}
