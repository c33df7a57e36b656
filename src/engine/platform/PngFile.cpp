/*
 * Writes and reads whole pictures as PNG through SDL_image, always as ARGB8888 rows from top to
 * bottom.
 */
#include "engine/platform/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

bool WritePngFile(const TPixelImage& image, const std::string& path) {
    // Refused when the vector holds fewer pixels than Width * Height, since the surface would read
    // past its end.
    if (image.Empty() || image.Pixels.size() < size_t(image.Width) * size_t(image.Height)) return false;
    // The surface borrows the pixel vector with a pitch of Width * 4 bytes; freeing the surface
    // does not free that memory.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.Pixels.data()), image.Width,
                                           image.Height, 32, image.Width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

bool ReadPngFile(const std::string& path, TPixelImage& image) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return false;
    // The loaded surface is converted to ARGB8888, so any format it was stored in ends up in
    // TPixelImage layout.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return false;
    image.Width = argb->w;
    image.Height = argb->h;
    image.Pixels.resize(size_t(argb->w) * size_t(argb->h));
    SDL_LockSurface(argb);
    // Copied row by row because the surface pitch may be wider than width * 4 bytes.
    for (int y = 0; y < argb->h; ++y)
        SDL_memcpy(&image.Pixels[size_t(y) * argb->w], static_cast<uint8_t*>(argb->pixels) + y * argb->pitch,
                   size_t(argb->w) * 4);
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return true;
}
