#include "engine/SpriteTileCount.h"

#include <iterator>
#include <utility>

namespace {

struct TGrid {
    const char* Name;
    int Columns, Rows;
};

// The grids of the game's sprite sheets, in their fixed order: the pictures of the image manifest
// (data/images/manifest.tsv) that have a place in the table, written out by qm_spritegrids.
const TGrid KnownGrids[] = {
#include "SpriteTileGrids.inc"
};

} // namespace

TSpriteTileCount::TSpriteTileCount() {
    FEntries.reserve(std::size(KnownGrids));
    for (const TGrid& g : KnownGrids) Add(g.Name, g.Columns, g.Rows);
}

void TSpriteTileCount::Add(const std::string& name, int columns, int rows) {
    TSpriteTileCountEntry e;
    e.Name = name.substr(0, 80);
    e.Columns = columns;
    e.Rows = rows;
    FEntries.push_back(std::move(e));
}

void TSpriteTileCount::Lookup(const std::string& name, int& columns, int& rows) {
    for (auto& e : FEntries)
        if (e.Name == name) {
            e.Used = true;
            columns = e.Columns;
            rows = e.Rows;
            return;
        }
    columns = 1;
    rows = 1;
}
