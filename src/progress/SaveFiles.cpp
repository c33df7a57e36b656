/*
 * Stores save files on disk so that a write either replaces a file whole or leaves it as it was.
 * ReplaceFile is the single write path: it makes "<path>.tmp" beside the target, lets a callback
 * fill it, syncs and closes it, renames it over the target and then syncs the folder.
 * WriteFileAtomically and the backup copy in TRecordFile::Write both go through it. TRecordFile
 * keeps FBackupFirst from one call to the next, so its Read must come before its Write for a
 * damaged file to be copied aside. The file-wide WriteFault, set through SetWriteFaultForTests,
 * makes chosen steps of ReplaceFile fail on purpose.
 */
#include "progress/SaveFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>

namespace {

// Read by every ReplaceFile call and never reset here, so a fault stays in force for all later
// writes until it is set back to wfNone.
TWriteFault WriteFault = wfNone;

std::string SystemError(int code) {
    return std::strerror(code);
}

// Loops because write may store fewer bytes than asked. EINTR retries; any other failure puts
// errno in error and returns false, with the bytes before it already written.
bool WriteAll(int fd, const uint8_t* data, size_t size, int& error) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    // Keeps the trailing slash, e.g. "saves/Names.dat" gives "saves/"; a bare file name gives "."
    // for the current folder.
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

// The folder's entry for the renamed file reaches the disk too.
void SyncFolder(const std::string& path) {
    const int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened is skipped without error, because the rename has already
    // taken effect.
    if (dir < 0) return;
    ::fsync(dir);
    ::close(dir);
}

// Writes Path's new content through a temporary file: Fill writes into the
// open temporary file and answers false with errno-style code on failure.
bool ReplaceFile(const std::string& Path, const std::function<bool(int fd, int& error)>& Fill,
                 std::string& Error) {
    // Mode for a new file; an existing regular file's own permission bits replace it below, so a
    // replace keeps them.
    mode_t mode = 0644;
    struct stat st {};
    // lstat does not follow a symbolic link, so a link at Path is neither a folder nor a regular
    // file here and keeps the default mode.
    if (::lstat(Path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            Error = "there is a folder of that name";
            return false;
        }
        // The write permission is checked by its bits, so that a file the
        // player made read-only stays so even for a program that could
        // replace it anyway.
        if (S_ISREG(st.st_mode)) {
            // 0222 masks the three write bits; e.g. mode 0444 gives 0 and is refused, while 0644
            // passes.
            if ((st.st_mode & 0222) == 0) {
                Error = "the file is read-only";
                return false;
            }
            mode = st.st_mode & 07777;
        }
    }
    // A stale temporary file left by an earlier stopped write is deleted first, since O_EXCL below
    // refuses a name that already exists.
    const std::string temporary = Path + ".tmp";
    ::unlink(temporary.c_str());
    int error = 0;
    // O_EXCL with O_NOFOLLOW makes the open fail rather than reuse a file or a link that appeared
    // at the temporary name; wfCreate fakes such a failure with EACCES.
    const int fd =
        WriteFault == wfCreate
            ? (errno = EACCES, -1)
            : ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd < 0) {
        Error = "cannot create " + temporary + ": " + SystemError(errno);
        return false;
    }
    ::fchmod(fd, mode);
    // From here on, each failure closes and deletes the temporary file, so neither a half-written
    // .tmp nor a changed target is left behind.
    auto fail = [&](const std::string& what) {
        ::close(fd);
        ::unlink(temporary.c_str());
        Error = what;
        return false;
    };
    if (!Fill(fd, error)) return fail(SystemError(error));
    // Checked after Fill, so a test gets real written data followed by a full-disk failure.
    if (WriteFault == wfWrite) return fail(SystemError(ENOSPC));
    // Syncing before the rename makes the new bytes durable before the name points at them;
    // otherwise a power cut could leave the target empty or partial.
    if (WriteFault == wfSync || ::fsync(fd) != 0)
        return fail(SystemError(WriteFault == wfSync ? EIO : errno));
    // close can report a delayed write error, so it is checked. The fail lambda is not used here
    // because it would close fd a second time.
    if (::close(fd) != 0) {
        ::unlink(temporary.c_str());
        Error = SystemError(errno);
        return false;
    }
    // Leaves the complete .tmp on disk and the target untouched, as a killed process would.
    if (WriteFault == wfCrashBeforeRename) {
        Error = "stopped before the rename";
        return false;
    }
    // rename swaps the target in one step within one file system, which is why the temporary file
    // sits in the target's folder.
    if (WriteFault == wfRename || ::rename(temporary.c_str(), Path.c_str()) != 0) {
        const int code = WriteFault == wfRename ? EIO : errno;
        ::unlink(temporary.c_str());
        Error = SystemError(code);
        return false;
    }
    SyncFolder(Path);
    return true;
}

} // namespace

void SetWriteFaultForTests(TWriteFault Fault) {
    WriteFault = Fault;
}

TFileReadStatus ReadFileStart(const std::string& Path, size_t Size, std::vector<uint8_t>& Bytes) {
    Bytes.clear();
    const int fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC);
    // A missing file, or a missing folder on the way to it, is frMissing; any other open error is
    // frUnreadable.
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? frMissing : frUnreadable;
    struct stat st {};
    // A folder or device at Path is reported unreadable instead of being read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return frUnreadable;
    }
    // Sized to Size first and trimmed to what was read; e.g. Size 102 with a 60-byte file gives 60
    // bytes and frShort, and an empty file gives 0 bytes and frShort.
    Bytes.resize(Size);
    size_t got = 0;
    while (got < Size) {
        const ssize_t n = ::read(fd, Bytes.data() + got, Size - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            Bytes.resize(got);
            return frUnreadable;
        }
        if (n == 0) break;
        got += size_t(n);
    }
    ::close(fd);
    Bytes.resize(got);
    return got < Size ? frShort : frOk;
}

bool PathExists(const std::string& Path) {
    struct stat st {};
    // Uses lstat, so a dangling symbolic link still counts as something there.
    return ::lstat(Path.c_str(), &st) == 0;
}

bool WriteFileAtomically(const std::string& Path, const std::vector<uint8_t>& Bytes, std::string& Error) {
    return ReplaceFile(
        Path, [&](int fd, int& error) { return WriteAll(fd, Bytes.data(), Bytes.size(), error); }, Error);
}

bool RemoveFile(const std::string& Path) {
    return ::unlink(Path.c_str()) == 0 || errno == ENOENT;
}

// frOk and frMissing leave FBackupFirst as it was, so a flag set by an earlier read or by
// MarkRepaired survives until a Write succeeds.
TFileReadStatus TRecordFile::Read(size_t Size, std::vector<uint8_t>& Bytes) {
    const TFileReadStatus status = ReadFileStart(Path, Size, Bytes);
    // An empty file holds nothing to keep.
    if (status == frUnreadable || (status == frShort && !Bytes.empty())) FBackupFirst = true;
    return status;
}

bool TRecordFile::Write(const std::vector<uint8_t>& Bytes, std::string& Error) {
    if (FBackupFirst && PathExists(Path)) {
        // The damaged file is copied whole, whatever its size.
        const int source = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC);
        if (source < 0) {
            Error = "the file there could not be read to keep a copy (" + SystemError(errno) + ")";
            return false;
        }
        // The backup goes through ReplaceFile too, so an old .bak is replaced whole, and a
        // read-only .bak stops the save.
        const bool kept = ReplaceFile(
            Path + ".bak",
            [&](int fd, int& error) {
                // Copies in 64 KiB pieces until read reports end of file; a read error is passed
                // back the same way a write error is.
                uint8_t buffer[65536];
                for (;;) {
                    const ssize_t n = ::read(source, buffer, sizeof buffer);
                    if (n < 0 && errno == EINTR) continue;
                    if (n < 0) {
                        error = errno;
                        return false;
                    }
                    if (n == 0) return true;
                    if (!WriteAll(fd, buffer, size_t(n), error)) return false;
                }
            },
            Error);
        ::close(source);
        if (!kept) {
            // ReplaceFile's reason is wrapped, and the target itself is not written when no backup
            // could be kept.
            Error = "a copy of the file there could not be kept (" + Error + ")";
            return false;
        }
    }
    if (!WriteFileAtomically(Path, Bytes, Error)) return false;
    // Cleared only after the target write succeeds, so a failed write tries the backup again the
    // next time.
    FBackupFirst = false;
    return true;
}

std::string SaveFailureMessage(const std::string& Path, const std::string& Error) {
    // e.g. Path "Names.dat" with Error "the file is read-only" gives "Could not save Names.dat:
    // the file is read-only. The previous file is kept."
    return "Could not save " + Path + ": " + Error + ". The previous file is kept.";
}
