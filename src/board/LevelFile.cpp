/*
 * Checks, reads, writes and adjusts level records. LevelRecordProblem and ReadLevelRecord apply
 * the ranges of HoldRecordRanges and then accept only known tile kinds. LevelPlayProblem adds
 * tile, grid, frame and objective rules, and every check returns its first problem, so later
 * checks are not reached. The Apply and Raise functions edit a record that has already been read,
 * for the start of a round.
 */
#include "board/LevelFile.h"

#include <cstdio>
#include <fstream>
#include <utility>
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

std::string TileName(int X, int Y) {
    return "column " + std::to_string(X) + " row " + std::to_string(Y);
}

// Tiles the board has rules for: lockers and fruits (of a locker colour,
// at rest, unless only the kinds are asked for), holes, unused tiles.
TLevelProblem TileProblem(const TLevelRecord& r, bool kindsOnly) {
    // Rows are outer and columns inner, so the problem reported is the first in reading order. An
    // empty Message means there is none.
    for (int Y = 1; Y <= BoardRows; ++Y)
        for (int X = 1; X <= BoardColumns; ++X) {
            const TTileRecord& t = r.Grid.At(X, Y);
            const TPoint at{X, Y};
            switch (t.ObjectKind) {
            case okLocker:
            case okFruit:
                // With kindsOnly, a locker or fruit passes whatever its colour or fall offset;
                // only its kind is judged.
                if (kindsOnly) break;
                if (t.LockerColor < 1 || t.LockerColor > LockerColors)
                    return Problem(TileName(X, Y) + ": locker colour " + std::to_string(t.LockerColor) +
                                       " is not 1..3",
                                   "LockerColor", at);
                if (t.FallOffset != 0)
                    return Problem(TileName(X, Y) + ": a tile at rest has FallOffset 0, not " +
                                       std::to_string(t.FallOffset),
                                   "FallOffset", at);
                break;
            case okTempBlank:
            case okUnused:
                break;
            case okBlocker:
                return Problem(TileName(X, Y) + ": the board has no rules for blockers (X)", "ObjectKind",
                               at);
            default:
                return Problem(TileName(X, Y) + ": tile kind " + std::to_string(t.ObjectKind) +
                                   " is not 0..4",
                               "ObjectKind", at);
            }
        }
    return {};
}

const char* const FruitTargetNames[] = {"TargetBananas", "TargetStrawberries", "TargetApples",
                                        "TargetGrapes",  "TargetOranges",      "TargetPlums"};
const char* const FruitNames[] = {"bananas", "strawberries", "apples", "grapes", "oranges", "plums"};

// The fruit targets by fruit colour 1..6 (the record keeps plums before grapes).
std::array<int32_t, MaxFruitColors> FruitTargets(const TLevelRecord& r) {
    return {r.TargetBananas, r.TargetStrawberries, r.TargetApples,
            r.TargetGrapes,  r.TargetOranges,      r.TargetPlums};
}

constexpr int MaxShownFruitTargets = 3;

// What the objective needs to be won.
TLevelProblem ObjectiveProblem(const TLevelRecord& r) {
    switch (r.Objective) {
    case goTargetFruits:
        if (r.TargetFruitCount < 1)
            return Problem("goTargetFruits needs TargetFruitCount of at least 1", "TargetFruitCount");
        break;
    case goCollectFruits: {
        // Colours are checked in order 1..6, and a negative target is refused before the colour
        // test. With FruitColorCount 5, a TargetPlums of 2 fails as colour 6.
        const auto targets = FruitTargets(r);
        bool any = false;
        int shown = 0;
        for (int c = 1; c <= MaxFruitColors; ++c) {
            const int32_t target = targets[size_t(c - 1)];
            const char* name = FruitTargetNames[c - 1];
            if (target < 0)
                return Problem(std::string(name) + " " + std::to_string(target) +
                                   " can never be counted down to 0",
                               name);
            if (target > 0 && c > r.FruitColorCount)
                return Problem(std::string(name) + " asks for " + FruitNames[c - 1] + ", fruit colour " +
                                   std::to_string(c) + ", but FruitColorCount " +
                                   std::to_string(r.FruitColorCount) + " never brings them",
                               name);
            any = any || target > 0;
            // shown counts the positive targets. Bananas, apples, grapes and oranges give 4, which
            // is refused below even though every one of them can be reached.
            shown += target > 0 ? 1 : 0;
        }
        if (!any) return Problem("goCollectFruits needs at least one fruit target");
        // Wider than three slots the panel over the board runs under the
        // money panel and hides the last counters.
        if (shown > MaxShownFruitTargets)
            return Problem("goCollectFruits shows at most " + std::to_string(MaxShownFruitTargets) +
                           " fruit targets; this level has " + std::to_string(shown));
        break;
    }
    case goBeatMonster:
        if (r.MonsterEnergy < 1)
            return Problem("goBeatMonster needs MonsterEnergy of at least 1", "MonsterEnergy");
        break;
    case goFindFlowers:
        if (r.FlowerSlots < 1) return Problem("goFindFlowers needs FlowerSlots 1..6", "FlowerSlots");
        break;
    case goClearTiles: {
        bool any = false;
        // Any nonzero byte of LockerFrames counts as a frame. LevelPlayProblem has already refused
        // frames on unused tiles before it gets here.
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
    // The ranges are held on a copy, so the caller's record is never changed. The tile kinds are
    // then read from the record as given.
    TLevelRecord held = record;
    std::string problem = HoldRecordRanges(held);
    if (problem.empty()) problem = TileProblem(record, true).Message;
    return problem;
}

TLevelProblem LevelPlayProblem(const TLevelRecord& r) {
    TLevelRecord held = r;
    // The checks run from the ranges, through the tile rules and the grid's shape, to the
    // objective, and the first failure is returned. A range problem carries only a message, with
    // no field or tile.
    if (std::string problem = HoldRecordRanges(held); !problem.empty()) return Problem(problem);
    if (TLevelProblem p = TileProblem(r, false); !p.Message.empty()) return p;
    // A group is three tiles of one kind and colour side by side, so a grid
    // with fewer than three used tiles, or with holes only, never makes one.
    int used = 0, pieces = 0;
    for (const TTileRecord& t : r.Grid.Tiles) {
        // Every tile that is not okUnused counts as used, and only lockers and fruits count as
        // pieces. Two fruits among any number of unused tiles give used 2, which is refused.
        used += t.ObjectKind != okUnused;
        pieces += t.ObjectKind == okLocker || t.ObjectKind == okFruit;
    }
    if (used < 3)
        return Problem("the grid uses " + std::to_string(used) + " tiles; a group needs three", "grid");
    if (pieces == 0) return Problem("the grid holds no locker and no fruit, only holes", "grid");
    // A frame is cleared when the fruit on its tile is collected, so a frame
    // on an unused tile stays for ever.
    for (int Y = 1; Y <= BoardRows; ++Y)
        for (int X = 1; X <= BoardColumns; ++X)
            if (r.LockerFrames[size_t(TileIndex(X, Y))] && r.Grid.At(X, Y).ObjectKind == okUnused)
                return Problem(TileName(X, Y) + ": a frame on an unused tile can never be cleared", "Frame",
                               {X, Y});
    return ObjectiveProblem(r);
}

TLevelReadResult ReadLevelRecord(const uint8_t* data, size_t size, TLevelRecord& record,
                                 std::string& reason) {
    // A null pointer is reported as damaged together with the given size. More than
    // LevelRecordSize bytes is accepted, and the rest is ignored.
    if (data == nullptr || size < LevelRecordSize) {
        reason = "the file holds " + std::to_string(size) + " bytes, a level needs " +
                 std::to_string(LevelRecordSize);
        return lrDamaged;
    }
    // Decoding into read rather than record is what keeps the caller's record as it was on
    // failure. HoldRecordRanges then holds FlowerSlots inside read, so the held value is the one
    // copied out.
    TLevelRecord read;
    DecodeLevelRecord(data, read);
    reason = HoldRecordRanges(read);
    if (reason.empty()) reason = TileProblem(read, true).Message;
    if (!reason.empty()) return lrDamaged;
    record = read;
    return lrOk;
}

TLevelReadResult ReadLevelFile(const std::string& path, TLevelRecord& record, std::string& message) {
    std::ifstream in(path, std::ios::binary);
    // Any failure to open the file, not only a missing one, is reported as lrNotFound.
    if (!in) {
        message = "Level file not found: " + path;
        return lrNotFound;
    }
    // At most one record is read; a file shorter than that is damaged.
    std::vector<uint8_t> bytes(LevelRecordSize);
    // A file shorter than the record sets the stream's fail state, but gcount still gives the
    // bytes read. A 2000-byte file therefore reaches ReadLevelRecord as size 2000 and is reported
    // with that count.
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
    // %2.2d pads to at least two digits: island 3 level 7 gives "3-07.fll", and level 105 gives
    // "3-105.fll". The 40 bytes hold any two int values.
    std::snprintf(name, sizeof name, "%d-%2.2d.fll", island, level);
    return name;
}

void ApplySpiderHuntTargets(TLevelRecord& r) {
    if (r.Objective != goSpiderHunt) return;
    r.TargetBananas = r.TargetStrawberries = r.TargetApples = 0;
    r.TargetPlums = r.TargetGrapes = r.TargetOranges = 0;
}

void ApplyQuickLevels(TLevelRecord& r) {
    // Every target becomes 1 whatever the objective, and the fruit targets are cleared before one
    // is set, so goCollectFruits asks for a single banana. Bananas are fruit colour 1, which any
    // FruitColorCount in 1..6 brings.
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
            // The first nonzero frame met keeps its value, and kept is set after the test, so
            // every later frame is cleared. A level with no frames is unchanged.
            uint8_t& frame = r.LockerFrames[TileIndex(X, Y)];
            if (!frame) continue;
            if (kept) frame = 0;
            kept = true;
        }
}

void RaiseIntroducedChance(TLevelRecord& r, int island, int level) {
    // Other islands, and island 1 levels outside 1..9, keep the file's values. For levels 1..9 the
    // chosen field is overwritten with a fixed value whatever the file held, and level 5 sets both
    // the broom and the web chance.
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
