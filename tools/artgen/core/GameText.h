#pragma once
// Game texts for pictures that carry words: read from the Russian text files of data/text/ru/
// (lines "Key = text"; "#" comments and "[font ...]" section lines are skipped), so a caption is
// written once and the art follows it. The folder is set once at start-up, before painting.

#include <string>

void SetGameTextFolder(const std::string& folder);
// The text of `key` in `file` (for example "Objectives.txt"), or `fallback` when the file or the
// key is missing. Safe to call from painters on worker threads.
std::string GameText(const std::string& file, const std::string& key, const std::string& fallback);
