#pragma once
// A still of a round composed from the pictures of a built game folder, the way the board draws
// them (lockers 6 px left and 2 px up, opened boxes under fruits, marks, bombs, frames, selection)
// with the side panel, the timer, the fruit gather panel and the money panel around it. It lets a
// painter judge the art together before the game itself draws it.

#include "core/Registry.h"

#include <string>
#include <vector>

int MakeBoardShot(const std::vector<TPictureEntry>& images, const std::string& gameDir,
                  const std::string& out, int island);
