#pragma once
// TGameOptions: the machine-wide choices kept in "Options.dat": sound and
// music on or off, their volumes, full screen, and the player slot chosen
// last. Read once at start-up and written once at program end.

#include <cstdint>
#include <string>

#include "progress/SaveFiles.h"
#include "progress/SaveRecords.h"

class TGameOptions {
public:
    bool Sound = true;
    bool Music = true;
    int SFXVolume = 80;   // 0..100
    int MusicVolume = 70; // 0..100
    bool FullScreen = true;
    uint8_t PlayerIndex = 1;  // 1..6
    std::string SaveFilePath; // the save folder, with its trailing slash
    std::string SaveFileName = "Options.dat";

    // The effect and music volumes as they are heard: 0 while switched off.
    int HeardSfxVolume() const { return Sound ? SFXVolume : 0; }
    int HeardMusicVolume() const { return Music ? MusicVolume : 0; }

    // Reads the file; a missing or short one leaves the defaults, which are
    // written at once (a short file is kept as "Options.dat.bak" first).
    // False with a message when that write failed: the defaults still hold.
    bool Load(std::string& Error);
    // Writes the six values (padding bytes as read). False with a message;
    // the file there is then untouched.
    bool Save(std::string& Error);
    std::string Path() const { return SaveFilePath + SaveFileName; }

private:
    TGameOptionsRecord FRecord; // the padding as read
    TRecordFile FFile;
};
