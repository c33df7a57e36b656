// Start-up pictures: the white field and the two studio marks (logo folder), the splash scene's
// background and its moving pieces, and the loading bar (splash folder).
//
// The splash pieces are decorations that the splash scene places itself; their names and the
// places they were painted for (top-left corners on the 800x600 screen) are:
//   SplashCloud1 260x110, SplashCloud2 200x90, SplashCloud3 150x70   drifting over the sky, y 10..170
//   SplashWave 800x60          the foam line washing the beach, at (0, 440) moving a few px up and down
//   SplashWaterBlink 32x32     a glint on the sea, anywhere in x 0..520, y 290..420
//   SplashQuenna 170x300       the heroine on the beach at (50, 250)
//   SplashQuennaHair 2x1 of 60x90   her ponytail in two swings, at (SplashQuenna + (112, 40))
//   SplashFloristSign 180x80   the shop sign on the kiosk's roof at (570, 150)
//   SplashFlorist 130x170      the florist fairy hovering by her kiosk at (420, 236)
//   SplashLogo 440x200         the game's title at (180, 14)
// Loading bar, at (256, 526) (sizes chosen so the fill of 262x18 lies centred under the caption
// plates at +69 and +117): LoadingBarBG 304x70, LoadingBarFill 262x18, LoadingBarFillEdge 4x1 of
// 12x18, LoadingBarCover 284x32, LoadingBarGlass 256x10, LoadingText 166x32, LoadingClickAnywhere
// 70x18 (drawn over the full bar when loading has finished: set in the narrow cut of the caption
// family as tall as the cell allows, with a crisp outline and no shadow to blur it).

#include "core/Registry.h"
#include "core/Style.h"
#include "families/MenuKit.h"
#include "families/Scenery.h"
#include "motifs/CharacterKit.h"

#include <cmath>

using namespace menukit;
using namespace scenery;

namespace {

const TColor Skin = Hex(0xFFD8B4);
const TColor Hair = Hex(0xB4502A);

TBodyStyle Soft(TColor base, double outline = 1.6) {
    TBodyStyle st;
    st.Base = base;
    st.OutlineWidth = outline;
    st.RimWidth = 2;
    st.ShadowAlpha = 0.3;
    st.ShadowBlur = 2;
    st.HighlightAlpha = 0.45;
    return st;
}

// The heroine on the beach: waving with her left hand, a flower in her right; her ponytail is the
// separate sheet SplashQuennaHair, which the splash swings about its tie.
const double HeroX = 93, HeroY = 290, HeroH = 272;
charkit::TPose HeroPose() {
    charkit::TPose p = charkit::Pose(charkit::poWave);
    p.Left = {112, 50, charkit::hdOpen};
    p.Right = {16, 6, charkit::hdRelaxed};
    p.HeadTilt = -4;
    p.HeadTurn = -0.15;
    return p;
}
charkit::TFace HeroFace() {
    charkit::TFace f;
    f.Mouth = charkit::mtGrin;
    f.LookX = -0.2;
    f.Blush = 1.1;
    return f;
}

void Heroine(cairo_t* cr) {
    charkit::TProps props;
    props.Right = charkit::prFlower;
    props.WithPonytail = false;
    charkit::DrawFigure(cr, charkit::Quenna(), HeroPose(), HeroFace(), props, HeroX, HeroY, HeroH);
}

// The wash: SplashWave is drawn at y = WaveY.
const double WaveY = 412;

// The ponytail sheet: the tie sits at (HairTieX, HairTieY) in each pattern.
const double HairTieX = 36.3, HairTieY = 31.46;

// The florist: a garden fairy in an apron, hovering with her watering can.
void Florist(cairo_t* cr, const TCell& c) {
    charkit::TPose p = charkit::Pose(charkit::poFly);
    p.Lean = -4;
    p.Left = {40, -118, charkit::hdFist};
    p.Right = {38, -18, charkit::hdHold};
    p.HeadTilt = 5;
    p.HeadTurn = 0.2;
    p.WingBeat = 0.25;
    p.SkirtSwing = 0.3;
    charkit::TProps props;
    props.Right = charkit::prWateringCan;
    charkit::TFace f = charkit::Expression(charkit::exSmile);
    f.LookX = -0.5;
    // A soft fairy light behind her, so she stands clear of the kiosk's wood.
    cairo_pattern_t* g = cairo_pattern_create_radial(c.W / 2, c.H * 0.45, 0, c.W / 2, c.H * 0.45, c.W * 0.48);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.98, 0.85, 0.8);
    cairo_pattern_add_color_stop_rgba(g, 0.55, 1, 0.95, 0.75, 0.4);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.75, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    charkit::DrawFigureFitted(cr, charkit::Florist(), p, f, props, 2, 2, c.W - 4, c.H - 4);
    Sparkle(cr, 18, 52, 7, 0.9);
    Sparkle(cr, 112, 40, 5, 0.8);
    Sparkle(cr, 20, 128, 4, 0.7);
}

// The florist's kiosk painted into the background: counter, buckets of flowers, striped awning.
void Kiosk(cairo_t* cr, double x, double y) {
    // Back wall.
    Panel(cr, x + 10, y + 40, 230, 200, 8, pkWood);
    // A shelf of potted plants on the back wall (the awning's shade hides the wall above them).
    Plaque(cr, x + 20, y + 124, 210, 10, 4, Hex(0x8A5A2A));
    TRng pots(45);
    for (int i = 0; i < 6; ++i) {
        double px = x + 38 + i * 35;
        Bush(cr, px, y + 110, 13, pots.NextU64(), Pal::Leaf, i % 2 ? Hex(0xFF8FB8) : Pal::Gold, 2);
        auto pot = [=](cairo_t* k) {
            cairo_move_to(k, px - 10, y + 108);
            cairo_line_to(k, px + 10, y + 108);
            cairo_line_to(k, px + 7, y + 124);
            cairo_line_to(k, px - 7, y + 124);
            cairo_close_path(k);
        };
        DrawBody(cr, pot, Soft(Hex(0xD0703A), 1.3));
    }
    // Counter.
    Plaque(cr, x, y + 150, 250, 100, 10, Hex(0xB8743C));
    // Flower buckets along the counter's front.
    TRng rng(44);
    static const uint32_t colours[] = {0xFF5C8A, 0xFFD23A, 0xFF8A1C, 0xB86BFF, 0xFFFFFF, 0xFF3A4A};
    for (int i = 0; i < 6; ++i) {
        double bx = x + 22 + i * 40, by = y + 205;
        for (int f = 0; f < 5; ++f)
            Flower(cr, bx + rng.Range(-12, 12), by - 28 + rng.Range(-12, 6), rng.Range(6, 9),
                   Hex(colours[(i + f) % 6]), 5, rng.Range(0, 1));
        for (int l = 0; l < 3; ++l) Leaf(cr, bx, by - 18, -M_PI / 2 + (l - 1) * 0.8, 16, Pal::Leaf);
        auto bucket = [=](cairo_t* k) {
            cairo_move_to(k, bx - 15, by - 18);
            cairo_line_to(k, bx + 15, by - 18);
            cairo_line_to(k, bx + 11, by + 12);
            cairo_line_to(k, bx - 11, by + 12);
            cairo_close_path(k);
        };
        DrawBody(cr, bucket, Soft(i % 2 ? Hex(0x5CC6E8) : Hex(0xF2C14A)));
    }
    // Awning: stripes under a scalloped edge.
    auto awning = [=](cairo_t* k) {
        cairo_move_to(k, x - 10, y + 30);
        cairo_line_to(k, x + 260, y + 30);
        cairo_line_to(k, x + 270, y + 80);
        for (int i = 9; i >= 0; --i) {
            double sx = x - 20 + i * 29;
            cairo_curve_to(k, sx + 24, y + 96, sx + 5, y + 96, sx, y + 80);
        }
        cairo_close_path(k);
    };
    SoftShadow(cr, awning, 2, 5, 5, 0.45);
    cairo_save(cr);
    cairo_new_path(cr);
    awning(cr);
    cairo_clip(cr);
    for (int i = 0; i < 12; ++i) {
        cairo_move_to(cr, x - 20 + i * 29, y + 20);
        cairo_line_to(cr, x - 20 + i * 29 + 14.5, y + 20);
        cairo_line_to(cr, x - 20 + i * 29 + 17, y + 100);
        cairo_line_to(cr, x - 20 + i * 29 + 2.5, y + 100);
        cairo_close_path(cr);
        SetColor(cr, i % 2 ? Pal::Cream : Pal::Coral);
        cairo_fill(cr);
    }
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y + 30, 0, y + 95);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.3, 0.1, 0.05, 0.25);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    Outline(cr, awning, Pal::Ink, 2);
    // Posts.
    for (double px : {x + 4, x + 238}) {
        auto post = [=](cairo_t* k) { RoundedRectPath(k, px, y + 84, 10, 170, 4); };
        DrawBody(cr, post, Soft(Hex(0x9A5A2A)));
    }
}

// What stands on the beach in front of the sea and the sky: the florist's kiosk, the palm, bushes and
// grass. Painted into SplashBG and again, alone, into SplashFront.
void FrontObjects(cairo_t* cr) {
    Kiosk(cr, 545, 200);
    // The feet of the sign's posts, set into the awning's top edge: SplashFloristSign (at 570, 150)
    // stands on them once it appears.
    // Each foot is a block bolted onto the roof's ridge board, braced on both sides.
    for (double px : {570.0 + 18, 570.0 + 162}) {
        for (double side : {-1.0, 1.0}) {
            auto brace = [=](cairo_t* k) {
                cairo_move_to(k, px + side * 2.5, 214);
                cairo_line_to(k, px + side * 10.5, 227);
                cairo_line_to(k, px + side * 5.5, 227);
                cairo_line_to(k, px + side * 2.5, 221);
                cairo_close_path(k);
            };
            DrawBody(cr, brace, Soft(Hex(0x8A4E22), 1.1));
        }
        auto post = [=](cairo_t* k) { RoundedRectPath(k, px - 3.5, 214, 7, 14, 2); };
        DrawBody(cr, post, Soft(Hex(0x9A5A2A), 1.4));
        auto foot = [=](cairo_t* k) { RoundedRectPath(k, px - 11, 226, 22, 7, 2.5); };
        DrawBody(cr, foot, Soft(Hex(0x7A4420), 1.3));
        for (double bx : {px - 7, px + 7}) {
            auto bolt = [=](cairo_t* k) { EllipsePath(k, bx, 229.5, 1.5, 1.5); };
            DrawBody(cr, bolt, Soft(Hex(0xE6D3A4), 0.6));
        }
    }
    Palm(cr, 20, 600, 150, 150, 200, 8);
    Bush(cr, 60, 590, 70, 9, Pal::Leaf, Hex(0xFF7FB0), 6);
    Bush(cr, 760, 600, 80, 10, Hex(0x3F9F3A), Pal::Gold, 6);
    Grass(cr, 250, 600, 30, 7, 11, Pal::Leaf);
    Grass(cr, 560, 600, 26, 6, 12, Pal::Leaf);
}

// The shore line of SplashBG (where the wet sand meets the sea) at x.
double ShoreY(double x) {
    // The curve from (0, 470) through (200, 440), (420, 468) to (800, 430), sampled.
    double best = 470, bestD = 1e9;
    for (int i = 0; i <= 400; ++i) {
        double t = i / 400.0, u = 1 - t;
        double bx = 3 * u * u * t * 200 + 3 * u * t * t * 420 + t * t * t * 800;
        double by = u * u * u * 470 + 3 * u * u * t * 440 + 3 * u * t * t * 468 + t * t * t * 430;
        if (std::fabs(bx - x) < bestD) bestD = std::fabs(bx - x), best = by;
    }
    return best;
}

void LoadingCaption(cairo_t* cr, const TCell& c, const char* text, double size) {
    TTextStyle ts = CaptionStyle(2.4);
    ts.FillBottom = Hex(0xFFE08A);
    FitText(cr, text, c.W / 2, c.H / 2 - 0.5, c.W - 6, c.H - 3, size, ts);
}

// The click prompt over the full bar: dark letters with a cream rim, which stand out from the
// bright green and gold fill, at the largest size whose letters, rim included, keep the cell's
// 1-px border clear.
void ClickCaption(cairo_t* cr, const TCell& c, const char* text) {
    TTextStyle ts;
    ts.Fill = Hex(0x5A2E14);
    ts.FillBottom = Pal::Ink;
    ts.OutlineColor = Hex(0xFFF6DA);
    ts.OutlineWidth = 1.5;
    ts.Shadow = false;
    DrawTextInBox(cr, text, c.W, c.H, 20, ts, "PT Sans Narrow Bold");
}

void StudioMark(cairo_t* cr, bool second) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    const double cx = 400, cy = 250;
    if (!second) {
        // A leaf-shaped flame over a round seal.
        auto seal = [=](cairo_t* k) { EllipsePath(k, cx, cy, 92, 92); };
        TBodyStyle st = Soft(Hex(0x2E8B57), 3);
        DrawBody(cr, seal, st);
        cairo_arc(cr, cx, cy, 78, 0, 2 * M_PI);
        SetColor(cr, WithAlpha(Pal::Cream, 0.7));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        auto flame = [=](cairo_t* k) {
            cairo_move_to(k, cx, cy - 62);
            cairo_curve_to(k, cx + 42, cy - 20, cx + 36, cy + 30, cx, cy + 46);
            cairo_curve_to(k, cx - 36, cy + 30, cx - 42, cy - 20, cx, cy - 62);
            cairo_close_path(k);
        };
        DrawBody(cr, flame, Soft(Pal::Gold, 2.4));
        auto inner = [=](cairo_t* k) {
            cairo_move_to(k, cx, cy - 22);
            cairo_curve_to(k, cx + 18, cy, cx + 16, cy + 24, cx, cy + 34);
            cairo_curve_to(k, cx - 16, cy + 24, cx - 18, cy, cx, cy - 22);
            cairo_close_path(k);
        };
        DrawBody(cr, inner, Soft(Pal::Orange, 1.6));
        cairo_move_to(cr, cx, cy + 46);
        cairo_line_to(cr, cx, cy + 70);
        SetColor(cr, Pal::Ink);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        TTextStyle ts;
        ts.Fill = Hex(0x2E5A3A);
        ts.FillBottom = Hex(0x1E3A26);
        ts.OutlineWidth = 0;
        ts.Shadow = false;
        ts.Font = LatinTitleFace + " 44";
        DrawText(cr, "TARNWICK", cx, 410, ts);
        ts.Font = LetterFace + " 16";
        ts.Fill = Hex(0x8A6A3A);
        ts.FillBottom = Hex(0x8A6A3A);
        DrawText(cr, "G  A  M  E  S", cx, 462, ts);
    } else {
        // Three petals turning round a centre: a whirl.
        static const uint32_t cols[3] = {0xFF6F5E, 0xFFC928, 0x4CAF3A};
        for (int i = 0; i < 3; ++i) {
            double a = i * 2 * M_PI / 3;
            auto petal = [=](cairo_t* k) {
                cairo_save(k);
                cairo_translate(k, cx, cy);
                cairo_rotate(k, a);
                cairo_move_to(k, 0, 0);
                cairo_curve_to(k, 40, -90, 120, -40, 90, 10);
                cairo_curve_to(k, 70, -20, 30, -20, 0, 0);
                cairo_close_path(k);
                cairo_restore(k);
            };
            DrawBody(cr, petal, Soft(Hex(cols[i]), 2.4));
        }
        auto hub = [=](cairo_t* k) { EllipsePath(k, cx, cy, 16, 16); };
        DrawBody(cr, hub, Soft(Pal::Cream, 2));
        TTextStyle ts;
        ts.Fill = Hex(0x3A3A5A);
        ts.FillBottom = Hex(0x23233A);
        ts.OutlineWidth = 0;
        ts.Shadow = false;
        ts.Font = LatinTitleFace + " 44";
        DrawText(cr, "VORTAN", cx, 410, ts);
        ts.Font = LetterFace + " 16";
        ts.Fill = Hex(0x8A6A3A);
        ts.FillBottom = Hex(0x8A6A3A);
        DrawText(cr, "S  T  U  D  I  O", cx, 462, ts);
    }
}

} // namespace

ARTGEN_FAMILY(Splash) {
    Sink.Jpeg("WhiteRect", [](cairo_t* cr, const TCell&) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
    });
    Sink.Jpeg("CompanyLogo1", [](cairo_t* cr, const TCell&) { StudioMark(cr, false); });
    Sink.Jpeg("CompanyLogo2", [](cairo_t* cr, const TCell&) { StudioMark(cr, true); });

    Sink.Jpeg("SplashBG", [](cairo_t* cr, const TCell&) {
        VerticalGradient(cr, 800, 0, 300, Hex(0x4FB0EE), Hex(0xA8E0F8), Hex(0xFFEBC0), 0.6);
        Sun(cr, 560, 110, 34, 0.12);
        // Far islands on the horizon.
        Hills(cr, -20, 260, 296, 40, 4, 3, Hex(0x7FB6C8), Hex(0x9CC8D4));
        Hills(cr, 470, 820, 296, 26, 5, 4, Hex(0x86BCCB), Hex(0xA2CCD6));
        // Sea: deeper blue far, turquoise near the beach.
        VerticalGradient(cr, 800, 294, 470, Hex(0x2E8CC8), Hex(0x2AA9CC), Hex(0x54D6CF), 0.55);
        // Sun path on the water.
        cairo_save(cr);
        cairo_pattern_t* sp = cairo_pattern_create_linear(500, 0, 620, 0);
        cairo_pattern_add_color_stop_rgba(sp, 0, 1, 1, 0.9, 0);
        cairo_pattern_add_color_stop_rgba(sp, 0.5, 1, 1, 0.9, 0.35);
        cairo_pattern_add_color_stop_rgba(sp, 1, 1, 1, 0.9, 0);
        cairo_rectangle(cr, 480, 296, 160, 160);
        cairo_set_source(cr, sp);
        cairo_fill(cr);
        cairo_pattern_destroy(sp);
        cairo_restore(cr);
        WaterGlints(cr, 0, 800, 300, 460, 160, 5, 0.55);
        // Beach: wet sand edge, then dry sand.
        auto beach = [](cairo_t* k) {
            cairo_move_to(k, 0, 470);
            cairo_curve_to(k, 200, 440, 420, 468, 800, 430);
            cairo_line_to(k, 800, 600);
            cairo_line_to(k, 0, 600);
            cairo_close_path(k);
        };
        cairo_save(cr);
        cairo_new_path(cr);
        beach(cr);
        cairo_pattern_t* sg = cairo_pattern_create_linear(0, 430, 0, 600);
        cairo_pattern_add_color_stop_rgb(sg, 0, 0.86, 0.76, 0.55);
        cairo_pattern_add_color_stop_rgb(sg, 0.12, 0.97, 0.88, 0.64);
        cairo_pattern_add_color_stop_rgb(sg, 1, 0.93, 0.78, 0.50);
        cairo_set_source(cr, sg);
        cairo_fill(cr);
        cairo_pattern_destroy(sg);
        TRng rng(6);
        for (int i = 0; i < 400; ++i) {
            double x = rng.Range(0, 800), y = rng.Range(470, 600);
            cairo_arc(cr, x, y, rng.Range(0.5, 1.3), 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 0.6, 0.45, 0.25, rng.Range(0.1, 0.3));
            cairo_fill(cr);
        }
        cairo_restore(cr);
        // Shells and a starfish on the sand.
        auto star = [](cairo_t* k) { StarPath(k, 205, 560, 5, 13, 5, 0.3); };
        DrawBody(cr, star, Soft(Pal::Coral, 1.3));
        auto shell = [](cairo_t* k) { EllipsePath(k, 480, 582, 8, 6); };
        DrawBody(cr, shell, Soft(Hex(0xFFD0C0), 1.2));
        // The kiosk, the palm and the bushes: the same painting as SplashFront, which the splash lays
        // over the clouds and the wave.
        FrontObjects(cr);
        Bird(cr, 300, 140, 8);
        Bird(cr, 330, 128, 6);
        Bird(cr, 420, 90, 5);
        Vignette(cr, 800, 600, 0.35);
    });

    Sink.Sheet("SplashCloud1",
               [](cairo_t* cr, const TCell& c) { Cloud(cr, c.W / 2, c.H / 2 + 8, c.W - 20, c.H - 20, 1); });
    Sink.Sheet("SplashCloud2",
               [](cairo_t* cr, const TCell& c) { Cloud(cr, c.W / 2, c.H / 2 + 6, c.W - 16, c.H - 16, 2); });
    Sink.Sheet("SplashCloud3",
               [](cairo_t* cr, const TCell& c) { Cloud(cr, c.W / 2, c.H / 2 + 5, c.W - 14, c.H - 14, 3); });
    Sink.Sheet("SplashFront", [](cairo_t* cr, const TCell& c) {
        // The beach's standing objects alone, with the background's vignette on them; a 1-px clear
        // border (SplashBG holds the same objects, so nothing is missing at the screen's edge).
        cairo_rectangle(cr, 1, 1, c.W - 2, c.H - 2);
        cairo_clip(cr);
        FrontObjects(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        Vignette(cr, 800, 600, 0.35);
    });
    Sink.Sheet("SplashWave", [](cairo_t* cr, const TCell& c) {
        // The wash running up the beach: a clear sheet of water that fades into the sea above and ends
        // on the sand in a wavy line of foam, with a fainter line where the last wave drew back. It
        // follows the shore of SplashBG (the splash draws it at y = WaveY, rocking a few pixels).
        cairo_rectangle(cr, 1, 1, c.W - 2, c.H - 2);
        cairo_clip(cr);
        auto foamY = [](double x) {
            return ShoreY(x) - WaveY + 8 + 3 * std::sin(x * 0.043 + 1.3) + 1.8 * std::sin(x * 0.117 + 0.4);
        };
        auto sheet = [&](cairo_t* k, double lift) {
            cairo_move_to(k, -2, foamY(0) - lift);
            for (double x = 0; x <= c.W + 2; x += 4) cairo_line_to(k, x, foamY(x) - lift);
            cairo_line_to(k, c.W + 2, -2);
            cairo_line_to(k, -2, -2);
            cairo_close_path(k);
        };
        // The sheet: transparent at the top, a clear turquoise over the wet sand.
        cairo_save(cr);
        cairo_new_path(cr);
        sheet(cr, 0);
        cairo_clip(cr);
        for (double x = 0; x < c.W; x += 4) {
            double f = foamY(x + 2);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, f - 34, 0, f);
            cairo_pattern_add_color_stop_rgba(g, 0, 0.33, 0.84, 0.81, 0);
            cairo_pattern_add_color_stop_rgba(g, 0.55, 0.45, 0.88, 0.84, 0.3);
            cairo_pattern_add_color_stop_rgba(g, 1, 0.75, 0.97, 0.93, 0.6);
            cairo_set_source(cr, g);
            cairo_rectangle(cr, x, f - 36, 4, 38);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        cairo_restore(cr);
        // The line where the last wave drew back.
        cairo_new_path(cr);
        for (double x = 0; x <= c.W; x += 4) cairo_line_to(cr, x, foamY(x) - 13 + 2 * std::sin(x * 0.07));
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        // The foam: a soft white band on the front edge, with lace and bubbles.
        cairo_new_path(cr);
        for (double x = 0; x <= c.W; x += 4) cairo_line_to(cr, x, foamY(x) - 1.5);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
        cairo_set_line_width(cr, 6);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        cairo_new_path(cr);
        for (double x = 0; x <= c.W; x += 4) cairo_line_to(cr, x, foamY(x));
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        TRng rng(13);
        for (int i = 0; i < 150; ++i) {
            double x = rng.Range(2, c.W - 2), y = foamY(x) + rng.Range(-7, 3);
            cairo_arc(cr, x, y, rng.Range(0.8, 2.4), 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 1, 1, 1, rng.Range(0.45, 0.9));
            cairo_fill(cr);
        }
        // Its shadow on the sand just below the foam.
        cairo_new_path(cr);
        for (double x = 0; x <= c.W; x += 4) cairo_line_to(cr, x, foamY(x) + 3);
        cairo_set_source_rgba(cr, 0.45, 0.32, 0.15, 0.18);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    });
    Sink.Sheet("SplashWaterBlink",
               [](cairo_t* cr, const TCell& c) { Sparkle(cr, c.W / 2, c.H / 2, 15, 1.0); });
    Sink.Sheet("SplashQuenna", [](cairo_t* cr, const TCell&) { Heroine(cr); });
    Sink.Sheet("SplashQuennaHair", [](cairo_t* cr, const TCell& c) {
        // Frame 0 hangs at rest, frame 1 has its tip flicked out; the tie sits at (HairTieX, HairTieY).
        charkit::DrawPonytail(cr, charkit::Quenna(), c.Index == 0 ? 0.0 : 0.35, HairTieX, HairTieY, HeroH);
    });
    Sink.Sheet("SplashFloristSign", [](cairo_t* cr, const TCell& c) {
        // A small gallows of two posts and a crossbar whose posts run down into their feet on the
        // awning (painted with the kiosk), the board hanging from the bar by two ropes knotted at both
        // ends.
        const double bar = 7, left = 18, right = c.W - 18;
        cairo_rectangle(cr, 1, 1, c.W - 2, c.H - 2);
        cairo_clip(cr);
        for (double px : {left, right}) {
            auto post = [=](cairo_t* k) { RoundedRectPath(k, px - 3.5, bar - 3, 7, c.H - bar + 1.5, 2.5); };
            DrawBody(cr, post, Soft(Hex(0x9A5A2A), 1.4));
        }
        auto beam = [=](cairo_t* k) { RoundedRectPath(k, left - 9, bar - 4.5, right - left + 18, 8, 4); };
        DrawBody(cr, beam, Soft(Hex(0xB06A32), 1.4));
        for (double rx : {40.0, c.W - 40.0}) {
            Rope(cr, rx, bar + 1, rx, 24, 2.4);
            for (double ky : {bar + 2.5, 24.0}) {
                auto knot = [=](cairo_t* k) { EllipsePath(k, rx, ky, 3, 2.4); };
                DrawBody(cr, knot, Soft(Hex(0xC9A46A), 1.1));
            }
        }
        Plaque(cr, 24, 22, c.W - 48, 46, 14);
        for (double rx : {40.0, c.W - 40.0}) {
            auto knot = [=](cairo_t* k) { EllipsePath(k, rx, 26, 3, 2.4); };
            DrawBody(cr, knot, Soft(Hex(0xC9A46A), 1.1));
        }
        TTextStyle ts = CaptionStyle(2.2);
        FitText(cr, "Цветочная лавка", c.W / 2, 46, c.W - 64, 30, 19, ts);
        Flower(cr, 30, 34, 8, Pal::Coral, 5, 0.2);
        Flower(cr, c.W - 30, 34, 7, Hex(0xFFB3D9), 5, 0.7);
    });
    Sink.Sheet("SplashFlorist", [](cairo_t* cr, const TCell& c) { Florist(cr, c); });
    Sink.Sheet("SplashLogo", [](cairo_t* cr, const TCell& c) {
        // A leafy wreath behind the title.
        for (int i = 0; i < 14; ++i) {
            double a = M_PI + (i + 0.5) * M_PI / 14;
            Leaf(cr, c.W / 2 + std::cos(a) * 190, 120 + std::sin(a) * 70, a + M_PI / 2, 30,
                 Mix(Pal::Leaf, Pal::LeafLight, (i % 3) * 0.3));
        }
        GameTitle(cr, c.W / 2, 104, 410, true);
        Flower(cr, 30, 112, 13, Pal::Coral, 5, 0.2);
        Flower(cr, c.W - 30, 112, 12, Hex(0xFFB3D9), 5, 0.5);
    });

    // Loading bar.
    Sink.Sheet("LoadingBarBG", [](cairo_t* cr, const TCell&) {
        // board, shadow and ornaments keep a clear pixel round the picture
        Plaque(cr, 4, 22, 294, 42, 20);
        Slot(cr, 21, 38, 262, 18, 8);
        for (int side = 0; side < 2; ++side) {
            double x = side ? 290 : 14, s = side ? -1 : 1;
            Leaf(cr, x, 24, side ? -0.85 : -2.3, 12, Pal::Leaf);
            Leaf(cr, x + s * 2, 23, side ? -1.35 : -1.8, 11, Pal::LeafLight);
        }
        Flower(cr, 13, 27, 7, Pal::Coral, 5, 0.2);
        Flower(cr, 291, 27, 7, Hex(0xFFB3D9), 5, 0.6);
    });
    Sink.Sheet("LoadingBarFill", [](cairo_t* cr, const TCell& c) {
        RoundedRectPath(cr, 0, 0, c.W, c.H, 8);
        cairo_clip(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, c.W, 0);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.25, 0.66, 0.22);
        cairo_pattern_add_color_stop_rgb(g, 0.55, 0.62, 0.86, 0.24);
        cairo_pattern_add_color_stop_rgb(g, 1, 1.0, 0.80, 0.16);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        // Slanted stripes.
        for (double x = -20; x < c.W + 20; x += 16) {
            cairo_move_to(cr, x, c.H);
            cairo_line_to(cr, x + 8, c.H);
            cairo_line_to(cr, x + 16, 0);
            cairo_line_to(cr, x + 8, 0);
            cairo_close_path(cr);
        }
        cairo_set_source_rgba(cr, 1, 1, 0.8, 0.18);
        cairo_fill(cr);
        cairo_pattern_t* s = cairo_pattern_create_linear(0, 0, 0, c.H);
        cairo_pattern_add_color_stop_rgba(s, 0, 1, 1, 1, 0.25);
        cairo_pattern_add_color_stop_rgba(s, 0.5, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(s, 1, 0, 0.1, 0, 0.3);
        cairo_set_source(cr, s);
        cairo_paint(cr);
        cairo_pattern_destroy(s);
    });
    Sink.Sheet("LoadingBarFillEdge", [](cairo_t* cr, const TCell& c) {
        // A bright bead at the end of the fill that grows and warms as loading advances.
        static const uint32_t tints[4] = {0xB8F06A, 0xE0F060, 0xFFE060, 0xFFF4B0};
        double r = 2.6 + c.Index * 0.55; // bead, glow and sparkle end inside the 12 px cell
        TColor t = Hex(tints[c.Index]);
        cairo_pattern_t* g =
            cairo_pattern_create_radial(c.W / 2, c.H / 2, 0, c.W / 2, c.H / 2, std::min(4.9, r * 1.7));
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(g, 0.4, t.R, t.G, t.B, 0.85);
        cairo_pattern_add_color_stop_rgba(g, 1, t.R, t.G, t.B, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        Sparkle(cr, c.W / 2, c.H / 2, std::min(4.6, r + 1.5), 0.8);
    });
    Sink.Sheet("LoadingBarCover", [](cairo_t* cr, const TCell&) {
        // A wooden rim round the fill's window (11, 7) .. (273, 25).
        auto ring = [](cairo_t* k) {
            RoundedRectPath(k, 2, 2, 280, 28, 13);
            RoundedRectPath(k, 11, 7, 262, 18, 8);
        };
        cairo_save(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_new_path(cr);
        ring(cr);
        cairo_clip(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 1, 0, 31);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.95, 0.72, 0.40);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.55, 0.30, 0.12);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        Outline(cr, ring, Pal::Ink, 1.6);
        cairo_restore(cr);
        cairo_move_to(cr, 16, 3.5);
        cairo_line_to(cr, 268, 3.5);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        for (double nx : {7.0, 277.0}) {
            auto nail = [=](cairo_t* k) { EllipsePath(k, nx, 16, 2.4, 2.4); };
            TBodyStyle ns = Soft(Hex(0xE6D3A4), 0.8);
            ns.RimWidth = 0;
            DrawBody(cr, nail, ns);
        }
    });
    Sink.Sheet("LoadingBarGlass", [](cairo_t* cr, const TCell& c) {
        RoundedRectPath(cr, 2, 1, c.W - 4, 6, 3);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 1, 0, 7);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.6);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.05);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    });
    Sink.Sheet("LoadingText", [](cairo_t* cr, const TCell& c) { LoadingCaption(cr, c, "Загрузка...", 24); });
    Sink.Sheet("LoadingClickAnywhere", [](cairo_t* cr, const TCell& c) { ClickCaption(cr, c, "Щёлкните!"); });
}
