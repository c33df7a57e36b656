#pragma once
// The files of the save folder on disk. Nothing a player earned may be lost
// to a crash, a power cut, a full disk or a damaged file, so:
//
// - every write goes to a temporary file in the same folder ("<file>.tmp"),
//   which is flushed and synced to the disk and only then renamed over the
//   old file (and the folder synced): at every moment the old file or the
//   new one is whole, never a mix;
// - a write that fails leaves the old file as it was and says why;
// - a file the player made read-only is left alone (the write fails);
// - before the first write over a file that was there but could not be read
//   whole (too short, unreadable, or repaired on reading), its bytes are
//   kept beside it as "<file>.bak".

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum TFileReadStatus {
    frOk,         // the record's bytes were read
    frMissing,    // no file
    frShort,      // fewer bytes than the record
    frUnreadable, // there, but it cannot be opened or read
};

// Reads up to Size bytes from the start of a file into Bytes (a longer
// file's tail is not read).
TFileReadStatus ReadFileStart(const std::string& Path, size_t Size, std::vector<uint8_t>& Bytes);

// Something (a file, a folder, anything) is at Path.
bool PathExists(const std::string& Path);

// Writes the bytes as the file's whole new content, as above. False with the
// reason when it failed; the old file is then untouched.
bool WriteFileAtomically(const std::string& Path, const std::vector<uint8_t>& Bytes, std::string& Error);

// Removes a file; a missing file is no error.
bool RemoveFile(const std::string& Path);

// Where a test makes the next writes fail, as a full disk, a failing disk
// or a crash would: wfCreate (the temporary file cannot be made), wfWrite
// (the disk is full half-way), wfSync, wfRename. With wfCrashBeforeRename the
// write stops as a killed process would: the temporary file stays behind,
// whole, and the old file is untouched. Tests only; wfNone in the game.
enum TWriteFault { wfNone, wfCreate, wfWrite, wfSync, wfRename, wfCrashBeforeRename };
void SetWriteFaultForTests(TWriteFault Fault);

// One record file of the save folder: reads it, and writes it back safely,
// keeping "<file>.bak" first when the file that was there did not read well.
class TRecordFile {
public:
    std::string Path;

    // Reads the record's bytes. A file there that is short or unreadable, or
    // that the caller marks repaired, is kept as the backup before the next
    // write.
    TFileReadStatus Read(size_t Size, std::vector<uint8_t>& Bytes);
    void MarkRepaired() { FBackupFirst = true; }
    // Writes the bytes. False with the reason when the backup or the file
    // could not be written; the file that was there is then untouched.
    bool Write(const std::vector<uint8_t>& Bytes, std::string& Error);
    // The next write keeps a backup first.
    bool BackupPending() const { return FBackupFirst; }

private:
    bool FBackupFirst = false;
};

// The message of a failed write: the file's name and why, and that the
// previous file is kept.
std::string SaveFailureMessage(const std::string& Path, const std::string& Error);
