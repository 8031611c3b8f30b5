/*
 * Ties a uniquely named folder to an object's lifetime; if creation fails, Path stays empty, which
 * callers must check.
 */
#pragma once
// A fresh temporary folder per test, removed afterwards.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace platform::testing_support {

class TempFolder {
public:
    TempFolder() {
        // mkdtemp overwrites the trailing X characters in place, so it needs this writable string.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "cardgame-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the same folder a second time.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace platform::testing_support
