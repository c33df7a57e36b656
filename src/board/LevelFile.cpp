#include "board/LevelFile.h"

#include <cstdio>
#include <fstream>
#include <vector>

void EncodeLevelRecord(const TLevelRecord& record, uint8_t* bytes) {
    EncodeRecord(record, bytes);
}

void DecodeLevelRecord(const uint8_t* bytes, TLevelRecord& record) {
    DecodeRecord(bytes, record);
}

namespace {

TLevelProblem Problem(std::string message, const char* field = nullptr, TPoint tile = {}) {
    TLevelProblem p;
    p.Message = std::move(message);
    p.Field = field;
    p.Tile = tile;
    return p;
}

// What the objective needs to be won.
TLevelProblem ObjectiveProblem(const TLevelRecord& r) {
    switch (r.Objective) {
    case goTargetFruits:
        if (r.TargetFruitCount < 1)
            return Problem("goTargetFruits needs TargetFruitCount of at least 1", "TargetFruitCount");
        break;
    case goCollectFruits:
        if (r.TargetBananas + (long long)r.TargetStrawberries + r.TargetApples + r.TargetPlums +
                r.TargetGrapes + r.TargetOranges <
            1)
            return Problem("goCollectFruits needs at least one fruit target");
        break;
    case goBeatMonster:
        if (r.MonsterEnergy < 1)
            return Problem("goBeatMonster needs MonsterEnergy of at least 1", "MonsterEnergy");
        break;
    case goFindFlowers:
        if (r.FlowerSlots < 1) return Problem("goFindFlowers needs FlowerSlots 1..6", "FlowerSlots");
        break;
    case goClearTiles: {
        bool any = false;
        for (uint8_t f : r.LockerFrames) any |= f != 0;
        if (!any) return Problem("goClearTiles needs at least one framed tile (+)");
        break;
    }
    case goBonusStage:
        return Problem("bonus stages have no level file");
    case goSpiderHunt:
        if (r.TargetSpiders < 1)
            return Problem("goSpiderHunt needs TargetSpiders of at least 1", "TargetSpiders");
        break;
    default:
        break;
    }
    return {};
}

} // namespace

std::string LevelRecordProblem(const TLevelRecord& record) {
    TLevelRecord held = record;
    return HoldRecordRanges(held);
}

TLevelProblem LevelPlayProblem(const TLevelRecord& r) {
    TLevelRecord held = r;
    if (std::string problem = HoldRecordRanges(held); !problem.empty()) return Problem(problem);
    return ObjectiveProblem(r);
}

TLevelReadResult ReadLevelRecord(const uint8_t* data, size_t size, TLevelRecord& record,
                                 std::string& reason) {
    if (data == nullptr || size < LevelRecordSize) {
        reason = "the file holds " + std::to_string(size) + " bytes, a level needs " +
                 std::to_string(LevelRecordSize);
        return lrDamaged;
    }
    TLevelRecord read;
    DecodeLevelRecord(data, read);
    reason = HoldRecordRanges(read);
    if (!reason.empty()) return lrDamaged;
    record = read;
    return lrOk;
}

TLevelReadResult ReadLevelFile(const std::string& path, TLevelRecord& record, std::string& message) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        message = "Level file not found: " + path;
        return lrNotFound;
    }
    // At most one record is read; a file shorter than that is damaged.
    std::vector<uint8_t> bytes(LevelRecordSize);
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    size_t got = size_t(in.gcount());
    std::string reason;
    if (ReadLevelRecord(bytes.data(), got, record, reason) != lrOk) {
        message = "Level file is damaged: " + path + "\n" + reason;
        return lrDamaged;
    }
    return lrOk;
}

bool WriteLevelFile(const std::string& path, const TLevelRecord& record) {
    std::vector<uint8_t> bytes(LevelRecordSize);
    EncodeLevelRecord(record, bytes.data());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

std::string LevelFileName(int island, int level) {
    char name[40];
    std::snprintf(name, sizeof name, "%d-%2.2d.fll", island, level);
    return name;
}

void ApplySpiderHuntTargets(TLevelRecord& r) {
    if (r.Objective != goSpiderHunt) return;
    r.TargetBananas = r.TargetStrawberries = r.TargetApples = 0;
    r.TargetPlums = r.TargetGrapes = r.TargetOranges = 0;
}

void ApplyQuickLevels(TLevelRecord& r) {
    r.TargetFruitCount = 1;
    r.TargetBananas = r.TargetStrawberries = r.TargetApples = 0;
    r.TargetPlums = r.TargetGrapes = r.TargetOranges = 0;
    if (r.Objective == goSpiderHunt)
        r.TargetSpiders = 1;
    else
        r.TargetBananas = 1;
    r.MonsterEnergy = 1;
    r.FlowerSlots = 1;
    r.OneFlowerPerLockersMin = 1;
    r.OneFlowerPerLockersMax = 1;
    // Reading order: top row first, left to right.
    bool kept = false;
    for (int Y = 1; Y <= BoardRows; ++Y)
        for (int X = 1; X <= BoardColumns; ++X) {
            uint8_t& frame = r.LockerFrames[TileIndex(X, Y)];
            if (!frame) continue;
            if (kept) frame = 0;
            kept = true;
        }
}

void RaiseIntroducedChance(TLevelRecord& r, int island, int level) {
    if (island != 1) return;
    switch (level) {
    case 1:
        r.OneUniFruitEveryProb = 15;
        break;
    case 2:
        r.OneFruitBombEveryProb = 15;
        break;
    case 3:
        r.OneMultiBubbleEveryProb = 15;
        break;
    case 4:
        r.SpiderFruitsInterval = 20;
        break;
    case 5:
        r.OneBroomEveryProb = 15;
        r.OneWebEveryProb = 6;
        break;
    case 6:
        r.OneMagicKeyEveryProb = 15;
        break;
    case 7:
        r.WormFruitsInterval = 20;
        break;
    case 8:
        r.OneAerosolEveryProb = 15;
        break;
    case 9:
        r.OneHammerEveryProb = 15;
        break;
    default:
        break;
    }
}
