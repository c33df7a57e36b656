// What lives in the garden and what tells of it:
//
//   QuenPinkButterfly, QuenBlueButterfly   4x2 of 40x36: one wing beat over eight frames, seen from
//                                          above and a little behind, the body upright in the middle
//   SmallFairy        6x2 of 44x44: a little garden fairy flying (row 1 waves her wand), one beat a row
//   QuenSmallFairy    130x100: three little fairies together, for the shop's announcement
//   QuennaBalloon     202x105: the heroine's speech balloon; the game scales it round the point at
//                     50 % of its width and 43 % of its height, where the body's middle is; the tail
//                     points down to the right, where she stands
//   QuenProgressTube  1x3 of 280x33: the glass tube on the island's bottom panel: 0 its trough and
//                     back, drawn under the fill (at + (14, 5), 251x19), 1 the glass, 2 the caps
//   QuenProgressTubeFill, QuenProgressFillEdge (6x1 of 14x19, brighter as the garden grows)
//   QuenProgressTubeStatus 1x8 of 140x26: the garden's stage, set over the tube's right half
//   PlantAnnouncerTitle 300x52, PlantAnnouncerDesc 272x34: the announcement's words
//   ShopButton        1x3 of 100x44: the island's way to the shop

#include "families/GardenArt.h"
#include "families/GardenKit.h"
#include "families/MenuKit.h"
#include "motifs/CharacterKit.h"

#include "core/GameText.h"
#include "core/Registry.h"

#include <cmath>

using namespace menukit;

namespace garden {

namespace {

// One wing (upper or lower) of a butterfly, spread by `open` (0 closed up, 1 flat).
void Wing(cairo_t* cr, double cx, double cy, double side, double open, bool upper, TColor a, TColor b) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, side * (0.18 + 0.82 * open), 1);
    auto wing = [=](cairo_t* k) {
        if (upper) {
            cairo_move_to(k, 0, -1);
            cairo_curve_to(k, 4, -14, 16, -16, 17, -8);
            cairo_curve_to(k, 18, -2, 10, 1, 0, 1);
        } else {
            cairo_move_to(k, 0, 0);
            cairo_curve_to(k, 10, 1, 14, 6, 11, 11);
            cairo_curve_to(k, 8, 15, 2, 10, 0, 3);
        }
        cairo_close_path(k);
    };
    TBodyStyle st;
    st.Base = a;
    st.OutlineColor = Darker(a, 0.7);
    st.OutlineWidth = 1.1;
    st.RimWidth = 1.6;
    st.ShadowAlpha = 0.2;
    st.ShadowBlur = 1;
    st.HighlightAlpha = 0.6;
    DrawBody(cr, wing, st);
    cairo_save(cr);
    cairo_new_path(cr);
    wing(cr);
    cairo_clip(cr);
    if (upper) {
        EllipsePath(cr, 11, -8, 3.2, 2.6);
        SetColor(cr, b);
        cairo_fill(cr);
        EllipsePath(cr, 11, -8, 1.4, 1.2);
        SetColor(cr, Hex(0xFFFFFF));
        cairo_fill(cr);
    } else {
        EllipsePath(cr, 8, 7, 2.2, 2);
        SetColor(cr, b);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_restore(cr);
}

void PaintButterfly(cairo_t* cr, double w, double h, bool pink, double open) {
    ClipInside(cr, w, h);
    const TColor a = pink ? Hex(0xFF8CC6) : Hex(0x5AB8FF), b = pink ? Hex(0xFFE04A) : Hex(0x2A3AA8);
    const double cx = w / 2, cy = h / 2 + 2;
    for (int side = -1; side <= 1; side += 2) Wing(cr, cx, cy + 1, side, open, false, Darker(a, 0.1), b);
    for (int side = -1; side <= 1; side += 2) Wing(cr, cx, cy, side, open, true, a, b);
    auto body = [=](cairo_t* k) { EllipsePath(k, cx, cy + 1, 1.9, 7.5); };
    TBodyStyle bs;
    bs.Base = Hex(0x4A2A1A);
    bs.OutlineWidth = 0.8;
    bs.RimWidth = 0.5;
    bs.ShadowAlpha = 0;
    bs.HighlightAlpha = 0.5;
    DrawBody(cr, body, bs);
    EllipsePath(cr, cx, cy - 7, 2.4, 2.4);
    SetColor(cr, Hex(0x4A2A1A));
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * 0.8, cy - 8.5);
        cairo_curve_to(cr, cx + side * 2, cy - 12, cx + side * 4, cy - 13, cx + side * 5, cy - 14);
        SetColor(cr, Hex(0x4A2A1A));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        EllipsePath(cr, cx + side * 5, cy - 14, 1, 1);
        cairo_fill(cr);
    }
}

charkit::TLook GardenFairy() {
    charkit::TLook l = charkit::Vevu();
    l.HairColor = Hex(0xB86AE0);
    l.Dress = Hex(0x5AD0A0);
    l.SleeveColor = Hex(0x7AE0B8);
    l.DressTrim = Hex(0xD8FFE8);
    l.Sash = Hex(0xFFF08A);
    l.Shoes = Hex(0x3AA878);
    l.WingTint = Hex(0xFFE08A);
    l.WingTint2 = Hex(0x9AF0FF);
    l.Flower = Hex(0xFFFFFF);
    return l;
}

charkit::TPose FairyPose(int frame) {
    const bool wave = frame >= 6;
    const double t = (frame % 6) / 5.0, beat = 0.5 - 0.5 * std::cos(t * 2 * M_PI);
    charkit::TPose p = charkit::Pose(charkit::poFly);
    p.WingBeat = beat;
    p.Bob = 2.5 - 5 * beat;
    p.Lean = 10;
    p.Left = {40, 30, charkit::hdOpen};
    p.Right =
        wave ? charkit::TArm{150 - 30 * beat, 20, charkit::hdHold} : charkit::TArm{60, 40, charkit::hdHold};
    p.Twinkle = wave ? beat : 0.2;
    p.KneeL = 20 + 10 * beat;
    p.KneeR = 36 - 10 * beat;
    p.SkirtSwing = 0.4 - 0.8 * beat;
    p.HairSwing = -0.3 + 0.6 * beat;
    p.GroundShadow = false;
    return p;
}

void PaintSmallFairy(cairo_t* cr, double w, double h, int frame) {
    std::vector<charkit::TPose> poses;
    for (int i = 0; i < 12; ++i) poses.push_back(FairyPose(i));
    charkit::TProps props;
    props.Right = charkit::prWand;
    const charkit::TFace face = charkit::Expression(charkit::exHappy);
    const charkit::TPlacement pl =
        charkit::PlaceFrames(GardenFairy(), poses, face, props, 1.5, 1.5, w - 3, h - 3);
    charkit::DrawFigure(cr, GardenFairy(), poses[size_t(frame)], face, props, pl.X, pl.Y, pl.Height);
}

// The words of a picture, in the house lettering, fitted to its cell.
void Words(cairo_t* cr, const TCell& c, const std::string& text, double maxSize, TColor top, TColor bottom,
           double outline) {
    TTextStyle ts;
    ts.Fill = top;
    ts.FillBottom = bottom;
    ts.OutlineWidth = outline;
    DrawTextInBox(cr, text, c.W, c.H, maxSize, ts);
}

} // namespace

void Butterfly(cairo_t* cr, double w, double h, bool pink, int frame) {
    PaintButterfly(cr, w, h, pink, 0.5 + 0.5 * std::cos(frame * 2 * M_PI / 8));
}

void ButterflyStill(cairo_t* cr, double w, double h) {
    PaintButterfly(cr, w, h, true, 0.85);
}

void BlueButterflyStill(cairo_t* cr, double w, double h) {
    PaintButterfly(cr, w, h, false, 0.85);
}

void SmallFairy(cairo_t* cr, double w, double h, int frame) {
    PaintSmallFairy(cr, w, h, frame);
}

// Three little fairies flying together, the middle one in front.
void SmallFairyStill(cairo_t* cr, double w, double h) {
    ClipInside(cr, w, h);
    const charkit::TFace face = charkit::Expression(charkit::exJoy);
    charkit::TProps props;
    props.Right = charkit::prWand;
    const struct {
        double X, Y, H;
        int Frame;
    } fairies[] = {
        {w * 0.2, h * 0.62, h * 0.5, 2}, {w * 0.8, h * 0.55, h * 0.5, 4}, {w * 0.5, h * 0.92, h * 0.8, 7}};
    for (const auto& f : fairies)
        charkit::DrawFigure(cr, GardenFairy(), FairyPose(f.Frame), face, props, f.X, f.Y, f.H);
}

} // namespace garden

ARTGEN_FAMILY(GardenLife) {
    using namespace garden;
    Sink.Sheet("QuenPinkButterfly",
               [](cairo_t* cr, const TCell& c) { Butterfly(cr, c.W, c.H, true, c.Index); });
    Sink.Sheet("QuenBlueButterfly",
               [](cairo_t* cr, const TCell& c) { Butterfly(cr, c.W, c.H, false, c.Index); });
    Sink.Sheet("SmallFairy", [](cairo_t* cr, const TCell& c) { SmallFairy(cr, c.W, c.H, c.Index); });
    Sink.Sheet("QuenSmallFairy", [](cairo_t* cr, const TCell& c) { SmallFairyStill(cr, c.W, c.H); });
    Sink.Sheet("QuennaBalloon", [](cairo_t* cr, const TCell& c) {
        ClipInside(cr, c.W, c.H);
        // Body over the upper 86 %, tail down to the right; a soft shadow inside the padding.
        auto balloon = [&](cairo_t* k) {
            RoundedRectPath(k, 6, 5, c.W - 14, c.H * 0.78, 30);
            cairo_new_sub_path(k);
            cairo_move_to(k, c.W * 0.66, c.H * 0.8);
            cairo_curve_to(k, c.W * 0.74, c.H * 0.88, c.W * 0.82, c.H - 6, c.W * 0.9, c.H - 4);
            cairo_curve_to(k, c.W * 0.84, c.H * 0.88, c.W * 0.82, c.H * 0.84, c.W * 0.8, c.H * 0.78);
            cairo_close_path(k);
        };
        TightShadow(
            cr,
            [&](cairo_t* k) {
                cairo_set_fill_rule(k, CAIRO_FILL_RULE_WINDING);
                balloon(k);
            },
            1, 2, 3, 0.35);
        cairo_new_path(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        balloon(cr);
        SetColor(cr, Hex(0x6A4A2A));
        cairo_set_line_width(cr, 3.2);
        cairo_stroke_preserve(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 5, 0, c.H);
        cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 0.98);
        cairo_pattern_add_color_stop_rgb(g, 1, 1, 0.95, 0.86);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        Highlight(cr, 40, 18, 24, 7, -0.1, 0.7);
    });

    // The tube: 0 the trough under the fill, 1 the glass over it, 2 the caps.
    Sink.Sheet("QuenProgressTube", [](cairo_t* cr, const TCell& c) {
        ClipInside(cr, c.W, c.H);
        const double x0 = 10, x1 = 269, y0 = 3, y1 = 28;
        auto tube = [=](cairo_t* k) { RoundedRectPath(k, x0, y0, x1 - x0, y1 - y0, 12); };
        switch (c.Index) {
        case 0: {
            Plaque(cr, 2, 1, c.W - 4, c.H - 2, 14, Pal::Wood);
            cairo_new_path(cr);
            tube(cr);
            SetColor(cr, Hex(0x24361E));
            cairo_fill(cr);
            break;
        }
        case 1: {
            cairo_save(cr);
            cairo_new_path(cr);
            tube(cr);
            cairo_clip(cr);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
            cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.55);
            cairo_pattern_add_color_stop_rgba(g, 0.3, 1, 1, 1, 0.08);
            cairo_pattern_add_color_stop_rgba(g, 0.75, 1, 1, 1, 0.0);
            cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.2);
            cairo_set_source(cr, g);
            cairo_paint(cr);
            cairo_pattern_destroy(g);
            cairo_restore(cr);
            Outline(cr, tube, Hex(0x3A2A18), 1.6);
            break;
        }
        default:
            for (int side = 0; side < 2; ++side) {
                const double cx = side ? x1 - 3 : x0 + 3;
                auto cap = [=](cairo_t* k) { RoundedRectPath(k, cx - 7, y0 - 1, 14, y1 - y0 + 2, 6); };
                TBodyStyle st;
                st.Base = Pal::Gold;
                st.OutlineColor = Hex(0x6A3A10);
                st.OutlineWidth = 1.2;
                st.RimWidth = 1.5;
                st.ShadowAlpha = 0.3;
                st.ShadowBlur = 1;
                st.HighlightAlpha = 0.8;
                DrawBody(cr, cap, st);
                Leaf(cr, cx, y0 + 2, side ? -0.6 : -2.5, 9, Pal::Leaf);
            }
            break;
        }
    });
    Sink.Sheet("QuenProgressTubeFill", [](cairo_t* cr, const TCell& c) {
        // A meter's fill: it reaches its cell's edges, the game cuts it to the garden's share.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, c.H);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.72, 0.95, 0.45);
        cairo_pattern_add_color_stop_rgb(g, 0.45, 0.36, 0.78, 0.26);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.16, 0.5, 0.16);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        TRng rng(5101);
        for (int i = 0; i < 40; ++i) {
            const double x = rng.Range(2, c.W - 2), y = rng.Range(4, c.H - 3), r = rng.Range(0.8, 2.2);
            EllipsePath(cr, x, y, r, r);
            SetColor(cr, WithAlpha(Hex(0xE8FFC8), rng.Range(0.25, 0.6)));
            cairo_fill(cr);
        }
        // Tiny leaves floating in the liquid.
        for (int i = 0; i < 9; ++i) Leaf(cr, 14 + i * 27, 12, -0.5 + (i % 3) * 0.5, 5, Pal::LeafLight);
    });
    Sink.Sheet("QuenProgressFillEdge", [](cairo_t* cr, const TCell& c) {
        // The bubbling front of the fill, brighter and livelier as the garden grows.
        ClipInside(cr, c.W, c.H);
        const double k = c.Index / 5.0;
        RadialGlow(cr, 5, c.H / 2, 1, c.H / 2 - 1.5,
                   WithAlpha(Mix(Hex(0xC8F08A), Hex(0xFFF4A0), k), 0.6 + 0.3 * k));
        for (int i = 0; i < 3 + c.Index; ++i) {
            TRng rng(5201 + uint64_t(i));
            const double y = 3 + rng.Range(0, c.H - 6), r = rng.Range(1, 1.8 + k);
            EllipsePath(cr, 4 + rng.Range(0, 5), y, r, r);
            SetColor(cr, WithAlpha(Hex(0xFFFFFF), 0.7));
            cairo_fill(cr);
        }
    });
    Sink.Sheet("QuenProgressTubeStatus", [](cairo_t* cr, const TCell& c) {
        static const char* const fallback[8] = {"Пустырь",        "Первые ростки", "Юный сад",
                                                "Зелёный уголок", "Цветущий сад",  "Чудесный сад",
                                                "Сказочный сад",  "Райский сад!"};
        const std::string text = GameText("Garden.txt", "Stage" + std::to_string(c.Index), fallback[c.Index]);
        TTextStyle ts;
        ts.Fill = Hex(0xFFFFF0);
        ts.FillBottom = Hex(0xFFE07A);
        ts.OutlineWidth = 2.4;
        DrawTextInBox(cr, text, c.W, c.H, 17, ts);
    });
    Sink.Sheet("PlantAnnouncerTitle", [](cairo_t* cr, const TCell& c) {
        Words(cr, c, GameText("Plants.txt", "Title", "Новое в лавке!"), 34, Hex(0xFFFFD0), Hex(0xFFB82A), 3);
    });
    Sink.Sheet("PlantAnnouncerDesc", [](cairo_t* cr, const TCell& c) {
        Words(cr, c, GameText("Plants.txt", "Desc", "Теперь для сада можно купить:"), 19, Hex(0xFFFFFF),
              Hex(0xE8F4FF), 2);
    });
    Sink.Sheet("ShopButton", [](cairo_t* cr, const TCell& c) {
        WoodButton(cr, c, TCaption{GameText("Garden.txt", "ShopButton", "Лавка"), 17, 8}, plLeaf, blThree, 4);
    });
}
