#pragma once
// SerializeHelper: the single persistence and cipher service of the game.
//
// Save files: a record (platform/serial/Record.h says how a record declares its fields)
// is written as its value tree in CBOR, enciphered with AES-256-ECB and PKCS7 under the
// UTF-8 bytes of `encryptKey`; the file holds the cipher text and nothing else. Files are
// replaced atomically (a temporary file in the same folder, flushed and renamed), so a
// crash never leaves half a save.
//
// Reading a save file answers true with the record replaced, or false with the record as
// the caller gave it (its fresh default). A file that exists but cannot be deciphered or
// read is logged as an error and moved aside to "<name>.bad-<local time>", so the next
// autosave cannot destroy it.
//
// File names are plain names directly inside the data folder; a name with a path
// separator or ".." is refused. Symbolic links in the folder are not followed.
//
// Design tables: UTF-8 text, enciphered the same way, as one Base64 line.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/CDebug.h"
#include "platform/serial/Record.h"
#include "platform/serial/XmlTree.h"

class SerializeHelper {
public:
    using Bytes = std::vector<std::uint8_t>;

    // The per-user data folder of the save files. Empty (the default) means the
    // platform's data folder in use (platform::DataFolder::Root()), so a folder chosen
    // on the command line applies; tests set their own.
    static std::string dataPath;
    // The 32-character cipher key text, a build setting. Never log, show or store it.
    static std::string encryptKey;
    // Every save file is enciphered.
    static bool useEncrypt;

    // ---- save files ----

    // Writes the record to the file: enciphered with useEncrypt, plain CBOR otherwise.
    // False (logged) when it cannot be written, or when the record fails its own check
    // (the one reading applies), so a value that would cost the file at the next boot is
    // refused now; the old file is then untouched.
    template <platform::serial::Record T>
    static bool ObjectToFile(const T& object, std::string_view fileName) {
        if (useEncrypt) return EncryptObjectToFile(object, fileName);
        if (!PassesCheck(object, fileName)) return false;
        return WriteFile(fileName, platform::serial::WriteRecord(object), false);
    }
    // Creates the data folder when missing and writes the record enciphered.
    template <platform::serial::Record T>
    static bool EncryptObjectToFile(const T& object, std::string_view fileName) {
        if (!PassesCheck(object, fileName)) return false;
        return WriteFile(fileName, platform::serial::WriteRecord(object), true);
    }
    // Reads the file into the record: deciphered with useEncrypt, plain otherwise.
    template <platform::serial::Record T>
    static bool FileToObject(std::string_view fileName, T& record) {
        if (useEncrypt) return DecryptFileToObject(fileName, record);
        return ReadInto(fileName, record, false);
    }
    // Reads an enciphered file into the record. A missing file logs "file:{0} not exist"
    // and answers false; so does an unreadable one, which is also moved aside.
    template <platform::serial::Record T>
    static bool DecryptFileToObject(std::string_view fileName, T& record) {
        return ReadInto(fileName, record, true);
    }

    // Deletes every file directly in the data folder whose name matches the pattern
    // ("*" any run, "?" one character), logging "file:{0} deleted" for each.
    static void DeleteSaveFiles(std::string_view pattern);
    // Full paths of the files directly in the data folder whose name matches, sorted by
    // name; empty when the folder does not exist.
    static std::vector<std::string> GetSaveFiles(std::string_view pattern);
    // Removes what interrupted writes of the game's own files (saves, stage progress,
    // id holders, preferences) left in the data folder, once they are a minute old.
    // Run when the user folder is opened; answers how many went.
    static int SweepStaleTempFiles();

    // ---- text cipher ----

    // UTF-8 bytes of the text, enciphered, as Base64.
    static std::string EncryptString(std::string_view text);
    // Base64 decoded and deciphered. Empty when the text is not Base64 or the padding
    // of the deciphered data is wrong (a wrong key, a damaged resource).
    static std::optional<std::string> DecryptString(std::string_view base64);

    // ---- authoring ----

    // Enciphers the design tables' spreadsheet sources: every "*.xml" directly in
    // sourceFolder, in name order, read whole, enciphered with EncryptString and written
    // to outputFolder as "<sheet>.txt", the text resource "XmlTables/<sheet>"; logs
    // "file:{0} encrypted" with each source path. Answers how many were written, or -1
    // (logged) when a source cannot be read or an output written.
    static int EncryptXML(const std::filesystem::path& sourceFolder,
                          const std::filesystem::path& outputFolder);

    // ---- in memory ----

    // The record as CBOR, without the cipher.
    template <platform::serial::Record T>
    static Bytes ObjectToBinary(const T& object) {
        return platform::serial::WriteRecord(object);
    }
    // The inverse of ObjectToBinary; empty for no bytes or bytes that are not such a record.
    template <platform::serial::Record T>
    static std::optional<T> BinaryToObject(std::span<const std::uint8_t> bytes) {
        if (bytes.empty()) return std::nullopt;
        T record{};
        if (!platform::serial::ReadRecord(bytes, record)) return std::nullopt;
        return record;
    }
    // A deep copy through the value tree.
    template <platform::serial::Record T>
    static T CloneObject(const T& object) {
        T copy{};
        std::string error;
        if (!platform::serial::FromTree(platform::serial::ToTree(object), copy, &error)) {
            CDebug::LogErrorFormat("CloneObject {0}: {1}", T::kRecordType, error);
        }
        return copy;
    }
    // The record's value tree as an XML document (platform/serial/XmlTree.h).
    template <platform::serial::Record T>
    static Bytes ObjectToXml(const T& object) {
        std::string xml = platform::serial::ToXml(platform::serial::ToTree(object));
        return Bytes(xml.begin(), xml.end());
    }
    // The inverse of ObjectToXml, for records of type T; empty when it does not fit.
    template <platform::serial::Record T>
    static std::optional<T> XmlToObject(std::span<const std::uint8_t> bytes) {
        auto tree = platform::serial::FromXml(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        if (!tree) return std::nullopt;
        T record{};
        if (!platform::serial::FromTree(*tree, record)) return std::nullopt;
        return record;
    }

    // ---- paths ----

    // The data folder in use (dataPath, or the platform's when dataPath is empty).
    static std::filesystem::path Folder();
    // The folder joined with a file name.
    static std::string FullPath(std::string_view fileName);

private:
    enum class Loaded { Missing, Refused, Unreadable, Ok };

    static bool WriteFile(std::string_view fileName, const Bytes& plain, bool encrypt);
    static void LogRefusedWrite(std::string_view fileName, std::string_view recordType);

    template <platform::serial::Record T>
    static bool PassesCheck(const T& object, std::string_view fileName) {
        if constexpr (requires { object.Validate(); }) {
            if (!object.Validate()) {
                LogRefusedWrite(fileName, T::kRecordType);
                return false;
            }
        }
        return true;
    }
    // Reads and (when asked) deciphers the file, logging a missing or unreadable one;
    // an unreadable one is already moved aside.
    static Loaded LoadFile(std::string_view fileName, bool encrypt, Bytes& plain);
    // Logs why the file cannot be used and moves it aside.
    static void SetAside(std::string_view fileName, std::string_view why);

    template <platform::serial::Record T>
    static bool ReadInto(std::string_view fileName, T& record, bool encrypt) {
        Bytes plain;
        if (LoadFile(fileName, encrypt, plain) != Loaded::Ok) return false;
        std::string error;
        if (!platform::serial::ReadRecord(plain, record, &error)) {
            SetAside(fileName, error);
            return false;
        }
        return true;
    }
};
