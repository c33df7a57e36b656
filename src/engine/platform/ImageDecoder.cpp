/*
 * Decodes PNG, JPEG and BMP data into ARGB pictures and writes pictures back out through
 * SDL_image. Each decode first reads the width and height from the format's own header and checks
 * them against the side and pixel limits. Only then are the bytes handed to the library, and the
 * decoded size must match the header. The savers wrap the picture's own pixel vector in a borrowed
 * surface instead of copying it.
 */
#include "engine/platform/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

namespace {

// PNG stores its IHDR width and height big-endian; the bytes 00 00 03 20 give 800.
uint32_t BigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
uint16_t BigEndian16(const uint8_t* p) {
    return uint16_t((p[0] << 8) | p[1]);
}
// Kept signed so that a BMP's negative height, meaning rows stored top down, survives the read.
int32_t LittleEndian32(const uint8_t* p) {
    return int32_t(uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24));
}
int16_t LittleEndian16(const uint8_t* p) {
    return int16_t(p[0] | (p[1] << 8));
}

bool ProbePng(const uint8_t* d, size_t n, int64_t& w, int64_t& h) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // IHDR must be the first chunk: 8 signature bytes, a 4-byte length, the type at offset 12,
    // then width at 16 and height at 20.
    if (n < 24 || std::memcmp(d, signature, 8) != 0 || std::memcmp(d + 12, "IHDR", 4) != 0) return false;
    w = BigEndian32(d + 16);
    h = BigEndian32(d + 20);
    return true;
}

bool ProbeJpeg(const uint8_t* d, size_t n, int64_t& w, int64_t& h) {
    if (n < 4 || d[0] != 0xFF || d[1] != 0xD8) return false;
    size_t i = 2;
    // Walks the marker segments. Each is FF, a marker byte and, for most markers, a big-endian
    // length that counts itself but not the two marker bytes, so the next segment starts at i + 2
    // + length. SOI, RST0..7 and TEM have no length and take two bytes.
    while (i + 4 <= n) {
        if (d[i] != 0xFF) return false;
        uint8_t marker = d[i + 1];
        if (marker == 0xFF) { // fill byte
            ++i;
            continue;
        }
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            i += 2;
            continue;
        }
        size_t length = BigEndian16(d + i + 2);
        if (length < 2) return false;
        // Start-of-frame markers C0..CF carry the size; the JPEG standard gives C4, C8 and CC to
        // Huffman tables, an extension and arithmetic conditioning instead.
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // After the marker come length (2 bytes), precision (1), height (2) and width (2), so
            // height sits at i + 5, width at i + 7, and nine bytes must be present.
            if (i + 9 > n) return false;
            h = BigEndian16(d + i + 5);
            w = BigEndian16(d + i + 7);
            return true;
        }
        if (marker == 0xD9 || marker == 0xDA) return false; // image data before any frame header
        i += 2 + length;
    }
    return false;
}

bool ProbeBmp(const uint8_t* d, size_t n, int64_t& w, int64_t& h) {
    if (n < 26 || d[0] != 'B' || d[1] != 'M') return false;
    int32_t headerSize = LittleEndian32(d + 14);
    // A 12-byte header is the old core format with 16-bit sides; longer info headers hold signed
    // 32-bit sides.
    if (headerSize == 12) {
        w = LittleEndian16(d + 18);
        h = LittleEndian16(d + 20);
    } else {
        w = LittleEndian32(d + 18);
        h = LittleEndian32(d + 22);
        if (h < 0) h = -h; // top-down rows
    }
    return true;
}

} // namespace

bool ProbePictureSize(const uint8_t* data, size_t size, int& width, int& height) {
    int64_t w = 0, h = 0;
    if (!data || !(ProbePng(data, size, w, h) || ProbeJpeg(data, size, w, h) || ProbeBmp(data, size, w, h)))
        return false;
    // The checks run on 64-bit values, so a PNG side of 0xFFFFFFFF is refused rather than turning
    // negative as an int. Example: 16384 x 4096 is exactly 67,108,864 pixels and passes, while
    // 16384 x 4097 fails the pixel check.
    if (w <= 0 || h <= 0 || w > MaxPictureSide || h > MaxPictureSide) return false;
    // Both sides are below 2^15 here, so the product cannot overflow.
    if (w * h > MaxPicturePixels) return false;
    width = int(w);
    height = int(h);
    return true;
}

bool DecodePicture(const uint8_t* data, size_t size, TPixelImage& out, std::string& error) {
    int w = 0, h = 0;
    if (!ProbePictureSize(data, size, w, h)) {
        error = "not a picture or its size is out of range";
        return false;
    }
    // SDL takes the size as an int; DecodePictureFile refuses files larger than INT_MAX bytes.
    SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
    if (!rw) {
        error = SDL_GetError();
        return false;
    }
    // The 1 makes IMG_Load_RW close the RWops whether or not loading succeeds, so no later path
    // frees rw.
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) {
        error = IMG_GetError();
        return false;
    }
    // Converting to ARGB8888 gives every source format the layout TPixelImage expects.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) {
        error = SDL_GetError();
        return false;
    }
    // A decoder result of another size is refused, so the output never goes past the limits that
    // were checked on the header.
    if (argb->w != w || argb->h != h) {
        SDL_FreeSurface(argb);
        error = "decoded size differs from the header";
        return false;
    }
    out.Width = w;
    out.Height = h;
    out.Pixels.resize(size_t(w) * size_t(h));
    SDL_LockSurface(argb);
    // Copied row by row because the surface pitch may be wider than width * 4 bytes.
    for (int y = 0; y < h; ++y)
        std::memcpy(&out.Pixels[size_t(y) * size_t(w)],
                    static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch, size_t(w) * 4);
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return true;
}

bool DecodePictureFile(const std::string& path, TPixelImage& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    // The whole file is read into memory before anything is probed.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() > size_t(std::numeric_limits<int>::max())) {
        error = "file too large: " + path;
        return false;
    }
    return DecodePicture(bytes.data(), bytes.size(), out, error);
}

namespace {

// Wraps the picture's pixels in a surface (no copy) for the encoders.
SDL_Surface* WrapPicture(const TPixelImage& image) {
    // Refused when the vector holds fewer pixels than Width * Height, since the surface would read
    // past its end.
    if (image.Empty() || image.Pixels.size() < size_t(image.Width) * size_t(image.Height)) return nullptr;
    // The surface borrows the vector's memory with a pitch of Width * 4. SDL_FreeSurface leaves
    // borrowed pixels alone, so each saver frees only the wrapper.
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.Pixels.data()), image.Width,
                                              image.Height, 32, image.Width * 4, SDL_PIXELFORMAT_ARGB8888);
}

} // namespace

bool SavePicturePng(const TPixelImage& image, const std::string& path) {
    SDL_Surface* s = WrapPicture(image);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool SavePictureJpg(const TPixelImage& image, const std::string& path, int quality) {
    SDL_Surface* s = WrapPicture(image);
    if (!s) return false;
    bool ok = IMG_SaveJPG(s, path.c_str(), quality) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool SavePictureBmp(const TPixelImage& image, const std::string& path) {
    SDL_Surface* s = WrapPicture(image);
    if (!s) return false;
    bool ok = SDL_SaveBMP(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}
