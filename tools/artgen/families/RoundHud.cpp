// The round's surroundings: the side panel, the timer tube, the progress tube of the target-fruits
// rounds, the fruit gather panel, its marks, the tube bubbles and the objective emblems.
//
// Side panel layout ("LeftPanel", 170 x 600, at the panel's top-left):
//   island / level plaque   digit windows at (24..60, 30..54) and (78..128, 30..54), captions above
//   objective emblem        round recess centred on (76, 108), radius 36 ("ObjectiveLogo" 60 x 60)
//   tools wall              (14..122, 180..344) with hooks at the hanging spots of the key (32, 192),
//                           broom (27, 227) and aerosol (26, 278); count badges at (88, 206),
//                           (88, 256), (86, 306)
//   shuffle button socket   centred on (70, 412) for the 89 x 87 button at (26, 369)
//   score window            (18..124, 478..508), caption above; six 15 x 20 digits centred on x 71
//   menu button place       (41..101, 548..578) for the 60 x 30 menu button
// Fruit gather panel ("FruitPanel" pieces 124 x 72): inside a slot, the fruit picture sits at
// (12, 6) and the counter window spans (64..110, 20..46); the first slot's content is 3 px further
// right because the left piece is 3 px wider than the middle slots.

#include "core/Registry.h"
#include "core/Style.h"
#include "families/MenuKit.h"
#include "motifs/ObjectArt.h"
#include "motifs/ObjectiveArt.h"

#include <cmath>

using namespace menukit;

namespace {

void BrassCap(cairo_t* cr, double x, double y, double w, double h, double r) {
    auto cap = [=](cairo_t* c) { RoundedRectPath(c, x, y, w, h, r); };
    TightShadow(cr, cap, 0.5, 1, 1, 0.45); // caps sit near their pictures' edges
    TBodyStyle s;
    s.Base = Hex(0xE8A833);
    s.OutlineWidth = 1.4;
    s.RimWidth = 1.5;
    s.ShadowAlpha = 0;
    s.LightY = 0.2;
    s.HighlightAlpha = 0.9;
    DrawBody(cr, cap, s);
    cairo_move_to(cr, x + 2, y + h * 0.5);
    cairo_line_to(cr, x + w - 2, y + h * 0.5);
    SetColor(cr, WithAlpha(Hex(0x7A4A0A), 0.5));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void GlassTrough(cairo_t* cr, double x, double y, double w, double h) {
    auto body = [=](cairo_t* c) { RoundedRectPath(c, x, y, w, h, std::min(w, h) / 2); };
    cairo_save(cr);
    body(cr);
    cairo_pattern_t* g =
        w > h ? cairo_pattern_create_linear(0, y, 0, y + h) : cairo_pattern_create_linear(x, 0, x + w, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.10, 0.16, 0.22, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 0.20, 0.30, 0.38, 0.85);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.08, 0.12, 0.18, 0.9);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    RimShade(cr, body, Hex(0x000000, 0.6), 2.5);
    Outline(cr, body, Pal::Ink, 1.5);
}

void SidePanel(cairo_t* cr) {
    // the board: vertical planks with a rounded right edge
    auto board = [](cairo_t* c) {
        cairo_move_to(c, -10, -10);
        cairo_line_to(c, 126, -10);
        cairo_curve_to(c, 142, 40, 140, 560, 126, 610);
        cairo_line_to(c, -10, 610);
        cairo_close_path(c);
    };
    SoftShadow(cr, board, 4, 0, 6, 0.55);
    cairo_save(cr);
    board(cr);
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 140, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.55, 0.31, 0.14);
    cairo_pattern_add_color_stop_rgb(g, 0.7, 0.72, 0.43, 0.2);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.5, 0.28, 0.12);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    TRng rng(404);
    for (int p = 0; p < 4; ++p) {
        double px = p * 34;
        cairo_move_to(cr, px, 0);
        cairo_line_to(cr, px, 600);
        SetColor(cr, WithAlpha(Pal::WoodDark, 0.7));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_move_to(cr, px + 1.6, 0);
        cairo_line_to(cr, px + 1.6, 600);
        SetColor(cr, WithAlpha(Pal::WoodLight, 0.35));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        for (int k = 0; k < 7; ++k) { // grain
            double gx = px + rng.Range(4, 30);
            cairo_move_to(cr, gx, 0);
            for (double y = 0; y <= 600; y += 8) cairo_line_to(cr, gx + 1.2 * std::sin(y * 0.04 + k), y);
            SetColor(cr, WithAlpha(Pal::WoodDark, rng.Range(0.1, 0.25)));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
    Outline(cr, board, Pal::Ink, 2);
    // island / level plaque
    Plaque(cr, 10, 8, 126, 54, 10);
    TTextStyle cap = CaptionStyle(1.6);
    cap.FillBottom = Pal::Cream;
    FitText(cr, "ОСТРОВ", 42, 20, 50, 12, 11, cap);
    FitText(cr, "УРОВЕНЬ", 103, 20, 56, 12, 11, cap);
    Slot(cr, 24, 30, 36, 24, 6);
    Slot(cr, 78, 30, 50, 24, 6);
    // objective recess
    auto recess = [](cairo_t* c) { EllipsePath(c, 76, 108, 37, 37); };
    SoftShadow(cr, recess, 1, 2, 3, 0.5);
    auto ring = [](cairo_t* c) { EllipsePath(c, 76, 108, 40, 40); };
    TBodyStyle rs;
    rs.Base = Pal::WoodLight;
    rs.OutlineWidth = 1.6;
    rs.RimWidth = 3;
    rs.ShadowAlpha = 0.45;
    rs.ShadowBlur = 3;
    rs.HighlightAlpha = 0.4;
    DrawBody(cr, ring, rs);
    Slot(cr, 39, 71, 74, 74, 37);
    // tools wall: a felt board with brass hooks and count badges
    Plaque(cr, 10, 166, 120, 186, 12, Hex(0x8A5A2A));
    Felt(cr, 16, 176, 108, 170, 9);
    Outline(
        cr, [](cairo_t* c) { RoundedRectPath(c, 16, 176, 108, 170, 9); }, Pal::Ink, 1.5);
    const double hooks[3][2] = {{56, 186}, {46, 224}, {50, 276}};
    for (auto& h : hooks) {
        auto hook = [=](cairo_t* c) { EllipsePath(c, h[0], h[1], 3.2, 3.2); };
        TBodyStyle hs;
        hs.Base = Hex(0xE8B040);
        hs.OutlineWidth = 1;
        hs.RimWidth = 0;
        hs.ShadowAlpha = 0.5;
        hs.ShadowBlur = 1.5;
        DrawBody(cr, hook, hs);
    }
    const double counts[3][2] = {{95, 216}, {95, 266}, {93, 316}};
    for (auto& c : counts) {
        auto badge = [=](cairo_t* cc) { EllipsePath(cc, c[0], c[1], 14, 14); };
        TBodyStyle bs;
        bs.Base = Hex(0xF2C24A);
        bs.OutlineWidth = 1.4;
        bs.RimWidth = 2;
        bs.ShadowAlpha = 0.45;
        bs.ShadowBlur = 2;
        bs.HighlightAlpha = 0.6;
        DrawBody(cr, badge, bs);
        Slot(cr, c[0] - 10, c[1] - 11, 20, 22, 8);
    }
    // shuffle button socket
    auto socket = [](cairo_t* c) { EllipsePath(c, 70, 412, 50, 49); };
    TBodyStyle ss;
    ss.Base = Hex(0x9A6230);
    ss.OutlineWidth = 1.8;
    ss.RimWidth = 4;
    ss.ShadowAlpha = 0.5;
    ss.ShadowBlur = 4;
    ss.HighlightAlpha = 0.35;
    DrawBody(cr, socket, ss);
    LeafSprig(cr, 112, 378, -0.6, 24, 3, 7);
    LeafSprig(cr, 24, 452, 2.4, 22, 3, 8);
    // score window
    Plaque(cr, 8, 462, 126, 56, 10);
    FitText(cr, "ОЧКИ", 71, 471, 80, 12, 11, cap);
    Slot(cr, 18, 478, 106, 32, 8);
    // menu button place
    Plaque(cr, 30, 540, 82, 46, 10, Hex(0x7A4A22));
    // vines over the right edge
    Vine(cr, 134, 66, 148, 170, 10, 4, 21);
    Vine(cr, 132, 330, 150, 600, 18, 4, 22);
    LeafSprig(cr, 136, 60, 0.3, 30, 4, 23);
    LeafSprig(cr, 140, 250, -0.2, 28, 4, 24);
    LeafSprig(cr, 142, 520, 0.4, 30, 4, 25);
    LeafSprig(cr, 4, 152, -0.8, 22, 3, 26);
}

// The round timer: a tall glass tube in brass caps, wrapped in a vine; the liquid is drawn over
// its inside at (23, 16).
void TimerTube(cairo_t* cr) {
    GlassTrough(cr, 19, 10, 33, 342);
    BrassCap(cr, 12, 2, 43, 16, 6);
    BrassCap(cr, 12, 344, 43, 16, 6);
    // an hourglass stamp on the top cap
    cairo_move_to(cr, 31, 4);
    cairo_line_to(cr, 40, 4);
    cairo_line_to(cr, 35.5, 9);
    cairo_line_to(cr, 40, 14);
    cairo_line_to(cr, 31, 14);
    cairo_line_to(cr, 35.5, 9);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x6A3A0A));
    cairo_fill(cr);
    // the vine and its leaves stay within the tube's 59 px
    Vine(cr, 16, 22, 48, 120, 6, 2.5, 31);
    Vine(cr, 48, 220, 18, 330, 6, 2.5, 32);
    Leaf(cr, 14, 60, 2.2, 11, Pal::Leaf);
    Leaf(cr, 46, 280, 0.9, 11, Pal::LeafLight);
}

void Liquid(cairo_t* cr, double w, double h, bool vertical, TColor light, TColor dark, uint64_t seed) {
    cairo_pattern_t* g =
        vertical ? cairo_pattern_create_linear(0, 0, w, 0) : cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, dark.R, dark.G, dark.B);
    cairo_pattern_add_color_stop_rgb(g, 0.35, light.R, light.G, light.B);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.R, dark.G, dark.B);
    RoundedRectPath(cr, 0, 0, w, h, std::min(w, h) / 2);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    TRng rng(seed);
    int n = int(w * h / 60);
    for (int i = 0; i < n; ++i) {
        double x = rng.Range(3, w - 3), y = rng.Range(3, h - 3), r = rng.Range(0.8, 2.4);
        EllipsePath(cr, x, y, r, r);
        cairo_set_source_rgba(cr, 1, 1, 1, rng.Range(0.25, 0.6));
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
    // glass reflection streak
    if (vertical)
        cairo_rectangle(cr, w * 0.2, 2, w * 0.16, h - 4);
    else
        cairo_rectangle(cr, 4, h * 0.18, w - 8, h * 0.16);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
}

void ProgressBack(cairo_t* cr) {
    // a wooden holder hanging from the top edge with the glass trough in it
    auto board = [](cairo_t* c) {
        cairo_move_to(c, 4, -10);
        cairo_line_to(c, 356, -10);
        cairo_line_to(c, 356, 30);
        cairo_curve_to(c, 356, 38, 350, 42, 342, 42);
        cairo_line_to(c, 18, 42);
        cairo_curve_to(c, 10, 42, 4, 38, 4, 30);
        cairo_close_path(c);
    };
    // hangs from the screen's top; its shadow ends a pixel inside the other sides
    TightShadow(cr, board, 0, 1.5, 2, 0.5);
    TBodyStyle s;
    s.Base = Pal::Wood;
    s.OutlineWidth = 1.8;
    s.RimWidth = 3;
    s.ShadowAlpha = 0;
    s.LightY = 0.1;
    s.HighlightAlpha = 0.3;
    DrawBody(cr, board, s);
    GlassTrough(cr, 17, 10, 339, 27);
    Leaf(cr, 9, 4, 1.7, 12, Pal::Leaf);
    Leaf(cr, 12, 3, 1.1, 10, Pal::LeafLight);
    Leaf(cr, 351, 4, 1.45, 12, Pal::Leaf);
    Leaf(cr, 348, 3, 2.0, 10, Pal::LeafLight);
}

// The gather panel's pieces are laid edge to edge (the middle ones 121 px apart, so each covers
// the last 3 px of the one before), so nothing in the wood may change from one side of a piece to
// the other: a vertical gradient, level grain lines at the same heights in every piece, no
// shading or outline where pieces meet. The only mark between two slots is a carved groove at the
// start of every piece after the first.
void FruitPanelPiece(cairo_t* cr, int piece, double w, double h) {
    bool leftEnd = piece == 0 || piece == 3, rightEnd = piece == 2 || piece == 3;
    double x0 = leftEnd ? 4 : -6, x1 = rightEnd ? w - 4 : w + 6, bottom = h - 7, r = 14;
    double slotX = leftEnd ? 3 : 0;
    if (piece == 1) { // the next piece covers this one's last 3 px: leave them empty
        cairo_rectangle(cr, 0, 0, w - 3, h);
        cairo_clip(cr);
    }
    auto board = [=](cairo_t* c) {
        cairo_move_to(c, x0, -10);
        cairo_line_to(c, x1, -10);
        if (rightEnd) {
            cairo_line_to(c, x1, bottom - r);
            cairo_arc(c, x1 - r, bottom - r, r, 0, M_PI / 2);
        } else {
            cairo_line_to(c, x1, bottom);
        }
        if (leftEnd) {
            cairo_line_to(c, x0 + r, bottom);
            cairo_arc(c, x0 + r, bottom - r, r, M_PI / 2, M_PI);
        } else {
            cairo_line_to(c, x0, bottom);
        }
        cairo_close_path(c);
    };
    TightShadow(cr, board, 0, 2, 2, 0.5);
    cairo_save(cr);
    board(cr);
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, bottom);
    TColor top = Mix(Pal::WoodLight, Pal::Wood, 0.35), mid = Pal::Wood,
           low = Mix(Pal::Wood, Pal::WoodDark, 0.6);
    cairo_pattern_add_color_stop_rgb(g, 0, top.R, top.G, top.B);
    cairo_pattern_add_color_stop_rgb(g, 0.55, mid.R, mid.G, mid.B);
    cairo_pattern_add_color_stop_rgb(g, 1, low.R, low.G, low.B);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    TRng rng(61); // the same grain in every piece
    for (int i = 0; i < 9; ++i) {
        double y = 4 + i * 6.5 + rng.Range(-1.5, 1.5);
        cairo_move_to(cr, -10, y);
        cairo_line_to(cr, w + 10, y);
        SetColor(cr, WithAlpha(Pal::WoodDark, rng.Range(0.12, 0.28)));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // a light bevel along the lower edge, and the rounded ends shaded towards their outer side
    cairo_move_to(cr, -10, bottom - 3);
    cairo_line_to(cr, w + 10, bottom - 3);
    SetColor(cr, WithAlpha(Pal::WoodLight, 0.45));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (int side = 0; side < 2; ++side) {
        if (side == 0 ? !leftEnd : !rightEnd) continue;
        double ex = side == 0 ? x0 : x1, dir = side == 0 ? 1 : -1;
        cairo_pattern_t* e = cairo_pattern_create_linear(ex, 0, ex + dir * 8, 0);
        cairo_pattern_add_color_stop_rgba(e, 0, 0.16, 0.07, 0.02, 0.5);
        cairo_pattern_add_color_stop_rgba(e, 1, 0.16, 0.07, 0.02, 0);
        cairo_set_source(cr, e);
        cairo_paint(cr);
        cairo_pattern_destroy(e);
    }
    cairo_restore(cr);
    Outline(cr, board, Pal::Ink, 1.8);
    if (!leftEnd) { // the carved groove between this slot and the one before
        cairo_move_to(cr, 1.2, 3);
        cairo_line_to(cr, 1.2, bottom - 5);
        SetColor(cr, WithAlpha(Pal::WoodDark, 0.85));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_move_to(cr, 2.6, 3);
        cairo_line_to(cr, 2.6, bottom - 5);
        SetColor(cr, WithAlpha(Pal::WoodLight, 0.5));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // the slot: a round leafy bed for the fruit and a counter window
    auto bed = [=](cairo_t* c) { EllipsePath(c, slotX + 37, 31, 26, 26); };
    TBodyStyle b;
    b.Base = Hex(0x6AB84A);
    b.OutlineWidth = 1.4;
    b.RimWidth = 4;
    b.ShadowAlpha = 0.35;
    b.ShadowBlur = 2;
    b.HighlightAlpha = 0.3;
    DrawBody(cr, bed, b);
    Slot(cr, slotX + 64, 20, 46, 26, 8);
}

void LeftDoneMark(cairo_t* cr, int done) {
    if (done) {
        // The game shows the badge at about half opacity over the dimmed fruit, where mid tones
        // melt together, so it is built on lightness: a nearly white disc in a lime ring with a
        // bold dark green tick, which stays light-on-dark and dark-on-light at half strength.
        auto ring = [](cairo_t* c) { EllipsePath(c, 9.5, 9.5, 7.6, 7.6); };
        auto disc = [](cairo_t* c) { EllipsePath(c, 9.5, 9.5, 6.2, 6.2); };
        TightShadow(cr, ring, 0.3, 0.5, 0.8, 0.35);
        TBodyStyle r;
        r.Base = Hex(0x8EF04A);
        r.OutlineWidth = 1.1;
        r.RimWidth = 0;
        r.ShadowAlpha = 0;
        r.HighlightAlpha = 0;
        DrawBody(cr, ring, r);
        TBodyStyle b;
        b.Base = Hex(0xFFFDF2);
        b.OutlineWidth = 0;
        b.RimWidth = 0.6;
        b.ShadowAlpha = 0;
        b.HighlightAlpha = 0;
        DrawBody(cr, disc, b);
        cairo_move_to(cr, 6.1, 9.6);
        cairo_line_to(cr, 8.8, 12.5);
        cairo_line_to(cr, 13.2, 6.5);
        SetColor(cr, Hex(0x1E8A1E));
        cairo_set_line_width(cr, 2.9);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else { // a small "times" sign in front of the count
        for (int pass = 0; pass < 2; ++pass) {
            cairo_move_to(cr, 5.8, 5.8);
            cairo_line_to(cr, 14.2, 14.2);
            cairo_move_to(cr, 14.2, 5.8);
            cairo_line_to(cr, 5.8, 14.2);
            if (pass == 0) {
                SetColor(cr, Pal::Ink);
                cairo_set_line_width(cr, 4.5);
            } else {
                SetColor(cr, Pal::Cream);
                cairo_set_line_width(cr, 2.2);
            }
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
    }
}

void Bubble(cairo_t* cr, int frame, double w) {
    double r = frame == 0 ? w * 0.3 : w * 0.36;
    auto b = [=](cairo_t* c) { EllipsePath(c, w / 2, w / 2, r, r); };
    cairo_save(cr);
    b(cr);
    cairo_set_source_rgba(cr, 0.85, 0.97, 1, 0.25);
    cairo_fill(cr);
    cairo_restore(cr);
    Outline(cr, b, Hex(0xFFFFFF, 0.85), 1.1);
    Highlight(cr, w / 2 - r * 0.35, w / 2 - r * 0.35, r * 0.35, r * 0.25, -0.7, 1);
}

} // namespace

ARTGEN_FAMILY(RoundHud) {
    Sink.Sheet("LeftPanel", [](cairo_t* cr, const TCell&) { SidePanel(cr); });
    Sink.Sheet("TubeTimer", [](cairo_t* cr, const TCell&) { TimerTube(cr); });
    Sink.Sheet("TubeTimerEnergy", [](cairo_t* cr, const TCell& c) {
        Liquid(cr, c.W, c.H, true, Hex(0x7AF0FF), Hex(0x1A8AD8), 51);
    });
    Sink.Sheet("TubeTimerMask", [](cairo_t* cr, const TCell& c) {
        if (c.Index == 0) { // the empty inside of the tube
            RoundedRectPath(cr, 0, 0, c.W, c.H, c.W / 2);
            cairo_set_source_rgba(cr, 0.05, 0.1, 0.15, 0.55);
            cairo_fill(cr);
        } else { // the glass reflections over the liquid
            cairo_rectangle(cr, c.W * 0.62, 4, 3, c.H - 8);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
            cairo_fill(cr);
            Highlight(cr, c.W * 0.3, 14, 4, 10, 0, 0.8);
        }
    });
    Sink.Sheet("TubeBubble", [](cairo_t* cr, const TCell& c) { Bubble(cr, c.Index, c.W); });
    Sink.Sheet("ProgressTubeBG", [](cairo_t* cr, const TCell&) { ProgressBack(cr); });
    Sink.Sheet("ProgressTubeEnergy", [](cairo_t* cr, const TCell& c) {
        Liquid(cr, c.W, c.H, false, Hex(0xFFE04A), Hex(0xF0641A), 52);
        // the bright leading edge at the right end, which shows first as the tube fills
        cairo_pattern_t* g = cairo_pattern_create_linear(c.W - 24, 0, c.W, 0);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.8, 0);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 0.8, 0.8);
        RoundedRectPath(cr, 0, 0, c.W, c.H, c.H / 2);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    });
    Sink.Sheet("ProgressTubeEdgeCovers", [](cairo_t* cr, const TCell& c) {
        BrassCap(cr, 2, 2, 10, 23, 4.5);
        EllipsePath(cr, 7.5, 14.5, 2, 2);
        SetColor(cr, Hex(0x7A4A0A));
        cairo_fill(cr);
        (void)c;
    });
    Sink.Sheet("ProgressTubeGlass", [](cairo_t* cr, const TCell& c) {
        RoundedRectPath(cr, 6, 3, c.W - 12, 4, 2);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
        cairo_fill(cr);
        RoundedRectPath(cr, 20, c.H - 6, c.W - 40, 2, 1);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.2);
        cairo_fill(cr);
        for (int i = 0; i < 4; ++i) Highlight(cr, 30 + i * 85, 6, 10, 2.5, 0, 0.6);
    });
    Sink.Sheet("FruitPanel", [](cairo_t* cr, const TCell& c) { FruitPanelPiece(cr, c.Index, c.W, c.H); });
    Sink.Sheet("FruitGatherLeftDone", [](cairo_t* cr, const TCell& c) { LeftDoneMark(cr, c.Index); });
    Sink.Sheet("ObjectiveLogo",
               [](cairo_t* cr, const TCell& c) { DrawObjectiveEmblem(cr, c.Index, 30, 29.5, 54); });
}
