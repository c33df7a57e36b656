/*
 * Maps a tile record to the image and pattern that show it, and draws tiles with that mapping.
 * TileContentPicture picks the content picture from the tile's FruitCode and returns a null Name
 * when nothing applies. DrawTileContent draws that picture. DrawWholeTile draws the closed locker
 * or opened box, adds the content through DrawTileContent, then the bomb, worm and web.
 */
#include "board/TileImages.h"

#include "engine/VortanImageList.h"

TTilePicture TileContentPicture(const TTileRecord& t, int uniFruitColor, int flowerIdx) {
    uint8_t code = t.FruitCode;
    // The uni-fruit takes its colour from the caller, not from the record; an out-of-range colour
    // shows nothing.
    if (code == fcUniFruit) {
        if (uniFruitColor >= 1 && uniFruitColor <= MaxFruitColors)
            return {"UniFruitInside", uniFruitColor - 1};
    } else if (code >= 1 && code <= MaxFruitColors) {
        return {t.WormState == wsEaten ? "FruitsEaten" : "FruitsInside", code - 1};
    } else if (code == fcHammer) {
        return {"Hammer", 0};
    } else if (code == fcFlower) {
        // A flowerIdx outside 1..6 falls back to the first flower pattern.
        return {"FlowersInside", (flowerIdx >= 1 && flowerIdx <= 6 ? flowerIdx : 1) - 1};
    } else if (code == fcMultiBubble) {
        if (t.BlasterColor >= 1 && t.BlasterColor <= MaxFruitColors)
            return {"FruitBlastersInside", t.BlasterColor - 1};
    } else if (code >= fcMagicKey && code <= fcAerosol) {
        // Tool codes from fcMagicKey to fcAerosol map in order onto consecutive patterns, starting
        // at 0.
        return {"SmallToolIcons", code - fcMagicKey};
    }
    // Any other code, and a uni-fruit or multi-bubble whose colour is out of range, gives a null
    // Name, which DrawTileContent skips.
    return {};
}

void DrawTileContent(TVortanImageList& images, const TTileRecord& t, float x, float y, int uniFruitColor,
                     int flowerIdx) {
    const TTilePicture p = TileContentPicture(t, uniFruitColor, flowerIdx);
    if (p.Name) images.Draw(p.Name, x, y, p.Pattern);
}

void DrawWholeTile(TVortanImageList& images, const TTileRecord& t, float x, float y, int uniFruitColor,
                   int flowerIdx) {
    // A LockerColor out of range draws nothing at all, not even the content.
    if (t.LockerColor < 1 || t.LockerColor > LockerColors) return;
    if (t.ObjectKind == okLocker) {
        images.Draw("Lockers", x - 6, y - 2, t.LockerColor - 1);
        if (IsSpecialForFalling(t))
            images.Draw("SpecialLockerMark", x - SpecialMarkShift, y - SpecialMarkShift, 0);
    } else if (t.ObjectKind == okFruit) {
        // The opened box uses pattern LockerColor+2 of the same image whose pattern LockerColor-1
        // shows the closed locker.
        images.Draw("Lockers", x - 6, y - 2, t.LockerColor + 2);
        DrawTileContent(images, t, x, y, uniFruitColor, flowerIdx);
        if (t.FruitBomb) images.Draw("FruitBomb", x + 4, y + 7, 0);
        if (t.WormState == wsEating) images.Draw("WormEating", x, y, 0);
    } else {
        // Other object kinds return before the web is drawn.
        return;
    }
    if (t.Webbed) images.Draw("Web", x + 1, y - 2, 0);
}
