/*
 * Parses Key = text files and stores their entries under "Subject.Key" in one process-wide table.
 * LoadFolder gathers the folder's .txt files, sorts them, and passes each file's content to
 * AddFile with the file stem as the subject. AddFile parses through ParseTextFile and adds entries
 * only when the whole file parses. A later file with the same full key overwrites the stored text,
 * and Text returns a shared empty string for missing keys.
 */
#include "engine/GameTexts.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

bool IsKeyChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

bool ParseTextFile(std::string_view content, std::vector<TTextEntry>& entries, std::string& error) {
    std::vector<TTextEntry> parsed;
    std::string font;
    int lineNo = 0;
    size_t pos = 0;
    // A UTF-8 byte-order mark is allowed at the very start.
    if (content.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;
    // Using <= lets a last line without '\n' be read; after the last line pos is past the end and
    // the loop stops.
    while (pos <= content.size()) {
        size_t end = content.find('\n', pos);
        if (end == std::string_view::npos) end = content.size();
        std::string_view line = Trim(content.substr(pos, end - pos));
        pos = end + 1;
        ++lineNo;
        if (line.empty() || line.front() == '#') continue;
        auto fail = [&](const std::string& what) {
            error = "line " + std::to_string(lineNo) + ": " + what;
            return false;
        };
        if (line.front() == '[') {
            // size() - 7 drops the six bytes of "[font " and the closing ']', so "[font fkComic]"
            // gives fkComic.
            if (line.back() != ']' || line.substr(0, 6) != "[font ") return fail("expected [font NAME]");
            font = std::string(Trim(line.substr(6, line.size() - 7)));
            if (font.empty()) return fail("expected [font NAME]");
            continue;
        }
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) return fail("expected Key = text");
        const std::string_view key = Trim(line.substr(0, eq));
        if (key.empty() || !std::all_of(key.begin(), key.end(), IsKeyChar))
            return fail("a key is made of letters, digits and '_'");
        // Repeated keys are found only within this file, by a linear scan, and the error names the
        // line of the first occurrence.
        for (auto& e : parsed)
            if (e.Key == key)
                return fail("key " + std::string(key) + " repeated (first on line " + std::to_string(e.Line) +
                            ")");
        // Each entry takes the font of the last [font] line before it, or "" when there is none.
        parsed.push_back({std::string(key), std::string(Trim(line.substr(eq + 1))), font, lineNo});
    }
    // entries is replaced only when the whole file parsed.
    entries = std::move(parsed);
    return true;
}

bool TGameTexts::AddFile(std::string_view subject, std::string_view content, std::string& error) {
    std::vector<TTextEntry> entries;
    if (!ParseTextFile(content, entries, error)) return false;
    // Only the text is stored; the entry's Font and Line are dropped, and an existing full key is
    // overwritten.
    for (auto& e : entries) FTexts[std::string(subject) + "." + e.Key] = e.Text;
    return true;
}

bool TGameTexts::LoadFolder(const std::string& folder, std::string& errors) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    // Iteration stops at the first error, and that error aborts the whole load with a single
    // message.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".txt") files.push_back(it->path());
    if (ec) {
        errors += "Text folder not readable: " + folder + "\n";
        return false;
    }
    // Sorting makes the load order, and so which file wins a repeated full key, independent of
    // directory order.
    std::sort(files.begin(), files.end());
    bool all = true;
    for (auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        std::string error;
        // When the file cannot be read, AddFile is not called and error stays empty, so the
        // message says "not readable".
        if (!in || !AddFile(path.stem().string(), content.str(), error)) {
            errors +=
                "Bad text file " + path.string() + ": " + (error.empty() ? "not readable" : error) + "\n";
            all = false;
        }
    }
    return all;
}

bool TGameTexts::Has(std::string_view key) const {
    return FTexts.find(key) != FTexts.end();
}

const std::string& TGameTexts::Text(std::string_view key) const {
    // A function-local static, so the returned reference stays valid for missing keys.
    static const std::string none;
    auto it = FTexts.find(key);
    return it == FTexts.end() ? none : it->second;
}

std::vector<std::string> TGameTexts::Keys() const {
    std::vector<std::string> keys;
    for (auto& [k, v] : FTexts) keys.push_back(k);
    // Sorted because the hash map's iteration order is unspecified.
    std::sort(keys.begin(), keys.end());
    return keys;
}

TGameTexts& GameTexts() {
    static TGameTexts texts;
    return texts;
}

const std::string& GameText(std::string_view key) {
    return GameTexts().Text(key);
}
