#pragma once
// PNG files of whole pictures: screenshots and test fixtures.

#include <string>

#include "engine/platform/PlatformTypes.h"

bool WritePngFile(const TPixelImage& image, const std::string& path);
bool ReadPngFile(const std::string& path, TPixelImage& image);
