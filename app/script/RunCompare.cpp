/*
 * Lists the differences between the folders of two runs as lines of text, an empty list meaning
 * they match. Both folder comparisons gather sorted file names, compare the files present on both
 * sides, then add the names found just in the second. Screenshots are compared as bytes; user
 * files are first read into trees by ReadFolderFile and walked by Diff, with bytes as the
 * fallback.
 */
#include "app/script/RunCompare.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/crypto/Aes.h"

namespace script {
namespace fs = std::filesystem;
using platform::serial::Tree;

namespace {

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A folder that cannot be opened gives an empty set rather than an error, so it shows up as
// missing files. The set sorts the names, which keeps the report's order independent of the
// directory's.
std::set<std::string> FileNames(const fs::path& dir, bool pngOnly) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        if (!e.is_regular_file(ec)) continue;
        if (pngOnly && e.path().extension() != ".png") continue;
        names.insert(e.path().filename().string());
    }
    return names;
}

std::string Short(const Tree& t) {
    std::string s = t.dump();
    // Long values are cut to 77 bytes plus the dots, 80 in total, to keep a difference on a
    // readable line.
    return s.size() > 80 ? s.substr(0, 77) + "..." : s;
}

// Walks both trees together and adds one line per difference; path grows on the way down, as in
// "/cards[2]/id: 5 / 7", and field is the nearest key, which array items inherit from their array.
void Diff(const Tree& a, const Tree& b, const std::string& path, const std::string& field,
          std::vector<std::string>& out) {
    // Tested before the types are looked at, so a date field may change its value, its type or its
    // whole subtree unreported.
    if (IsDateField(field)) return;
    if (a.is_object() && b.is_object()) {
        for (const auto& [k, v] : a.items()) {
            if (!b.contains(k)) {
                if (!IsDateField(k)) out.push_back(path + "/" + k + ": only in the first");
                continue;
            }
            Diff(v, b[k], path + "/" + k, k, out);
        }
        // The loop above covered the shared keys; this one adds just those the first tree lacks.
        for (const auto& [k, v] : b.items())
            if (!a.contains(k) && !IsDateField(k)) out.push_back(path + "/" + k + ": only in the second");
        return;
    }
    if (a.is_array() && b.is_array()) {
        // Items are paired by position, so after an insertion the later ones would mostly be
        // reported as changed; a differing length gives one line instead.
        if (a.size() != b.size()) {
            out.push_back(path + ": " + std::to_string(a.size()) + " items / " + std::to_string(b.size()));
            return;
        }
        for (std::size_t i = 0; i < a.size(); ++i)
            Diff(a[i], b[i], path + "[" + std::to_string(i) + "]", field, out);
        return;
    }
    if (a != b) out.push_back((path.empty() ? "/" : path) + ": " + Short(a) + " / " + Short(b));
}

}  // namespace

bool IsDateField(std::string_view name) {
    // The match is a substring in any letter case, so "lastLoginTime" counts, and so does
    // "updateCount", which contains "date".
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("date") != std::string::npos || lower.find("time") != std::string::npos;
}

std::vector<std::string> DiffTrees(const Tree& a, const Tree& b) {
    std::vector<std::string> out;
    Diff(a, b, "", "", out);
    return out;
}

std::optional<Tree> ReadFolderFile(const fs::path& file, std::string_view key) {
    const std::string bytes = ReadBytes(file);
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                             bytes.size());
    if (file.extension() == ".json") {
        // The last argument turns parse exceptions off; bad JSON comes back as a discarded value
        // and becomes null here.
        Tree t = Tree::parse(bytes, nullptr, false);
        if (t.is_discarded()) return std::nullopt;
        return t;
    }
    if (const auto plain = platform::AesEcbDecrypt(platform::KeyBytes(key), data))
        return platform::serial::FromCbor(*plain);
    return std::nullopt;
}

std::vector<std::string> CompareShots(const fs::path& a, const fs::path& b) {
    std::vector<std::string> out;
    const std::set<std::string> na = FileNames(a, true), nb = FileNames(b, true);
    // Without this line two empty folders would pass as a match. An empty second folder needs no
    // such line, since the first run's names are then reported one by one.
    if (na.empty()) out.push_back("no screenshots in " + a.string());
    for (const std::string& n : na) {
        if (!nb.count(n)) {
            out.push_back(n + ": only in the first run");
        } else if (ReadBytes(a / n) != ReadBytes(b / n)) {
            out.push_back(n + ": the pictures differ");
        }
    }
    for (const std::string& n : nb)
        if (!na.count(n)) out.push_back(n + ": only in the second run");
    return out;
}

std::vector<std::string> CompareUserFolders(const fs::path& a, const fs::path& b, std::string_view key) {
    std::vector<std::string> out;
    const std::set<std::string> na = FileNames(a, false), nb = FileNames(b, false);
    for (const std::string& n : na) {
        if (!nb.count(n)) {
            out.push_back(n + ": only in the first run");
            continue;
        }
        const std::optional<Tree> ta = ReadFolderFile(a / n, key), tb = ReadFolderFile(b / n, key);
        // When both files read as trees their bytes are not compared, because a differing date
        // alone would change them. If either does not, the bytes decide.
        if (ta && tb) {
            for (const std::string& d : DiffTrees(*ta, *tb)) out.push_back(n + " " + d);
        } else if (ReadBytes(a / n) != ReadBytes(b / n)) {
            out.push_back(n + ": the bytes differ");
        }
    }
    for (const std::string& n : nb)
        if (!na.count(n)) out.push_back(n + ": only in the second run");
    return out;
}

}  // namespace script
