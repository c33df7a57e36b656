// The body parts of the character kit: tapered limbs with elbows and knees, hands, shoes, the props
// the hands hold, wings, and the three outfits with folds, trim, sash, print and sleeves; with the
// house painting step every part goes through.

#include "motifs/CharacterParts.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace charkit::parts {

namespace {

// Returns the unit vector along a. A length of 1e-9 or less yields {0, 1} instead of a division by
// zero, so LimbPath gets a finite direction even when two joints coincide.
TPt Norm(TPt a) {
    double l = std::hypot(a.X, a.Y);
    return l > 1e-9 ? TPt{a.X / l, a.Y / l} : TPt{0, 1};
}

} // namespace

// Converts degrees to radians for cairo, which rotates in radians; 12 degrees gives about 0.209.
double Rad(double deg) {
    return deg * M_PI / 180;
}

// Unit vector for an angle measured from the +y axis, mirrored in x by the side sign s (-1 or 1).
// Dir(1, 90) is about {1, 0}, Dir(-1, 90) is about {-1, 0}, and Dir(s, 0) is {0, 1} for either
// side.
TPt Dir(int s, double deg) {
    return {s * std::sin(Rad(deg)), std::cos(Rad(deg))};
}

// Point a moved k times along b. With a unit b, k is a distance: Add({1,2}, {0,1}, 3) gives {1,5}.
TPt Add(TPt a, TPt b, double k) {
    return {a.X + b.X * k, a.Y + b.Y * k};
}

// Adds one closed sub-path for a bent limb a→b→c with half-widths w0 at a, w1 at the bend and w2
// at c. It runs down the left side, round c with a half-circle cap, back up the right side and
// round a with another cap. Filling and stroking are left to the caller.
void LimbPath(cairo_t* k, TPt a, TPt b, TPt c, double w0, double w1, double w2) {
    // Segment directions. Norm keeps coincident joints from producing NaN.
    TPt d0 = Norm({b.X - a.X, b.Y - a.Y}), d1 = Norm({c.X - b.X, c.Y - b.Y});
    // Left-hand normals of each segment. Offsetting by +w gives the L side and by -w the R side.
    TPt n0{-d0.Y, d0.X}, n2{-d1.Y, d1.X};
    // The bend's normal is the average of both normals, so the joint is widened evenly toward both
    // segments.
    TPt n1 = Norm({n0.X + n2.X, n0.Y + n2.Y});
    // When the limb folds nearly back on itself, the two normals almost cancel (sum shorter than
    // 0.2) and their average points anywhere, so the first segment's normal is used instead.
    if (std::hypot(n0.X + n2.X, n0.Y + n2.Y) < 0.2) n1 = n0;
    // Tangent at the bend. The control points on both sides of L1 and R1 lie along it, so each
    // side passes the joint without a corner.
    TPt t1 = Norm({d0.X + d1.X, d0.Y + d1.Y});
    // Handles are a third of each segment's length, so each cubic follows its straight span
    // evenly.
    double l0 = std::hypot(b.X - a.X, b.Y - a.Y) / 3, l1 = std::hypot(c.X - b.X, c.Y - b.Y) / 3;
    TPt L0 = Add(a, n0, w0), L1 = Add(b, n1, w1), L2 = Add(c, n2, w2);
    TPt R0 = Add(a, n0, -w0), R1 = Add(b, n1, -w1), R2 = Add(c, n2, -w2);
    cairo_new_sub_path(k);
    cairo_move_to(k, L0.X, L0.Y);
    cairo_curve_to(k, L0.X + d0.X * l0, L0.Y + d0.Y * l0, L1.X - t1.X * l0, L1.Y - t1.Y * l0, L1.X, L1.Y);
    cairo_curve_to(k, L1.X + t1.X * l1, L1.Y + t1.Y * l1, L2.X - d1.X * l1, L2.Y - d1.Y * l1, L2.X, L2.Y);
    // Angle of the L side at c. arc_negative sweeps half a turn from there to R2, giving the end
    // cap of radius w2.
    double a2 = std::atan2(n2.Y, n2.X);
    cairo_arc_negative(k, c.X, c.Y, w2, a2, a2 - M_PI);
    cairo_curve_to(k, R2.X - d1.X * l1, R2.Y - d1.Y * l1, R1.X + t1.X * l1, R1.Y + t1.Y * l1, R1.X, R1.Y);
    cairo_curve_to(k, R1.X - t1.X * l0, R1.Y - t1.Y * l0, R0.X + d0.X * l0, R0.Y + d0.Y * l0, R0.X, R0.Y);
    // The R side at a lies at the angle of -n0. Half a turn back from there reaches L0, closing
    // the outline with the start cap.
    double a0 = std::atan2(-n0.Y, -n0.X);
    cairo_arc_negative(k, a.X, a.Y, w0, a0, a0 - M_PI);
    cairo_close_path(k);
}

// The skeleton of one figure in body units, soles at y = 0.
// ----- Hands, feet and props -------------------------------------------------------------------

void Hand(cairo_t* cr, const TLook& look, THand kind, TPt w, TPt d, int s, const TScale& sc) {
    // The palm, finger and knuckle sizes below are all multiples of the hand radius, so the hand
    // scales with the build.
    const double h = look.Build.HandR;
    // Saved so that the move into wrist space, and the line cap set for the creases, are undone by
    // the restore at the end.
    cairo_save(cr);
    cairo_translate(cr, w.X, w.Y);
    // Only the angle of d is used, so d need not be unit length. Local +x then points along it.
    cairo_rotate(cr, std::atan2(d.Y, d.X));
    // Local x runs along the forearm; local y = s points to the body's side of the hand.
    auto palm = [=](cairo_t* k) {
        // At detail 0, every kind is a single plain ellipse.
        if (sc.Detail == 0) {
            EllipsePath(k, h * 0.9, 0, h * 1.05, h * 0.9);
        } else if (kind == hdOpen) {
            // Palm, four fingers fanned a little apart, the thumb out to the body's side.
            EllipsePath(k, h * 0.85, 0, h * 0.9, h * 0.82);
            // Finger lengths in hand radii: the outer two are shorter than the middle two.
            static const double lens[4] = {0.78, 0.95, 0.92, 0.72};
            for (int i = 0; i < 4; ++i) {
                // The fingers fan symmetrically about the forearm axis. With h = 2 and s = 1, the
                // offsets are 1.26, 0.42, -0.42 and -1.26, and the tilts are 0.3, 0.1, -0.1 and
                // -0.3 radians. The signs flip with s, so the two hands mirror.
                double a = (i - 1.5) * 0.2 * -s, y = (i - 1.5) * h * 0.42 * -s;
                cairo_save(k);
                // Each finger starts 1.45 radii out, past the palm centre at 0.85, so its root
                // overlaps the palm edge.
                cairo_translate(k, h * 1.45, y);
                cairo_rotate(k, a);
                // A bar 0.4h thick, centred on the local axis, with ends rounded at full radius.
                RoundedRectPath(k, 0, -h * 0.2, h * lens[i] * 1.1, h * 0.4, h * 0.2);
                cairo_restore(k);
            }
            cairo_save(k);
            cairo_translate(k, h * 0.75, s * h * 0.6);
            // A tilt of s * 0.95 radians swings the thumb toward the body side, mirrored per hand.
            cairo_rotate(k, s * 0.95);
            RoundedRectPath(k, 0, -h * 0.21, h * 0.85, h * 0.42, h * 0.21);
            cairo_restore(k);
        } else if (kind == hdRelaxed) {
            EllipsePath(k, h * 0.95, 0, h * 1.1, h * 0.82);
            // A small ellipse 0.62h toward the body side, where the open hand puts its thumb.
            EllipsePath(k, h * 0.75, s * h * 0.62, h * 0.48, h * 0.3);
        } else {
            // A fist: the palm, a row of knuckles round the grip and the thumb over them.
            EllipsePath(k, h * 0.8, 0, h * 0.95, h * 0.9);
            // This branch takes hdHold, hdFist and any kind not named above. It draws three
            // knuckles at -0.55h, 0 and 0.55h across the axis, 1.5 radii out.
            for (int i = 0; i < 3; ++i) EllipsePath(k, h * 1.5, (i - 1) * h * 0.55, h * 0.4, h * 0.34);
            cairo_save(k);
            cairo_translate(k, h * 1.0, s * h * 0.75);
            cairo_rotate(k, -s * 0.3);
            EllipsePath(k, 0, 0, h * 0.55, h * 0.3);
            cairo_restore(k);
        }
    };
    // All palm sub-paths are painted in one call, so Paint's ink outline wraps only their combined
    // silhouette.
    Paint(cr, palm, look.Skin, sc, 0.15, 0.18);
    // Creases are drawn only for the gripping kinds and from detail 1 up. They come after Paint,
    // so they lie on top of the shaded skin.
    if ((kind == hdHold || kind == hdFist) && sc.Detail >= 1) {
        // Creases between the knuckles.
        for (int i = 0; i < 2; ++i) {
            // Two creases at -0.275h and 0.275h, halfway between neighbouring knuckles.
            double y = (i - 0.5) * h * 0.55;
            // Each crease runs from near the knuckles' outer edge (1.85h) back to 1.35h, across
            // their row centred at 1.5h.
            cairo_move_to(cr, h * 1.85, y);
            cairo_line_to(cr, h * 1.35, y);
        }
        SetColor(cr, WithAlpha(Darker(look.Skin, 0.5), 0.6));
        cairo_set_line_width(cr, sc.Line * 0.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void Shoe(cairo_t* cr, const TLook& look, TPt ankle, TPt d, int s, bool hover, const TScale& sc) {
    // The shoe's size is a multiple of the build's foot length.
    const double f = look.Build.FootLen;
    // A hovering shoe is drawn in ankle space, turned along d. Otherwise it is drawn in figure
    // space, with the toe on side s.
    if (hover) {
        // Toes pointed along the shin: a slipper seen from the front, narrowing to the toe.
        cairo_save(cr);
        cairo_translate(cr, ankle.X, ankle.Y);
        // Only the angle of d matters here, so the toe at +x follows the shin.
        cairo_rotate(cr, std::atan2(d.Y, d.X));
        auto shoe = [=](cairo_t* k) {
            cairo_move_to(k, -f * 0.1, -f * 0.3);
            // The toe tip is nudged s * 0.06f off the axis, so the left and right slippers mirror.
            cairo_curve_to(k, f * 0.4, -f * 0.38, f * 0.8, -f * 0.2, f * 0.95, s * f * 0.06);
            cairo_curve_to(k, f * 0.8, f * 0.24, f * 0.4, f * 0.36, -f * 0.1, f * 0.3);
            cairo_curve_to(k, -f * 0.25, f * 0.15, -f * 0.25, -f * 0.15, -f * 0.1, -f * 0.3);
            cairo_close_path(k);
        };
        Paint(cr, shoe, look.Shoes, sc, 0.45, 0.2);
        cairo_restore(cr);
        // Returns early, so a hovering foot gets neither the grounded shape nor the strap.
        return;
    }
    // Built directly in figure coordinates around the ankle. The sole's control points and its
    // lowest point use fixed y values (0.2 to 0.5) that do not scale with f, so the sole stays
    // near y = 0 whatever the ankle height.
    auto shoe = [=](cairo_t* k) {
        // The heel starts on the side opposite s, so the toe points to side s.
        cairo_move_to(k, ankle.X - s * f * 0.32, ankle.Y - f * 0.05);
        cairo_curve_to(k, ankle.X - s * f * 0.5, 0.2, ankle.X + s * f * 0.1, 0.5, ankle.X + s * f * 0.55,
                       0.35);
        cairo_curve_to(k, ankle.X + s * f * 0.85, 0.2, ankle.X + s * f * 0.8, ankle.Y - f * 0.05,
                       ankle.X + s * f * 0.4, ankle.Y - f * 0.2);
        cairo_curve_to(k, ankle.X + s * f * 0.1, ankle.Y - f * 0.32, ankle.X - s * f * 0.2,
                       ankle.Y - f * 0.25, ankle.X - s * f * 0.32, ankle.Y - f * 0.05);
        cairo_close_path(k);
    };
    Paint(cr, shoe, look.Shoes, sc, 0.45, 0.25);
    // The strap is drawn from detail 1 up, stroked over the painted shoe.
    if (sc.Detail >= 1) {
        // The strap across the instep with a small bow.
        cairo_move_to(cr, ankle.X - s * f * 0.28, ankle.Y + f * 0.02);
        cairo_curve_to(cr, ankle.X, ankle.Y + f * 0.12, ankle.X + s * f * 0.3, ankle.Y + f * 0.06,
                       ankle.X + s * f * 0.5, ankle.Y - f * 0.08);
        SetColor(cr, Darker(look.Shoes, 0.35));
        cairo_set_line_width(cr, sc.Line * 0.8);
        cairo_stroke(cr);
    }
}

namespace {

void Star(cairo_t* cr, double x, double y, double rad, double twinkle, const TScale& sc) {
    // Five points with an inner radius of 0.48 times the outer one. The last StarPath argument
    // grows from 0.1 to 0.5 as twinkle goes from 0 to 1.
    auto star = [=](cairo_t* k) { StarPath(k, x, y, rad * 0.48, rad, 5, 0.1 + twinkle * 0.4); };
    Paint(cr, star, Pal::Gold, sc, 0.5, 0.2);
    // The sparkle radius peaks at twinkle 0.5, where sin(0.5π) = 1 gives 2.4 rad. Twinkle 0 or 1
    // gives 1.4 rad.
    Sparkle(cr, x, y, rad * (1.4 + 1.0 * std::sin(twinkle * M_PI)), 0.8);
}

} // namespace

void PropShape(cairo_t* cr, const TLook& look, TProp prop, TPt grip, TPt d, int s, double twinkle,
               const TScale& sc) {
    const double u = look.Build.HandR; // props scale with the hand
    // The watering can and basket translate and rotate into grip space. The restore at the end
    // undoes that, and the round cap, for each case.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (prop) {
    case prNone:
        break;
    case prFlower: {
        // The flower head sits 1.2u to side s and 4.2u toward -y from the grip, independent of d,
        // so the stem keeps its pose whatever the arm angle.
        TPt tip{grip.X + s * u * 1.2, grip.Y - u * 4.2};
        cairo_move_to(cr, grip.X + s * u * 0.3, grip.Y + u * 1.3);
        cairo_curve_to(cr, grip.X + s * u * 0.1, grip.Y - u, tip.X - s * u * 0.4, tip.Y + u * 1.2, tip.X,
                       tip.Y);
        SetColor(cr, Pal::Ink);
        cairo_set_line_width(cr, sc.Line + u * 0.32);
        // A two-pass stroke: a wide ink line first, then the colour narrower by sc.Line on the
        // preserved path. This leaves an ink edge of sc.Line / 2 on each side.
        cairo_stroke_preserve(cr);
        SetColor(cr, Hex(0x4CA83A));
        cairo_set_line_width(cr, u * 0.32);
        cairo_stroke(cr);
        for (int i = 0; i < 5; ++i) {
            // Five petals 72 degrees apart, turned 0.3 rad. Each centre is 0.75u from the tip with
            // radius 0.72u, so neighbours (about 0.88u apart) overlap.
            double a = i * 2 * M_PI / 5 + 0.3;
            auto petal = [=](cairo_t* k) {
                EllipsePath(k, tip.X + std::cos(a) * u * 0.75, tip.Y + std::sin(a) * u * 0.75, u * 0.72,
                            u * 0.72);
            };
            // Each petal gets its own Paint call and therefore its own outline, unlike the
            // combined palm.
            Paint(cr, petal, Hex(0xFF7FB0), sc, 0.0, 0.12);
        }
        // The centre disc covers the petal roots. It is filled and stroked directly, without
        // Paint's shading.
        EllipsePath(cr, tip.X, tip.Y, u * 0.45, u * 0.45);
        SetColor(cr, Hex(0xFFD23A));
        cairo_fill_preserve(cr);
        SetColor(cr, Pal::Ink);
        cairo_set_line_width(cr, sc.Line * 0.7);
        cairo_stroke(cr);
        break;
    }
    case prWand: {
        // The shaft runs along d from 0.8u behind the grip to 4.6u ahead. These lengths come out
        // in u only when d has unit length.
        TPt tip = Add(grip, d, u * 4.6);
        cairo_move_to(cr, grip.X - d.X * u * 0.8, grip.Y - d.Y * u * 0.8);
        cairo_line_to(cr, tip.X, tip.Y);
        SetColor(cr, Pal::Ink);
        cairo_set_line_width(cr, sc.Line + u * 0.34);
        cairo_stroke_preserve(cr);
        SetColor(cr, Hex(0xF2D8A0));
        cairo_set_line_width(cr, u * 0.34);
        cairo_stroke(cr);
        // At detail 0 the star is drawn at 1.8u instead of 1.35u.
        double star = u * (sc.Detail == 0 ? 1.8 : 1.35);
        // The star's centre lies half its radius past the shaft end, so the shaft end sits inside
        // the star.
        Star(cr, tip.X + d.X * star * 0.5, tip.Y + d.Y * star * 0.5, star, twinkle, sc);
        break;
    }
    case prWateringCan: {
        // Held by the top handle; the can tips a little so the rose points down and out.
        cairo_translate(cr, grip.X, grip.Y);
        // The can tilts 12 degrees toward side s around the grip.
        cairo_rotate(cr, s * Rad(12));
        const TColor tin = Hex(0x4FB8E0);
        // The spout leaves the body on side s and ends under the rose.
        auto spout = [=](cairo_t* k) {
            cairo_move_to(k, s * u * 1.8, u * 3.4);
            cairo_line_to(k, s * u * 5.2, u * 0.9);
            cairo_line_to(k, s * u * 5.7, u * 1.6);
            cairo_line_to(k, s * u * 2.4, u * 4.8);
            cairo_close_path(k);
        };
        // The parts are painted back to front: spout, rose, handle, and then the body over their
        // roots.
        Paint(cr, spout, tin, sc, 0.0, 0.2);
        auto rose = [=](cairo_t* k) {
            cairo_save(k);
            cairo_translate(k, s * u * 5.6, u * 1.1);
            cairo_rotate(k, s * Rad(-35));
            EllipsePath(k, 0, 0, u * 0.55, u * 0.95);
            cairo_restore(k);
        };
        Paint(cr, rose, Darker(tin, 0.15), sc, 0.3, 0.15);
        cairo_new_path(cr);
        // The handle is an arc of radius 1.5u centred at (0, 2.2u). The range 1.05π to 1.95π bows
        // toward the grip at the origin, reaching 0.7u from it.
        cairo_arc(cr, 0, u * 2.2, u * 1.5, M_PI * 1.05, M_PI * 1.95);
        SetColor(cr, Pal::Ink);
        cairo_set_line_width(cr, sc.Line + u * 0.45);
        cairo_stroke_preserve(cr);
        SetColor(cr, Darker(tin, 0.2));
        cairo_set_line_width(cr, u * 0.45);
        cairo_stroke(cr);
        // The body's top edge is at 1.8u, and the handle's ends sit at about 1.97u, so the body
        // covers them.
        auto body = [=](cairo_t* k) { RoundedRectPath(k, -u * 2.3, u * 1.8, u * 4.6, u * 4.2, u * 1.2); };
        Paint(cr, body, tin, sc, 0.5, 0.25);
        if (sc.Detail >= 1) {
            // A light band near the body's top, drawn from detail 1 up.
            cairo_move_to(cr, -u * 2.1, u * 2.8);
            cairo_line_to(cr, u * 2.1, u * 2.8);
            SetColor(cr, WithAlpha(Lighter(tin, 0.6), 0.7));
            cairo_set_line_width(cr, sc.Line * 0.7);
            cairo_stroke(cr);
            for (int i = 0; i < 3; ++i) {
                // Three drops step away from the rose along a diagonal, fading from alpha 0.9 to
                // 0.7 to 0.5.
                EllipsePath(cr, s * u * (6.4 + i * 0.5), u * (2.0 + i * 1.3), u * 0.22, u * 0.34);
                cairo_set_source_rgba(cr, 0.55, 0.88, 1, 0.9 - i * 0.2);
                cairo_fill(cr);
            }
        }
        break;
    }
    case prBasket: {
        cairo_translate(cr, grip.X, grip.Y);
        cairo_new_path(cr);
        // The handle is the half circle of radius 2.2u over (0, 2.6u), so its top lies 0.4u from
        // the grip.
        cairo_arc(cr, 0, u * 2.6, u * 2.2, M_PI, 2 * M_PI);
        SetColor(cr, Pal::Ink);
        cairo_set_line_width(cr, sc.Line + u * 0.4);
        cairo_stroke_preserve(cr);
        SetColor(cr, Hex(0xC8904A));
        cairo_set_line_width(cr, u * 0.4);
        cairo_stroke(cr);
        // The blooms are painted before the basket, whose bowl from y 2.6u down then covers their
        // lower parts.
        for (int i = 0; i < 3; ++i) {
            auto bloom = [=](cairo_t* k) { EllipsePath(k, (i - 1) * u * 1.3, u * 2.5, u * 0.9, u * 0.9); };
            static const uint32_t cols[3] = {0xFF6F8E, 0xFFD23A, 0xFFFFFF};
            Paint(cr, bloom, Hex(cols[i]), sc, 0.2, 0.1);
        }
        auto basket = [=](cairo_t* k) {
            // The rim runs straight across at the handle centre's height, and the bowl curves back
            // below it.
            cairo_move_to(k, -u * 2.8, u * 2.6);
            cairo_line_to(k, u * 2.8, u * 2.6);
            cairo_curve_to(k, u * 2.6, u * 5.2, -u * 2.6, u * 5.2, -u * 2.8, u * 2.6);
            cairo_close_path(k);
        };
        Paint(cr, basket, Hex(0xD9A05A), sc, 0.2, 0.25);
        break;
    }
    }
    cairo_restore(cr);
}

// ----- Wings ---------------------------------------------------------------------------------------

void Wings(cairo_t* cr, const TLook& look, double beat, TPt at, const TScale& sc) {
    // A look with no wings draws nothing.
    if (look.Wings == wgNone) return;
    // Wing lengths and widths are multiples of the head radius.
    const double r = look.Build.HeadR;
    const bool leaf = look.Wings == wgLeaf;
    for (int pair = 1; pair >= 0; --pair) { // the lower pair behind the upper one
        // The lower pair trails the upper pair by 0.12 of a beat. The clamp keeps b in 0..1, so
        // the lower pair holds still while beat is below 0.12.
        double lag = pair ? 0.12 : 0;
        double b = std::clamp(beat - lag, 0.0, 1.0);
        // For example, at beat 0.5 the upper pair gets -46 + 42 = -4 degrees. The lower pair has b
        // = 0.38 and gets 10 + 18.24 = 28.24 degrees.
        double angle = pair ? 10 + 48 * b : -46 + 84 * b; // degrees below the horizontal
        double span = look.WingSpan * (sc.Detail == 0 ? 1.1 : 1.0);
        // The upper wings are 1.55 head radii long and the lower ones 0.95, each shortening by up
        // to 12% as b reaches 1. Detail 0 adds 10% to the span.
        double len = (pair ? 0.95 : 1.55) * r * (1 - 0.12 * b) * span, wid = (pair ? 0.55 : 0.8) * r * span;
        if (leaf) wid *= 0.7;
        // s = -1 draws the left wing and s = 1 the right one. cairo_scale(s, 1) mirrors the same
        // path, and the root moves 2.5 units to that side.
        for (int s = -1; s <= 1; s += 2) {
            cairo_save(cr);
            // The lower pair's root sits 2 units further along y than the upper one's.
            cairo_translate(cr, at.X + s * 2.5, at.Y + pair * 2.0);
            cairo_scale(cr, s, 1);
            cairo_rotate(cr, Rad(angle));
            // Built in root-local coordinates, with +x toward the tip. It is reused for the fill,
            // the vein clip, the rim and the outline.
            auto wing = [=](cairo_t* k) {
                cairo_move_to(k, 0, 0);
                if (leaf) {
                    cairo_curve_to(k, len * 0.3, -wid * 0.9, len * 0.8, -wid * 0.7, len, 0);
                    cairo_curve_to(k, len * 0.75, wid * 0.55, len * 0.3, wid * 0.6, 0, 0);
                } else if (!pair) {
                    cairo_curve_to(k, len * 0.15, -wid * 1.1, len * 0.85, -wid * 1.25, len, -wid * 0.35);
                    cairo_curve_to(k, len * 1.08, wid * 0.2, len * 0.55, wid * 0.45, 0, 0);
                } else {
                    cairo_curve_to(k, len * 0.2, -wid * 0.6, len * 0.85, -wid * 0.65, len * 0.95, wid * 0.05);
                    cairo_curve_to(k, len * 0.95, wid * 0.6, len * 0.35, wid * 0.7, 0, 0);
                }
                cairo_close_path(k);
            };
            cairo_new_path(cr);
            wing(cr);
            // A radial gradient centred on the root and reaching just past the wing's length. It
            // runs from the first tint at the root to the second at the tip, with alpha 0.85, 0.62
            // and 0.72.
            cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, len * 1.05);
            TColor c0 = look.WingTint, c1 = look.WingTint2;
            cairo_pattern_add_color_stop_rgba(g, 0, c0.R, c0.G, c0.B, 0.85);
            cairo_pattern_add_color_stop_rgba(g, 0.55, Mix(c0, c1, 0.5).R, Mix(c0, c1, 0.5).G,
                                              Mix(c0, c1, 0.5).B, 0.62);
            cairo_pattern_add_color_stop_rgba(g, 1, c1.R, c1.G, c1.B, 0.72);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            // The veins are clipped to the wing shape, so they end at its edge.
            cairo_save(cr);
            wing(cr);
            cairo_clip(cr);
            // Veins from the root and a bright rim on the leading edge.
            int veins = sc.Detail >= 1 ? 4 : 2;
            for (int i = 0; i < veins; ++i) {
                // Non-leaf veins fan out at fixed angles: the upper pair from -0.5 rad in steps of
                // 0.22, the lower pair from 0.1 in steps of 0.25. A leaf draws only a midrib at
                // angle 0.
                double a = leaf ? 0 : (pair ? 0.1 + i * 0.25 : -0.5 + i * 0.22);
                cairo_move_to(cr, 0, 0);
                cairo_curve_to(cr, len * 0.3 * std::cos(a), len * 0.3 * std::sin(a), len * 0.7 * std::cos(a),
                               len * 0.62 * std::sin(a), len * std::cos(a), len * 0.9 * std::sin(a));
                // A leaf adds three pairs of side veins off the midrib and then leaves the loop,
                // so it has one midrib at any detail.
                if (leaf) {
                    for (int v = 1; v <= 3; ++v) {
                        cairo_move_to(cr, len * v * 0.22, 0);
                        cairo_line_to(cr, len * (v * 0.22 + 0.12), -wid * 0.4);
                        cairo_move_to(cr, len * v * 0.22, 0);
                        cairo_line_to(cr, len * (v * 0.22 + 0.12), wid * 0.35);
                    }
                    break;
                }
            }
            // All the veins are stroked together in one pass.
            SetColor(cr, WithAlpha(Darker(c0, 0.35), 0.45));
            cairo_set_line_width(cr, sc.Line * 0.55);
            cairo_stroke(cr);
            cairo_restore(cr);
            // A bright inner rim, then a saturated outline: the wing reads on light and dark ground.
            cairo_save(cr);
            cairo_new_path(cr);
            wing(cr);
            // Stroking a clipped path keeps only the inner half of the 1.6-line white stroke, so
            // the rim lies inside the edge.
            cairo_clip_preserve(cr);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
            cairo_set_line_width(cr, sc.Line * 1.6);
            cairo_stroke(cr);
            cairo_restore(cr);
            // The outline colour is a darkened mix leaning toward the second tint.
            Outline(cr, wing, WithAlpha(Darker(Mix(c0, c1, 0.6), 0.5), 0.95), sc.Line * 0.85);
            // Three small white dots stepping toward the tip, on non-leaf wings from detail 1 up.
            if (!leaf && sc.Detail >= 1) {
                for (int i = 0; i < 3; ++i) {
                    EllipsePath(cr, len * (0.55 + i * 0.13), (pair ? 0.2 : -0.45) * wid + i * wid * 0.12,
                                wid * 0.08, wid * 0.08);
                    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
                    cairo_fill(cr);
                }
            }
            // Undoes this wing's translate, mirror and rotation before the next wing.
            cairo_restore(cr);
        }
    }
}

// ----- The outfit ----------------------------------------------------------------------------------

namespace {

// Appends the hem's lobes as curves from the current point, left to right, or right to left when
// backwards is set. The caller must already stand at the matching hem corner.
void HemEdge(cairo_t* k, const TLook& look, const TDressGeom& g, bool backwards) {
    // Lobes between the folds, the middle of the hem a little lower (it is round, seen from the front).
    int n = look.Outfit == okPetalDress ? 5 : g.Folds + 1;
    for (int j = 1; j <= n; ++j) {
        int i = backwards ? n - j : j;
        // Forwards, lobe j spans t from (j - 1) / n to j / n. Backwards, i runs from n - 1 down to
        // 0 and the lobe spans (i + 1) / n to i / n.
        double t0 = double(backwards ? i + 1 : i - 1) / n, t1 = double(i) / n;
        // t maps linearly across the hem from -HemW to +HemW, shifted by Swing.
        double x0 = -g.HemW + 2 * g.HemW * t0 + g.Swing, x1 = -g.HemW + 2 * g.HemW * t1 + g.Swing;
        // A parabola that adds 0 at the corners and 1.6 at the middle. For example, t = 0.25 adds
        // 1.6 · 0.75 = 1.2 to HemY.
        auto drop = [&](double t) { return g.HemY + 1.6 * (1 - std::pow(2 * t - 1, 2)); };
        if (look.Outfit == okPetalDress) {
            // A petal lobe hangs to a point 2.2 past the curve at its middle. It ends 1.2 short of
            // the curve at its far end, leaving a notch before the next petal.
            double mx = (x0 + x1) / 2, my = drop((t0 + t1) / 2) + 2.2;
            cairo_curve_to(k, x0 + (mx - x0) * 0.3, drop(t0) + 0.6, mx - (mx - x0) * 0.25, my - 0.2, mx, my);
            cairo_curve_to(k, mx + (x1 - mx) * 0.25, my - 0.2, x1 - (x1 - mx) * 0.3, drop(t1) + 0.6, x1,
                           drop(t1) - 1.2);
        } else {
            double mx = (x0 + x1) / 2;
            // A plain lobe bulges toward the control offsets of 1.0 between its two ends, which
            // both lie on the curve.
            cairo_curve_to(k, x0 + (mx - x0) * 0.4, drop(t0) + 1.0, x1 - (x1 - mx) * 0.4, drop(t1) + 1.0, x1,
                           drop(t1));
        }
    }
}

// One closed sub-path. It runs from the left neck corner over the shoulder and down the side to
// the waist, flares to the hem, crosses it through HemEdge, climbs the right side and returns
// across a scooped neckline.
void DressPath(cairo_t* k, const TLook& look, const TDressGeom& g) {
    const double sh = g.ShY, no = g.NeckOpen;
    cairo_new_sub_path(k);
    cairo_move_to(k, -no, sh - 0.3);
    cairo_curve_to(k, -g.SW * 0.65, sh - 0.8, -g.SW + 0.2, sh - 0.2, -g.SW + 0.2, sh + 1.2);
    cairo_curve_to(k, -g.SW, sh + 5, -g.WW - 0.5, g.WaistY - 4, -g.WW, g.WaistY);
    // Petal lobes end 1.2 short of the curve, so the petal hem's corners are raised by 1.2 to meet
    // them. The curve from the right corner then starts where HemEdge stopped.
    double startY = look.Outfit == okPetalDress ? g.HemY - 1.2 : g.HemY;
    cairo_curve_to(k, -g.WW - 1.5, g.WaistY + 3, -g.HemW * 0.92 + g.Swing, startY - 5, -g.HemW + g.Swing,
                   startY);
    HemEdge(k, look, g, false);
    // Continues from the right hem corner, where HemEdge ends at t = 1.
    cairo_curve_to(k, g.HemW * 0.92 + g.Swing, startY - 5, g.WW + 1.5, g.WaistY + 3, g.WW, g.WaistY);
    cairo_curve_to(k, g.WW + 0.5, g.WaistY - 4, g.SW, sh + 5, g.SW - 0.2, sh + 1.2);
    cairo_curve_to(k, g.SW - 0.2, sh - 0.2, g.SW * 0.65, sh - 0.8, no, sh - 0.3);
    // Control points 3.2 past the shoulder line scoop the neckline between the two neck corners.
    cairo_curve_to(k, no * 0.55, sh + 3.2, -no * 0.55, sh + 3.2, -no, sh - 0.3);
    cairo_close_path(k);
}

} // namespace

void Dress(cairo_t* cr, const TLook& look, const TDressGeom& g, const TScale& sc) {
    // Captures look and g by reference. It is used only within this call.
    auto dress = [&](cairo_t* k) { DressPath(k, look, g); };
    // The dress is painted without sheen.
    Paint(cr, dress, look.Dress, sc, 0.0, 0.3);
    // Clips to the dress, so the folds, the print and the apron stay inside its silhouette. The
    // restore after the apron lifts the clip.
    cairo_save(cr);
    cairo_new_path(cr);
    dress(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    // Folds: a soft shadow down each fold and a light ridge beside it.
    if (sc.Detail >= 1) {
        // This fold count matches HemEdge's lobe count, so the folds meet the hem at the lobe
        // joins.
        int folds = look.Outfit == okPetalDress ? 4 : g.Folds;
        for (int i = 0; i < folds; ++i) {
            // t runs strictly between 0 and 1, so no fold lies on a side seam. For example, 3
            // folds sit at 0.25, 0.5 and 0.75.
            double t = (i + 1.0) / (folds + 1);
            // Each fold starts at fraction t across 70% of the waist width and ends at fraction t
            // across the swung hem.
            double xw = (-g.WW + 2 * g.WW * t) * 0.7, xh = -g.HemW + 2 * g.HemW * t + g.Swing;
            // The lambda strokes its own 1.4-wide line. SoftInside blurs it by 0.7 units and clips
            // it to the dress.
            auto fold = [=](cairo_t* k) {
                cairo_move_to(k, xw, g.WaistY + 1.5);
                cairo_curve_to(k, xw + (xh - xw) * 0.2, g.WaistY + 6, xh - (xh - xw) * 0.1, g.HemY - 4, xh,
                               g.HemY + 2.5);
                cairo_set_line_width(k, 1.4);
                cairo_stroke(k);
            };
            SoftInside(cr, dress, fold, WithAlpha(Darker(look.Dress, 0.55), 0.5), 0.7, sc);
            // The sharp light ridge runs 0.9 to 1.4 units off the fold line, on its -x side.
            cairo_move_to(cr, xw - 0.9, g.WaistY + 2.5);
            cairo_curve_to(cr, xw - 0.9 + (xh - xw) * 0.2, g.WaistY + 7, xh - 1.3 - (xh - xw) * 0.1,
                           g.HemY - 4, xh - 1.4, g.HemY + 1);
            SetColor(cr, WithAlpha(Lighter(look.Dress, 0.45), 0.35));
            cairo_set_line_width(cr, 0.7);
            cairo_stroke(cr);
        }
    }
    // A print of small flowers on the skirt.
    if (look.FlowerPrint && sc.Detail >= 1) {
        // A fixed seed of 71 makes the print come out identical on each call with the same
        // geometry.
        TRng rng(71);
        for (int i = 0; i < 16; ++i) {
            // t picks a height down the skirt from 10% onward. x picks a spot within 90% of the
            // skirt's half-width at that height.
            double t = rng.Range(0.1, 1.0), x = rng.Range(-1, 1) * (g.WW + (g.HemW - g.WW) * t) * 0.9;
            double y = g.WaistY + 3 + (g.HemY - g.WaistY - 3) * t, fr = 0.75;
            for (int p = 0; p < 5; ++p) {
                // Adding i to the angle turns each flower differently.
                double a = p * 2 * M_PI / 5 + i;
                cairo_arc(cr, x + std::cos(a) * fr, y + std::sin(a) * fr, fr * 0.62, 0, 2 * M_PI);
                // Starting a new sub-path after each petal arc keeps cairo from joining the next
                // arc to it with a line.
                cairo_new_sub_path(cr);
            }
            // The five petals fill together, and then the centre dot is filled over them.
            SetColor(cr, WithAlpha(Pal::Cream, 0.9));
            cairo_fill(cr);
            cairo_arc(cr, x, y, fr * 0.4, 0, 2 * M_PI);
            SetColor(cr, Hex(0xFFC93A));
            cairo_fill(cr);
        }
    }
    // The apron: a rounded bib and skirt in front, with a pocket.
    if (look.Outfit == okApronDress) {
        auto apron = [&](cairo_t* k) {
            // The bib top sits 4.5 below the shoulder line, and the bib is 80% of the waist width.
            // The skirt is 62% of the hem width and stops 2.5 short of the hem.
            double top = g.ShY + 4.5, bw = g.WW * 0.8, hw = g.HemW * 0.62, bot = g.HemY - 2.5;
            cairo_move_to(k, -bw, top);
            cairo_line_to(k, bw, top);
            cairo_curve_to(k, bw, g.WaistY - 2, g.WW * 0.9, g.WaistY, g.WW * 1.05, g.WaistY + 0.5);
            // The apron's lower edge moves 70% as far as the dress hem's Swing.
            cairo_curve_to(k, hw * 0.8, g.WaistY + 6, hw + g.Swing * 0.7, bot - 6, hw + g.Swing * 0.7,
                           bot - 2);
            cairo_curve_to(k, hw * 0.8 + g.Swing * 0.7, bot + 1.5, -hw * 0.8 + g.Swing * 0.7, bot + 1.5,
                           -hw + g.Swing * 0.7, bot - 2);
            cairo_curve_to(k, -hw + g.Swing * 0.7, bot - 6, -hw * 0.8, g.WaistY + 6, -g.WW * 1.05,
                           g.WaistY + 0.5);
            cairo_curve_to(k, -g.WW * 0.9, g.WaistY, -bw, g.WaistY - 2, -bw, top);
            cairo_close_path(k);
        };
        Paint(cr, apron, look.Apron, sc, 0.0, 0.3);
        if (sc.Detail >= 1) {
            double py = g.WaistY + (g.HemY - g.WaistY) * 0.45;
            // The pocket moves with only 30% of Swing.
            auto pocket = [=](cairo_t* k) { RoundedRectPath(k, -2.6 + g.Swing * 0.3, py, 5.2, 4.2, 1.4); };
            Paint(cr, pocket, Darker(look.Apron, 0.08), sc, 0.0, 0.15);
            // The save and restore limit the dash pattern to the stitch line around the pocket.
            cairo_save(cr);
            const double dash[2] = {0.8, 0.8};
            cairo_set_dash(cr, dash, 2, 0);
            RoundedRectPath(cr, -2.0 + g.Swing * 0.3, py + 0.6, 4.0, 3.0, 1.0);
            SetColor(cr, WithAlpha(Darker(look.Apron, 0.4), 0.6));
            cairo_set_line_width(cr, 0.35);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
    }
    // Lifts the dress clip before the trim and the sash.
    cairo_restore(cr);
    // Trim along the neckline and the hem.
    if (sc.Detail > 0) {
        // The trim is at least 0.9 units wide even when the line width is thin.
        const double trim = std::max(0.9, sc.Line * 1.2);
        cairo_save(cr);
        cairo_new_path(cr);
        dress(cr);
        // Clipping to the dress and stroking at twice the trim width leaves exactly one trim width
        // showing, inside the edge.
        cairo_clip(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, g.NeckOpen, g.ShY - 0.3);
        cairo_curve_to(cr, g.NeckOpen * 0.55, g.ShY + 3.2, -g.NeckOpen * 0.55, g.ShY + 3.2, -g.NeckOpen,
                       g.ShY - 0.3);
        // The petal dress gets trim only on the neckline.
        if (look.Outfit != okPetalDress) {
            // Moves to the left hem corner, because HemEdge continues from the current point.
            cairo_move_to(cr, -g.HemW + g.Swing, g.HemY);
            HemEdge(cr, look, g, false);
        }
        SetColor(cr, look.DressTrim);
        cairo_set_line_width(cr, trim * 2);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // Sash with a bow (sundress and petal dress) or the apron's waistband.
    TColor band = look.Outfit == okApronDress ? look.Apron : look.Sash;
    auto sash = [&](cairo_t* k) {
        cairo_move_to(k, -g.WW - 0.5, g.WaistY - 1.7);
        cairo_curve_to(k, -g.WW * 0.4, g.WaistY - 1.2, g.WW * 0.4, g.WaistY - 1.2, g.WW + 0.5,
                       g.WaistY - 1.7);
        cairo_line_to(k, g.WW + 0.7, g.WaistY + 1.3);
        cairo_curve_to(k, g.WW * 0.4, g.WaistY + 1.9, -g.WW * 0.4, g.WaistY + 1.9, -g.WW - 0.7,
                       g.WaistY + 1.3);
        cairo_close_path(k);
    };
    // Painted after the clip is lifted, so the band can stand 0.5 to 0.7 units past the waist's
    // sides.
    Paint(cr, sash, band, sc, 0.35, 0.2);
    if (look.Outfit != okApronDress && sc.Detail > 0) {
        // The bow on the sash: two tails hanging, two loops, a knot.
        double bx = g.WW * 0.5, by = g.WaistY;
        // Tails, then loops, then the knot: each later Paint covers the earlier ones, so the knot
        // ends on top.
        for (int sd = -1; sd <= 1; sd += 2) {
            auto tail = [=](cairo_t* k) {
                cairo_move_to(k, bx - 0.4, by);
                cairo_curve_to(k, bx + sd * 0.6, by + 2.2, bx + sd * 1.4, by + 4.2, bx + sd * 2.0 + 0.4,
                               by + 6.2);
                cairo_line_to(k, bx + sd * 0.9 + 0.2, by + 5.6);
                cairo_line_to(k, bx + sd * 0.5, by + 6.4);
                cairo_curve_to(k, bx + sd * 0.2, by + 4.2, bx - sd * 0.2, by + 2.2, bx + 0.4, by);
                cairo_close_path(k);
            };
            Paint(cr, tail, Darker(band, 0.08), sc, 0.0, 0.15);
        }
        for (int sd = -1; sd <= 1; sd += 2) {
            auto loop = [=](cairo_t* k) {
                cairo_move_to(k, bx, by);
                cairo_curve_to(k, bx + sd * 1.0, by - 3.4, bx + sd * 4.2, by - 3.4, bx + sd * 4.0, by - 0.4);
                cairo_curve_to(k, bx + sd * 3.8, by + 2.0, bx + sd * 1.2, by + 1.6, bx, by);
                cairo_close_path(k);
            };
            Paint(cr, loop, band, sc, 0.3, 0.15);
        }
        auto knot = [=](cairo_t* k) { EllipsePath(k, bx, by - 0.1, 1.2, 1.4); };
        Paint(cr, knot, Darker(band, 0.12), sc, 0.3, 0.1);
    }
}

void Sleeve(cairo_t* cr, const TLook& look, TPt joint, TPt d, int s, const TScale& sc) {
    // A look without sleeves draws nothing.
    if (look.Sleeves == slNone) return;
    const double a = std::atan2(d.Y, d.X);
    if (look.Sleeves == slPuff) {
        auto puff = [=](cairo_t* k) {
            cairo_save(k);
            // The puff's centre lies 1.2 times d from the joint, lifted 0.3 toward -y.
            cairo_translate(k, joint.X + d.X * 1.2, joint.Y + d.Y * 1.2 - 0.3);
            cairo_rotate(k, a);
            EllipsePath(k, 0, 0, 3.6, 3.2);
            cairo_restore(k);
        };
        Paint(cr, puff, look.SleeveColor, sc, 0.35, 0.25);
        // Gather lines appear only at detail 2, stroked across the puff in its own rotated frame.
        if (sc.Detail >= 2) {
            cairo_save(cr);
            cairo_translate(cr, joint.X + d.X * 1.2, joint.Y + d.Y * 1.2 - 0.3);
            cairo_rotate(cr, a);
            for (int i = -1; i <= 1; ++i) {
                cairo_move_to(cr, -1.5, i * 1.3);
                cairo_curve_to(cr, 0, i * 1.6, 1.5, i * 1.6, 2.8, i * 1.1);
            }
            SetColor(cr, WithAlpha(Darker(look.SleeveColor, 0.45), 0.4));
            cairo_set_line_width(cr, sc.Line * 0.5);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        return;
    }
    // Any other sleeve kind gets two petal-shaped flaps, fanned 0.35 rad either side of d and
    // mirrored by s. The second flap is 12% lighter.
    for (int i = 0; i < 2; ++i) {
        auto petal = [=](cairo_t* k) {
            cairo_save(k);
            cairo_translate(k, joint.X, joint.Y - 0.4);
            cairo_rotate(k, a + (i ? 0.35 : -0.35) * s);
            cairo_move_to(k, -0.6, 0);
            cairo_curve_to(k, 0.8, -2.2, 3.2, -1.8, 4.2, 0);
            cairo_curve_to(k, 3.2, 1.8, 0.8, 2.2, -0.6, 0);
            cairo_close_path(k);
            cairo_restore(k);
        };
        Paint(cr, petal, Lighter(look.SleeveColor, i * 0.12), sc, 0.2, 0.2);
    }
}

// Derives the drawing scale from the figure's pixel height. U is pixels per body unit, with the
// unit count floored at 1 so a zero or tiny count cannot divide by zero.
TScale ScaleFor(double heightPx, double naturalUnits) {
    TScale s;
    s.U = heightPx / std::max(1.0, naturalUnits);
    // The line width grows with pixel height, is clamped to 1.1 to 2.9 pixels, and is then divided
    // by U to give body units. For example, 200 px over 60 units gives U = 3.33 and 2.11 px, so
    // Line is about 0.63 units.
    s.Line = std::clamp(0.75 + heightPx * 0.0068, 1.1, 2.9) / s.U;
    // Detail is 0 below 55 px, 1 from 55 px and 2 from 110 px.
    s.Detail = heightPx >= 110 ? 2 : heightPx >= 55 ? 1 : 0;
    return s;
}

// Each body part goes through this painting step: an optional soft shadow, an ink outline, a
// radial fill, a rim shade and an optional highlight. path is called once per step, so it must
// rebuild the same shape from scratch and not rely on cr's current path.
void Paint(cairo_t* cr, const TPathFn& path, TColor base, const TScale& s, double sheen, double shadow) {
    // The shadow is drawn only when asked for and only above detail 0.
    if (shadow > 0 && s.Detail > 0) SoftShadow(cr, path, s.Px(0.6), s.Px(1.1), s.Px(1.5), shadow);
    // The outline is stroked twice as wide under the fill: its outer half stays, and where the path has
    // several overlapping parts (fingers on a palm) only the silhouette is outlined.
    Outline(cr, path, Pal::Ink, s.Line * 2);
    double x0, y0, x1, y1;
    PathExtents(cr, path, x0, y0, x1, y1);
    // The light point lies 32% across and 26% down the path's bounding box.
    double lx = x0 + (x1 - x0) * 0.32, ly = y0 + (y1 - y0) * 0.26;
    double far = 0;
    // far is the distance to the farthest box corner, so the gradient reaches its darkest stop
    // only at the far edge. The 1e-3 floor keeps an empty path from giving a zero radius.
    for (double cx : {x0, x1})
        for (double cy : {y0, y1}) far = std::max(far, std::hypot(cx - lx, cy - ly));
    cairo_pattern_t* g = cairo_pattern_create_radial(lx, ly, 0, lx, ly, std::max(far, 1e-3));
    // lit is 30% lighter than base. dark is a 60% mix toward base darkened by half.
    TColor lit = Lighter(base, 0.3), dark = Mix(base, Darker(base, 0.5), 0.6);
    // Every stop uses base's alpha, so a translucent base colour stays translucent.
    cairo_pattern_add_color_stop_rgba(g, 0, lit.R, lit.G, lit.B, base.A);
    cairo_pattern_add_color_stop_rgba(g, 0.5, base.R, base.G, base.B, base.A);
    cairo_pattern_add_color_stop_rgba(g, 1, dark.R, dark.G, dark.B, base.A);
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(g);
    // The rim shade is added from detail 1 up.
    if (s.Detail > 0) RimShade(cr, path, WithAlpha(Darker(base, 0.55), 0.35), s.Px(2.0));
    // A sheen of 0, which many callers pass, skips the clipped highlight.
    if (sheen > 0) {
        cairo_save(cr);
        cairo_new_path(cr);
        path(cr);
        cairo_clip(cr);
        double w = x1 - x0, h = y1 - y0;
        // A highlight ellipse near the light point, a fifth of the box wide and tilted -0.6 rad,
        // with strength sheen.
        Highlight(cr, x0 + w * 0.32, y0 + h * 0.24, w * 0.2, h * 0.12, -0.6, sheen);
        cairo_restore(cr);
    }
}

// Draws draw blurred in color, kept inside clip's shape. It renders draw into an offscreen alpha
// mask at device resolution, blurs the mask, and paints color through it.
void SoftInside(cairo_t* cr, const TPathFn& clip, const std::function<void(cairo_t*)>& draw, TColor color,
                double blurUnits, const TScale& s) {
    double x0, y0, x1, y1;
    PathExtents(cr, clip, x0, y0, x1, y1);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // Device pixels per user unit, taken as the square root of the absolute determinant of the
    // current matrix. A uniform scale of 3 gives 3, and a rotation leaves it unchanged.
    double scale = std::sqrt(std::fabs(m.xx * m.yy - m.xy * m.yx));
    // A degenerate matrix falls back to a scale of 1.
    if (scale <= 0) scale = 1;
    // The margin gives the blur room to spread past the clip's bounds: twice the blur plus a fixed
    // amount.
    double margin = blurUnits * 2 + s.Px(2);
    // The extra pixel covers rounding at the far edge.
    int w = int(std::ceil((x1 - x0 + 2 * margin) * scale)) + 1,
        h = int(std::ceil((y1 - y0 + 2 * margin) * scale)) + 1;
    // Mask sizes outside 1 to 8192 pixels skip the whole effect.
    if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return;
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* mc = cairo_create(mask);
    // The mask maps user units to its pixels, with the box's corner minus the margin at pixel 0.
    cairo_scale(mc, scale, scale);
    cairo_translate(mc, -(x0 - margin), -(y0 - margin));
    // An A8 surface keeps only alpha, so the colour comes later from color.
    cairo_set_source_rgba(mc, 0, 0, 0, 1);
    draw(mc);
    cairo_destroy(mc);
    BlurSurface(mask, blurUnits * scale);
    cairo_save(cr);
    cairo_new_path(cr);
    clip(cr);
    cairo_clip(cr);
    SetColor(cr, color);
    // Inverts the mask's mapping, so the blurred mask lands back over the shape.
    cairo_translate(cr, x0 - margin, y0 - margin);
    cairo_scale(cr, 1 / scale, 1 / scale);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

} // namespace charkit::parts
