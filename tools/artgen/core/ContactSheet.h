#pragma once
// Contact sheets: every picture of a built game folder on 1600x1200 pages, labelled with its name,
// its grid and its size, the grid drawn over it, on a checkerboard so transparency shows.

#include "core/Registry.h"

#include <string>
#include <vector>

// Grids come from the registered images, then from the manifest (the pictures other tools make).
int MakeContactSheets(const std::vector<TPictureEntry>& images, const std::string& gameDir,
                      const TImageManifest& manifest, const std::string& outDir);
