/*
 * Holds the out-of-line parts of the range messages and the text form: decimal and hex parsing,
 * the wording for an out-of-range value, and the conversion of values and reserved bytes to text
 * and back. The setter's parse steps act only on the field whose name matches. Any failure leaves
 * Result at svBadValue, and a field changes only once its whole text is accepted.
 */
#include "engine/BinaryRecord.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

bool ParseDecimal(std::string_view text, long long& value) {
    // Text over 24 characters is refused before strtoll runs. errno and the end pointer then
    // reject overflow and trailing text, so both "12x" and a 20-digit number fail.
    if (text.empty() || text.size() > 24) return false;
    const std::string s(text);
    char* end = nullptr;
    errno = 0;
    value = std::strtoll(s.c_str(), &end, 10);
    return errno == 0 && end && *end == '\0';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::string FieldRangeMessage(const char* name, long long value, const TFieldInfo& info, long long typeMin,
                              long long typeMax) {
    std::string text = std::string(name) + " " + std::to_string(value);
    // If Max is the type's own maximum, the value can only have broken the lower end, so the
    // message names that end alone.
    if (info.Max == typeMax) return text + " is below " + std::to_string(info.Min);
    if (info.Min == typeMin) return text + " is above " + std::to_string(info.Max);
    return text + " is not " + std::to_string(info.Min) + ".." + std::to_string(info.Max);
}

void TRecordTextWriter::Value(const char* name, long long v, const TFieldInfo& info) {
    // A name is used only for an index inside the names table; any other value falls back to
    // decimal.
    if (info.Names && v >= 0 && v < info.NameCount)
        Values.push_back({name, info.Names[v]});
    else
        Values.push_back({name, std::to_string(v)});
}

void TRecordTextWriter::ReservedBytes(const char* name, const uint8_t* data, size_t n) {
    bool any = false;
    for (size_t i = 0; i < n; ++i) any = any || data[i] != 0;
    if (!any) return;
    std::string text;
    char hex[4];
    for (size_t i = 0; i < n; ++i) {
        std::snprintf(hex, sizeof hex, "%02x", data[i]);
        if (i > 0) text += ' ';
        text += hex;
    }
    Values.push_back({name, text});
}

bool TRecordTextSetter::Parse(const char* name, const TFieldInfo& info, long long typeMin, long long typeMax,
                              long long& out) {
    if (!Matches(name)) return false;
    Result = svBadValue;
    long long v = 0;
    bool named = false;
    for (int i = 0; i < info.NameCount && !named; ++i)
        if (FValue == info.Names[i]) {
            v = i;
            named = true;
        }
    if (!named && !ParseDecimal(FValue, v)) {
        Problem = std::string(name) + ": not a value: " + std::string(FValue);
        return false;
    }
    // Max < Min means no range was given, so the type's limits apply, for example 0..255 for U8.
    const long long min = info.Max < info.Min ? typeMin : info.Min;
    const long long max = info.Max < info.Min ? typeMax : info.Max;
    if (v < min || v > max) {
        Problem = std::string(name) + " must be " + std::to_string(min) + ".." + std::to_string(max) +
                  ", not " + std::string(FValue);
        return false;
    }
    out = v;
    Result = svSet;
    return true;
}

void TRecordTextSetter::ParseReserved(const char* name, uint8_t* data, size_t n) {
    Result = svBadValue;
    const std::string expect = std::string(name) + " takes up to " + std::to_string(n) + " hex bytes";
    std::vector<uint8_t> bytes;
    size_t i = 0;
    while (i < FValue.size()) {
        if (FValue[i] == ' ' || FValue[i] == '\t') {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < FValue.size() && FValue[j] != ' ' && FValue[j] != '\t') ++j;
        const std::string_view word = FValue.substr(i, j - i);
        i = j;
        // Each blank-separated word must be one or two hex digits, and at most n words are taken;
        // "7" reads as 0x07.
        if (word.size() > 2 || HexDigit(word[0]) < 0 || (word.size() == 2 && HexDigit(word[1]) < 0) ||
            bytes.size() >= n) {
            Problem = expect;
            return;
        }
        bytes.push_back(
            uint8_t(word.size() == 2 ? HexDigit(word[0]) * 16 + HexDigit(word[1]) : HexDigit(word[0])));
    }
    // Bytes not given are zeroed, so "ff" on a 2-byte field yields ff 00.
    for (size_t k = 0; k < n; ++k) data[k] = k < bytes.size() ? bytes[k] : 0;
    Result = svSet;
}
