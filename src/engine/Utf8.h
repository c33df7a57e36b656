#pragma once
// The one UTF-8 decoder and encoder of the game: typed names, the driver's
// script text, the conversion of the game texts to the font code and the
// font's choice between UTF-8 and font-code strings all go through it.
//
// Decoding is strict: a sequence that is cut short, overlong, a surrogate or
// beyond U+10FFFF is malformed. A malformed sequence consumes one byte, so a
// caller can skip it, replace it or report it and go on.

#include <string>
#include <string_view>

inline constexpr char32_t Utf8Malformed = 0xFFFFFFFF;
inline constexpr char32_t ReplacementCharacter = 0xFFFD;

// Decodes the sequence at text[pos] and moves pos past it; Utf8Malformed
// (pos moved by one byte) when it is not a well-formed sequence.
char32_t DecodeUtf8(std::string_view text, size_t& pos);

// Appends the UTF-8 form of a code point (nothing for a surrogate or a value
// beyond U+10FFFF).
void AppendUtf8(std::string& out, char32_t codePoint);

// True when the whole text is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

// Every code point of the text; malformed bytes become U+FFFD.
std::u32string Utf8ToUtf32(std::string_view text);
std::string Utf32ToUtf8(std::u32string_view text);
