#include "progress/PlayerNames.h"

#include "engine/GameFontCode.h"
#include "engine/Utf8.h"

namespace {

bool IsBlank(char c) {
    return c == ' ';
}

// "CON", "com7", "LPT1" ...: the part before the first dot, blanks at its end
// ignored, is one of the devices.
bool ReservedDeviceName(std::string_view code) {
    std::string_view base = code.substr(0, code.find('.'));
    while (!base.empty() && IsBlank(base.back())) base.remove_suffix(1);
    std::string upper;
    for (char c : base) upper += char(FontCodeToUpper(static_cast<unsigned char>(c)));
    for (const char* device : {"CON", "PRN", "AUX", "NUL"})
        if (upper == device) return true;
    if (upper.size() == 4 && (upper.compare(0, 3, "COM") == 0 || upper.compare(0, 3, "LPT") == 0))
        return upper[3] >= '1' && upper[3] <= '9';
    return false;
}

} // namespace

std::string NormalizePlayerName(std::string_view code) {
    size_t first = 0, last = code.size();
    while (first < last && IsBlank(code[first])) ++first;
    while (last > first && IsBlank(code[last - 1])) --last;
    std::string name;
    for (size_t i = first; i < last && name.size() < PlayerNameMaxLength; ++i)
        name += char(FontCodeToUpper(static_cast<unsigned char>(code[i])));
    // Cutting may leave blanks at the end ("ABCDEFGHIJKLMNO Z" has one at 16).
    while (!name.empty() && IsBlank(name.back())) name.pop_back();
    return name;
}

std::string PlayerNameFromUtf8(std::string_view utf8) {
    std::string code;
    size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t ch = DecodeUtf8(utf8, pos);
        const unsigned char c = ch == Utf8Malformed ? 0 : CharToFontCode(ch);
        // 0 is refused by the rules, so a character without a code is never lost silently.
        code += char(c);
    }
    return code;
}

std::string PlayerNameToUtf8(std::string_view code) {
    return FontCodeToUtf8(code);
}

bool PlayerNameByteAllowed(unsigned char code) {
    switch (code) {
    case '"':
    case '*':
    case '/':
    case ':':
    case '<':
    case '>':
    case '?':
    case '\\':
    case '|':
        return false;
    default:
        return FontCodeToChar(code) != 0; // also refuses 0..31, 127 and unused bytes
    }
}

TNameProblem PlayerNameProblem(std::string_view code) {
    bool blank = true;
    for (char c : code) blank = blank && IsBlank(c);
    if (blank) return npEmpty;
    if (code.size() > PlayerNameMaxLength) return npTooLong;
    for (char c : code)
        if (!PlayerNameByteAllowed(static_cast<unsigned char>(c))) return npBadCharacter;
    if (ReservedDeviceName(code)) return npReservedName;
    return npNone;
}

bool SamePlayerName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FontCodeToUpper(static_cast<unsigned char>(a[i])) !=
            FontCodeToUpper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string PlayerFilePath(const std::string& folder, std::string_view code, std::string_view extension) {
    if (PlayerNameProblem(code) != npNone) return {};
    // The rules leave no separator and no control character; "." and ".."
    // cannot come out either, the extension always follows the name.
    return folder + PlayerNameToUtf8(code) + std::string(extension);
}
