#pragma once
// THighScores: the five best total scores with their players' names, best
// first, kept in "HighScores.dat". A fresh table holds five "ANONYMOUS" with
// 0. Read once at start-up and written once at program end.

#include <string>

#include "progress/SaveFiles.h"
#include "progress/SaveRecords.h"

class THighScores {
public:
    std::string NormalModeFileName; // full path of HighScores.dat

    // Reads the table; a missing or short file leaves the default table,
    // which is written at once (a short file is kept as a ".bak" first).
    // False with a message when that write failed: the table still holds.
    bool Load(std::string& Error);
    bool Save(std::string& Error);

    // A player's total score: upper-cased, it takes the place it earns; a
    // name listed already moves up with a higher score (never listed twice)
    // and keeps its place with a lower one. A score of 0 never enters.
    void Submit(const std::string& Name, int Score);

    // Entry 1..5: the name (font code) and score, and the display strings.
    const std::string& EntryName(int n) const { return FTable.Names[n - 1]; }
    int EntryScore(int n) const { return FTable.Scores[n - 1]; }
    // The name as UTF-8 for the screen font, and the score in decimal.
    std::string NameText(int n) const;
    std::string ScoreText(int n) const;
    const THighScoresRecord& Table() const { return FTable; }

private:
    THighScoresRecord FTable = FreshHighScores();
    TRecordFile FFile;
};
