#pragma once
// The per-user folders the game keeps its files in, and the program's own folder.
// Every path is returned with a trailing '/'; an empty string means "not available".

#include <string>

// $XDG_DATA_HOME, else ~/.local/share.
std::string UserDataFolder();
// $XDG_DOCUMENTS_DIR, else ~/Documents.
std::string UserDocumentsFolder();
// The folder holding the running program, found from its own path (never from
// the shell's current directory).
std::string ProgramFolder();
