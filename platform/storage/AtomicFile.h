#pragma once
// Whole-file reads and crash-safe whole-file writes.
//
// WriteFileAtomic writes to a temporary file beside the target, flushes it to disk,
// renames it over the target and flushes the folder, so a reader sees either the old
// file whole or the new one whole, never a mix. Temporary files are named
// "." + file name + ".tmp-" + six characters; a crash may leave one behind, and the
// data folder's listing skips such names.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Replaces the file at path with bytes, atomically; false (logged) on any failure,
// in which case the old file is untouched and no temporary file is left.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// While one is alive, WriteFileAtomic only writes each file to its temporary name and
// starts its flush to disk; the outermost batch's end then waits for every file to reach
// the disk, renames them over their targets and flushes each folder once. The flushes of a
// slot's six files so overlap, and a crash inside the batch leaves every old file (or, during
// the renames, each file old or new), never part of one. Inside a batch, true from
// WriteFileAtomic means the file was written out; a flush or rename that fails at the end is
// logged and keeps the old file. A file written twice in a batch keeps the later bytes.
// Reads inside the batch still see the old files. Batches nest. Main thread only.
class AtomicWriteBatch {
public:
    AtomicWriteBatch();
    ~AtomicWriteBatch();
    AtomicWriteBatch(const AtomicWriteBatch&) = delete;
    AtomicWriteBatch& operator=(const AtomicWriteBatch&) = delete;
};

// Folder flushes made so far (for tests and benchmarks).
int AtomicWriteFolderSyncCount();

// Reads the whole file into out; false when it is missing (not logged) or cannot be
// read (logged). out is cleared on failure.
bool ReadFile(const std::filesystem::path& path, std::string& out);

// Whether a file name has the form of WriteFileAtomic's temporary files.
bool IsAtomicWriteTempName(std::string_view fileName);

// Where WriteFileAtomic is made to fail, to test what an interrupted write leaves.
enum class AtomicWriteFailPoint {
    None,
    // The temporary file's write fails: handled like any write error.
    WriteError,
    // The process "dies" after the temporary file is complete, before the rename:
    // nothing is cleaned up, the temporary file stays as a real crash would leave it.
    CrashBeforeRename,
};

// Makes every following WriteFileAtomic fail at the point (None restores).
void SetAtomicWriteFailPointForTests(AtomicWriteFailPoint point);

}  // namespace platform
