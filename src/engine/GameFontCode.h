#pragma once
// The font code: the one single-byte character code of the game's bitmap
// fonts. Every game text is stored in it (the build converts the UTF-8 texts
// of data/text/ into it), and every bitmap font's tables are indexed by it.
//
//   byte        character
//   0x20..0x7E  printable ASCII, as in ASCII ("|" is the line break of
//               multi-line texts)
//   0xA8        Ё
//   0xB8        ё
//   0xC0..0xDF  А Б В Г Д Е Ж З И Й К Л М Н О П Р С Т У Ф Х Ц Ч Ш Щ Ъ Ы Ь Э Ю Я
//   0xE0..0xFF  а б в г д е ж з и й к л м н о п р с т у ф х ц ч ш щ ъ ы ь э ю я
//
// This is the Cyrillic block of the Windows-1251 code page over ASCII, so a
// converted text file can be read with any tool that knows that code page.
// All other bytes are unused and never appear in a converted text.
//
// Typographic marks of the UTF-8 sources are folded to what the fonts draw:
// « » „ “ ” become ", ‘ ’ become ', – — − become -, … becomes ..., and the
// no-break space becomes a space. Anything else without a code is an error
// of the text.

#include <string>
#include <string_view>
#include <vector>

inline constexpr unsigned char FontCodeYoUpper = 0xA8;
inline constexpr unsigned char FontCodeYoLower = 0xB8;
inline constexpr unsigned char FontCodeCyrUpperFirst = 0xC0; // А
inline constexpr unsigned char FontCodeCyrLowerFirst = 0xE0; // а

// UTF-8 to font code. Characters without a code become '?' and are listed (as
// UTF-8, once each) in *unknown when it is given; the result is then false.
// Malformed UTF-8 counts as an unknown character.
bool Utf8ToFontCode(std::string_view utf8, std::string& out, std::vector<std::string>* unknown = nullptr);

// Font code to UTF-8 (messages, tests, the system text font). Unused bytes
// become '?'.
std::string FontCodeToUtf8(std::string_view code);

// The Unicode code point of one font-code byte; 0 for unused bytes.
char32_t FontCodeToChar(unsigned char code);
// The font-code byte of a code point; 0 when it has none.
unsigned char CharToFontCode(char32_t ch);

bool FontCodeIsCyrillic(unsigned char code);
bool FontCodeIsUpper(unsigned char code); // Latin or Cyrillic capital
bool FontCodeIsLower(unsigned char code); // Latin or Cyrillic small letter
unsigned char FontCodeToUpper(unsigned char code);
unsigned char FontCodeToLower(unsigned char code);
