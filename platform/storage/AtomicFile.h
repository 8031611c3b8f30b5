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

// While one is alive, WriteFileAtomic leaves the flush of each folder it renamed into to
// the batch's end, where every such folder is flushed once: a batch of files written
// together (a save slot's six) costs one folder flush, not one each. Each file is still
// whole on disk before its rename; a crash inside the batch may only lose renames, so a
// reader finds the old file or the new one, never part of one. Batches nest; the
// outermost one flushes. Main thread only.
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
