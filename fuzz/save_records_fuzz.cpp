// Fuzzes the game's saved records through their load path: the bytes, as plain CBOR and
// (when they decipher) as a save file's cipher text, are read as every record type. A
// record that is read passes its checks and writes (in the bytes of its tree form) and reads
// back the same; the file path (SerializeHelper) reads or sets the file aside, never crashes.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

#include "core/SerializeHelper.h"
#include "fuzz/FuzzSupport.h"
#include "platform/crypto/Aes.h"
#include "platform/storage/AtomicFile.h"

namespace {

namespace fs = std::filesystem;

fs::path& Folder() {
    static fs::path folder;
    return folder;
}

void ReadAll(std::span<const std::uint8_t> bytes) {
    fuzz_support::ForEachSavedRecord([&]<typename T>() {
        T record{};
        if (!platform::serial::ReadRecord(bytes, record)) return;
        fuzz_support::CheckValid(record);
        const auto again = platform::serial::WriteRecord(record);
        // Written straight from the fields, the bytes are those of the tree form.
        if (again != platform::serial::ToCbor(platform::serial::ToTree(record))) std::abort();
        T back{};
        if (!platform::serial::ReadRecord(again, back)) std::abort();
        if (platform::serial::WriteRecord(back) != again) std::abort();
    });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::QuietLogs();
    Folder() = fuzz_support::ScratchFolder("fuzz_save_records");
    fs::create_directories(Folder());
    SerializeHelper::dataPath = Folder().string();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    ReadAll(bytes);
    if (auto plain =
            platform::AesEcbDecrypt(platform::KeyBytes(SerializeHelper::encryptKey), bytes))
        ReadAll(*plain);

    // The same bytes as a save file on disk, read the way a slot is loaded.
    if (size > 0 && (data[0] & 7) == 0) {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(Folder(), ec)) fs::remove(e.path(), ec);
        const std::string name = "sav001_card.dat";
        platform::WriteFileAtomic(Folder() / name,
                                  std::string(reinterpret_cast<const char*>(data), size));
        CCardSaveData cards;
        if (SerializeHelper::FileToObject(name, cards)) {
            fuzz_support::CheckValid(cards);
            if (!SerializeHelper::ObjectToFile(cards, name)) std::abort();
        } else if (fs::exists(Folder() / name)) {
            std::abort();  // an unreadable file is set aside, never left for the next write
        }
    }
    return 0;
}
