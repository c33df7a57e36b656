#pragma once
// Contact sheets: every picture of a built game folder on 1600x1200 pages, labelled with its name,
// its grid and its size, the grid drawn over it, on a checkerboard so transparency shows.

#include "core/Registry.h"

#include <string>
#include <vector>

// Grids come from the registered images, then from the manifest (name, folder, format, grid ...).
int MakeContactSheets(const std::vector<TImageSpec>& images, const std::string& gameDir,
                      const std::string& manifest, const std::string& outDir);
