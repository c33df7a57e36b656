#pragma once
// The game's sound effects, each designed for the moment it plays.

#include "Synth.h"

#include <string_view>

// Renders the named effect, mastered to its loudness with fades at both
// ends. False when no effect has that name.
bool MakeEffect(std::string_view name, TSound& out);
