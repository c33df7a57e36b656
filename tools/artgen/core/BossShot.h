#pragma once
// A review sheet of one island's boss, composed from the painted part sprites of a built game folder
// with the same rig and the same placement rules the game uses (src/actors/BossRigs.h): the side
// pose facing left and right, the front pose preparing and absorbing, a hard hit and the knock-out,
// then a strip of the walk cycle and of the knock-out fall. The painter judges the monster assembled
// and in motion before the game draws it.

#include "core/Registry.h"

#include <string>
#include <vector>

// With zoom above 1 the sheet is enlarged that many times (pixels as blocks), to look at details.
int MakeBossShot(const std::vector<TPictureEntry>& images, const std::string& gameDir, const std::string& out,
                 int island, int zoom = 1);
