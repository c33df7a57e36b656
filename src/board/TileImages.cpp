#include "board/TileImages.h"

#include "engine/VortanImageList.h"

void DrawTileContent(TVortanImageList& images, const TTileRecord& t, float x, float y, int uniFruitColor,
                     int flowerIdx) {
    uint8_t code = t.FruitCode;
    if (code == fcUniFruit) {
        if (uniFruitColor >= 1 && uniFruitColor <= MaxFruitColors)
            images.Draw("UniFruitInside", x, y, uniFruitColor - 1);
    } else if (code >= 1 && code <= MaxFruitColors) {
        images.Draw(t.WormState == wsEaten ? "FruitsEaten" : "FruitsInside", x, y, code - 1);
    } else if (code == fcHammer) {
        images.Draw("Hammer", x, y, 0);
    } else if (code == fcFlower) {
        images.Draw("FlowersInside", x, y, (flowerIdx >= 1 && flowerIdx <= 6 ? flowerIdx : 1) - 1);
    } else if (code == fcMultiBubble) {
        if (t.BlasterColor >= 1 && t.BlasterColor <= MaxFruitColors)
            images.Draw("FruitBlastersInside", x, y, t.BlasterColor - 1);
    } else if (code >= fcMagicKey && code <= fcAerosol) {
        images.Draw("SmallToolIcons", x, y, code - fcMagicKey);
    }
}

void DrawWholeTile(TVortanImageList& images, const TTileRecord& t, float x, float y, int uniFruitColor,
                   int flowerIdx) {
    if (t.LockerColor < 1 || t.LockerColor > LockerColors) return;
    if (t.ObjectKind == okLocker) {
        images.Draw("Lockers", x - 6, y - 2, t.LockerColor - 1);
        if (IsSpecialForFalling(t))
            images.Draw("SpecialLockerMark", x - SpecialMarkShift, y - SpecialMarkShift, 0);
    } else if (t.ObjectKind == okFruit) {
        images.Draw("Lockers", x - 6, y - 2, t.LockerColor + 2);
        DrawTileContent(images, t, x, y, uniFruitColor, flowerIdx);
        if (t.FruitBomb) images.Draw("FruitBomb", x + 4, y + 7, 0);
        if (t.WormState == wsEating) images.Draw("WormEating", x, y, 0);
    } else {
        return;
    }
    if (t.Webbed) images.Draw("Web", x + 1, y - 2, 0);
}
