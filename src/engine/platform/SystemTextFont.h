#pragma once
// The platform's text renderer behind TVortanFont: it turns one line of UTF-8
// text into a picture of white letters on transparent ground, in a TrueType
// face standing in for the requested system face (SDL2_ttf with the
// Liberation faces, which keep the metrics of the common system faces).

#include <memory>
#include <string>

#include "engine/platform/PlatformTypes.h"

class ISystemTextFont {
public:
    virtual ~ISystemTextFont() = default;
    // False for an empty text or when the renderer fails; out is then empty.
    virtual bool Render(const std::string& utf8, TPixelImage& out) = 0;
    virtual int LineHeight() const = 0;
    // Whether the face has its own glyph for the character (no stand-in box).
    virtual bool HasGlyph(char32_t ch) const = 0;
};

// Opens the face standing in for faceName ("Arial" and unknown names map to
// Liberation Sans, "Times New Roman" to Liberation Serif, "Courier New" to
// Liberation Mono) at sizePoints on a 96-dpi screen. The face file is looked
// for in the game folder's Fonts/ first, then in the system's font folders.
// nullptr with a reason in error when no face can be opened.
std::unique_ptr<ISystemTextFont> CreateSystemTextFont(const std::string& faceName, int sizePoints, bool bold,
                                                      bool italic, bool underline, bool strikeOut,
                                                      std::string& error);
