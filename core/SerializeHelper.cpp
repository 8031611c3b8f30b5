/*
 * Moves bytes between memory and the save folder, with an optional cipher step on the way. The
 * header's templates turn a record into bytes for WriteFile, or decode what LoadFile hands back; a
 * file that cannot be deciphered or decoded goes to SetAside, which renames it. The folder and key
 * are static state read afresh on each call, so a change applies at once and files saved earlier
 * may no longer be found or deciphered. Listing and deletion share MatchingNames, and the design
 * table methods share the cipher and key with the saves.
 */
#include "core/SerializeHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>

#include "BuildSettings.h"
#include "platform/crypto/Aes.h"
#include "platform/crypto/Base64.h"
#include "platform/log/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Calendar.h"

namespace fs = std::filesystem;

std::string SerializeHelper::dataPath;
std::string SerializeHelper::encryptKey = buildsettings::kCipherKey;
// Must have the same value when a file is read as when it was written, since the file carries no
// mark of which form it has.
bool SerializeHelper::useEncrypt = true;

namespace {

// Larger than any save the game makes by far; checked before a file is read.
constexpr std::uintmax_t kMaxFileBytes = 8u << 20;

std::vector<std::string> MatchingNames(const fs::path& folder, std::string_view pattern) {
    std::vector<std::string> names;
    // The search covers one folder, without its subfolders, so a pattern with a separator matches
    // nothing.
    if (pattern.find_first_of("/\\") != std::string_view::npos) return names;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return names;
    // Stepping with an error code avoids an exception. A failure part way ends the loop, and the
    // names found so far are still returned.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        // Only regular files: links are not followed out of the folder.
        if (it->symlink_status(typeError).type() != fs::file_type::regular) continue;
        std::string name = it->path().filename().string();
        // Temporary files of atomic writes are skipped even for the pattern "*", so listing and
        // deletion leave them alone; SweepStaleTempFiles deals with them.
        if (platform::IsAtomicWriteTempName(name) ||
            !platform::DataFolder::GlobMatch(pattern, name)) {
            continue;
        }
        names.push_back(std::move(name));
    }
    // Directory order is unspecified. The sort compares characters, not numbers, so sav10_1.dat
    // comes before sav2_1.dat.
    std::sort(names.begin(), names.end());
    return names;
}

// Fixed-width digits from year down to second, so stamps sort in time order, and no colon, which
// some file systems refuse in names. A time of 7:08:09 ends the stamp as 070809.
std::string StampNow() {
    const platform::DateTime now = platform::Calendar::Now();
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.year, now.month, now.day, now.hour,
                       now.minute, now.second);
}

}  // namespace

fs::path SerializeHelper::Folder() {
    return dataPath.empty() ? platform::DataFolder::Root() : fs::path(dataPath);
}

std::string SerializeHelper::FullPath(std::string_view fileName) {
    return (Folder() / fileName).string();
}

bool SerializeHelper::WriteFile(std::string_view fileName, const Bytes& plain, bool encrypt) {
    const std::string path = FullPath(fileName);
    // Tested before the folder is created, so a refused name changes nothing on disk.
    if (!platform::DataFolder::IsPlainName(fileName)) {
        CDebug::LogErrorFormat("file:{0} refused: not a plain file name", path);
        return false;
    }
    std::error_code ec;
    // A folder that already exists is no error here and leaves ec clear.
    fs::create_directories(Folder(), ec);
    if (ec) {
        CDebug::LogErrorFormat("file:{0} not written: cannot create the folder: {1}", path,
                               ec.message());
        return false;
    }
    // The stored form is completed in memory before the file is touched, so a cipher failure
    // leaves the old save as it was.
    std::string bytes;
    if (encrypt) {
        auto cipher = platform::AesEcbEncrypt(platform::KeyBytes(encryptKey), plain);
        if (!cipher) {
            CDebug::LogErrorFormat("file:{0} not written: cannot encipher", path);
            return false;
        }
        bytes.assign(cipher->begin(), cipher->end());
    } else {
        bytes.assign(plain.begin(), plain.end());
    }
    if (!platform::WriteFileAtomic(path, bytes)) {
        CDebug::LogErrorFormat("file:{0} not written", path);
        return false;
    }
    return true;
}

// PassesCheck calls this before WriteFile is reached. It reports to both logs because CDebug's can
// be gated off.
void SerializeHelper::LogRefusedWrite(std::string_view fileName, std::string_view recordType) {
    platform::LogError("save file {} not written: the {} holds values out of range",
                       FullPath(fileName), recordType);
    CDebug::LogErrorFormat("file:{0} not written: {1} out of range", FullPath(fileName),
                           recordType);
}

// Fills plain only on the way to Ok; with other results the caller's buffer is unchanged.
SerializeHelper::Loaded SerializeHelper::LoadFile(std::string_view fileName, bool encrypt,
                                                  Bytes& plain) {
    const std::string path = FullPath(fileName);
    if (!platform::DataFolder::IsPlainName(fileName)) {
        CDebug::LogErrorFormat("file:{0} refused: not a plain file name", path);
        return Loaded::Refused;
    }
    std::error_code ec;
    // symlink_status looks at the entry itself, not at a link's target. A link then counts as
    // missing, so it is neither read nor renamed.
    const fs::file_type type = fs::symlink_status(path, ec).type();
    if (type == fs::file_type::not_found || type == fs::file_type::symlink) {
        CDebug::LogFormat("file:{0} not exist", path);
        return Loaded::Missing;
    }
    if (type != fs::file_type::regular) {
        SetAside(fileName, "not a regular file");
        return Loaded::Unreadable;
    }
    // The size is asked for before reading, so an oversized file is not loaded into memory. The
    // limit is 8 * 1,048,576 = 8,388,608 bytes, and a file of exactly that size passes.
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec || size > kMaxFileBytes) {
        SetAside(fileName, ec ? ec.message() : fmt::format("{} bytes is too large", size));
        return Loaded::Unreadable;
    }
    std::string bytes;
    if (!platform::ReadFile(path, bytes)) {
        // Gone between the check and the read, or a read error the platform has logged.
        CDebug::LogErrorFormat("file:{0} cannot be read", path);
        return Loaded::Unreadable;
    }
    if (encrypt) {
        auto deciphered =
            platform::AesEcbDecrypt(platform::KeyBytes(encryptKey), platform::AsBytes(bytes));
        // Getting past this does not prove a valid record: ReadInto still decodes the bytes and
        // sets the file aside if that fails.
        if (!deciphered) {
            SetAside(fileName, "cannot be deciphered");
            return Loaded::Unreadable;
        }
        plain = std::move(*deciphered);
    } else {
        plain.assign(bytes.begin(), bytes.end());
    }
    return Loaded::Ok;
}

void SerializeHelper::SetAside(std::string_view fileName, std::string_view why) {
    const fs::path folder = Folder();
    const std::string base = fmt::format("{}.bad-{}", fileName, StampNow());
    std::string aside = base;
    std::error_code ec;
    // Two failures of one file within a second share a stamp, and a rename could replace the
    // earlier copy. So a taken base name is followed by base-2, base-3 and so on, ending at
    // base-999.
    for (int n = 2;
         n < 1000 && fs::symlink_status(folder / aside, ec).type() != fs::file_type::not_found;
         ++n) {
        aside = fmt::format("{}-{}", base, n);
    }
    // This call sets ec afresh, so the test below sees the result of the rename and not of the
    // search.
    fs::rename(folder / fileName, folder / aside, ec);
    // The platform log too, whatever the log gate says: the player must learn of it.
    if (ec) {
        platform::LogError("save file {} unreadable ({}); cannot move it aside: {}",
                           FullPath(fileName), why, ec.message());
        CDebug::LogErrorFormat("file:{0} unreadable ({1}); cannot move it aside: {2}",
                               FullPath(fileName), why, ec.message());
        return;
    }
    platform::LogError("save file {} unreadable ({}); set aside as {}", FullPath(fileName), why,
                       aside);
    CDebug::LogErrorFormat("file:{0} unreadable ({1}); moved to {2}", FullPath(fileName), why,
                           aside);
}

void SerializeHelper::DeleteSaveFiles(std::string_view pattern) {
    const fs::path folder = Folder();
    // The names are collected in full before the first removal, so deleting does not disturb the
    // directory scan.
    for (const std::string& name : MatchingNames(folder, pattern)) {
        const fs::path path = folder / name;
        std::error_code ec;
        // A file that is already gone gives false with no error, and passes without a log line.
        if (fs::remove(path, ec)) {
            CDebug::LogFormat("file:{0} deleted", path.string());
        } else if (ec) {
            CDebug::LogErrorFormat("file:{0} not deleted: {1}", path.string(), ec.message());
        }
    }
}

std::vector<std::string> SerializeHelper::GetSaveFiles(std::string_view pattern) {
    const fs::path folder = Folder();
    std::vector<std::string> paths;
    for (const std::string& name : MatchingNames(folder, pattern)) {
        paths.push_back((folder / name).string());
    }
    return paths;
}

int SerializeHelper::SweepStaleTempFiles() {
    // Leftovers are swept for these names alone, so a new kind of save file needs an entry here.
    static constexpr std::string_view kOwnFiles[] = {"sav*_*.dat", "reward_mgr_sav.dat",
                                                     "global_autoid.dat", "global_recordid",
                                                     platform::Preferences::kFileName};
    // The minute of age keeps the sweep away from a write that is still in progress.
    return platform::DataFolder::SweepStaleTempFiles(Folder(), kOwnFiles, std::chrono::minutes(1));
}

int SerializeHelper::EncryptXML(const fs::path& sourceFolder, const fs::path& outputFolder) {
    std::vector<fs::path> sources;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(sourceFolder, ec)) {
        if (entry.path().extension() == ".xml" && entry.is_regular_file(ec))
            sources.push_back(entry.path());
    }
    if (ec) {
        platform::LogError("EncryptXML: cannot list {}: {}", sourceFolder.string(), ec.message());
        return -1;
    }
    // The first failure stops the run with -1, but outputs already written stay. Sorting makes it
    // predictable which ones those are.
    std::sort(sources.begin(), sources.end());
    fs::create_directories(outputFolder, ec);
    int written = 0;
    for (const fs::path& source : sources) {
        std::string text;
        if (!platform::ReadFile(source, text)) {
            platform::LogError("EncryptXML: cannot read {}", source.string());
            return -1;
        }
        // stem drops the last extension alone: a.b.xml becomes a.b.txt.
        const fs::path output = outputFolder / (source.stem().string() + ".txt");
        if (!platform::WriteFileAtomic(output, EncryptString(text))) return -1;
        CDebug::LogFormat("file:{0} encrypted", source.string());
        ++written;
    }
    return written;
}

// An empty result means the cipher failed, not that the text was empty: PKCS7 pads even an empty
// text to one 16-byte block, which is 24 Base64 characters.
std::string SerializeHelper::EncryptString(std::string_view text) {
    auto cipher = platform::AesEcbEncrypt(platform::KeyBytes(encryptKey), platform::AsBytes(text));
    if (!cipher) return {};
    return platform::Base64Encode(*cipher);
}

// Undoes EncryptString step by step in reverse. An enciphered empty text gives an empty string, so
// test the optional itself for failure, not the length of the text.
std::optional<std::string> SerializeHelper::DecryptString(std::string_view base64) {
    auto cipher = platform::Base64Decode(base64);
    if (!cipher) return std::nullopt;
    auto plain = platform::AesEcbDecrypt(platform::KeyBytes(encryptKey), *cipher);
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}
