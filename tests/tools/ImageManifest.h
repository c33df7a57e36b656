/*
 * Reads the tab-separated image manifest into ManifestRow values. ParseManifest goes line by line:
 * it strips a trailing carriage return and skips blank lines and lines starting with #. It skips
 * the first remaining line if its first cell is "name", and splits every other line on tabs. A row
 * with the wrong field count is dropped with an error. A row with any other problem is still
 * returned alongside its errors, so callers must look at errors, not only at the rows.
 * ManifestFilePath builds the file's path from the QM_SOURCE_DIR macro.
 */
#pragma once
// The image manifest (data/images/manifest.tsv) as rows: name, folder, format, grid and the pinned
// pattern size. Shared by the tests that hold the built game folder against it.

#include <cstdlib>
#include <istream>
#include <sstream>
#include <string>
#include <vector>

struct ManifestRow {
    std::string Name, Folder, Format;
    int Cols = 0, Rows = 0;
    int PatternW = 0, PatternH = 0; // 0: not pinned
    // One-based line in the file, counting comment and blank lines.
    int Line = 0;
};

// Accepts digits, one 'x', then digits, and both numbers must be above 0: "6x1" gives 6 and 1,
// while "x5", "5x", "6by1" and "0x1" fail. When only the positivity check fails, a and b have
// already been overwritten.
inline bool ParseSize(const std::string& s, int& a, int& b) {
    size_t x = s.find('x');
    if (x == std::string::npos || x == 0 || x + 1 >= s.size()) return false;
    for (size_t i = 0; i < s.size(); ++i)
        if (i != x && (s[i] < '0' || s[i] > '9')) return false;
    a = std::atoi(s.substr(0, x).c_str());
    b = std::atoi(s.substr(x + 1).c_str());
    return a > 0 && b > 0;
}

// Parses the manifest text; problems are appended to `errors` with their line numbers.
inline std::vector<ManifestRow> ParseManifest(std::istream& in, std::vector<std::string>& errors) {
    std::vector<ManifestRow> rows;
    std::string line;
    int number = 0;
    bool header = false;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f;
        std::stringstream ss(line);
        std::string cell;
        while (std::getline(ss, cell, '\t')) f.push_back(cell);
        // Only the first non-comment line is tried as the header; if it does not start with
        // "name", it is parsed as data.
        if (!header) {
            header = true;
            if (f.size() >= 1 && f[0] == "name") continue;
        }
        ManifestRow r;
        r.Line = number;
        if (f.size() != 5) {
            errors.push_back("line " + std::to_string(number) + ": expected 5 tab-separated fields");
            continue;
        }
        r.Name = f[0];
        r.Folder = f[1];
        r.Format = f[2];
        if (r.Name.empty() || r.Folder.empty())
            errors.push_back("line " + std::to_string(number) + ": empty name or folder");
        if (r.Format != "png" && r.Format != "jpg")
            errors.push_back("line " + std::to_string(number) + ": format must be png or jpg");
        if (!ParseSize(f[3], r.Cols, r.Rows))
            errors.push_back("line " + std::to_string(number) + ": bad grid '" + f[3] + "'");
        // "-" leaves the pattern size unpinned at 0 x 0.
        if (f[4] != "-" && !ParseSize(f[4], r.PatternW, r.PatternH))
            errors.push_back("line " + std::to_string(number) + ": bad pattern size '" + f[4] + "'");
        rows.push_back(r);
    }
    return rows;
}

inline std::string ManifestFilePath() {
    return std::string(QM_SOURCE_DIR) + "/data/images/manifest.tsv";
}
