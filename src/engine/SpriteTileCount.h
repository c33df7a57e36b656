#pragma once
// TSpriteTileCount: the table that cuts every sprite sheet into its grid of
// patterns, keyed by image name. The loader looks each loaded image up here
// and sets its pattern size to the picture size divided by the grid; a name
// that is not in the table is one pattern, the whole picture. The rows are
// generated at build time from the image manifest (data/images/manifest.tsv).

#include <string>
#include <vector>

struct TSpriteTileCountEntry {
    std::string Name; // at most 80 characters
    int Columns = 1, Rows = 1;
    bool Used = false;
};

class TSpriteTileCount {
public:
    // Fills the table in its fixed order.
    TSpriteTileCount();

    // The grid of a named image: the first entry (in table order) whose name
    // equals it exactly, case-sensitive, which is then marked used; 1 x 1 for a
    // name that is not in the table.
    void Lookup(const std::string& name, int& columns, int& rows);

    int Count() const { return int(FEntries.size()); }
    const TSpriteTileCountEntry& Entry(int index) const { return FEntries[index]; }
    // Appends an entry (names beyond 80 characters are cut).
    void Add(const std::string& name, int columns, int rows);

private:
    std::vector<TSpriteTileCountEntry> FEntries;
};
