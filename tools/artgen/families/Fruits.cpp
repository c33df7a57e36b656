// The fruits of the board: in their opened box, loose (swaps and hints), big (group flash and the
// tumble to the ground) and eaten by a worm.

#include "core/Registry.h"
#include "core/Style.h"
#include "motifs/FruitArt.h"

ARTGEN_FAMILY(Fruits) {
    const char* folder = "Images";
    // Sits in the opened box of the tile: a little smaller than the cell, resting low.
    Sink.Sheet("FruitsInside", folder, 6, 1, 46, 46,
               [](cairo_t* cr, const TCell& c) { DrawFruit(cr, c.Index + 1, 23, 22, 37); });
    Sink.Sheet("FruitsEaten", folder, 6, 1, 46, 46, [](cairo_t* cr, const TCell& c) {
        TFruitPose p;
        p.Eaten = true;
        DrawFruit(cr, c.Index + 1, 23, 22, 37, p);
    });
    Sink.Sheet("FruitsOutside", folder, 6, 1, 48, 48,
               [](cairo_t* cr, const TCell& c) { DrawFruit(cr, c.Index + 1, 24, 23, 40); });
    Sink.Sheet("SwapEatenFruits", folder, 6, 1, 48, 48, [](cairo_t* cr, const TCell& c) {
        TFruitPose p;
        p.Eaten = true;
        DrawFruit(cr, c.Index + 1, 24, 23, 40, p);
    });
    Sink.Sheet("FruitsOutsideBig", folder, 6, 1, 52, 52,
               [](cairo_t* cr, const TCell& c) { DrawFruit(cr, c.Index + 1, 26, 25, 45); });
}
