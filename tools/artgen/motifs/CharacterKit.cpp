// The character kit's figure: the skeleton from the build and the pose, the order in which the parts
// are painted, the cast and the named poses and expressions, and fitting figures into cells.

#include "motifs/CharacterKit.h"

#include "motifs/CharacterParts.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace charkit {

using namespace parts;

namespace {

// Turns a look's build into a figure standing on the origin, with negative y up. Skeleton stacks
// hips, waist, shoulders, chin, head centre and hair top. PaintFigure paints shadow, legs, wings,
// back of head, neck, dress, lowered arms, front of head and raised arms in that order, and
// DrawFigure scales everything by ScaleFor from the figure's natural height. Fitting paints each
// pose to a scratch image: FigureInk finds the inked box, UnionInk merges poses, FitHeight
// searches for a height whose box fits a cell, and DrawFigureFitted and PlaceFrames position by
// that box. PonytailTie repeats the painting transforms so DrawPonytail can paint a tail on its
// own.
struct TSkeleton {
    double HipY, WaistY, ShoulderY, ChinY, HeadY, Top;
};

TSkeleton Skeleton(const TLook& look) {
    const TBuild& b = look.Build;
    TSkeleton k;
    k.HipY = -b.LegLen;
    k.WaistY = k.HipY - b.HipDrop;
    k.ShoulderY = k.WaistY - b.TorsoLen;
    k.ChinY = k.ShoulderY - b.NeckLen;
    k.HeadY = k.ChinY - 0.93 * b.HeadR;
    // The head centre is 0.93 HeadR above the chin, matching FacePath's chin. The top adds 1.52
    // HeadR for a bun, which is the bun ellipse's top, or 1.06 plus the rise, the fringe crown.
    // For Vevu's bob with HeadR 18, that is 20.88 above the head centre.
    k.Top = k.HeadY - b.HeadR * (look.Hair == hsBun ? 1.52 : 1.06 + HairRise(look));
    return k;
}

} // namespace

// ----- Presets ---------------------------------------------------------------------------------------

TPose Pose(TPoseKind kind) {
    // Each case edits a default pose. HeadTilt and Lean are in degrees, since PaintFigure passes
    // them through Rad.
    TPose p;
    switch (kind) {
    case poStand:
        break;
    case poWave:
        p.Left = {118, 44, hdOpen};
        p.Right = {14, 10, hdRelaxed};
        p.HeadTilt = -5;
        break;
    case poHold:
        p.Left = {18, -92, hdHold};
        p.Right = {18, -92, hdHold};
        break;
    case poCheer:
        p.Left = {115, 25, hdOpen};
        p.Right = {115, 25, hdOpen};
        break;
    case poHandsOnHips:
        p.Left = {70, -115, hdFist};
        p.Right = {70, -115, hdFist};
        break;
    case poFly:
        // Hover changes where Lean pivots and lets DrawFigureFitted centre the figure vertically.
        // PaintFigure skips the ground shadow for any hovering pose as well.
        p.Hover = true;
        p.GroundShadow = false;
        p.Lean = 6;
        p.Left = {35, 25, hdOpen};
        p.Right = {105, 35, hdHold};
        p.LegL = 4;
        p.KneeL = 18;
        p.LegR = -2;
        p.KneeR = 38;
        break;
    case poPoint:
        p.Right = {84, 4, hdOpen};
        p.HeadTurn = 0.4;
        break;
    }
    return p;
}

TFace Expression(TExpression e) {
    // exHappy is the default face. Positive LookY moves the iris down, so exSad looks down while
    // exThinking looks up and to the right.
    TFace f;
    switch (e) {
    case exHappy:
        break;
    case exJoy:
        f.Eyes = eyHappy, f.Mouth = mtGrin, f.Blush = 1.2;
        break;
    case exSmile:
        f.Mouth = mtSmile, f.Blush = 1.1;
        break;
    case exSurprised:
        f.Brows = brRaised, f.Mouth = mtOpen;
        break;
    case exSad:
        f.Brows = brWorried, f.Mouth = mtSad, f.LookY = 0.5, f.Blush = 0.5;
        break;
    case exCross:
        f.Brows = brCross, f.Mouth = mtFlat, f.Blush = 0.4;
        break;
    case exThinking:
        f.Brows = brRaised, f.Mouth = mtSmirk, f.LookX = 0.7, f.LookY = -0.7;
        break;
    case exBlink:
        f.Eyes = eyClosed;
        break;
    case exWink:
        f.Eyes = eyWinkRight, f.Mouth = mtGrin;
        break;
    }
    return f;
}

TLook Quenna() {
    TLook l;
    // Quenna keeps the default build. A sweep of 0.5 moves the fringe's parting to the right.
    l.FlowerPrint = true;
    l.FringeSweep = 0.5;
    return l;
}

TLook Florist() {
    TLook l;
    l.Build.HeadR = 16;
    l.Build.LegLen = 26;
    l.Build.TorsoLen = 16;
    l.Build.ShoulderW = 8;
    l.Build.WaistW = 5.2;
    l.Hair = hsBun;
    l.HairColor = Hex(0x7A4326);
    l.Eyes = Hex(0x8A5A2A);
    l.Ears = erPointed;
    l.Outfit = okApronDress;
    l.Dress = Hex(0xF27CA6);
    l.SleeveColor = Hex(0xF592B6);
    l.Apron = Hex(0xFFF6E0);
    l.DressTrim = Hex(0xFFF6E0);
    l.Shoes = Hex(0x3E9A3A);
    l.Wings = wgLeaf;
    l.WingTint = Hex(0xC2F79A);
    l.WingTint2 = Hex(0x62CC4E);
    l.WingSpan = 1.15;
    l.Flower = Hex(0xFFD23A);
    l.FringeSweep = -0.2;
    return l;
}

TLook Vevu() {
    TLook l;
    // Vevu has a larger head and shorter legs and torso than Florist, which changes the
    // proportions Skeleton and Natural derive.
    l.Build.HeadR = 18;
    l.Build.LegLen = 18;
    l.Build.TorsoLen = 12;
    l.Build.HipDrop = 5;
    l.Build.ShoulderW = 6.4;
    l.Build.WaistW = 4.0;
    l.Build.HipW = 2.4;
    l.Build.UpperArm = 8, l.Build.LowerArm = 7.5;
    l.Build.ArmW = 1.7;
    l.Build.LegW = 2.2;
    l.Build.HandR = 2.4;
    l.Build.FootLen = 5;
    l.Hair = hsBob;
    l.HairColor = Hex(0xFFC63A);
    l.Eyes = Hex(0x2E8FD8);
    l.Ears = erPointed;
    l.Outfit = okPetalDress;
    l.Dress = Hex(0xFF6FB0);
    l.Sash = Hex(0xFFE46A);
    l.Sleeves = slPetal;
    l.SleeveColor = Hex(0xFF8DC2);
    l.DressTrim = Hex(0xFFD0E6);
    l.Shoes = Hex(0xFF5A9A);
    l.Wings = wgButterfly;
    l.WingTint = Hex(0x5FE0FF);
    l.WingTint2 = Hex(0xFF7FCB);
    l.WingSpan = 1.3;
    l.Flower = Hex(0xFF8A3A);
    l.FringeSweep = -0.4;
    l.LeafCrown = false;
    return l;
}

// ----- Painting ----------------------------------------------------------------------------------------

namespace {

void PaintFigure(cairo_t* cr, const TLook& look, const TPose& pose, const TFace& face, const TProps& props,
                 const TScale& sc) {
    const TBuild& b = look.Build;
    const TSkeleton k = Skeleton(look);
    // The shadow is a radial gradient in a frame flattened to 0.17 height, 2.1 shoulder widths
    // wide. It is painted before the bob translate so it stays on the ground.
    if (pose.GroundShadow && !pose.Hover) {
        cairo_save(cr);
        cairo_translate(cr, 0, -0.3);
        cairo_scale(cr, 1, 0.17);
        double rx = b.ShoulderW * 2.1;
        cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, rx);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.25, 0.12, 0.04, 0.38);
        cairo_pattern_add_color_stop_rgba(g, 0.6, 0.25, 0.12, 0.04, 0.18);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.25, 0.12, 0.04, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, 0, 0, rx, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_restore(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, 0, pose.Bob);
    // A hovering figure leans as a whole; a standing one bends at the hips.
    const TPt hip{0, k.HipY};
    // A hovering figure rotates about the hips before the legs, so the legs swing with it. A
    // standing figure rotates after the legs, so the feet stay planted.
    if (pose.Hover) {
        cairo_translate(cr, hip.X, hip.Y);
        cairo_rotate(cr, Rad(pose.Lean));
        cairo_translate(cr, -hip.X, -hip.Y);
    }
    // Legs (drawn under the lean of the upper body).
    for (int s = -1; s <= 1; s += 2) {
        double leg = s < 0 ? pose.LegL : pose.LegR, knee = s < 0 ? pose.KneeL : pose.KneeR;
        // The knee is half a leg from the hip, and the ankle is half a leg less 1.3 (0.5 when
        // hovering) beyond it, along the added knee bend.
        TPt h{s * b.HipW, k.HipY}, kn = Add(h, Dir(s, leg), b.LegLen * 0.5);
        TPt d = Dir(s, leg + knee), a = Add(kn, d, b.LegLen * 0.5 - (pose.Hover ? 0.5 : 1.3));
        auto limb = [=](cairo_t* c) { LimbPath(c, h, kn, a, b.LegW, b.LegW * 0.7, b.LegW * 0.5); };
        Paint(cr, limb, look.Skin, sc, 0.2, 0.22);
        Shoe(cr, look, a, d, s, pose.Hover, sc);
    }
    if (!pose.Hover) {
        cairo_translate(cr, hip.X, hip.Y);
        cairo_rotate(cr, Rad(pose.Lean));
        cairo_translate(cr, -hip.X, -hip.Y);
    }
    // Head frame: about the neck, then to the head's centre.
    const TPt neck{0, k.ChinY + b.NeckLen * 0.3};
    // The head pivots at a point 30% of the neck length below the chin, then moves to the head
    // centre. Both head halves use this frame inside their own save and restore.
    auto headFrame = [&](cairo_t* c) {
        cairo_translate(c, neck.X, neck.Y);
        cairo_rotate(c, Rad(pose.HeadTilt));
        cairo_translate(c, 0, k.HeadY - neck.Y);
    };
    // Wings are rooted 3.5 below the shoulder line and painted before the back of the head.
    Wings(cr, look, pose.WingBeat, {0, k.ShoulderY + 3.5}, sc);
    cairo_save(cr);
    headFrame(cr);
    HeadBack(cr, look, pose, sc, props.WithPonytail);
    cairo_restore(cr);
    // Neck and dress.
    auto neckShape = [=](cairo_t* c) {
        double w = b.HeadR * 0.17;
        cairo_move_to(c, -w, k.ChinY - 2);
        cairo_line_to(c, w, k.ChinY - 2);
        cairo_curve_to(c, w, k.ShoulderY, w * 1.6, k.ShoulderY + 1.5, w * 2.2, k.ShoulderY + 2.5);
        cairo_line_to(c, -w * 2.2, k.ShoulderY + 2.5);
        cairo_curve_to(c, -w * 1.6, k.ShoulderY + 1.5, -w, k.ShoulderY, -w, k.ChinY - 2);
        cairo_close_path(c);
    };
    Paint(cr, neckShape, look.Skin, sc, 0.0, 0.2);
    TDressGeom g;
    g.NeckOpen = b.HeadR * 0.3;
    g.ShY = k.ShoulderY;
    g.WaistY = k.WaistY;
    g.SW = b.ShoulderW;
    g.WW = b.WaistW;
    g.Swing = pose.SkirtSwing * 2.5;
    // Hem depth below the hips is a share of leg length: 0.4 for the sundress, 0.3 for the petal
    // dress and 0.62 for the apron dress. Florist's LegLen of 26 puts the apron hem 16.12 below
    // the hips.
    switch (look.Outfit) {
    case okSundress:
        g.HemY = k.HipY + b.LegLen * 0.4, g.HemW = b.ShoulderW * 1.75, g.Folds = 4;
        break;
    case okPetalDress:
        g.HemY = k.HipY + b.LegLen * 0.3, g.HemW = b.ShoulderW * 1.85, g.Folds = 4;
        break;
    case okApronDress:
        g.HemY = k.HipY + b.LegLen * 0.62, g.HemW = b.ShoulderW * 1.6, g.Folds = 5;
        break;
    }
    Dress(cr, look, g, sc);
    // Arms, with what the hands hold painted under the fingers; an arm raised above the chin is
    // painted after the head, in front of the hair.
    auto arm = [&](int s, bool raised) {
        const TArm& a = s < 0 ? pose.Left : pose.Right;
        TProp prop = s < 0 ? props.Left : props.Right;
        TPt j{s * (b.ShoulderW - 1.3), k.ShoulderY + 1.8};
        TPt du = Dir(s, a.Shoulder), e = Add(j, du, b.UpperArm);
        TPt dl = Dir(s, a.Shoulder + a.Elbow), w = Add(e, dl, b.LowerArm);
        // Each arm is drawn in exactly one of the two passes. A wrist above the chin waits until
        // after HeadFront so the arm lies over the hair.
        if ((w.Y < k.ChinY) != raised) return;
        auto limb = [=](cairo_t* c) { LimbPath(c, j, e, w, b.ArmW, b.ArmW * 0.82, b.ArmW * 0.68); };
        Paint(cr, limb, look.Skin, sc, 0.15, 0.22);
        TPt grip = Add(w, dl, b.HandR * 0.8);
        // The prop is painted before the hand so the fingers wrap over it. A relaxed hand carrying
        // a prop switches to the hold shape.
        if (prop != prNone) PropShape(cr, look, prop, grip, dl, s, pose.Twinkle, sc);
        Hand(cr, look, prop != prNone && a.Hand == hdRelaxed ? hdHold : a.Hand, w, dl, s, sc);
        Sleeve(cr, look, j, du, s, sc);
    };
    arm(-1, false);
    arm(1, false);
    cairo_save(cr);
    headFrame(cr);
    HeadFront(cr, look, pose, face, sc);
    cairo_restore(cr);
    arm(-1, true);
    arm(1, true);
    cairo_restore(cr);
}

double Natural(const TLook& look) {
    // The natural height is the distance from the ground to the hair top, as a positive number.
    return -Skeleton(look).Top;
}

} // namespace

void DrawFigure(cairo_t* cr, const TLook& look, const TPose& pose, const TFace& face, const TProps& props,
                double x, double y, double height) {
    // (x, y) is the point on the ground under the figure. The same TScale goes into the painting,
    // so line widths and detail are chosen for the requested height.
    const TScale sc = ScaleFor(height, Natural(look));
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, sc.U, sc.U);
    PaintFigure(cr, look, pose, face, props, sc);
    cairo_restore(cr);
}

TBox FigureInk(const TLook& look, const TPose& pose, const TFace& face, const TProps& props, double x,
               double y, double height) {
    // Painted on a scratch surface and scanned for any pixel that is not fully transparent: the box is
    // exact, so a figure fitted with it keeps a clean transparent border.
    const int w = int(height * 3) + 64, h = w;
    const double ox = std::floor(w / 2.0), oy = std::floor(h * 0.7);
    cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(img);
    DrawFigure(cr, look, pose, face, props, ox, oy, height);
    cairo_destroy(cr);
    cairo_surface_flush(img);
    const unsigned char* data = cairo_image_surface_get_data(img);
    const int stride = cairo_image_surface_get_stride(img);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int yy = 0; yy < h; ++yy) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + yy * stride);
        for (int xx = 0; xx < w; ++xx)
            if (row[xx] >> 24) {
                x0 = std::min(x0, xx), x1 = std::max(x1, xx);
                y0 = std::min(y0, yy), y1 = std::max(y1, yy);
            }
    }
    cairo_surface_destroy(img);
    TBox box;
    // When nothing is inked the box collapses to the point (x, y).
    if (x1 < 0) return {x, y, x, y};
    box.X0 = x + (x0 - ox);
    box.Y0 = y + (y0 - oy);
    // The +1 makes X1 and Y1 the far edges of the last inked pixels, so the width equals the pixel
    // count.
    box.X1 = x + (x1 + 1 - ox);
    box.Y1 = y + (y1 + 1 - oy);
    return box;
}

namespace {

// The union of the frames' boxes at one height.
TBox UnionInk(const TLook& look, const std::vector<TPose>& poses, const TFace& face, const TProps& props,
              double height) {
    TBox u;
    bool first = true;
    for (const TPose& p : poses) {
        TBox b = FigureInk(look, p, face, props, 0, 0, height);
        // The first box seeds the union, so the starting value of u never counts.
        if (first) u = b;
        u.X0 = std::min(u.X0, b.X0), u.Y0 = std::min(u.Y0, b.Y0);
        u.X1 = std::max(u.X1, b.X1), u.Y1 = std::max(u.Y1, b.Y1);
        first = false;
    }
    return u;
}

// The height at which the frames fit (w, h): a first guess from a probe, refined at the sizes found
// (outline widths and detail do not scale in proportion), never overshooting.
double FitHeight(const TLook& look, const std::vector<TPose>& poses, const TFace& face, const TProps& props,
                 double w, double h, TBox& box) {
    // Each pass scales the height by the tighter of the two cell ratios. A 120 by 260 box for a 90
    // by 130 cell gives 0.75 and 0.5, halving the height. The max with 1 avoids dividing by zero
    // for an empty box.
    double height = 200;
    for (int pass = 0; pass < 3; ++pass) {
        box = UnionInk(look, poses, face, props, height);
        height *= std::min(w / std::max(1.0, box.X1 - box.X0), h / std::max(1.0, box.Y1 - box.Y0));
    }
    box = UnionInk(look, poses, face, props, height);
    // The loop then shrinks by 2% until both sides fit, so the result never exceeds the cell.
    while (box.X1 - box.X0 > w || box.Y1 - box.Y0 > h) {
        height *= 0.98;
        box = UnionInk(look, poses, face, props, height);
    }
    return height;
}

} // namespace

double DrawFigureFitted(cairo_t* cr, const TLook& look, const TPose& pose, const TFace& face,
                        const TProps& props, double x, double y, double w, double h) {
    TBox b;
    double height = FitHeight(look, {pose}, face, props, w, h, b);
    // The box was measured with the origin at 0, so subtracting b.X0 centres the ink and not the
    // origin, rounded to a whole pixel. A standing figure's lowest ink rests on the cell's bottom,
    // while a hovering one is centred.
    double fx = std::round(x + (w - (b.X1 - b.X0)) / 2 - b.X0);
    double fy = pose.Hover ? std::round(y + (h - (b.Y1 - b.Y0)) / 2 - b.Y0) : y + h - b.Y1;
    DrawFigure(cr, look, pose, face, props, fx, fy, height);
    return height;
}

TPlacement PlaceFrames(const TLook& look, const std::vector<TPose>& poses, const TFace& face,
                       const TProps& props, double x, double y, double w, double h) {
    TBox b;
    TPlacement pl;
    // All frames share one height and one origin, so a sequence drawn from this placement does not
    // jump between frames.
    pl.Height = FitHeight(look, poses, face, props, w, h, b);
    pl.X = std::round(x + (w - (b.X1 - b.X0)) / 2 - b.X0);
    pl.Y = std::round(y + (h - (b.Y1 - b.Y0)) / 2 - b.Y0);
    return pl;
}

void PonytailTie(const TLook& look, const TPose& pose, double x, double y, double height, double& tx,
                 double& ty) {
    const TSkeleton k = Skeleton(look);
    const TScale sc = ScaleFor(height, Natural(look));
    double hx, hy;
    TieInHead(look, hx, hy);
    // The same transforms as DrawFigure: bob, lean about the hips, tilt about the neck.
    cairo_matrix_t m;
    // The matrix repeats DrawFigure's order. The lean about the hips is the same whether hovering
    // or standing, since both apply it above the legs. The result is the tie point in device
    // coordinates.
    cairo_matrix_init_translate(&m, x, y);
    cairo_matrix_scale(&m, sc.U, sc.U);
    cairo_matrix_translate(&m, 0, pose.Bob);
    cairo_matrix_translate(&m, 0, k.HipY);
    cairo_matrix_rotate(&m, Rad(pose.Lean));
    cairo_matrix_translate(&m, 0, -k.HipY);
    const double neckY = k.ChinY + look.Build.NeckLen * 0.3;
    cairo_matrix_translate(&m, 0, neckY);
    cairo_matrix_rotate(&m, Rad(pose.HeadTilt));
    cairo_matrix_translate(&m, 0, k.HeadY - neckY);
    tx = hx;
    ty = hy;
    cairo_matrix_transform_point(&m, &tx, &ty);
}

// Only the position carries over: the tail is drawn at tx, ty, scaled like the figure but without
// the head's tilt or lean.
void DrawPonytail(cairo_t* cr, const TLook& look, double swing, double tx, double ty, double height) {
    const TScale sc = ScaleFor(height, Natural(look));
    cairo_save(cr);
    cairo_translate(cr, tx, ty);
    cairo_scale(cr, sc.U, sc.U);
    Ponytail(cr, look, swing, sc);
    cairo_restore(cr);
}

} // namespace charkit
