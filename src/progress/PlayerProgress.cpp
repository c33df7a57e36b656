/*
 * Keeps the player's record and the TRecordFile it came from: Load starts a fresh file object for
 * the path and Save starts one only when the path differs, so what Load noted about a damaged or
 * repaired file still reaches the next Save over that same path.
 */
#include "progress/PlayerProgress.h"

TFileReadStatus TPlayerProgress::Load(const std::string& Path, const TPlayerSaveRecord& Template) {
    // A new file, a new backup decision: what was pending for another player's file is gone.
    FFile = TRecordFile{};
    FFile.Path = Path;
    std::vector<uint8_t> bytes;
    TFileReadStatus status = FFile.Read(PlayerSaveRecordSize, bytes);
    bool repaired = false;
    if (status != frOk || !ReadPlayerSave(bytes.data(), bytes.size(), Record, &repaired)) {
        Record = Template;
        // A file that read whole but did not decode counts as short; any other read failure is
        // passed on unchanged.
        return status == frOk ? frShort : status;
    }
    if (repaired) FFile.MarkRepaired();
    return frOk;
}

bool TPlayerProgress::Save(const std::string& Path, const TPlayerSaveRecord& Save, std::string& Error) {
    if (FFile.Path != Path) {
        FFile = TRecordFile{};
        FFile.Path = Path;
    }
    return FFile.Write(EncodePlayerSave(Save), Error);
}

bool TPlayerProgress::RecordBestTime(int Island, int Level, int Seconds) {
    const int i = SaveLevelIndex(Island, Level);
    if (i < 0 || Seconds < 1) return false;
    int32_t& best = Record.BestTimes[i];
    if (best != 0 && best <= Seconds) return false;
    best = Seconds;
    return true;
}

int TPlayerProgress::BestTime(int Island, int Level) const {
    const int i = SaveLevelIndex(Island, Level);
    return i < 0 ? 0 : Record.BestTimes[i];
}
