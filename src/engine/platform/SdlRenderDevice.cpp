#include "engine/platform/SdlRenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
SDL_BlendFactor ToSdl(TBlendFactor f) {
    switch (f) {
    case bfZero:
        return SDL_BLENDFACTOR_ZERO;
    case bfOne:
        return SDL_BLENDFACTOR_ONE;
    case bfSrcColor:
        return SDL_BLENDFACTOR_SRC_COLOR;
    case bfInvSrcColor:
        return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
    case bfSrcAlpha:
        return SDL_BLENDFACTOR_SRC_ALPHA;
    case bfInvSrcAlpha:
        return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    case bfDestColor:
        return SDL_BLENDFACTOR_DST_COLOR;
    case bfInvDestColor:
        return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
    }
    return SDL_BLENDFACTOR_ONE;
}

SDL_BlendMode StandardMode(TStandardBlend b) {
    switch (b) {
    case sbBlend:
        return SDL_BLENDMODE_BLEND;
    case sbAdd:
        return SDL_BLENDMODE_ADD;
    case sbMod:
        return SDL_BLENDMODE_MOD;
    }
    return SDL_BLENDMODE_BLEND;
}

SDL_Color ToColor(uint32_t argb) {
    return SDL_Color{Uint8(argb >> 16), Uint8(argb >> 8), Uint8(argb), Uint8(argb >> 24)};
}

SDL_Vertex Lerp(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    auto channel = [&](Uint8 x, Uint8 y) { return Uint8(mix(x, y) + 0.5f); };
    SDL_Vertex v;
    v.position = SDL_FPoint{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)};
    v.color = SDL_Color{channel(a.color.r, b.color.r), channel(a.color.g, b.color.g),
                        channel(a.color.b, b.color.b), channel(a.color.a, b.color.a)};
    v.tex_coord = SDL_FPoint{mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)};
    return v;
}

// The point halfway along an edge, the same whichever way round the edge is given, so that the
// triangles on both sides of a cut edge meet exactly.
SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    SDL_Vertex v;
    v.position = SDL_FPoint{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f};
    v.color = SDL_Color{Uint8((a.color.r + b.color.r + 1) / 2), Uint8((a.color.g + b.color.g + 1) / 2),
                        Uint8((a.color.b + b.color.b + 1) / 2), Uint8((a.color.a + b.color.a + 1) / 2)};
    v.tex_coord = SDL_FPoint{(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f};
    return v;
}

// The 2.26 software renderer finds a pixel's texel through a 32-bit product of a corner's texel
// coordinate and eight times the triangle's area: a large triangle of a large texture overflows it
// and reads outside the picture. Such polygons are cut into smaller triangles (each into four at its
// edge midpoints, all to the same depth, so that no corner of one piece lies on the edge of another
// and leaves a crack); the mapping is affine, so the pieces cover the same pixels with the same
// texels.
constexpr double MaxTexelArea = 2.4e8; // texture size x triangle area, below 2^31 / 8 with a margin

double TriangleArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    return std::abs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                    (b.position.y - a.position.y) * (c.position.x - a.position.x)) /
           2;
}

void AddTriangle(std::vector<SDL_Vertex>& out, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                 int depth) {
    if (depth > 0) {
        const SDL_Vertex ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
        AddTriangle(out, a, ab, ca, depth - 1);
        AddTriangle(out, ab, b, bc, depth - 1);
        AddTriangle(out, ca, bc, c, depth - 1);
        AddTriangle(out, ab, bc, ca, depth - 1);
        return;
    }
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
}

// Draws a convex polygon as a fan of triangles, cut smaller where the texture needs it.
void DrawPolygon(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* v, int n,
                 double textureSize) {
    double largest = 0;
    for (int i = 1; i + 1 < n; ++i) largest = std::max(largest, TriangleArea(v[0], v[i], v[i + 1]));
    int depth = 0;
    while (depth < 5 && largest * textureSize > MaxTexelArea) {
        largest /= 4;
        ++depth;
    }
    static std::vector<SDL_Vertex> triangles; // one thread draws; the buffer keeps its capacity
    triangles.clear();
    for (int i = 1; i + 1 < n; ++i) AddTriangle(triangles, v[0], v[i], v[i + 1], depth);
    SDL_RenderGeometry(renderer, texture, triangles.data(), int(triangles.size()), nullptr, 0);
}

// Cuts a convex polygon by one edge of the clip rectangle (Sutherland-Hodgman).
// axis 0 clips x, 1 clips y; keep >= limit when low, <= limit otherwise.
int ClipEdge(const SDL_Vertex* in, int count, SDL_Vertex* out, int axis, float limit, bool low) {
    auto inside = [&](const SDL_Vertex& v) {
        float c = axis == 0 ? v.position.x : v.position.y;
        return low ? c >= limit : c <= limit;
    };
    auto coord = [&](const SDL_Vertex& v) { return axis == 0 ? v.position.x : v.position.y; };
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const SDL_Vertex& a = in[i];
        const SDL_Vertex& b = in[(i + 1) % count];
        bool ia = inside(a), ib = inside(b);
        if (ia) out[n++] = a;
        if (ia != ib) out[n++] = Lerp(a, b, (limit - coord(a)) / (coord(b) - coord(a)));
    }
    return n;
}
} // namespace

TSdlRenderDevice::TSdlRenderDevice(std::function<SDL_Renderer*()> makeRenderer)
    : FMakeRenderer(std::move(makeRenderer)) {
    FRenderer = FMakeRenderer ? FMakeRenderer() : nullptr;
    if (FRenderer) Prepare();
}

TSdlRenderDevice::~TSdlRenderDevice() {
    DestroyAll();
}

void TSdlRenderDevice::Prepare() {
    FWhite = SDL_CreateTexture(FRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (FWhite) {
        const Uint32 white = 0xFFFFFFFF;
        SDL_UpdateTexture(FWhite, nullptr, &white, 4);
    }
    ChooseBlendModes();
}

void TSdlRenderDevice::DestroyAll() {
    if (FWhite) SDL_DestroyTexture(FWhite);
    FWhite = nullptr;
    for (auto& [id, t] : FTextures)
        if (t.Texture) SDL_DestroyTexture(t.Texture);
    FTextures.clear();
    if (FRenderer) SDL_DestroyRenderer(FRenderer);
    FRenderer = nullptr;
}

// Each mode that is not exactly a standard one is composed once; the colour
// channels take the table's factors and the destination keeps its alpha. A
// renderer that refuses the composed mode (the software renderer does) draws
// the mode with its nearest standard mode from then on.
void TSdlRenderDevice::ChooseBlendModes() {
    SDL_Texture* probe =
        SDL_CreateTexture(FRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    for (int mode = 0; mode < BlendModeCount; ++mode) {
        FCustom[mode] = false;
        FBlendModes[mode] = StandardMode(NearestStandardBlend(mode));
        if (BlendModeIsStandard(mode) || !probe) continue;
        TBlendFactors f = BlendModeFactors(mode);
        SDL_BlendMode custom =
            SDL_ComposeCustomBlendMode(ToSdl(f.Source), ToSdl(f.Destination), SDL_BLENDOPERATION_ADD,
                                       SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
        if (SDL_SetTextureBlendMode(probe, custom) == 0 &&
            SDL_SetRenderDrawBlendMode(FRenderer, custom) == 0) {
            FBlendModes[mode] = custom;
            FCustom[mode] = true;
        }
    }
    if (probe) SDL_DestroyTexture(probe);
    SDL_SetRenderDrawBlendMode(FRenderer, SDL_BLENDMODE_BLEND);
}

bool TSdlRenderDevice::UsesCustomBlend(int mode) const {
    return mode >= 0 && mode < BlendModeCount && FCustom[mode];
}

void TSdlRenderDevice::MarkLost(bool deviceReset) {
    FLost = true;
    FDeviceReset = FDeviceReset || deviceReset;
}

TTextureId TSdlRenderDevice::CreateTexture(const TPixelImage& image) {
    if (!FRenderer || image.Empty() || image.Pixels.size() < size_t(image.Width) * size_t(image.Height))
        return 0;
    SDL_Texture* texture = SDL_CreateTexture(FRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             image.Width, image.Height);
    if (!texture) return 0;
    SDL_UpdateTexture(texture, nullptr, image.Pixels.data(), image.Width * 4);
    TTextureId id = FNextId++;
    FTextures[id] = TTexture{texture, image.Width, image.Height};
    return id;
}

void TSdlRenderDevice::DestroyTexture(TTextureId id) {
    auto it = FTextures.find(id);
    if (it == FTextures.end()) return;
    if (it->second.Texture) SDL_DestroyTexture(it->second.Texture);
    FTextures.erase(it);
}

void TSdlRenderDevice::TextureSize(TTextureId id, int& w, int& h) const {
    auto it = FTextures.find(id);
    if (it == FTextures.end()) return;
    w = it->second.Width;
    h = it->second.Height;
}

void TSdlRenderDevice::Clear(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (!FRenderer) return;
    SDL_SetRenderDrawColor(FRenderer, r, g, b, a);
    SDL_RenderClear(FRenderer);
}

void TSdlRenderDevice::DrawQuad(TTextureId texture, const TVertex v[4], int blendMode, bool smooth) {
    if (!FRenderer) return;
    SDL_Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        // Quads come in the pixel-centre convention where pixel (i, j) is
        // centred on (i, j) (sprite drawing shifts its left and top edges by
        // half a pixel for it); SDL centres pixels on (i + 0.5, j + 0.5).
        quad[i].position = SDL_FPoint{v[i].x + 0.5f, v[i].y + 0.5f};
        quad[i].color = ToColor(v[i].color);
        quad[i].tex_coord = SDL_FPoint{v[i].u, v[i].v};
    }
    auto mode = SDL_BlendMode(FBlendModes[blendMode >= 0 && blendMode < BlendModeCount ? blendMode : 0]);
    // An untextured quad is drawn with a white texel, so that both kinds go
    // through the same blending path of every renderer (the software one
    // does not blend untextured triangles).
    SDL_Texture* sdlTexture = FWhite;
    double textureSize = 1;
    if (texture) {
        auto it = FTextures.find(texture);
        if (it == FTextures.end() || !it->second.Texture) return;
        sdlTexture = it->second.Texture;
        textureSize = std::max(it->second.Width, it->second.Height);
    }
    if (!sdlTexture) return;
    SDL_SetTextureBlendMode(sdlTexture, mode);
    SDL_SetTextureScaleMode(sdlTexture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    TRect clip = FClip;
    if (!FClipped) {
        // Without a clip rectangle a quad is clipped only when it reaches past the viewport: the
        // 2.26 software renderer crashes on large turned quads that do (the iris, a zoomed logo).
        SDL_Rect vp;
        SDL_RenderGetViewport(FRenderer, &vp);
        bool inside = true;
        for (const SDL_Vertex& q : quad)
            inside = inside && q.position.x >= 0 && q.position.x <= vp.w && q.position.y >= 0 &&
                     q.position.y <= vp.h;
        if (inside) {
            DrawPolygon(FRenderer, sdlTexture, quad, 4, textureSize);
            return;
        }
        clip = TRect{0, 0, vp.w, vp.h};
    }
    // Clipping is done here on the polygon rather than by the renderer: the
    // software renderer does not clip textured triangles correctly, and this
    // way every renderer draws the same pixels.
    SDL_Vertex a[8], b[8];
    int n = ClipEdge(quad, 4, a, 0, float(clip.Left), true);
    n = ClipEdge(a, n, b, 0, float(clip.Right), false);
    n = ClipEdge(b, n, a, 1, float(clip.Top), true);
    n = ClipEdge(a, n, b, 1, float(clip.Bottom), false);
    if (n < 3) return;
    DrawPolygon(FRenderer, sdlTexture, b, n, textureSize);
}

void TSdlRenderDevice::SetClip(const TRect* rect) {
    FClipped = rect != nullptr;
    if (rect) FClip = *rect;
}

void TSdlRenderDevice::Present() {
    if (FRenderer) SDL_RenderPresent(FRenderer);
}

TDeviceState TSdlRenderDevice::State() {
    if (!FRenderer) return FMakeRenderer ? TDeviceState::Resettable : TDeviceState::Lost;
    return FLost ? TDeviceState::Resettable : TDeviceState::Usable;
}

bool TSdlRenderDevice::Reset() {
    if (FDeviceReset || !FRenderer) {
        // The renderer's textures are gone: start over with a new renderer.
        // The screen's release hooks have dropped every texture id already.
        DestroyAll();
        FRenderer = FMakeRenderer ? FMakeRenderer() : nullptr;
        if (!FRenderer) return false;
        Prepare();
    }
    FLost = FDeviceReset = false;
    return true;
}

bool TSdlRenderDevice::ReadPixels(TPixelImage& out) {
    if (!FRenderer) return false;
    // Only an unscaled 800x600 target is read back (the headless target and
    // the windowed game); a scaled full-screen frame is not a game picture.
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(FRenderer, &w, &h) != 0 || w != 800 || h != 600) return false;
    out.Width = w;
    out.Height = h;
    out.Pixels.assign(size_t(w) * size_t(h), 0);
    if (SDL_RenderReadPixels(FRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.Pixels.data(), w * 4) != 0)
        return false;
    for (uint32_t& p : out.Pixels) p |= 0xFF000000u; // the frame is opaque
    return true;
}
