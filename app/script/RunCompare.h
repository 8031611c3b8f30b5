#pragma once
// Compares what two runs of one script left behind, to show that a seeded run repeats:
// the screenshots byte for byte, and the user folders' files by their records, where
// only stored dates and times (fields named so) may differ.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serial/Tree.h"

namespace script {

// Whether a record field holds a date or a time by its name ("...Date...", "...Time...").
bool IsDateField(std::string_view name);

// The leaves where two trees differ, as "path: a / b", leaving out date fields.
std::vector<std::string> DiffTrees(const platform::serial::Tree& a, const platform::serial::Tree& b);

// The value tree of a user folder file: an enciphered save (key) or a JSON file; null
// when it is neither.
std::optional<platform::serial::Tree> ReadFolderFile(const std::filesystem::path& file,
                                                     std::string_view key);

// What differs between two folders of screenshots (names and bytes).
std::vector<std::string> CompareShots(const std::filesystem::path& a, const std::filesystem::path& b);
// What differs between two user folders: the same files, with the same records but for
// dates; a file that is not a record is compared byte for byte. Sub-folders are skipped.
std::vector<std::string> CompareUserFolders(const std::filesystem::path& a,
                                            const std::filesystem::path& b, std::string_view key);

}  // namespace script
