#pragma once
// Shared by the fuzz targets: the game's saved record types, one call per type, and a
// quiet log (the readers' messages are not what a fuzz run tests).

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/CDebug.h"
#include "core/CGlobalAutoIncId.h"
#include "core/CGlobalRecordId.h"
#include "core/CMain.h"
#include "platform/log/Log.h"
#include "player/CCardMasterMgr.h"
#include "player/CCardMgr.h"
#include "player/CCardStarMgr.h"
#include "player/CCardSystemOpenMgr.h"
#include "player/CCharData.h"
#include "player/CHistoryData.h"
#include "player/CRewardManager.h"

namespace fuzz_support {

// A folder of this process for the files a target writes: on tmpfs when there is one, where
// the writes' flushes to disk cost nothing.
inline std::filesystem::path ScratchFolder(const std::string& name) {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::filesystem::path folder = base / (name + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder, ec);
    return folder;
}

inline void QuietLogs() {
    CMain::logLevel = 0;
    platform::SetLogSink([](platform::LogLevel, std::string_view) {});
}

// Calls f.template operator()<T>() for every saved record type.
template <typename F>
void ForEachSavedRecord(F&& f) {
    f.template operator()<CCharData>();
    f.template operator()<CHistoryData>();
    f.template operator()<CCardSaveData>();
    f.template operator()<CCardStarSaveData>();
    f.template operator()<CCardSystemOpenSaveData>();
    f.template operator()<CCardMasterSaveData>();
    f.template operator()<CRewardManagerData>();
    f.template operator()<CGlobalAutoIncId>();
    f.template operator()<CGlobalRecordId>();
}

// A record that was read must pass its own check (the one the writer applies).
template <typename T>
void CheckValid(const T& record) {
    if constexpr (requires { record.Validate(); }) {
        if (!record.Validate()) std::abort();
    }
}

}  // namespace fuzz_support
