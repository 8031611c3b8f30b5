// Fuzzes the preferences file: any bytes in "prefs.json" are read or treated as empty;
// the game's keys answer their kind or the fallback, and a change writes a file that
// reads back with the change.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::QuietLogs();
    const fs::path folder = fuzz_support::ScratchFolder("fuzz_preferences");
    fs::create_directories(folder);
    platform::DataFolder::SetRoot(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using platform::Preferences;
    platform::WriteFileAtomic(platform::DataFolder::Root() / Preferences::kFileName,
                              std::string(reinterpret_cast<const char*>(data), size));
    Preferences::Load();
    for (const char* key : {"music", "sound", "frame", "saveslot"}) {
        (void)Preferences::HasKey(key);
        (void)Preferences::GetInt(key, 7);
        (void)Preferences::GetString(key, "x");
    }
    Preferences::SetInt("frame", 2);
    Preferences::Load();
    if (Preferences::GetInt("frame") != 2) std::abort();
    return 0;
}
