#pragma once
// Picture decoding (PNG with alpha, JPEG, BMP) into 32-bit ARGB pictures. The
// size in the file's header is checked before the decoder allocates anything,
// so a damaged or hostile file cannot ask for an absurd amount of memory.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/PlatformTypes.h"

// Largest picture side the game accepts (its biggest sheets are a few
// thousand pixels wide).
inline constexpr int MaxPictureSide = 16384;
// Largest pixel count of one picture (256 MB as 32-bit pixels).
inline constexpr long long MaxPicturePixels = 64LL * 1024 * 1024;

// Reads the picture size from a PNG, JPEG or BMP header. False when the data
// is no such picture or the size is zero, negative, has a side above
// MaxPictureSide or more pixels than MaxPicturePixels.
bool ProbePictureSize(const uint8_t* data, size_t size, int& width, int& height);

// Decodes a picture held in memory. False with a reason in error on failure.
bool DecodePicture(const uint8_t* data, size_t size, TPixelImage& out, std::string& error);

// Reads and decodes a picture file. False with a reason in error on failure.
bool DecodePictureFile(const std::string& path, TPixelImage& out, std::string& error);

// Encodes a picture as PNG / JPEG (quality 0..100) / BMP into a file.
bool SavePicturePng(const TPixelImage& image, const std::string& path);
bool SavePictureJpg(const TPixelImage& image, const std::string& path, int quality = 90);
bool SavePictureBmp(const TPixelImage& image, const std::string& path);
