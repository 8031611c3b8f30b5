#pragma once
// Key-value preferences: integers and texts by key, kept in one file "prefs.json" in
// the data folder and written atomically on every change.
//
// The file is read on first use and again by Load. A file that cannot be parsed is
// logged and treated as empty; the next change writes a fresh one. Asking for an
// integer under a key that holds a text (or the reverse) gives the default.

#include <string>
#include <string_view>

namespace platform {

class Preferences {
public:
    // File name of the preferences inside the data folder.
    static constexpr const char* kFileName = "prefs.json";

    // The integer under key, or fallback when absent or not an integer.
    static int GetInt(std::string_view key, int fallback = 0);
    // Stores an integer under key (replacing any value) and writes the file.
    static void SetInt(std::string_view key, int value);
    // The text under key, or fallback when absent or not a text.
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    // Stores a text under key (replacing any value) and writes the file.
    static void SetString(std::string_view key, std::string_view value);
    // Whether key holds a value of either kind.
    static bool HasKey(std::string_view key);
    // Removes key and writes the file when it was present.
    static void DeleteKey(std::string_view key);
    // Removes every key and writes the (empty) file.
    static void DeleteAll();

    // Re-reads the file from the data folder (call after DataFolder::SetRoot).
    static void Load();
    // Forgets what is in memory; the next use reads the file again.
    static void ResetForTests();
};

}  // namespace platform
