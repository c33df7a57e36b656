#include "board/LevelText.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>
#include <vector>

namespace {

// One "Name = value" field of the record with its accepted range.
struct TField {
    const char* Name;
    long long Min, Max;
    std::function<long long(const TLevelRecord&)> Get;
    std::function<void(TLevelRecord&, long long)> Set;
};

#define QM_INT_FIELD(name, lo, hi)                                                                           \
    TField {                                                                                                 \
#name, lo, hi,                                                                                       \
            [](const TLevelRecord&                                                                           \
                   r) { return (long long)r.name; }, [](TLevelRecord & r,                                    \
                                                        long long v) { r.name = decltype(r.name)(v); }       \
    }

constexpr long long I32Min = -2147483648LL, I32Max = 2147483647LL;

const std::vector<TField>& Fields() {
    static const std::vector<TField> fields = {
        QM_INT_FIELD(Objective, 0, 6),
        QM_INT_FIELD(LevelKind, 0, 2),
        QM_INT_FIELD(FruitColorCount, 1, 6),
        QM_INT_FIELD(RoundTime, 1, I32Max),
        QM_INT_FIELD(ShuffleFruits, I32Min, I32Max),
        QM_INT_FIELD(OneUniFruitEveryProb, I32Min, I32Max),
        QM_INT_FIELD(OneMultiBubbleEveryProb, I32Min, I32Max),
        QM_INT_FIELD(OneFruitBombEveryProb, I32Min, I32Max),
        QM_INT_FIELD(OneHammerEveryProb, I32Min, I32Max),
        QM_INT_FIELD(MaxUniFruitOnBoard, 0, 255),
        QM_INT_FIELD(MaxMultiBubbleOnBoard, 0, 255),
        QM_INT_FIELD(MaxFruitBombsOnBoard, 0, 255),
        QM_INT_FIELD(MaxHammersOnBoard, 0, 255),
        QM_INT_FIELD(OneMagicKeyEveryProb, I32Min, I32Max),
        QM_INT_FIELD(OneBroomEveryProb, I32Min, I32Max),
        QM_INT_FIELD(OneAerosolEveryProb, I32Min, I32Max),
        QM_INT_FIELD(TargetFruitCount, I32Min, I32Max),
        QM_INT_FIELD(TargetBananas, I32Min, I32Max),
        QM_INT_FIELD(TargetStrawberries, I32Min, I32Max),
        QM_INT_FIELD(TargetApples, I32Min, I32Max),
        QM_INT_FIELD(TargetPlums, I32Min, I32Max),
        QM_INT_FIELD(TargetGrapes, I32Min, I32Max),
        QM_INT_FIELD(TargetOranges, I32Min, I32Max),
        QM_INT_FIELD(TargetSpiders, I32Min, I32Max),
        QM_INT_FIELD(MonsterEnergy, I32Min, I32Max),
        QM_INT_FIELD(MonsterRefTimeForAbsorbAttempt, I32Min, I32Max),
        QM_INT_FIELD(MonsterHitsToCancelAbsorbAttempt, I32Min, I32Max),
        QM_INT_FIELD(MonsterOneAbsorbedTime, I32Min, I32Max),
        QM_INT_FIELD(MonsterPreparingTime, I32Min, I32Max),
        QM_INT_FIELD(MonsterFinishingTime, I32Min, I32Max),
        QM_INT_FIELD(FlowerSlots, 0, 6),
        QM_INT_FIELD(OneFlowerPerLockersMin, I32Min, I32Max),
        QM_INT_FIELD(OneFlowerPerLockersMax, I32Min, I32Max),
        QM_INT_FIELD(SpiderFruitsInterval, I32Min, I32Max),
        QM_INT_FIELD(MaxSpidersOnBoard, I32Min, I32Max),
        QM_INT_FIELD(MaxWebs, I32Min, I32Max),
        QM_INT_FIELD(OneWebEveryProb, I32Min, I32Max),
        QM_INT_FIELD(WormFruitsInterval, I32Min, I32Max),
        QM_INT_FIELD(MaxWormsOnBoard, I32Min, I32Max),
        QM_INT_FIELD(MaxEatenFruits, I32Min, I32Max),
        QM_INT_FIELD(OneEntryEveryProb, I32Min, I32Max),
    };
    return fields;
}

// The bytes the game never reads, written as hex when they are not zero.
struct TByteField {
    const char* Name;
    std::function<uint8_t*(TLevelRecord&)> Data;
    size_t Size;
};

const std::vector<TByteField>& ByteFields() {
    static const std::vector<TByteField> fields = {
        {"Padding1", [](TLevelRecord& r) { return r.Padding1.data(); }, 3},
        {"Reserved2116", [](TLevelRecord& r) { return r.Reserved2116.data(); }, 8},
        {"PaddingMaxUniFruit", [](TLevelRecord& r) { return r.PaddingMaxUniFruit.data(); }, 3},
        {"PaddingMaxMultiBubble", [](TLevelRecord& r) { return r.PaddingMaxMultiBubble.data(); }, 3},
        {"PaddingMaxFruitBombs", [](TLevelRecord& r) { return r.PaddingMaxFruitBombs.data(); }, 3},
        {"PaddingMaxHammers", [](TLevelRecord& r) { return r.PaddingMaxHammers.data(); }, 3},
        {"Reserved2220", [](TLevelRecord& r) { return r.Reserved2220.data(); }, 4},
        {"Reserved2273", [](TLevelRecord& r) { return r.Reserved2273.data(); }, 3},
    };
    return fields;
}

const char* const ObjectiveNames[] = {"goTargetFruits", "goCollectFruits", "goBeatMonster", "goFindFlowers",
                                      "goClearTiles",   "goBonusStage",    "goSpiderHunt"};
const char* const LevelKindNames[] = {"lkNormal", "lkAction", "lkChallenge"};

// Tile fields beyond what a grid cell shows.
struct TTileField {
    const char* Name;
    long long Min, Max;
    std::function<long long(const TTileRecord&)> Get;
    std::function<void(TTileRecord&, long long)> Set;
};

#define QM_TILE_FIELD(name, lo, hi)                                                                          \
    TTileField {                                                                                             \
#name, lo, hi,                                                                                       \
            [](const TTileRecord&                                                                            \
                   t) { return (long long)t.name; }, [](TTileRecord & t,                                     \
                                                        long long v) { t.name = decltype(t.name)(v); }       \
    }

const std::vector<TTileField>& TileFields() {
    static const std::vector<TTileField> fields = {
        QM_TILE_FIELD(ObjectKind, 0, 255),
        QM_TILE_FIELD(LockerColor, 0, 255),
        QM_TILE_FIELD(FruitCode, 0, 255),
        QM_TILE_FIELD(Webbed, 0, 255),
        QM_TILE_FIELD(FruitBomb, 0, 255),
        QM_TILE_FIELD(WormState, 0, 255),
        TTileField{"Padding0", 0, 255, [](const TTileRecord& t) { return (long long)t.Padding[0]; },
                   [](TTileRecord& t, long long v) { t.Padding[0] = uint8_t(v); }},
        TTileField{"Padding1", 0, 255, [](const TTileRecord& t) { return (long long)t.Padding[1]; },
                   [](TTileRecord& t, long long v) { t.Padding[1] = uint8_t(v); }},
        QM_TILE_FIELD(TileTimer, I32Min, I32Max),
        QM_TILE_FIELD(BlasterColor, I32Min, I32Max),
        QM_TILE_FIELD(FallOffset, I32Min, I32Max),
    };
    return fields;
}

const char ContentChars[] = "123456uhfmkrs";
const uint8_t ContentCodes[] = {
    1, 2, 3, 4, 5, 6, fcUniFruit, fcHammer, fcFlower, fcMultiBubble, fcMagicKey, fcBroom, fcAerosol};

// The tile and frame a cell token stands for; false when the token is not a cell.
bool ParseCell(const std::string& token, TTileRecord& tile, uint8_t& frame, std::string& problem) {
    tile = TTileRecord{};
    tile.BlasterColor = 1;
    frame = 0;
    if (token.empty()) return false;
    char k = token[0];
    bool holds = false;
    if (k >= 'A' && k <= 'C') {
        tile.ObjectKind = okLocker;
        tile.LockerColor = uint8_t(k - 'A' + 1);
        holds = true;
    } else if (k >= 'a' && k <= 'c') {
        tile.ObjectKind = okFruit;
        tile.LockerColor = uint8_t(k - 'a' + 1);
        holds = true;
    } else if (k == '#') {
        tile.ObjectKind = okUnused;
    } else if (k == 'X') {
        tile.ObjectKind = okBlocker;
    } else if (k == '_') {
        tile.ObjectKind = okTempBlank;
    } else {
        problem = "cell \"" + token + "\" does not start with A B C a b c # X _";
        return false;
    }
    size_t i = 1;
    if (holds) {
        tile.FruitCode = 1;
        if (i < token.size()) {
            const char* p = std::strchr(ContentChars, token[i]);
            if (p && *p) {
                tile.FruitCode = ContentCodes[p - ContentChars];
                ++i;
            }
        }
    }
    for (; i < token.size(); ++i) {
        char m = token[i];
        if (m == 'w')
            tile.Webbed = 1;
        else if (m == '*')
            tile.FruitBomb = 1;
        else if (m == '+')
            frame = 1;
        else {
            problem =
                "cell \"" + token + "\": unknown mark '" + std::string(1, m) + "' (w web, * bomb, + frame)";
            return false;
        }
    }
    return true;
}

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

bool ParseInteger(const std::string& text, long long& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && end && *end == '\0';
}

// What a level needs to be playable and winnable as written.
std::string ObjectiveProblem(const TLevelRecord& r) {
    switch (r.Objective) {
    case goTargetFruits:
        if (r.TargetFruitCount < 1) return "goTargetFruits needs TargetFruitCount of at least 1";
        break;
    case goCollectFruits:
        if (r.TargetBananas + (long long)r.TargetStrawberries + r.TargetApples + r.TargetPlums +
                r.TargetGrapes + r.TargetOranges <
            1)
            return "goCollectFruits needs at least one fruit target";
        break;
    case goBeatMonster:
        if (r.MonsterEnergy < 1) return "goBeatMonster needs MonsterEnergy of at least 1";
        break;
    case goFindFlowers:
        if (r.FlowerSlots < 1) return "goFindFlowers needs FlowerSlots 1..6";
        break;
    case goClearTiles: {
        bool any = false;
        for (uint8_t f : r.LockerFrames) any |= f != 0;
        if (!any) return "goClearTiles needs at least one framed tile (+)";
        break;
    }
    case goBonusStage:
        return "bonus stages have no level file";
    case goSpiderHunt:
        if (r.TargetSpiders < 1) return "goSpiderHunt needs TargetSpiders of at least 1";
        break;
    default:
        break;
    }
    return {};
}

} // namespace

bool ParseLevelText(const std::string& text, TLevelRecord& record, TLevelTextError& error) {
    TLevelRecord r;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0, gridRow = 0, objectiveLine = 0;
    bool inGrid = false, sawGrid = false;
    auto fail = [&](int line, const std::string& message) {
        error = {line, message};
        return false;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        // Outside the grid '#' starts a comment; inside it is the unused cell.
        std::string line = raw;
        if (!inGrid) line = line.substr(0, line.find('#'));
        line = Trim(line);
        if (line.empty()) continue;
        if (line == "grid") {
            if (sawGrid) return fail(lineNo, "a second grid");
            inGrid = sawGrid = true;
            continue;
        }
        if (inGrid) {
            std::istringstream cells(line);
            std::string token;
            int X = 0;
            ++gridRow;
            while (cells >> token) {
                ++X;
                if (X > BoardColumns)
                    return fail(lineNo, "grid row " + std::to_string(gridRow) + " has more than 10 cells");
                TTileRecord tile;
                uint8_t frame;
                std::string problem;
                if (!ParseCell(token, tile, frame, problem)) return fail(lineNo, problem);
                r.Grid.At(X, gridRow) = tile;
                r.LockerFrames[TileIndex(X, gridRow)] = frame;
            }
            if (X < BoardColumns)
                return fail(lineNo, "grid row " + std::to_string(gridRow) + " has " + std::to_string(X) +
                                        " cells, it needs 10");
            if (gridRow == BoardRows) inGrid = false;
            continue;
        }
        size_t eq = line.find('=');
        if (eq == std::string::npos) return fail(lineNo, "expected \"Name = value\" or \"grid\": " + line);
        std::string name = Trim(line.substr(0, eq)), value = Trim(line.substr(eq + 1));
        // Tile X Y Field = value
        if (name.rfind("Tile ", 0) == 0) {
            std::istringstream parts(name.substr(5));
            int X = 0, Y = 0;
            std::string field;
            if (!(parts >> X >> Y >> field) || !InsideGrid(X, Y))
                return fail(lineNo, "expected \"Tile X Y Field = value\" with X and Y 1..10");
            long long v;
            if (!ParseInteger(value, v)) return fail(lineNo, "not an integer: " + value);
            if (field == "Frame") {
                if (v < 0 || v > 255) return fail(lineNo, "Frame must be 0..255");
                r.LockerFrames[TileIndex(X, Y)] = uint8_t(v);
                continue;
            }
            bool known = false;
            for (const TTileField& f : TileFields()) {
                if (field != f.Name) continue;
                if (v < f.Min || v > f.Max)
                    return fail(lineNo,
                                field + " must be " + std::to_string(f.Min) + ".." + std::to_string(f.Max));
                f.Set(r.Grid.At(X, Y), v);
                known = true;
            }
            if (!known) return fail(lineNo, "unknown tile field " + field);
            continue;
        }
        bool known = false;
        for (const TByteField& f : ByteFields()) {
            if (name != f.Name) continue;
            std::istringstream bytes(value);
            std::string hex;
            size_t n = 0;
            while (bytes >> hex) {
                long v = std::strtol(hex.c_str(), nullptr, 16);
                if (n >= f.Size || v < 0 || v > 255)
                    return fail(lineNo, name + " takes " + std::to_string(f.Size) + " hex bytes");
                f.Data(r)[n++] = uint8_t(v);
            }
            known = true;
        }
        if (known) continue;
        for (const TField& f : Fields()) {
            if (name != f.Name) continue;
            long long v = -1;
            if (name == "Objective") {
                objectiveLine = lineNo;
                for (int i = 0; i < GameObjectiveCount; ++i)
                    if (value == ObjectiveNames[i]) v = i;
            } else if (name == "LevelKind") {
                for (int i = 0; i < LevelKindCount; ++i)
                    if (value == LevelKindNames[i]) v = i;
            }
            if (v < 0 && !ParseInteger(value, v)) return fail(lineNo, name + ": not a value: " + value);
            if (v < f.Min || v > f.Max)
                return fail(lineNo, name + " must be " + std::to_string(f.Min) + ".." +
                                        std::to_string(f.Max) + ", not " + value);
            f.Set(r, v);
            known = true;
        }
        if (!known) return fail(lineNo, "unknown field " + name);
    }
    if (!sawGrid) return fail(0, "no grid");
    if (gridRow < BoardRows)
        return fail(lineNo, "the grid has " + std::to_string(gridRow) + " rows, it needs 10");
    std::string problem = LevelRecordProblem(r);
    if (problem.empty()) problem = ObjectiveProblem(r);
    if (!problem.empty()) return fail(objectiveLine, problem);
    record = r;
    return true;
}

std::string FormatLevelText(const TLevelRecord& rec) {
    TLevelRecord r = rec;
    std::ostringstream out;
    out << "grid\n";
    std::ostringstream extra;
    for (int Y = 1; Y <= BoardRows; ++Y) {
        std::string row;
        for (int X = 1; X <= BoardColumns; ++X) {
            const TTileRecord& t = r.Grid.At(X, Y);
            std::string token;
            switch (t.ObjectKind) {
            case okLocker:
            case okFruit:
                token = char((t.ObjectKind == okLocker ? 'A' : 'a') +
                             (t.LockerColor >= 1 && t.LockerColor <= 3 ? t.LockerColor - 1 : 0));
                for (size_t i = 0; i < sizeof ContentCodes; ++i)
                    if (ContentCodes[i] == t.FruitCode && t.FruitCode != 1) token += ContentChars[i];
                break;
            case okUnused:
                token = "#";
                break;
            case okTempBlank:
                token = "_";
                break;
            default:
                token = "X";
                break;
            }
            if (t.Webbed == 1) token += 'w';
            if (t.FruitBomb == 1) token += '*';
            uint8_t frame = r.LockerFrames[TileIndex(X, Y)];
            if (frame == 1) token += '+';
            // Whatever the token cannot say goes into Tile lines.
            TTileRecord shown;
            uint8_t shownFrame;
            std::string ignored;
            ParseCell(token, shown, shownFrame, ignored);
            for (const TTileField& f : TileFields())
                if (f.Get(t) != f.Get(shown))
                    extra << "Tile " << X << " " << Y << " " << f.Name << " = " << f.Get(t) << "\n";
            if (frame != shownFrame) extra << "Tile " << X << " " << Y << " Frame = " << int(frame) << "\n";
            if (X < BoardColumns) token.resize(std::max<size_t>(token.size() + 1, 4), ' ');
            row += token;
        }
        out << row << "\n";
    }
    out << "\n";
    for (const TField& f : Fields()) {
        out << f.Name << " = ";
        long long v = f.Get(r);
        if (std::string(f.Name) == "Objective" && v < GameObjectiveCount)
            out << ObjectiveNames[v];
        else if (std::string(f.Name) == "LevelKind" && v < LevelKindCount)
            out << LevelKindNames[v];
        else
            out << v;
        out << "\n";
    }
    for (const TByteField& f : ByteFields()) {
        const uint8_t* d = f.Data(r);
        bool any = false;
        for (size_t i = 0; i < f.Size; ++i) any |= d[i] != 0;
        if (!any) continue;
        out << f.Name << " =";
        char hex[4];
        for (size_t i = 0; i < f.Size; ++i) {
            std::snprintf(hex, sizeof hex, " %02x", d[i]);
            out << hex;
        }
        out << "\n";
    }
    if (!extra.str().empty()) out << "\n" << extra.str();
    return out.str();
}
