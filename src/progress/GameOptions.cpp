/*
 * Load reads the fixed-size record and copies its six values into the public fields. Save copies
 * those fields back into the kept record before writing, so the other bytes keep what was read.
 */
#include "progress/GameOptions.h"

bool TGameOptions::Load(std::string& Error) {
    FFile.Path = Path();
    std::vector<uint8_t> bytes;
    bool repaired = false;
    TGameOptionsRecord record;
    if (FFile.Read(GameOptionsRecordSize, bytes) != frOk ||
        !ReadGameOptions(bytes.data(), bytes.size(), record, &repaired)) {
        // Missing, short or unreadable: the defaults, written at once.
        return Save(Error);
    }
    // A repaired read is flagged on the file before its values are taken.
    if (repaired) FFile.MarkRepaired();
    FRecord = record;
    Sound = record.Sound;
    Music = record.Music;
    SFXVolume = record.SFXVolume;
    MusicVolume = record.MusicVolume;
    FullScreen = record.FullScreen;
    PlayerIndex = record.PlayerIndex;
    return true;
}

bool TGameOptions::Save(std::string& Error) {
    FFile.Path = Path();
    FRecord.Sound = Sound;
    FRecord.Music = Music;
    FRecord.SFXVolume = SFXVolume;
    FRecord.MusicVolume = MusicVolume;
    FRecord.FullScreen = FullScreen;
    FRecord.PlayerIndex = PlayerIndex;
    return FFile.Write(EncodeGameOptions(FRecord), Error);
}
