// The fruits of the board: in their opened box, loose (swaps and hints), big (group flash and the
// tumble to the ground) and eaten by a worm.

#include "core/Registry.h"
#include "core/Style.h"
#include "motifs/FruitArt.h"
#include "motifs/ObjectArt.h"

ARTGEN_FAMILY(Fruits) {
    // Sits in the opened box of the tile: a little smaller than the cell, resting low.
    Sink.Sheet("FruitsInside", [](cairo_t* cr, const TCell& c) { DrawFruit(cr, c.Index + 1, 23, 22, 37); });
    Sink.Sheet("FruitsEaten", [](cairo_t* cr, const TCell& c) {
        TFruitPose p;
        p.Eaten = true;
        DrawFruit(cr, c.Index + 1, 23, 22, 37, p);
    });
    Sink.Sheet("FruitsOutside",
               [](cairo_t* cr, const TCell& c) { DrawFruit(cr, c.Index + 1, 24, 22.5, 39.5); });
    Sink.Sheet("SwapEatenFruits", [](cairo_t* cr, const TCell& c) {
        TFruitPose p;
        p.Eaten = true;
        DrawFruit(cr, c.Index + 1, 24, 22.5, 39.5, p);
    });
    Sink.Sheet("FruitsOutsideBig",
               [](cairo_t* cr, const TCell& c) { DrawFruit(cr, c.Index + 1, 26, 24.75, 43.5); });
    // Slot pictures of the fruit gather panel: six fruits and the spider.
    Sink.Sheet("FruitGather", [](cairo_t* cr, const TCell& c) {
        if (c.Index < 6)
            DrawFruit(cr, c.Index + 1, 25, 24, 40);
        else
            DrawSpiderIcon(cr, 25, 25, 40);
    });
    // The same, lit up with a golden halo: shown when a slot reminds the player of itself. The
    // game grows it from 50 to 75 px, so it is painted at 75 px and drawn smaller.
    Sink.Sheet("PulsingFruits", [](cairo_t* cr, const TCell& c) {
        RadialGlow(cr, 37.5, 37.5, 22.5, 35.5, WithAlpha(Hex(0xFFF0A0), 0.95));
        TFruitPose p;
        p.Brightness = 0.12;
        if (c.Index < 6)
            DrawFruit(cr, c.Index + 1, 37.5, 35.25, 61.5, p);
        else
            DrawSpiderIcon(cr, 37.5, 37.5, 61.5);
        Sparkle(cr, 58.5, 15, 10.5, 0.9);
    });
    Sink.Sheet("ComboFruit", [](cairo_t* cr, const TCell& c) { DrawFruit(cr, c.Index + 1, 30, 28.5, 50); });
}
