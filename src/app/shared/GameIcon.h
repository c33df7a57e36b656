#pragma once
// The window icon, drawn in code: a round orange fruit with a leaf.

#include "engine/VortanScreen.h"

TPixelImage MakeGameIcon(int size = 32);
