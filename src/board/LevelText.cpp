/*
 * Turns level source text into a TLevelRecord and a record back into text. ParseLevelText reads
 * line by line: outside the grid it strips comments and passes "Name = value" lines to
 * SetRecordNamedValue, for the record or, after a "Tile X Y" prefix, for one tile. Inside the grid
 * it decodes ten tokens per row with ParseCell. It remembers the line that last set each value so
 * that a problem LevelPlayProblem finds afterwards is reported there. FormatLevelText writes each
 * cell with CellToken and lists as Tile lines whatever reparsing that token loses.
 */
#include "board/LevelText.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>

namespace {

// ContentChars and ContentCodes are parallel: the character at a position stands for the code at
// the same position, so '3' gives code 3 and 'u' gives fcUniFruit.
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
    // Upper-case letters are lockers and lower-case ones fruit, 'A' or 'a' giving colour 1 and 'C'
    // or 'c' colour 3; only these two kinds may carry a content character.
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
            // strchr also finds the terminating null, so the *p test keeps a null byte from
            // matching past the table; a character not in the table is left to the mark loop,
            // where it fails.
            const char* p = std::strchr(ContentChars, token[i]);
            if (p && *p) {
                tile.FruitCode = ContentCodes[p - ContentChars];
                ++i;
            }
        }
    }
    // Marks may come in any order and may repeat; for "a3w*+" this loop sets web, bomb and frame
    // after the content '3'.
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

// Cuts spaces, tabs and carriage returns from both ends, so CRLF line endings are removed; an
// all-blank string gives the empty string.
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Accepts only a whole base-10 number: empty text is refused before strtoll, which would read it
// as 0; an out-of-range value sets errno; trailing text such as "12x" leaves end short of the
// terminator.
bool ParseInteger(const std::string& text, long long& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && end && *end == '\0';
}

// The cell token of a tile: kind and colour, what it holds, its marks.
std::string CellToken(const TTileRecord& t, uint8_t frame) {
    std::string token;
    switch (t.ObjectKind) {
    case okLocker:
    case okFruit:
        // A colour outside 1..LockerColors is written as colour 1.
        token = char((t.ObjectKind == okLocker ? 'A' : 'a') +
                     (t.LockerColor >= 1 && t.LockerColor <= LockerColors ? t.LockerColor - 1 : 0));
        // Code 1 is ParseCell's default and is not written; a code absent from ContentCodes writes
        // nothing and also reads back as 1.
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
    if (frame == 1) token += '+';
    return token;
}

} // namespace

// r starts from TLevelRecord's defaults, so a field without a line keeps its default; record is
// assigned only after every check passes.
bool ParseLevelText(const std::string& text, TLevelRecord& record, TLevelTextError& error) {
    TLevelRecord r;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0, gridRow = 0;
    bool inGrid = false, sawGrid = false;
    // Where each value was last written, for the line of a problem: the
    // record's fields, the tiles' fields on Tile lines, the grid rows.
    std::map<std::string, int> fieldLines;
    std::map<std::pair<int, std::string>, int> tileFieldLines;
    std::array<int, BoardTileCount> tileLines{};
    auto fail = [&](int line, const std::string& message) {
        error = {line, message};
        return false;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        // Outside the grid '#' starts a comment; inside it is the unused cell.
        std::string line = raw;
        // Comments are cut before trimming, so "RoundTime = 180 # long" reads as "RoundTime =
        // 180"; blank lines are skipped even inside the grid and do not count as rows.
        if (!inGrid) line = line.substr(0, line.find('#'));
        line = Trim(line);
        if (line.empty()) continue;
        if (line == "grid") {
            if (sawGrid) return fail(lineNo, "a second grid");
            inGrid = sawGrid = true;
            fieldLines["grid"] = lineNo;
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
                tileLines[TileIndex(X, gridRow)] = lineNo;
            }
            if (X < BoardColumns)
                return fail(lineNo, "grid row " + std::to_string(gridRow) + " has " + std::to_string(X) +
                                        " cells, it needs 10");
            // After the tenth row the grid closes, so later lines are fields again and '#' starts
            // a comment.
            if (gridRow == BoardRows) inGrid = false;
            continue;
        }
        size_t eq = line.find('=');
        if (eq == std::string::npos) return fail(lineNo, "expected \"Name = value\" or \"grid\": " + line);
        std::string name = Trim(line.substr(0, eq)), value = Trim(line.substr(eq + 1));
        std::string problem;
        // Tile X Y Field = value
        if (name.rfind("Tile ", 0) == 0) {
            std::istringstream parts(name.substr(5));
            int X = 0, Y = 0;
            std::string field;
            if (!(parts >> X >> Y >> field) || !InsideGrid(X, Y))
                return fail(lineNo, "expected \"Tile X Y Field = value\" with X and Y 1..10");
            tileFieldLines[{TileIndex(X, Y), field}] = lineNo;
            if (field == "Frame") {
                long long v;
                if (!ParseInteger(value, v) || v < 0 || v > 255) return fail(lineNo, "Frame must be 0..255");
                r.LockerFrames[TileIndex(X, Y)] = uint8_t(v);
                continue;
            }
            switch (SetRecordNamedValue(r.Grid.At(X, Y), field, value, problem)) {
            case svSet:
                continue;
            case svUnknownName:
                return fail(lineNo, "unknown tile field " + field);
            case svBadValue:
                return fail(lineNo, problem);
            }
        }
        // Any other name is a record field; only a successful set records its line for later
        // problem reports.
        switch (SetRecordNamedValue(r, name, value, problem)) {
        case svSet:
            fieldLines[name] = lineNo;
            continue;
        case svUnknownName:
            return fail(lineNo, "unknown field " + name);
        case svBadValue:
            return fail(lineNo, problem);
        }
    }
    if (!sawGrid) return fail(0, "no grid");
    // A short grid is reported at the last line read, since no particular row line is at fault.
    if (gridRow < BoardRows)
        return fail(lineNo, "the grid has " + std::to_string(gridRow) + " rows, it needs 10");
    const TLevelProblem problem = LevelPlayProblem(r);
    if (!problem.Message.empty()) {
        int line = 0;
        // For a tile problem the line of that tile's Tile line for the field wins, else the grid
        // row that set the tile; for a record problem the field's line, else the Objective line,
        // else 0.
        if (InsideGrid(problem.Tile.X, problem.Tile.Y)) {
            const int i = TileIndex(problem.Tile.X, problem.Tile.Y);
            auto at = tileFieldLines.find({i, problem.Field ? problem.Field : ""});
            line = at != tileFieldLines.end() ? at->second : tileLines[i];
        } else {
            auto at = fieldLines.find(problem.Field ? problem.Field : "Objective");
            if (at == fieldLines.end()) at = fieldLines.find("Objective");
            if (at != fieldLines.end()) line = at->second;
        }
        return fail(line, problem.Message);
    }
    record = r;
    return true;
}

// Rows are written first, then every record named value, then after a blank line the Tile lines
// gathered in extra while the rows were built.
std::string FormatLevelText(const TLevelRecord& r) {
    std::ostringstream out;
    out << "grid\n";
    std::ostringstream extra;
    for (int Y = 1; Y <= BoardRows; ++Y) {
        std::string row;
        for (int X = 1; X <= BoardColumns; ++X) {
            const TTileRecord& t = r.Grid.At(X, Y);
            const uint8_t frame = r.LockerFrames[TileIndex(X, Y)];
            std::string token = CellToken(t, frame);
            // Whatever the token cannot say goes into Tile lines.
            TTileRecord shown;
            uint8_t shownFrame;
            std::string ignored;
            // Reparsing the token shows what a reader would rebuild; every named value or frame
            // that differs is written as a Tile line so ParseLevelText restores it.
            ParseCell(token, shown, shownFrame, ignored);
            const auto values = RecordNamedValues(t), shownValues = RecordNamedValues(shown);
            for (size_t i = 0; i < values.size(); ++i)
                if (values[i].Value != shownValues[i].Value)
                    extra << "Tile " << X << " " << Y << " " << values[i].Name << " = " << values[i].Value
                          << "\n";
            if (frame != shownFrame) extra << "Tile " << X << " " << Y << " Frame = " << int(frame) << "\n";
            // Every cell but the last is padded to at least four characters with one trailing
            // space, so "a3" becomes "a3  " and "Aw*+" becomes "Aw*+ ", keeping the columns
            // aligned.
            if (X < BoardColumns) token.resize(std::max<size_t>(token.size() + 1, 4), ' ');
            row += token;
        }
        out << row << "\n";
    }
    out << "\n";
    for (const TNamedValue& v : RecordNamedValues(r)) out << v.Name << " = " << v.Value << "\n";
    if (!extra.str().empty()) out << "\n" << extra.str();
    return out.str();
}
