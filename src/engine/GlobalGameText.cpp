#include "engine/GlobalGameText.h"

#include <cmath>

#include "engine/VortanImageList.h"

// Both convert glyph by glyph as they walk (the same as ConvertText, at most
// 255 characters) so that a caption drawn every frame allocates nothing.
int TGlobalGameText::TextWidth(std::string_view Text, int Spacing, float Scale) const {
    const TGameFont& font = GameFont(FontKind);
    int width = 0;
    for (char ch : Text.substr(0, 255))
        width += GlyphAdvance(FontKind, font.Convert[static_cast<unsigned char>(ch)], Spacing, Scale);
    return width;
}

int TGlobalGameText::DrawText(float X, float Y, std::string_view Text, float Scale, int Spacing,
                              uint8_t Alpha, int MaxWidth, int ColorKind) {
    if (!(Scale > 0)) return 0;
    const int halfW = int(std::nearbyint(double(Scale) / 2 * OrigLetterWidth));
    const int halfH = int(std::nearbyint(double(Scale) / 2 * OrigLetterHeight));
    const TGameFont& font = GameFont(FontKind);
    int pen = 0;
    for (char ch : Text.substr(0, 255)) {
        const unsigned char c = font.Convert[static_cast<unsigned char>(ch)];
        const int advance = GlyphAdvance(FontKind, c, Spacing, Scale);
        if (MaxWidth != 0 && pen + advance > MaxWidth) break;
        const int pattern = GlyphIndex(FontKind, c);
        // A code without a glyph (the space) only advances the pen.
        if (VrtImgList && pattern >= 0 && ColorKind >= 0 && ColorKind <= 2) {
            const uint8_t tint = ColorKind == 2 ? 0 : 255;
            // The story font's glyphs sit a few pixels up or down; the other
            // fonts have no raise.
            const float raise = float(GlyphRaise(FontKind, c)) * Scale;
            VrtImgList->DrawSmooth(font.ImageOf(c, ColorKind), X + float(pen - halfW),
                                   Y - float(halfH) + raise, 0, 0, 0, Scale, Scale, tint, tint, tint, Alpha,
                                   pattern);
        }
        pen += advance;
    }
    return pen;
}

void TGlobalGameText::LoadLetterSize() {
    if (!VrtImgList) return;
    // An image that is not loaded answers the defaults, the current size.
    const std::string& image = GameFont(FontKind).WhiteImage;
    OrigLetterWidth = VrtImgList->PatternWidth(image, OrigLetterWidth);
    OrigLetterHeight = VrtImgList->PatternHeight(image, OrigLetterHeight);
}
