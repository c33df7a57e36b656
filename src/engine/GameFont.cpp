/*
 * Builds the five process-wide bitmap fonts and answers the per-byte queries that text drawers
 * make. Each TGameFont constructor sets its strip images and cell size and turns a UTF-8 list of
 * the characters its strips hold into glyph entries. ResetTables then derives the four 256-entry
 * tables from those entries, with DefaultConversion choosing a substitute glyph code for each byte
 * the font lacks. LoadGameFonts later replaces the built-in tables through LoadTables, which reads
 * the text that SaveTables writes. ConvertText, GlyphIndex, GlyphAdvance, TextAdvance and
 * GlyphRaise only read the tables of the font that GameFont returns.
 */
#include "engine/GameFont.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/GameFontCode.h"

namespace {

constexpr std::string_view CyrUpper = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
constexpr std::string_view CyrLower = "абвгдеёжзийклмнопрстуфхцчшщъыьэюя";
constexpr std::string_view Digits = "0123456789";
constexpr std::string_view LatinUpper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view LatinLower = "abcdefghijklmnopqrstuvwxyz";

// The 26 Cyrillic capitals that have a capital glyph in the story font, in
// the order of the glyph codes 'A'..'Z'. The seven left out (Ё Й Щ Ъ Ы Ь Ю)
// rarely or never begin a word; they are drawn with their small letter.
constexpr std::string_view StoryCapitals = "АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЭЯ";

// Converts a UTF-8 character list to font code and pairs each resulting byte with its code point,
// so the list's order becomes the strip's pattern order.
std::vector<TGlyphEntry> EntriesOf(std::string_view utf8) {
    std::string code;
    Utf8ToFontCode(utf8, code);
    std::vector<TGlyphEntry> list;
    for (char c : code) {
        const unsigned char b = static_cast<unsigned char>(c);
        list.push_back({b, FontCodeToChar(b)});
    }
    return list;
}

std::string Join(std::initializer_list<std::string_view> parts) {
    std::string s;
    for (auto p : parts) s += p;
    return s;
}

// Latin letters that look like Cyrillic ones and the other way round: typed
// or numeric text drawn with a font of the other script keeps its shape.
constexpr std::pair<char, std::string_view> LookAlikes[] = {
    {'A', "А"}, {'B', "В"}, {'C', "С"}, {'E', "Е"}, {'H', "Н"}, {'K', "К"}, {'M', "М"},
    {'O', "О"}, {'P', "Р"}, {'T', "Т"}, {'X', "Х"}, {'Y', "У"}, {'a', "а"}, {'c', "с"},
    {'e', "е"}, {'o', "о"}, {'p', "р"}, {'x', "х"}, {'y', "у"},
};

// Returns the font code of the Cyrillic look-alike of a Latin byte, or 0 when it has none; e.g.
// 'P' gives the code of Р, 0xD0.
unsigned char CyrillicOf(unsigned char latin) {
    for (auto& [l, cyr] : LookAlikes)
        if (static_cast<unsigned char>(l) == latin) {
            std::string code;
            Utf8ToFontCode(cyr, code);
            // Each look-alike string is one Cyrillic letter, so its conversion is exactly one
            // byte.
            return static_cast<unsigned char>(code[0]);
        }
    return 0;
}

// The reverse search compares after converting each look-alike, so it matches on font code rather
// than UTF-8; it returns 0 when nothing matches.
unsigned char LatinOf(unsigned char cyrillic) {
    for (auto& [l, cyr] : LookAlikes) {
        std::string code;
        Utf8ToFontCode(cyr, code);
        if (static_cast<unsigned char>(code[0]) == cyrillic) return static_cast<unsigned char>(l);
    }
    return 0;
}

// A code parsed from a table line.
bool ParseInt(std::istringstream& in, int& v, int lo, int hi) {
    // Fails both when no integer can be read and when the value lies outside lo..hi inclusive.
    if (!(in >> v)) return false;
    return v >= lo && v <= hi;
}

} // namespace

// Kinds that do not set CellWidth, CellHeight or ScalesAdvance keep the class defaults.
// ResetTables runs last because it needs the glyph lists and cell width set here.
TGameFont::TGameFont(TGameFontKind kind) : Kind(kind) {
    switch (kind) {
    case fkAirstripComment:
        KindName = "fkAirstripComment";
        TableFile = "CommentFont.txt";
        WhiteImage = "CommentFont";
        CellWidth = CellHeight = 35;
        FGlyphs = EntriesOf(Join({CyrUpper, Digits, "!?.,-'"}));
        break;
    case fkAirstripNormal:
        KindName = "fkAirstripNormal";
        TableFile = "GlobalFont.txt";
        WhiteImage = "GlobalFontWhite";
        YellowImage = "GlobalFontYellow";
        FGlyphs = EntriesOf(Join({CyrUpper, CyrLower, Digits, ".,:;!?-()\"'/$%+*"}));
        break;
    case fkComic:
        KindName = "fkComic";
        TableFile = "ComicFont.txt";
        WhiteImage = "ComicFont";
        CellWidth = 16;
        CellHeight = 20;
        ScalesAdvance = false;
        FGlyphs = EntriesOf(Join({CyrUpper, CyrLower, Digits, ".,:;!?-()\"'/$%+"}));
        break;
    case fkBlackadder: {
        KindName = "fkBlackadder";
        TableFile = "StoryFont.txt";
        WhiteImage = "StoryFont";
        CapsImage = "StoryFont_Caps";
        ImageFolder = "Story";
        CellWidth = 24;
        CellHeight = 32;
        CapsCellWidth = 30;
        CapsCellHeight = 32;
        ScalesAdvance = false;
        FGlyphs = EntriesOf(Join({CyrLower, Digits, ".,!?-'"}));
        auto caps = EntriesOf(StoryCapitals);
        // A capital's glyph code is 'A' plus its position in StoryCapitals, so А gets 'A', Б gets
        // 'B' and Я gets 'Z'. Each entry keeps its Cyrillic character so that DefaultConversion
        // can match against it.
        for (size_t i = 0; i < caps.size(); ++i) FCapsGlyphs.push_back({uint8_t('A' + i), caps[i].Char});
        break;
    }
    case fkAirStripNormalEN:
        KindName = "fkAirStripNormalEN";
        TableFile = "GlobalFontEN.txt";
        WhiteImage = "GlobalFontWhiteEN";
        YellowImage = "GlobalFontYellowEN";
        FGlyphs = EntriesOf(Join({LatinUpper, LatinLower, ".,-'&"}));
        break;
    }
    ResetTables();
}

// Codes 'A'..'Z' of a font with a capitals strip come from that strip whatever colorKind is; a
// font without a yellow strip draws colorKind 1 in white.
const std::string& TGameFont::ImageOf(unsigned char code, int colorKind) const {
    if (!CapsImage.empty() && code >= 'A' && code <= 'Z') return CapsImage;
    if (colorKind == 1 && !YellowImage.empty()) return YellowImage;
    return WhiteImage;
}

// Tries, in order: a story capital, the byte itself, the other case, a look-alike from the other
// script, and a punctuation substitute. When none matches, the byte comes back unchanged.
uint8_t TGameFont::DefaultConversion(unsigned char code) const {
    // Space counts as present although it has no pattern; in the story font every byte 'A'..'Z'
    // counts as a capital glyph.
    auto has = [this](unsigned char c) {
        if (c == ' ') return true;
        if (!FCapsGlyphs.empty() && c >= 'A' && c <= 'Z') return true;
        for (auto& g : FGlyphs)
            if (g.Code == c) return true;
        return false;
    };
    auto capsCode = [this](unsigned char c) -> unsigned char {
        for (auto& g : FCapsGlyphs)
            if (CharToFontCode(g.Char) == c) return g.Code;
        return 0;
    };
    // Cyrillic capitals of the story font go to their capital glyph codes.
    if (!FCapsGlyphs.empty() && FontCodeIsCyrillic(code) && FontCodeIsUpper(code)) {
        // Example: Б (0xC1) matches the entry at index 1 and returns 'B'; Й (0xC9) has no capital
        // glyph and is drawn as й (0xE9).
        if (unsigned char cap = capsCode(code)) return cap;
        return FontCodeToLower(code);
    }
    if (has(code)) return code;
    // A letter the font lacks in one case may exist in the other.
    // (Not for Latin letters in the story font, whose Latin capitals stand
    // for its Cyrillic capitals.)
    const bool latin = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
    // c is present, so the recursive call returns it, or its capital glyph code in the story font;
    // e.g. the comment font, which lacks small letters, draws б (0xE1) as Б (0xC1).
    if (FCapsGlyphs.empty() || !latin)
        for (unsigned char c : {FontCodeToUpper(code), FontCodeToLower(code)})
            if (c != code && has(c)) return DefaultConversion(c);
    // A letter of the other script that looks the same.
    const bool latinFont = Kind == fkAirStripNormalEN;
    // In the English font a Cyrillic byte goes to its Latin look-alike, e.g. Р (0xD0) to 'P'. The
    // second try covers small letters whose only look-alike is a capital, e.g. к (0xEA) through К
    // to 'K'.
    if (latinFont) {
        if (unsigned char l = LatinOf(code)) return has(l) ? l : DefaultConversion(l);
        if (unsigned char l = LatinOf(FontCodeToUpper(code)); l && has(l)) return l;
    } else if (FCapsGlyphs.empty() || code < 'A' || code > 'Z') {
        if (unsigned char c = CyrillicOf(code)) return DefaultConversion(c);
    }
    // Punctuation the font lacks.
    const std::pair<char, std::string_view> marks[] = {{'"', "'"}, {';', ","}, {':', "."}, {'*', "+"}};
    for (auto& [from, to] : marks)
        if (code == static_cast<unsigned char>(from) && has(static_cast<unsigned char>(to[0])))
            return static_cast<unsigned char>(to[0]);
    // Bytes with no match stay as they are, including control and unused bytes.
    return code;
}

// Both strips write into the same Pattern array and their codes do not overlap; ImageOf tells
// which strip an index belongs to.
void TGameFont::ResetTables() {
    Pattern.fill(-1);
    Raise.fill(0);
    for (size_t i = 0; i < FGlyphs.size(); ++i) Pattern[FGlyphs[i].Code] = int16_t(i);
    for (size_t i = 0; i < FCapsGlyphs.size(); ++i) Pattern[FCapsGlyphs[i].Code] = int16_t(i);
    // The estimated advance is three quarters of the cell width: the default 19 gives
    // lround(14.25) = 14, and the comment font's 35 gives 26.
    const int glyphWidth = std::max(1, int(std::lround(CellWidth * 0.75)));
    for (int c = 0; c < 256; ++c) {
        // The conversion is filled for all 256 bytes, so ConvertText can index any byte directly.
        Convert[c] = DefaultConversion(static_cast<unsigned char>(c));
        // Control bytes take no width, and a space takes a third of the cell, e.g. 19 / 3 = 6.
        if (c < 0x20)
            Advance[c] = 0;
        else if (c == ' ')
            Advance[c] = uint8_t(std::max(1, CellWidth / 3));
        else
            Advance[c] = uint8_t(glyphWidth);
    }
}

// The 'code' columns are written in the order LoadTables reads them. LoadTables only range-checks
// the 'cell' line and keeps the constructor's cell size.
std::string TGameFont::SaveTables() const {
    std::ostringstream out;
    out << "# Tables of the bitmap font " << KindName << ", made by the font generator.\n"
        << "# code: font-code byte; converted: glyph code it is drawn as; pattern: index in the\n"
        << "# glyph strip (-1 none); advance: pixels at scale 1; raise: pixels down (+) or up (-).\n"
        << "font " << KindName << "\n"
        << "cell " << CellWidth << " " << CellHeight << "\n"
        << "# code converted pattern advance raise\n";
    for (int c = 0; c < 256; ++c)
        out << "code " << c << " " << int(Convert[c]) << " " << Pattern[c] << " " << int(Advance[c]) << " "
            << int(Raise[c]) << "\n";
    return out.str();
}

bool TGameFont::LoadTables(std::string_view text, std::string& error) {
    // Parses into copies, so an error on any line leaves the font's tables as they were; the
    // copies are assigned back only after the whole text is read.
    auto convert = Convert;
    auto pattern = Pattern;
    auto advance = Advance;
    auto raise = Raise;
    std::istringstream lines{std::string(text)};
    std::string line;
    int lineNo = 0;
    bool fontSeen = false;
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(lineNo) + ": " + what;
        return false;
    };
    while (std::getline(lines, line)) {
        ++lineNo;
        // Drops the carriage return of CRLF line ends.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream in(line);
        std::string word;
        if (!(in >> word) || word[0] == '#') continue;
        if (word == "font") {
            std::string name;
            in >> name;
            // The font line must name this font, so one font's table file is never loaded into
            // another font.
            if (name != KindName) return fail("the tables are for " + name + ", not " + KindName);
            fontSeen = true;
        } else if (word == "cell") {
            int w = 0, h = 0;
            if (!ParseInt(in, w, 1, 256) || !ParseInt(in, h, 1, 256)) return fail("bad cell size");
        } else if (word == "code") {
            int code = 0, conv = 0, pat = 0, adv = 0, ra = 0;
            if (!ParseInt(in, code, 0, 255) || !ParseInt(in, conv, 0, 255)) return fail("bad code");
            // In the story font, codes 'A'..'Z' index the 26-entry capitals strip and all other
            // codes index the main strip; -1 (no glyph) is always accepted.
            const bool caps = !FCapsGlyphs.empty() && code >= 'A' && code <= 'Z';
            const int count = int(caps ? FCapsGlyphs.size() : FGlyphs.size());
            if (!ParseInt(in, pat, -1, count - 1)) return fail("pattern out of range");
            if (!ParseInt(in, adv, 0, 255)) return fail("advance out of range");
            if (!ParseInt(in, ra, -64, 64)) return fail("raise out of range");
            // A later line for the same code replaces an earlier one, and codes with no line keep
            // their current values.
            convert[code] = uint8_t(conv);
            pattern[code] = int16_t(pat);
            advance[code] = uint8_t(adv);
            raise[code] = int8_t(ra);
        } else {
            return fail("unknown entry '" + word + "'");
        }
    }
    if (!fontSeen) {
        lineNo = 0;
        return fail("no font line");
    }
    Convert = convert;
    Pattern = pattern;
    Advance = advance;
    Raise = raise;
    return true;
}

// Built on the first call in enum order, so fonts[kind] is the font of that kind; a kind out of
// range falls back to fkAirstripNormal.
TGameFont& GameFont(TGameFontKind kind) {
    static std::array<TGameFont, GameFontKindCount> fonts{
        TGameFont(fkAirstripComment), TGameFont(fkAirstripNormal), TGameFont(fkComic),
        TGameFont(fkBlackadder), TGameFont(fkAirStripNormalEN)};
    return fonts[kind < GameFontKindCount ? kind : fkAirstripNormal];
}

// A failure for one font is recorded and the loop goes on to the next, so every font that can load
// does.
bool LoadGameFonts(const std::string& folder, std::string& errors) {
    bool all = true;
    for (int k = 0; k < GameFontKindCount; ++k) {
        TGameFont& font = GameFont(TGameFontKind(k));
        std::string path = folder;
        // Adds '/' unless the folder is empty or already ends with one.
        if (!path.empty() && path.back() != '/') path += '/';
        path += font.TableFile;
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            errors += "Font tables not found: " + path + "\n";
            all = false;
            continue;
        }
        std::stringstream content;
        content << in.rdbuf();
        std::string error;
        if (!font.LoadTables(content.str(), error)) {
            errors += "Bad font tables " + path + ": " + error + "\n";
            all = false;
        }
    }
    return all;
}

std::string ConvertText(TGameFontKind FontKind, std::string_view Text) {
    const TGameFont& font = GameFont(FontKind);
    // The text is cut to 255 bytes before conversion, so a 300-byte text gives 255 converted
    // bytes.
    std::string out(Text.substr(0, 255));
    for (char& c : out) c = char(font.Convert[static_cast<unsigned char>(c)]);
    return out;
}

int GlyphIndex(TGameFontKind FontKind, unsigned char Code) {
    return GameFont(FontKind).Pattern[Code];
}

int GlyphAdvance(TGameFontKind FontKind, unsigned char Code, int Spacing, float Scale) {
    const TGameFont& font = GameFont(FontKind);
    const int width = font.Advance[Code];
    // Fonts whose advance does not scale ignore Scale. For the others, width times Scale is
    // rounded to nearest under the current rounding mode, e.g. 14 at 1.5 gives 21, and Spacing is
    // added after rounding.
    if (!font.ScalesAdvance) return width + Spacing;
    return int(std::nearbyint(double(width) * double(Scale))) + Spacing;
}

int TextAdvance(TGameFontKind FontKind, std::string_view Text, int Spacing, float Scale) {
    int sum = 0;
    // Spacing is added after every glyph, the last included, and rounding happens per glyph, so
    // the sum can differ from rounding the scaled total.
    for (char c : Text) sum += GlyphAdvance(FontKind, static_cast<unsigned char>(c), Spacing, Scale);
    return sum;
}

int GlyphRaise(TGameFontKind FontKind, unsigned char Code) {
    return GameFont(FontKind).Raise[Code];
}
