#pragma once
// The game's sound effects, each designed for the moment it plays.

#include "Synth.h"

#include <string_view>
#include <vector>

// Renders the named effect, mastered to its loudness with fades at both
// ends. False when no effect has that name.
bool MakeEffect(std::string_view name, TSound& out);
// The names of every recipe, in the order they are written.
std::vector<std::string_view> EffectRecipeNames();
