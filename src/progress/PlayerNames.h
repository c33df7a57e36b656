#pragma once
// A player's name, and the rules that make it a safe file name. A name is
// kept in the font code (engine/GameFontCode.h: printable ASCII and the
// Cyrillic letters, one byte each), so that it fits the 16-byte slots of
// "Names.dat" as the player typed it; it becomes UTF-8 only for drawing and
// for the names of the player's files.
//
// The same rules hold wherever a name comes from, typed or read from a file:
// at most 16 characters; no control character (below 32, and 127), none of
// " * / : < > ? \ |, no byte outside the font code; and not a reserved device
// name (CON, PRN, AUX, NUL, COM1..COM9, LPT1..LPT9 in any letter case, alone
// or before a dot), which some systems would take for a device rather than
// a file. A name that keeps them can only ever name a file inside the save
// folder.

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr size_t PlayerNameMaxLength = 16;

enum TNameProblem {
    npNone,         // a fine name
    npEmpty,        // nothing but blanks
    npTooLong,      // more than 16 characters
    npBadCharacter, // a control character, a refused one, or no font code
    npReservedName, // a device name of the system
};

// The name as the list keeps it: blanks around it removed, every letter
// upper-cased (Cyrillic included), cut to 16 characters. Font code in and out.
std::string NormalizePlayerName(std::string_view code);

// Typed or scripted UTF-8 to the font code; a character without a code
// becomes a byte that PlayerNameProblem refuses.
std::string PlayerNameFromUtf8(std::string_view utf8);
// The name as UTF-8 (drawing, file names).
std::string PlayerNameToUtf8(std::string_view code);

// Why a name (font code, as stored: trimmed and upper-cased) cannot be a
// player's; npNone when it can.
TNameProblem PlayerNameProblem(std::string_view code);
// True when the byte may stand in a name.
bool PlayerNameByteAllowed(unsigned char code);

// Two names are the same player when they differ only in letter case.
bool SamePlayerName(std::string_view a, std::string_view b);

// The file of a player in the save folder: the folder (with its trailing
// slash), the name as UTF-8, the extension (".sav", ".bmp"). Empty when the
// name breaks the rules: no path is made that could leave the folder.
std::string PlayerFilePath(const std::string& folder, std::string_view code, std::string_view extension);
