#pragma once
// The per-user data folder: saves and preferences live here as plain files.
//
// File operations take plain names inside the folder. A name that is empty, holds a
// path separator or "..", or is "." is refused (false, logged), so nothing reaches
// outside the folder. Symbolic links are never followed: they count as no file.

#include <chrono>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/AtomicFile.h"

namespace platform {

class DataFolder {
public:
    // Uses this folder from now on (tests use a temporary one); empty restores the default.
    static void SetRoot(std::filesystem::path root);
    // The folder in use: the one set, else DefaultRoot().
    static std::filesystem::path Root();
    // $XDG_DATA_HOME/cardgame when that is an absolute path, else ~/.local/share/cardgame.
    static std::filesystem::path DefaultRoot();
    // Creates the folder and its parents when missing; false (logged) when it cannot.
    static bool EnsureExists();
    // EnsureExists, then a probe file created and removed: false when the folder cannot
    // be made or written, with the reason in *why (nothing is logged).
    static bool EnsureWritable(std::string* why);

    // Whether a regular file of that name is in the folder.
    static bool Exists(std::string_view name);
    // Removes the file; false when it is missing or the name is refused.
    static bool Delete(std::string_view name);
    // Reads the whole file into out; false when missing, unreadable or refused.
    static bool ReadAll(std::string_view name, std::string& out);
    // Writes the whole file atomically, creating the folder when missing.
    static bool WriteAll(std::string_view name, std::string_view bytes);
    // Sorted names of the regular files directly in the folder that match a glob of
    // "*" (any run) and "?" (one character); a pattern with a separator matches nothing.
    // Temporary files of interrupted writes are not listed.
    static std::vector<std::string> List(std::string_view pattern);
    // Renames a file, replacing any file of the new name; false (logged) on failure.
    static bool Rename(std::string_view from, std::string_view to);
    // Removes the temporary files interrupted writes left in a folder (the data folder
    // or another one the caller writes to): those whose target name matches one of the
    // patterns and that were last changed at least minAge ago (a younger one may belong
    // to a write under way). Answers how many went.
    static int SweepStaleTempFiles(const std::filesystem::path& folder,
                                   std::span<const std::string_view> targetPatterns,
                                   std::chrono::seconds minAge);

    // Whether a name is a plain file name allowed in the folder (not logged).
    static bool IsPlainName(std::string_view name);
    // Whether name matches a glob of "*" and "?" (the rule List uses).
    static bool GlobMatch(std::string_view pattern, std::string_view name);
};

}  // namespace platform
