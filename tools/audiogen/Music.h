#pragma once
// Music from scores: parses the compact score notation of data/music/ (see
// data/music/README.md) and renders it with the instruments into a stereo
// track. A looped track folds its tails (release and reverb) back onto its
// start, so that its end flows into its beginning without a seam.

#include "Synth.h"

#include <filesystem>
#include <string>

bool RenderScoreText(const std::string& text, const std::string& sourceName, bool loop, TSound& out,
                     std::string& error);
bool RenderScoreFile(const std::filesystem::path& path, bool loop, TSound& out, std::string& error);
