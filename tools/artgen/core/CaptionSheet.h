#pragma once
// The lettering review page: every picture that has words set into it and every bitmap font, on one
// tall PNG, so a Russian reader can check each caption letter by letter.
//
// Pictures are found by painting every registered image with a text recorder (SetTextRecorder), so
// a new lettered picture shows up without being listed. Each is shown with its name and, above it,
// the texts it sets in a plain face to compare with. Small pictures are enlarged twice (nearest
// neighbour, so the pixels are the ones the game shows) with their pattern grid drawn over them.
// Then come the glyph strips of the game folder's bitmap fonts, enlarged, and every game text of
// data/text/ru that a bitmap font draws, set with the strips and their tables as the game sets it.

#include "core/Registry.h"

#include <string>
#include <vector>

int MakeCaptionSheet(const std::vector<TPictureEntry>& images, const std::string& gameDir,
                     const std::string& textDir, const std::string& out);
