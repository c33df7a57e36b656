#pragma once
// TPlayerProgress: the current player's progress record and its file
// "<name>.sav". The record holds what no other component keeps while the game
// runs (best times, islands, shop, trophies, tutorial flags ...); the main
// window fills the rest from the components that do (score, money) when it
// saves, and hands it back to them when it loads.

#include <string>

#include "progress/SaveFiles.h"
#include "progress/SaveRecords.h"

class TPlayerProgress {
public:
    TPlayerSaveRecord Record;

    // Reads a player's file into Record. A missing file, or one that cannot
    // be read whole, gives the template instead; a file that was there but
    // did not read whole (or needed repairs) is kept as "<name>.sav.bak"
    // before the next save over it.
    TFileReadStatus Load(const std::string& Path, const TPlayerSaveRecord& Template);
    // Writes the record to the player's file. False with a message; the file
    // there is then untouched.
    bool Save(const std::string& Path, const TPlayerSaveRecord& Save, std::string& Error);

    // A won round: the playing time becomes the level's best time when none
    // is stored or it is lower. True when it did.
    bool RecordBestTime(int Island, int Level, int Seconds);
    // The level's best time in seconds, 0 when never completed.
    int BestTime(int Island, int Level) const;

private:
    TRecordFile FFile;
};
