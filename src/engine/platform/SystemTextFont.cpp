/*
 * Opens a TrueType face file for a requested system face name and renders text lines with it. The
 * face name and bold or italic choice pick a file name, and each folder from FaceFolders is tried
 * in order until one opens. The open font is owned by a TTtfTextFont, which closes it when
 * destroyed and renders every line as white, anti-aliased ARGB pixels.
 */
#include "engine/platform/SystemTextFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string FaceFileName(const std::string& faceName, bool bold, bool italic) {
    const std::string face = Lower(faceName);
    std::string family = "LiberationSans";
    // Later matches override earlier ones: a name holding both "serif" and "sans" ends as Sans,
    // and "mono" with "sans" also ends as Sans.
    if (face.find("times") != std::string::npos || face.find("serif") != std::string::npos)
        family = "LiberationSerif";
    if (face.find("courier") != std::string::npos || face.find("mono") != std::string::npos)
        family = "LiberationMono";
    if (face.find("sans") != std::string::npos) family = "LiberationSans";
    // Bold and italic come from the file chosen, not from style flags set on the font.
    const char* style = bold && italic ? "-BoldItalic" : bold ? "-Bold" : italic ? "-Italic" : "-Regular";
    return family + style + ".ttf";
}

std::vector<std::string> FaceFolders() {
    std::vector<std::string> folders;
    if (char* base = SDL_GetBasePath()) {
        // SDL's base path ends with a separator, so the folder name is appended directly.
        folders.push_back(std::string(base) + "Fonts/");
        SDL_free(base);
    }
    folders.push_back("/usr/share/fonts/truetype/liberation2/");
    folders.push_back("/usr/share/fonts/truetype/liberation/");
    folders.push_back("/usr/local/share/fonts/");
    return folders;
}

class TTtfTextFont : public ISystemTextFont {
public:
    explicit TTtfTextFont(TTF_Font* font) : FFont(font) {}
    ~TTtfTextFont() override { TTF_CloseFont(FFont); }

    bool Render(const std::string& utf8, TPixelImage& out) override {
        // out is emptied first, so each failure below leaves it empty.
        out = TPixelImage();
        if (utf8.empty()) return false;
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(FFont, utf8.c_str(), SDL_Color{255, 255, 255, 255});
        if (!rendered) return false;
        // The rendered surface may be in another pixel format, so it is converted to ARGB8888 to
        // match TPixelImage.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        if (!argb) return false;
        out.Width = argb->w;
        out.Height = argb->h;
        out.Pixels.resize(size_t(argb->w) * size_t(argb->h));
        SDL_LockSurface(argb);
        // Rows are copied one by one because the surface pitch may be wider than Width * 4 bytes.
        for (int y = 0; y < argb->h; ++y)
            std::memcpy(&out.Pixels[size_t(y) * size_t(argb->w)],
                        static_cast<uint8_t*>(argb->pixels) + y * argb->pitch, size_t(argb->w) * 4);
        SDL_UnlockSurface(argb);
        SDL_FreeSurface(argb);
        return !out.Empty();
    }

    int LineHeight() const override { return TTF_FontLineSkip(FFont); }
    bool HasGlyph(char32_t ch) const override { return TTF_GlyphIsProvided32(FFont, Uint32(ch)) != 0; }

private:
    TTF_Font* FFont;
};

} // namespace

std::unique_ptr<ISystemTextFont> CreateSystemTextFont(const std::string& faceName, int sizePoints, bool bold,
                                                      bool italic, bool underline, bool strikeOut,
                                                      std::string& error) {
    // The text library is initialised by the first font that needs it and then reused.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = std::string("text renderer: ") + TTF_GetError();
        return nullptr;
    }
    const std::string file = FaceFileName(faceName, bold, italic);
    for (const std::string& folder : FaceFolders()) {
        // A size below 1 is raised to 1; the face is opened at 96 dpi both ways.
        TTF_Font* font = TTF_OpenFontDPI((folder + file).c_str(), std::max(1, sizePoints), 96, 96);
        if (!font) continue;
        int style = TTF_STYLE_NORMAL;
        if (underline) style |= TTF_STYLE_UNDERLINE;
        if (strikeOut) style |= TTF_STYLE_STRIKETHROUGH;
        TTF_SetFontStyle(font, style);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        return std::make_unique<TTtfTextFont>(font);
    }
    // Reached only when no folder has the file.
    error = "text font face not found: " + file;
    return nullptr;
}
