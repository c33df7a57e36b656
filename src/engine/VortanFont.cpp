/*
 * Draws single text lines with a system font. SetFont makes the device font and joins the screen's
 * reset hooks. LineOf renders each distinct string once into a texture held in a small
 * least-recently-used cache, and TextOut draws that texture as one quad. TextWidth and TextHeight
 * go through the same cache, so measuring a string also renders and caches it.
 */
#include "engine/VortanFont.h"

#include <algorithm>

#include "engine/GameFontCode.h"
#include "engine/Utf8.h"
#include "engine/VortanRenderer.h"
#include "engine/platform/SystemTextFont.h"

// FAlive points back at this object, and the hooks keep only weak views of it. Once the font is
// destroyed, the hooks find it gone and do nothing.
TVortanFont::TVortanFont() : FAlive(std::make_shared<TVortanFont*>(this)) {}

TVortanFont::~TVortanFont() {
    DropLines();
}

void TVortanFont::SetFont(const std::string& FaceName, int Size, uint8_t Style) {
    FFaceName = FaceName;
    FSize = Size;
    FStyle = Style;
    FColor = 0xFFFFFFFF;
    // Hooks are added once per screen; calling SetFont again with the same screen adds none.
    if (VortanScreen && FHookedScreen != VortanScreen) {
        FHookedScreen = VortanScreen;
        std::weak_ptr<TVortanFont*> alive = FAlive;
        VortanScreen->ReleaseResourceHooks.push_back([alive] {
            if (auto font = alive.lock()) (*font)->ReleaseDeviceFont();
        });
        VortanScreen->RestoreResourceHooks.push_back([alive] {
            if (auto font = alive.lock()) (*font)->RestoreDeviceFont();
        });
    }
    // The release comes first because RestoreDeviceFont does nothing while a device font exists.
    ReleaseDeviceFont();
    RestoreDeviceFont();
}

void TVortanFont::SetColor(uint32_t ARGB) {
    FColor = ARGB;
}

void TVortanFont::BeginText() {
    if (!VortanScreen) return;
    FSavedBlendMode = VortanScreen->BlendMode();
    FInText = true;
}

void TVortanFont::EndText() {
    if (!VortanScreen || !FInText) return;
    VortanScreen->SetBlendMode(FSavedBlendMode);
    FInText = false;
}

void TVortanFont::ReleaseDeviceFont() {
    DropLines();
    FDeviceFont.reset();
}

void TVortanFont::RestoreDeviceFont() {
    if (FDeviceFont) return;
    FError.clear();
    FDeviceFont = CreateSystemTextFont(FFaceName, FSize, FStyle & fsBold, FStyle & fsItalic,
                                       FStyle & fsUnderline, FStyle & fsStrikeOut, FError);
}

void TVortanFont::DropLines() {
    for (TLine& line : FLines)
        if (line.Texture && VortanScreen) VortanScreen->DestroyTexture(line.Texture);
    FLines.clear();
}

TVortanFont::TLine* TVortanFont::LineOf(const std::string& Text) {
    if (!FDeviceFont || Text.empty()) return nullptr;
    // Every lookup advances the counter, so LastUse orders lines by their latest draw or measure.
    ++FUseCounter;
    for (TLine& line : FLines)
        if (line.Text == Text) {
            line.LastUse = FUseCounter;
            return &line;
        }
    TPixelImage picture;
    // The cache key stays the original bytes; only text that is not valid UTF-8 is converted from
    // font code before rendering.
    const std::string utf8 = IsValidUtf8(Text) ? Text : FontCodeToUtf8(Text);
    if (!FDeviceFont->Render(utf8, picture)) return nullptr;
    // At 32 lines, the line with the smallest LastUse is evicted before the new one is appended.
    if (FLines.size() >= MaxLines) {
        auto oldest = std::min_element(FLines.begin(), FLines.end(),
                                       [](const TLine& a, const TLine& b) { return a.LastUse < b.LastUse; });
        if (oldest->Texture && VortanScreen) VortanScreen->DestroyTexture(oldest->Texture);
        FLines.erase(oldest);
    }
    TLine line;
    line.Text = Text;
    line.Width = picture.Width;
    line.Height = picture.Height;
    line.LastUse = FUseCounter;
    if (VortanScreen) line.Texture = VortanScreen->CreateTexture(picture);
    FLines.push_back(std::move(line));
    // The pointer stays good only until the next LineOf call, which may erase or reallocate
    // entries.
    return &FLines.back();
}

void TVortanFont::TextOut(int X, int Y, const std::string& Text) {
    if (!VortanScreen) return;
    TLine* line = LineOf(Text);
    if (!line || !line->Texture) return;
    int texW = line->Width, texH = line->Height;
    VortanScreen->TextureSize(line->Texture, texW, texH);
    TVortanRenderer quad;
    quad.Reset();
    // The texture may be larger than the rendered picture, so the coordinates cover only the
    // picture's share of it; max(1, ...) keeps a zero size from dividing.
    quad.SetTextureRect(0, 0, float(line->Width) / float(std::max(1, texW)),
                        float(line->Height) / float(std::max(1, texH)), false, false);
    quad.SetColors(FColor, FColor, FColor, FColor);
    quad.Place(X, Y, line->Width, line->Height, 0, 0, 0, 1, 1);
    const int blend = VortanScreen->BlendMode();
    const bool smooth = VortanScreen->SmoothFilter();
    VortanScreen->SetBlendMode(0);
    VortanScreen->SetSmoothFilter(false);
    VortanScreen->SetTexture(line->Texture);
    VortanScreen->DrawQuad(quad.Vertices);
    VortanScreen->SetSmoothFilter(smooth);
    // Between BeginText and EndText the blend mode stays at 0, and EndText puts back the saved
    // one; outside that pair it is restored here.
    if (!FInText) VortanScreen->SetBlendMode(blend);
}

int TVortanFont::TextWidth(const std::string& Text) {
    TLine* line = LineOf(Text);
    return line ? line->Width : 0;
}

int TVortanFont::TextHeight(const std::string& Text) {
    TLine* line = LineOf(Text);
    return line ? line->Height : 0;
}
