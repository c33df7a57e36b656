#include "board/LevelFile.h"

#include <cassert>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

namespace {

// A cursor over the record's bytes; every field is read or written at its
// own offset, little-endian, whatever the machine.
class TRecordReader {
public:
    explicit TRecordReader(const uint8_t* bytes) : FBytes(bytes) {}
    uint8_t U8() { return FBytes[FPos++]; }
    int32_t I32() {
        uint32_t v = uint32_t(FBytes[FPos]) | uint32_t(FBytes[FPos + 1]) << 8 |
                     uint32_t(FBytes[FPos + 2]) << 16 | uint32_t(FBytes[FPos + 3]) << 24;
        FPos += 4;
        return int32_t(v);
    }
    template <size_t N> void Bytes(std::array<uint8_t, N>& out) {
        std::memcpy(out.data(), FBytes + FPos, N);
        FPos += N;
    }
    void Bytes(uint8_t* out, size_t n) {
        std::memcpy(out, FBytes + FPos, n);
        FPos += n;
    }
    size_t Pos() const { return FPos; }

private:
    const uint8_t* FBytes;
    size_t FPos = 0;
};

class TRecordWriter {
public:
    explicit TRecordWriter(uint8_t* bytes) : FBytes(bytes) {}
    void U8(uint8_t v) { FBytes[FPos++] = v; }
    void I32(int32_t value) {
        uint32_t v = uint32_t(value);
        for (int i = 0; i < 4; ++i) FBytes[FPos++] = uint8_t(v >> (8 * i));
    }
    template <size_t N> void Bytes(const std::array<uint8_t, N>& in) {
        std::memcpy(FBytes + FPos, in.data(), N);
        FPos += N;
    }
    void Bytes(const uint8_t* in, size_t n) {
        std::memcpy(FBytes + FPos, in, n);
        FPos += n;
    }
    size_t Pos() const { return FPos; }

private:
    uint8_t* FBytes;
    size_t FPos = 0;
};

// Reads or writes every field in file order; Io is a reader or a writer and
// Record a const or mutable TLevelRecord, so both directions share one list.
template <typename Io, typename Record> void Transfer(Io& io, Record& r);

template <> void Transfer(TRecordReader& io, TLevelRecord& r) {
    r.Objective = io.U8();
    io.Bytes(r.Padding1);
    for (TTileRecord& t : r.Grid.Tiles) {
        t.ObjectKind = io.U8();
        t.LockerColor = io.U8();
        t.FruitCode = io.U8();
        t.Webbed = io.U8();
        t.FruitBomb = io.U8();
        t.WormState = io.U8();
        io.Bytes(t.Padding, 2);
        t.TileTimer = io.I32();
        t.BlasterColor = io.I32();
        t.FallOffset = io.I32();
    }
    io.Bytes(r.LockerFrames);
    r.FruitColorCount = io.I32();
    r.RoundTime = io.I32();
    r.ShuffleFruits = io.I32();
    io.Bytes(r.Reserved2116);
    r.OneUniFruitEveryProb = io.I32();
    r.OneMultiBubbleEveryProb = io.I32();
    r.OneFruitBombEveryProb = io.I32();
    r.OneHammerEveryProb = io.I32();
    r.MaxUniFruitOnBoard = io.U8();
    io.Bytes(r.PaddingMaxUniFruit);
    r.MaxMultiBubbleOnBoard = io.U8();
    io.Bytes(r.PaddingMaxMultiBubble);
    r.MaxFruitBombsOnBoard = io.U8();
    io.Bytes(r.PaddingMaxFruitBombs);
    r.MaxHammersOnBoard = io.U8();
    io.Bytes(r.PaddingMaxHammers);
    r.OneMagicKeyEveryProb = io.I32();
    r.OneBroomEveryProb = io.I32();
    r.OneAerosolEveryProb = io.I32();
    r.TargetFruitCount = io.I32();
    r.TargetBananas = io.I32();
    r.TargetStrawberries = io.I32();
    r.TargetApples = io.I32();
    r.TargetPlums = io.I32();
    r.TargetGrapes = io.I32();
    r.TargetOranges = io.I32();
    r.TargetSpiders = io.I32();
    r.MonsterEnergy = io.I32();
    r.MonsterRefTimeForAbsorbAttempt = io.I32();
    r.MonsterHitsToCancelAbsorbAttempt = io.I32();
    r.MonsterOneAbsorbedTime = io.I32();
    r.MonsterPreparingTime = io.I32();
    io.Bytes(r.Reserved2220);
    r.MonsterFinishingTime = io.I32();
    r.FlowerSlots = io.I32();
    r.OneFlowerPerLockersMin = io.I32();
    r.OneFlowerPerLockersMax = io.I32();
    r.SpiderFruitsInterval = io.I32();
    r.MaxSpidersOnBoard = io.I32();
    r.MaxWebs = io.I32();
    r.OneWebEveryProb = io.I32();
    r.WormFruitsInterval = io.I32();
    r.MaxWormsOnBoard = io.I32();
    r.MaxEatenFruits = io.I32();
    r.OneEntryEveryProb = io.I32();
    r.LevelKind = io.U8();
    io.Bytes(r.Reserved2273);
}

template <> void Transfer(TRecordWriter& io, const TLevelRecord& r) {
    io.U8(r.Objective);
    io.Bytes(r.Padding1);
    for (const TTileRecord& t : r.Grid.Tiles) {
        io.U8(t.ObjectKind);
        io.U8(t.LockerColor);
        io.U8(t.FruitCode);
        io.U8(t.Webbed);
        io.U8(t.FruitBomb);
        io.U8(t.WormState);
        io.Bytes(t.Padding, 2);
        io.I32(t.TileTimer);
        io.I32(t.BlasterColor);
        io.I32(t.FallOffset);
    }
    io.Bytes(r.LockerFrames);
    io.I32(r.FruitColorCount);
    io.I32(r.RoundTime);
    io.I32(r.ShuffleFruits);
    io.Bytes(r.Reserved2116);
    io.I32(r.OneUniFruitEveryProb);
    io.I32(r.OneMultiBubbleEveryProb);
    io.I32(r.OneFruitBombEveryProb);
    io.I32(r.OneHammerEveryProb);
    io.U8(r.MaxUniFruitOnBoard);
    io.Bytes(r.PaddingMaxUniFruit);
    io.U8(r.MaxMultiBubbleOnBoard);
    io.Bytes(r.PaddingMaxMultiBubble);
    io.U8(r.MaxFruitBombsOnBoard);
    io.Bytes(r.PaddingMaxFruitBombs);
    io.U8(r.MaxHammersOnBoard);
    io.Bytes(r.PaddingMaxHammers);
    io.I32(r.OneMagicKeyEveryProb);
    io.I32(r.OneBroomEveryProb);
    io.I32(r.OneAerosolEveryProb);
    io.I32(r.TargetFruitCount);
    io.I32(r.TargetBananas);
    io.I32(r.TargetStrawberries);
    io.I32(r.TargetApples);
    io.I32(r.TargetPlums);
    io.I32(r.TargetGrapes);
    io.I32(r.TargetOranges);
    io.I32(r.TargetSpiders);
    io.I32(r.MonsterEnergy);
    io.I32(r.MonsterRefTimeForAbsorbAttempt);
    io.I32(r.MonsterHitsToCancelAbsorbAttempt);
    io.I32(r.MonsterOneAbsorbedTime);
    io.I32(r.MonsterPreparingTime);
    io.Bytes(r.Reserved2220);
    io.I32(r.MonsterFinishingTime);
    io.I32(r.FlowerSlots);
    io.I32(r.OneFlowerPerLockersMin);
    io.I32(r.OneFlowerPerLockersMax);
    io.I32(r.SpiderFruitsInterval);
    io.I32(r.MaxSpidersOnBoard);
    io.I32(r.MaxWebs);
    io.I32(r.OneWebEveryProb);
    io.I32(r.WormFruitsInterval);
    io.I32(r.MaxWormsOnBoard);
    io.I32(r.MaxEatenFruits);
    io.I32(r.OneEntryEveryProb);
    io.U8(r.LevelKind);
    io.Bytes(r.Reserved2273);
}

} // namespace

void EncodeLevelRecord(const TLevelRecord& record, uint8_t* bytes) {
    TRecordWriter w(bytes);
    Transfer(w, record);
    assert(w.Pos() == LevelRecordSize);
}

void DecodeLevelRecord(const uint8_t* bytes, TLevelRecord& record) {
    TRecordReader r(bytes);
    Transfer(r, record);
    assert(r.Pos() == LevelRecordSize);
}

std::string LevelRecordProblem(const TLevelRecord& r) {
    if (r.Objective >= GameObjectiveCount) return "objective " + std::to_string(r.Objective) + " is not 0..6";
    if (r.FruitColorCount < 1 || r.FruitColorCount > MaxFruitColors)
        return "fruit colour count " + std::to_string(r.FruitColorCount) + " is not 1..6";
    if (r.LevelKind >= LevelKindCount) return "level kind " + std::to_string(r.LevelKind) + " is not 0..2";
    if (r.RoundTime < 1) return "round time " + std::to_string(r.RoundTime) + " is below 1 second";
    return {};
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
    reason = LevelRecordProblem(read);
    if (!reason.empty()) return lrDamaged;
    if (read.FlowerSlots < 0) read.FlowerSlots = 0;
    if (read.FlowerSlots > 6) read.FlowerSlots = 6;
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
