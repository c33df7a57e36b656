/*
 * Keeps the five-entry table in memory between one Load and one Save of a fixed-size record file.
 * Submit reorders the name and score arrays in place, and the text methods format single entries
 * for display.
 */
#include "progress/HighScores.h"

#include "engine/GameFontCode.h"
#include "progress/PlayerNames.h"

bool THighScores::Load(std::string& Error) {
    FFile.Path = NormalModeFileName;
    std::vector<uint8_t> bytes;
    bool repaired = false;
    THighScoresRecord table;
    if (FFile.Read(HighScoresRecordSize, bytes) != frOk ||
        !ReadHighScores(bytes.data(), bytes.size(), table, &repaired)) {
        // A failed or unreadable read replaces the table entirely before the default is written.
        FTable = FreshHighScores();
        return Save(Error);
    }
    if (repaired) FFile.MarkRepaired();
    FTable = table;
    return true;
}

bool THighScores::Save(std::string& Error) {
    FFile.Path = NormalModeFileName;
    return FFile.Write(EncodeHighScores(FTable), Error);
}

void THighScores::Submit(const std::string& Name, int Score) {
    std::string name;
    for (char c : Name) name += char(FontCodeToUpper(static_cast<unsigned char>(c)));
    auto& names = FTable.Names;
    auto& scores = FTable.Scores;
    int lastMatch = -1;
    bool anyLower = false;
    for (int i = 0; i < HighScoreCount; ++i)
        if (SamePlayerName(names[i], name)) {
            lastMatch = i;
            anyLower = anyLower || scores[i] < Score;
        }
    // Take scores 900, 700, 500, 300, 100 with A at 500. Submitting A with 800 removes A's entry,
    // giving 900, 700, 300, 100, 0, and then inserts A at place 2. Submitting A with 400 returns
    // and keeps 500.
    if (lastMatch >= 0) {
        if (!anyLower) return;
        for (int i = lastMatch; i < HighScoreCount - 1; ++i) {
            names[i] = names[i + 1];
            scores[i] = scores[i + 1];
        }
        names[HighScoreCount - 1].clear();
        scores[HighScoreCount - 1] = 0;
    }
    int place = -1;
    // The first strictly lower score is the place, so a tied new score goes below the existing
    // entry.
    for (int i = 0; i < HighScoreCount && place < 0; ++i)
        if (scores[i] < Score) place = i;
    if (place < 0) return;
    // Shifting down drops the last entry.
    for (int i = HighScoreCount - 1; i > place; --i) {
        names[i] = names[i - 1];
        scores[i] = scores[i - 1];
    }
    names[place] = name;
    scores[place] = Score;
}

std::string THighScores::NameText(int n) const {
    return PlayerNameToUtf8(EntryName(n));
}

std::string THighScores::ScoreText(int n) const {
    return std::to_string(EntryScore(n));
}
