/*
 * Reads a tab-separated picture list: one header row, then seven fields a row, skipping blank and
 * # lines. Each row is split, checked field by field and against itself by ParseRow, then refused
 * if its name or table place was already taken; accepted rows keep file order in Images. Errors
 * pile up rather than stopping the read, and the table places are checked last for a 1, 2, ...
 * run. Find and TileTable then read the finished Images.
 */
#include "ImageManifest.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace {

const char* const Header = "name\tfolder\tformat\tgrid\tpattern\ttable\tmaker";
const int MaxNameLength = 80; // the tile-count table keeps at most 80 characters of a name

// Accepts one to five plain digits, so the value tops out at 99999 and cannot overflow. Zero, as
// in "0" or "00", is refused.
bool ParseCount(const std::string& s, int& value) {
    if (s.empty() || s.size() > 5) return false;
    value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return value > 0;
}

// "AxB" with two positive counts.
bool ParseSize(const std::string& s, int& a, int& b) {
    // Splits at the first 'x'. For example, "3x4x5" fails because "4x5" is not a count.
    size_t x = s.find('x');
    return x != std::string::npos && ParseCount(s.substr(0, x), a) && ParseCount(s.substr(x + 1), b);
}

bool ValidName(const std::string& s) {
    if (s.empty() || int(s.size()) > MaxNameLength) return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Always returns at least one field. An empty line gives one empty field, and each tab, including
// doubled or trailing ones, starts a new field, so seven fields means exactly six tabs.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

// Fills `image` from the seven fields of one row; false (with the reasons in `errors`) when a field
// is malformed or the fields contradict each other.
bool ParseRow(const std::vector<std::string>& f, TManifestImage& image, std::vector<std::string>& errors) {
    // The caller must set image.Line before calling, since every message quotes it.
    const std::string at = "line " + std::to_string(image.Line) + ": ";
    // All checks run so that a row reports every problem at once. The row passes only if it added
    // no error.
    size_t before = errors.size();
    image.Name = f[0];
    if (!ValidName(f[0]))
        errors.push_back(at + "name '" + f[0] + "' must be 1 to 80 letters, digits or underscores");
    const std::string& maker = f[6];
    if (maker != "artgen" && maker != "fontgen" && maker != "-")
        errors.push_back(at + "maker must be artgen, fontgen or -, not '" + maker + "'");
    // "-" is kept as an empty Maker.
    image.Maker = maker == "-" ? "" : maker;
    if (!ParseSize(f[3], image.Cols, image.Rows))
        errors.push_back(at + "grid must be columns x rows, not '" + f[3] + "'");
    if (f[5] != "-" && !ParseCount(f[5], image.TablePlace))
        errors.push_back(at + "table must be a place 1, 2, ... or -, not '" + f[5] + "'");
    std::string pattern = f[4];
    // A leading '~' is stripped before the size is read, and the flag is set even when the rest is
    // malformed.
    if (!pattern.empty() && pattern[0] == '~') {
        image.PainterChoosesSize = true;
        pattern.erase(0, 1);
    }
    if (f[4] != "-" && !ParseSize(pattern, image.PatternW, image.PatternH))
        errors.push_back(at + "pattern must be WxH, ~WxH or -, not '" + f[4] + "'");
    // A picture without a maker only holds a table place; its folder and format are not stored.
    if (maker == "-") {
        if (f[1] != "-" || f[2] != "-" || f[4] != "-")
            errors.push_back(at + image.Name + " has no maker, so its folder, format and pattern must be -");
        if (f[5] == "-")
            errors.push_back(at + image.Name + " has no maker and no place in the tile-count table");
    } else {
        image.Folder = f[1];
        image.Format = f[2];
        // The folder must be relative, with no leading or trailing slash.
        if (f[1].empty() || f[1] == "-" || f[1].front() == '/' || f[1].back() == '/')
            errors.push_back(at + "folder must be a folder of the game folder, not '" + f[1] + "'");
        if (f[2] != "png" && f[2] != "jpg")
            errors.push_back(at + "format must be png or jpg, not '" + f[2] + "'");
        if (maker == "artgen" && f[4] == "-")
            errors.push_back(at + image.Name + " is painted by artgen, so it needs its pattern size");
    }
    // A grid such as "4x2" with table "-" is refused, because only a table place lets the game cut
    // it.
    if (f[5] == "-" && (image.Cols != 1 || image.Rows != 1))
        errors.push_back(
            at + image.Name + " is cut into " + f[3] +
            " patterns but has no place in the tile-count table, so the game would draw it whole");
    return errors.size() == before;
}

} // namespace

// Linear search returning the first match. Duplicate names never reach Images, so the match is
// unique.
const TManifestImage* TImageManifest::Find(std::string_view name) const {
    for (const TManifestImage& image : Images)
        if (image.Name == name) return &image;
    return nullptr;
}

// Pointers into Images, sorted by place; they are valid only while Images is left unchanged.
std::vector<const TManifestImage*> TImageManifest::TileTable() const {
    std::vector<const TManifestImage*> table;
    for (const TManifestImage& image : Images)
        if (image.TablePlace > 0) table.push_back(&image);
    std::sort(table.begin(), table.end(),
              [](const TManifestImage* a, const TManifestImage* b) { return a->TablePlace < b->TablePlace; });
    return table;
}

TImageManifest ParseImageManifest(std::istream& in, std::vector<std::string>& errors) {
    TImageManifest manifest;
    std::map<std::string, int> nameLines;
    std::map<int, int> placeLines;
    std::string line;
    int number = 0;
    bool header = false;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::string at = "line " + std::to_string(number) + ": ";
        // The first non-comment line is taken as the header. A mismatch is reported, and the line
        // is then skipped if it starts with "name\t", otherwise parsed as a data row.
        if (!header) {
            header = true;
            if (line != Header) errors.push_back(at + "expected the header '" + Header + "' (tab-separated)");
            if (line.compare(0, 5, "name\t") == 0) continue;
        }
        std::vector<std::string> fields = SplitTabs(line);
        if (fields.size() != 7) {
            errors.push_back(at + "expected 7 tab-separated fields, found " + std::to_string(fields.size()));
            continue;
        }
        TManifestImage image;
        image.Line = number;
        if (!ParseRow(fields, image, errors)) continue;
        // Only rows that passed ParseRow reserve their name, and the name is reserved before the
        // place check, so a row refused for its place still blocks that name later.
        if (auto [it, fresh] = nameLines.emplace(image.Name, number); !fresh) {
            errors.push_back(at + image.Name + " is listed twice (first on line " +
                             std::to_string(it->second) + ")");
            continue;
        }
        if (image.TablePlace > 0) {
            if (auto [it, fresh] = placeLines.emplace(image.TablePlace, number); !fresh) {
                errors.push_back(at + "table place " + std::to_string(image.TablePlace) +
                                 " is already taken on line " + std::to_string(it->second));
                continue;
            }
        }
        manifest.Images.push_back(std::move(image));
    }
    // Reached only when every line was blank or a comment.
    if (!header) errors.push_back("the manifest lists no pictures");
    // The places run 1, 2, ... without gaps: the table is added in that order.
    int expected = 1;
    // The map visits places in ascending order and only the first gap is reported. For example,
    // places 1, 2, 4 give "place 4 follows place 2".
    for (const auto& [place, placeLine] : placeLines) {
        if (place != expected) {
            errors.push_back("line " + std::to_string(placeLine) + ": table place " + std::to_string(place) +
                             " follows place " + std::to_string(expected - 1) + " (places run 1, 2, ...)");
            break;
        }
        ++expected;
    }
    return manifest;
}

// The manifest is replaced even when errors were found. The result is true only when this call
// added no error.
bool LoadImageManifest(const std::string& path, TImageManifest& manifest, std::vector<std::string>& errors) {
    std::ifstream in(path);
    if (!in) {
        errors.push_back("cannot open " + path);
        return false;
    }
    size_t before = errors.size();
    manifest = ParseImageManifest(in, errors);
    return errors.size() == before;
}
