/*
 * Strict UTF-8 decoding and encoding. DecodeUtf8 reads one sequence and advances a position the
 * caller holds, and the validity check and the UTF-32 conversion loop over it. AppendUtf8 writes
 * one code point, and the reverse conversion loops over that.
 */
#include "engine/Utf8.h"

char32_t DecodeUtf8(std::string_view text, size_t& pos) {
    // The caller must keep pos below text.size(); the lead byte is read without a bounds check.
    const unsigned char lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int extra;
    char32_t cp, least;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
        least = 0x10000;
    } else {
        ++pos;
        return Utf8Malformed;
    }
    // Fewer than extra bytes follow the lead byte. A lone C3 at the end (size 1, pos 0) gives 1 <=
    // 1 and is malformed.
    if (text.size() - pos <= size_t(extra)) {
        ++pos;
        return Utf8Malformed;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char c = static_cast<unsigned char>(text[pos + k]);
        if ((c & 0xC0) != 0x80) {
            ++pos;
            return Utf8Malformed;
        }
        // Each continuation byte adds six payload bits: C3 A9 gives 0x03 << 6 | 0x29 = 0xE9.
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms fail the least test: C0 80 decodes to 0, which is below 0x80.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return Utf8Malformed;
    }
    pos += size_t(extra) + 1;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // A surrogate writes nothing, so the output simply loses that code point.
        if (cp >= 0xD800 && cp <= 0xDFFF) return;
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp <= 0x10FFFF) {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

bool IsValidUtf8(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size())
        if (DecodeUtf8(text, pos) == Utf8Malformed) return false;
    return true;
}

std::u32string Utf8ToUtf32(std::string_view text) {
    std::u32string out;
    size_t pos = 0;
    while (pos < text.size()) {
        const char32_t cp = DecodeUtf8(text, pos);
        out.push_back(cp == Utf8Malformed ? ReplacementCharacter : cp);
    }
    return out;
}

std::string Utf32ToUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t cp : text) AppendUtf8(out, cp);
    return out;
}
