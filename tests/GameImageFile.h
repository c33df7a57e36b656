#pragma once
// Loads one picture of the built game folder into an image list the way the
// game's loader does: cut into patterns by the tile-count table. For tests
// that draw with the generated pictures on the headless screen device.

#include <filesystem>
#include <string>
#include <utility>

#include "engine/SpriteTileCount.h"
#include "engine/VortanImageList.h"
#include "engine/platform/ImageDecoder.h"

inline bool AddGameImageFile(TVortanImageList& list, TSpriteTileCount& table,
                             const std::filesystem::path& path) {
    TPixelImage picture;
    std::string error;
    if (!DecodePictureFile(path.string(), picture, error)) return false;
    const std::string name = path.stem().string();
    int columns = 1, rows = 1;
    table.Lookup(name, columns, rows);
    TImageListItem* item = list.ImageList.Add(name);
    item->TileWidth = picture.Width / columns;
    item->TileHeight = picture.Height / rows;
    item->Picture = std::move(picture);
    return item->CreateTexture();
}
