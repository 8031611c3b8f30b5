#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/log/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTempMarker = ".tmp-";
constexpr size_t kTempRandomChars = 6;  // the XXXXXX of mkstemp

AtomicWriteFailPoint& FailPoint() {
    static AtomicWriteFailPoint point = AtomicWriteFailPoint::None;
    return point;
}

std::string ErrnoText() {
    return std::strerror(errno);
}

bool WriteAllBytes(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// A file of a batch written to its temporary name, its flush to disk started.
struct PendingFile {
    int fd = -1;
    fs::path temp, target, folder;
};

struct BatchState {
    int depth = 0;
    std::vector<PendingFile> files;  // to flush and put in place when the outermost batch ends
    int syncs = 0;
};

BatchState& Batch() {
    static BatchState state;
    return state;
}

// Makes the rename itself durable; the new file is already in place, so a failure
// here only loses durability across a power cut, not the write.
void SyncFolder(const fs::path& folder) {
    ++Batch().syncs;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        LogWarning("WriteFileAtomic: cannot flush folder {}: {}", folder.string(), ErrnoText());
    }
    if (fd >= 0) ::close(fd);
}

// Asks the kernel to start writing the file out now, so the flushes of a batch's files
// overlap instead of each waiting on its own; the fsync after it still decides.
void StartWriteBack(int fd) {
#ifdef __linux__
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#else
    (void)fd;
#endif
}

void RemoveQuietly(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
}

// Flushes each file to disk, renames those that reached it over their targets, then flushes
// each folder once; a file that fails is logged and dropped, its old file kept.
void CommitBatch(const std::vector<PendingFile>& files) {
    std::vector<const PendingFile*> flushed;
    for (const PendingFile& file : files) {
        const char* failed = ::fsync(file.fd) != 0 ? "flush" : nullptr;
        if (::close(file.fd) != 0 && !failed) failed = "close";
        if (failed) {
            LogError("WriteFileAtomic: cannot {} {}: {}", failed, file.target.string(),
                     ErrnoText());
            RemoveQuietly(file.temp);
        } else {
            flushed.push_back(&file);
        }
    }
    if (FailPoint() == AtomicWriteFailPoint::CrashBeforeRename) {
        LogError("WriteFileAtomic: simulated crash before replacing {} files", flushed.size());
        return;
    }
    std::vector<fs::path> folders;
    for (const PendingFile* file : flushed) {
        if (::rename(file->temp.c_str(), file->target.c_str()) != 0) {
            LogError("WriteFileAtomic: cannot replace {}: {}", file->target.string(), ErrnoText());
            RemoveQuietly(file->temp);
            continue;
        }
        if (std::find(folders.begin(), folders.end(), file->folder) == folders.end())
            folders.push_back(file->folder);
    }
    for (const fs::path& folder : folders) SyncFolder(folder);
}

}  // namespace

bool IsAtomicWriteTempName(std::string_view name) {
    const size_t tail = kTempMarker.size() + kTempRandomChars;
    return name.size() > tail + 1 && name.front() == '.' &&
           name.substr(name.size() - tail, kTempMarker.size()) == kTempMarker;
}

void SetAtomicWriteFailPointForTests(AtomicWriteFailPoint point) {
    FailPoint() = point;
}

bool WriteFileAtomic(const fs::path& path, std::string_view bytes) {
    if (path.filename().empty()) {
        LogError("WriteFileAtomic: no file name in {}", path.string());
        return false;
    }
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::string pattern =
        (folder / ("." + path.filename().string() + std::string(kTempMarker) + "XXXXXX")).string();
    std::vector<char> tempName(pattern.begin(), pattern.end());
    tempName.push_back('\0');

    const int fd = ::mkstemp(tempName.data());
    if (fd < 0) {
        LogError("WriteFileAtomic: cannot create a temporary file for {}: {}", path.string(),
                 ErrnoText());
        return false;
    }
    const fs::path temp(tempName.data());
    auto fail = [&](std::string_view what) {
        LogError("WriteFileAtomic: {} {}: {}", what, path.string(), ErrnoText());
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    };

    // mkstemp makes the file 0600; keep the mode of the file being replaced instead.
    struct stat old {};
    ::fchmod(fd, ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
    if (FailPoint() == AtomicWriteFailPoint::WriteError) {
        ::close(fd);
        errno = EIO;
        return fail("cannot write");
    }
    // Raw descriptor writes: no user-space buffer to flush, so fsync alone reaches disk.
    if (!WriteAllBytes(fd, bytes)) {
        ::close(fd);
        return fail("cannot write");
    }
    BatchState& batch = Batch();
    if (batch.depth > 0) {
        // A later write of the same file within the batch replaces this one.
        for (auto it = batch.files.begin(); it != batch.files.end(); ++it) {
            if (it->target == path) {
                ::close(it->fd);
                RemoveQuietly(it->temp);
                batch.files.erase(it);
                break;
            }
        }
        StartWriteBack(fd);
        batch.files.push_back({fd, temp, path, folder});
        return true;
    }
    if (::fsync(fd) != 0) {
        ::close(fd);
        return fail("cannot flush");
    }
    if (::close(fd) != 0) return fail("cannot close");
    if (FailPoint() == AtomicWriteFailPoint::CrashBeforeRename) {
        LogError("WriteFileAtomic: simulated crash before replacing {}", path.string());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("cannot replace");
    SyncFolder(folder);
    return true;
}

AtomicWriteBatch::AtomicWriteBatch() {
    ++Batch().depth;
}

AtomicWriteBatch::~AtomicWriteBatch() {
    BatchState& batch = Batch();
    if (--batch.depth > 0) return;
    std::vector<PendingFile> files = std::move(batch.files);
    batch.files.clear();
    CommitBatch(files);
}

int AtomicWriteFolderSyncCount() {
    return Batch().syncs;
}

bool ReadFile(const fs::path& path, std::string& out) {
    out.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) LogError("ReadFile: cannot open {}: {}", path.string(), ErrnoText());
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        LogError("ReadFile: {} is not a readable file", path.string());
        ::close(fd);
        return false;
    }
    std::string data;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            LogError("ReadFile: cannot read {}: {}", path.string(), ErrnoText());
            ::close(fd);
            return false;
        }
        data.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    out = std::move(data);
    return true;
}

}  // namespace platform
