// Fuzzes scene and object templates through instantiation: any text that parses as a
// template is instantiated into a fresh scene (its components wake, the game's own
// included) and one frame is run; then the whole process state is cleared.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "tests/core/HeadlessBoot.h"

namespace fs = std::filesystem;

namespace {
fs::path& UserFolder() {
    static fs::path folder;
    return folder;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::QuietLogs();
    UserFolder() = fuzz_support::ScratchFolder("fuzz_templates");
    fs::create_directories(UserFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto templ = platform::Template::Parse(text, "fuzz");
    if (!templ) return 0;
    HeadlessBoot::ResetProcess();
    platform::DataFolder::SetRoot(UserFolder());
    CDesignData::SetDataRoot(CARDGAME_DATA_DIR);
    platform::Assets::SetDataRoot(CARDGAME_DATA_DIR);
    platform::Screen::SetSize(720, 1280);
    if (size % 2) {
        platform::LoadScene(*templ);
    } else {
        platform::Instantiate(*templ);
    }
    HeadlessBoot::Frame();
    HeadlessBoot::ResetProcess();
    return 0;
}
