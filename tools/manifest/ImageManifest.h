#pragma once
// The image manifest (data/images/manifest.tsv): every picture of the game with its folder, format,
// grid, pattern size, place in the game's tile-count table and maker. artgen, the tile-count table's
// generator and the tests all read it through this parser, so they agree by construction.

#include <istream>
#include <string>
#include <string_view>
#include <vector>

struct TManifestImage {
    std::string Name;
    std::string Folder; // relative to the game folder; empty for a picture the game does not ship
    std::string Format; // "png" or "jpg"; empty for a picture the game does not ship
    int Cols = 1, Rows = 1;
    int PatternW = 0, PatternH = 0;  // 0 x 0 when the manifest gives no size ("-")
    bool PainterChoosesSize = false; // "~WxH": the game takes the size from the picture
    int TablePlace = 0;              // 1-based place in the tile-count table; 0 when not in it
    std::string Maker;               // "artgen" or "fontgen"; empty for a picture nobody makes
    int Line = 0;

    bool Shipped() const { return !Maker.empty(); }
    bool HasPatternSize() const { return PatternW > 0; }
};

struct TImageManifest {
    std::vector<TManifestImage> Images; // in file order

    // The picture of that name (case-sensitive), or nullptr.
    const TManifestImage* Find(std::string_view name) const;
    // The pictures of the tile-count table in the table's order.
    std::vector<const TManifestImage*> TileTable() const;
};

// Reads manifest text. Every problem found (a malformed field, a repeated name, a gap in the table's
// numbering, a cut picture missing from the table ...) is appended to `errors` as "line N: ...";
// rows with problems in their own fields are left out.
TImageManifest ParseImageManifest(std::istream& in, std::vector<std::string>& errors);
// Reads the manifest file at `path`; false (with the reason in `errors`) when it cannot be opened
// or has problems.
bool LoadImageManifest(const std::string& path, TImageManifest& manifest, std::vector<std::string>& errors);
