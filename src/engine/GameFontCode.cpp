/*
 * Maps between UTF-8 and the one-byte font code and answers case and script questions about
 * font-code bytes. Utf8ToFontCode decodes each code point, folds typographic marks to plain ASCII,
 * then looks up the byte with CharToFontCode; FontCodeToUtf8 goes back through FontCodeToChar. The
 * case functions rely on the 32-byte distance between capitals and small letters in both ASCII and
 * the Cyrillic block, with Ё and ё handled as a separate pair.
 */
#include "engine/GameFontCode.h"

#include <algorithm>

#include "engine/Utf8.h"

namespace {

// Typographic marks folded to plain ones; returns the replacement or nullptr.
const char* FoldMark(char32_t cp) {
    switch (cp) {
    case 0x00AB: // «
    case 0x00BB: // »
    case 0x201C: // “
    case 0x201D: // ”
    case 0x201E: // „
        return "\"";
    case 0x2018: // ‘
    case 0x2019: // ’
        return "'";
    case 0x2013: // –
    case 0x2014: // —
    case 0x2212: // −
        return "-";
    case 0x2026: // …
        return "...";
    case 0x00A0: // no-break space
        return " ";
    default:
        return nullptr;
    }
}

} // namespace

char32_t FontCodeToChar(unsigned char code) {
    if (code >= 0x20 && code <= 0x7E) return code;
    if (code == FontCodeYoUpper) return 0x0401;
    if (code == FontCodeYoLower) return 0x0451;
    // Every byte from 0xC0 up is a letter: 0xC0 + n is U+0410 + n, e.g. 0xDF gives U+042F.
    if (code >= FontCodeCyrUpperFirst) return 0x0410 + (code - FontCodeCyrUpperFirst);
    return 0;
}

unsigned char CharToFontCode(char32_t ch) {
    if (ch >= 0x20 && ch <= 0x7E) return static_cast<unsigned char>(ch);
    if (ch == 0x0401) return FontCodeYoUpper;
    if (ch == 0x0451) return FontCodeYoLower;
    // U+0410..U+044F runs from А to я in one block, matching 0xC0..0xFF; e.g. U+0430 gives 0xE0.
    if (ch >= 0x0410 && ch <= 0x044F)
        return static_cast<unsigned char>(FontCodeCyrUpperFirst + (ch - 0x0410));
    return 0;
}

bool Utf8ToFontCode(std::string_view utf8, std::string& out, std::vector<std::string>* unknown) {
    out.clear();
    out.reserve(utf8.size());
    bool ok = true;
    size_t i = 0;
    while (i < utf8.size()) {
        const size_t start = i;
        const char32_t cp = DecodeUtf8(utf8, i);
        // Folding runs before the code lookup, and one mark can add several bytes (… adds three),
        // so out can be longer than the number of code points.
        if (const char* folded = FoldMark(cp)) {
            out += folded;
            continue;
        }
        // Malformed input maps to 0, so it is reported like any character without a code.
        const unsigned char code = cp == Utf8Malformed ? 0 : CharToFontCode(cp);
        if (code) {
            out += char(code);
            continue;
        }
        ok = false;
        out += '?';
        if (unknown) {
            // The raw bytes of the bad sequence are listed, each distinct sequence once.
            std::string bad(utf8.substr(start, i - start));
            if (std::find(unknown->begin(), unknown->end(), bad) == unknown->end()) unknown->push_back(bad);
        }
    }
    return ok;
}

std::string FontCodeToUtf8(std::string_view code) {
    std::string out;
    out.reserve(code.size() * 2);
    for (char c : code) {
        const char32_t cp = FontCodeToChar(static_cast<unsigned char>(c));
        AppendUtf8(out, cp ? cp : U'?');
    }
    return out;
}

bool FontCodeIsCyrillic(unsigned char code) {
    return code == FontCodeYoUpper || code == FontCodeYoLower || code >= FontCodeCyrUpperFirst;
}

bool FontCodeIsUpper(unsigned char code) {
    // The Cyrillic capital range stops before 0xE0, where the small letters start.
    return (code >= 'A' && code <= 'Z') || code == FontCodeYoUpper ||
           (code >= FontCodeCyrUpperFirst && code < FontCodeCyrLowerFirst);
}

bool FontCodeIsLower(unsigned char code) {
    return (code >= 'a' && code <= 'z') || code == FontCodeYoLower || code >= FontCodeCyrLowerFirst;
}

unsigned char FontCodeToUpper(unsigned char code) {
    if (code >= 'a' && code <= 'z') return code - 32;
    if (code == FontCodeYoLower) return FontCodeYoUpper;
    // Small Cyrillic letters sit 32 above their capitals, as in ASCII, e.g. 0xE0 gives 0xC0.
    if (code >= FontCodeCyrLowerFirst) return code - 32;
    return code;
}

unsigned char FontCodeToLower(unsigned char code) {
    if (code >= 'A' && code <= 'Z') return code + 32;
    if (code == FontCodeYoUpper) return FontCodeYoLower;
    if (code >= FontCodeCyrUpperFirst && code < FontCodeCyrLowerFirst) return code + 32;
    return code;
}
