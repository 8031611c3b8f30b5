/*
 * Gives access by plain name to the files of one per-user folder. Operations look the root up anew
 * on each call, so a changed root applies from the next one. Those that take a file name check it
 * before building a path, and reading, deleting and renaming also require a regular file there.
 * Contents pass through ReadFile and WriteFileAtomic. Listing and sweeping share the glob matcher
 * and the test for temporary names, but listing hides such files while sweeping looks only for
 * them.
 */
#include "platform/storage/DataFolder.h"

#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/log/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Last part of the default root; changing it makes existing saves in the old folder invisible.
constexpr const char* kFolderName = "cardgame";

// An empty path means that no root was set, and Root() then falls back to the default.
fs::path& RootSetting() {
    static fs::path root;
    return root;
}

bool CheckName(std::string_view operation, std::string_view name) {
    if (DataFolder::IsPlainName(name)) return true;
    LogError("DataFolder::{}: refused file name \"{}\"", operation, name);
    return false;
}

// symlink_status looks at the link itself, so a link to a regular file answers false. A missing
// file or a failed lookup also answers false, without throwing.
bool IsRegularFile(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() == fs::file_type::regular;
}

// Tries HOME, then the user database, then the temporary folder; an empty HOME counts as unset.
fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    std::error_code ec;
    fs::path temp = fs::temp_directory_path(ec);
    return ec ? fs::path("/tmp") : temp;
}

}  // namespace

bool DataFolder::IsPlainName(std::string_view name) {
    // ".." is refused anywhere, so "a..b" fails too. The length 3 is needed because the set
    // includes a NUL, which would otherwise end the literal; a NUL in a name would cut the path
    // short at the system call.
    return !name.empty() && name != "." && name.find("..") == std::string_view::npos &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// For "*.sav" and "a.sav.sav", the star first takes "a" and ".sav" matches, but name is left over.
// The star then grows until it covers "a.sav", and the second ".sav" ends both strings.
bool DataFolder::GlobMatch(std::string_view pattern, std::string_view name) {
    // Greedy match with one back-track point: the last '*' seen.
    size_t p = 0, n = 0;
    size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star first stands for an empty run: p moves on, n stays.
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // On a mismatch the last star takes one more character and matching resumes just after
            // it.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

void DataFolder::SetRoot(fs::path root) {
    RootSetting() = std::move(root);
}

fs::path DataFolder::Root() {
    return RootSetting().empty() ? DefaultRoot() : RootSetting();
}

fs::path DataFolder::DefaultRoot() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        const fs::path base(xdg);
        if (base.is_absolute()) return base / kFolderName;  // relative values are to be ignored
    }
    return HomeFolder() / ".local" / "share" / kFolderName;
}

bool DataFolder::EnsureExists() {
    const fs::path root = Root();
    std::error_code ec;
    if (fs::is_directory(root, ec)) return true;
    fs::create_directories(root, ec);
    // The result of create_directories is not used, since it is also false when the folder already
    // exists, perhaps just made by another process.
    if (ec || !fs::is_directory(root)) {
        LogError("DataFolder: cannot create {}: {}", root.string(), ec.message());
        return false;
    }
    return true;
}

// Repeats the creation steps instead of calling EnsureExists, which would log a failure. `why` may
// be null.
bool DataFolder::EnsureWritable(std::string* why) {
    const fs::path root = Root();
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        fs::create_directories(root, ec);
        if (ec || !fs::is_directory(root)) {
            if (why) *why = ec ? ec.message() : "not a folder";
            return false;
        }
    }
    // mkstemp replaces the X's in place, so this string then holds the real name that unlink
    // needs. Creating a file also reveals a read-only file system, which permission bits would
    // not.
    std::string probe = (root / ".write-probe-XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        if (why) *why = std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

// Uses IsPlainName directly, so asking about a refused name logs nothing.
bool DataFolder::Exists(std::string_view name) {
    return IsPlainName(name) && IsRegularFile(Root() / name);
}

bool DataFolder::Delete(std::string_view name) {
    if (!CheckName("Delete", name)) return false;
    const fs::path path = Root() / name;
    if (!IsRegularFile(path)) return false;
    std::error_code ec;
    if (!fs::remove(path, ec)) {
        LogError("DataFolder::Delete: cannot remove {}: {}", path.string(), ec.message());
        return false;
    }
    return true;
}

bool DataFolder::ReadAll(std::string_view name, std::string& out) {
    out.clear();
    if (!CheckName("ReadAll", name)) return false;
    const fs::path path = Root() / name;
    // Needed before ReadFile, whose open would follow a symbolic link.
    if (!IsRegularFile(path)) return false;
    return ReadFile(path, out);
}

// Inside an AtomicWriteBatch the new bytes reach this name only when the outermost batch ends;
// until then ReadAll, Exists and Delete act on the old file.
bool DataFolder::WriteAll(std::string_view name, std::string_view bytes) {
    if (!CheckName("WriteAll", name)) return false;
    if (!EnsureExists()) return false;
    return WriteFileAtomic(Root() / name, bytes);
}

std::vector<std::string> DataFolder::List(std::string_view pattern) {
    std::vector<std::string> names;
    if (pattern.find_first_of("/\\") != std::string_view::npos) return names;
    std::error_code ec;
    fs::directory_iterator it(Root(), ec);
    if (ec) return names;
    // An error while advancing ends the loop, and the names found so far are still returned.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        std::error_code typeError;
        if (entry.symlink_status(typeError).type() != fs::file_type::regular) continue;
        std::string name = entry.path().filename().string();
        if (IsAtomicWriteTempName(name) || !GlobMatch(pattern, name)) continue;
        names.push_back(std::move(name));
    }
    // Directory order is unspecified. Sorting is by character, so "save10" comes before "save2".
    std::sort(names.begin(), names.end());
    return names;
}

int DataFolder::SweepStaleTempFiles(const fs::path& folder,
                                    std::span<const std::string_view> targetPatterns,
                                    std::chrono::seconds minAge) {
    // Must agree with the temporary names WriteFileAtomic makes: the marker plus six characters,
    // 11 in all.
    constexpr std::size_t kTail = std::string_view(".tmp-XXXXXX").size();
    int removed = 0;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return 0;
    const auto now = fs::file_time_type::clock::now();
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        std::error_code typeError;
        if (entry.symlink_status(typeError).type() != fs::file_type::regular) continue;
        const std::string name = entry.path().filename().string();
        if (!IsAtomicWriteTempName(name)) continue;
        // Strips the leading dot and the tail: ".deck.sav.tmp-Ab12Cd" has 20 characters, so 8
        // remain, "deck.sav". The name test above guarantees at least one.
        const std::string_view target = std::string_view(name).substr(1, name.size() - 1 - kTail);
        // Stays false when no patterns are given, so nothing is removed then.
        bool ours = false;
        for (std::string_view pattern : targetPatterns) ours = ours || GlobMatch(pattern, target);
        if (!ours) continue;
        std::error_code timeError;
        const auto changed = fs::last_write_time(entry.path(), timeError);
        // With a minAge of 60 seconds, a file changed 59 seconds ago stays and one at exactly 60
        // goes. An unreadable time also keeps the file.
        if (timeError || now - changed < minAge) continue;
        std::error_code removeError;
        if (fs::remove(entry.path(), removeError)) {
            ++removed;
        } else if (removeError) {
            LogWarning("DataFolder: cannot remove stale {}: {}", entry.path().string(),
                       removeError.message());
        }
    }
    if (removed > 0) LogInfo("DataFolder: removed {} stale temporary file(s)", removed);
    return removed;
}

// Both names are checked before the disk is touched. Unlike Delete, a missing source is logged.
bool DataFolder::Rename(std::string_view from, std::string_view to) {
    if (!CheckName("Rename", from) || !CheckName("Rename", to)) return false;
    const fs::path source = Root() / from;
    if (!IsRegularFile(source)) {
        LogError("DataFolder::Rename: no file {}", source.string());
        return false;
    }
    const fs::path target = Root() / to;
    std::error_code ec;
    fs::rename(source, target, ec);
    if (ec) {
        LogError("DataFolder::Rename: cannot rename {} to {}: {}", source.string(), to,
                 ec.message());
        return false;
    }
    return true;
}

}  // namespace platform
