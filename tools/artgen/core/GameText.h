#pragma once
// Game texts for pictures that carry words: read from the Russian text files of data/text/ru/
// with the game's own parser (engine/GameTexts.h), so a caption is written once and the art follows
// it. The folder is set once at start-up, before painting.

#include "engine/GameTexts.h"

#include <string>
#include <vector>

void SetGameTextFolder(const std::string& folder);
// The text of `key` in `file` (for example "Objectives.txt"), or `fallback` when the file or the
// key is missing. Safe to call from painters on worker threads.
std::string GameText(const std::string& file, const std::string& key, const std::string& fallback);

// The entries of one text file; false after printing why the file cannot be read or parsed.
bool ReadGameTextFile(const std::string& path, std::vector<TTextEntry>& entries);
