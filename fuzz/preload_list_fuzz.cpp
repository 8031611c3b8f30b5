// Fuzzes the preload list: any text as "Txts/prefabsList" is read into the resource
// cache's queue and loaded slice by slice; a line that names a path outside the data
// folder, or nothing that exists, is refused without a crash.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/CResources.h"
#include "fuzz/FuzzSupport.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Scene.h"
#include "platform/storage/AtomicFile.h"

namespace fs = std::filesystem;

namespace {
fs::path& Folder() {
    static fs::path folder;
    return folder;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::QuietLogs();
    Folder() = fuzz_support::ScratchFolder("fuzz_preload");
    fs::create_directories(Folder() / "Txts");
    // A resource a line may name, so that loading runs too.
    fs::copy_file(fs::path(CARDGAME_DATA_DIR) / "Prefabs" / "UI" / "CCanvas.json",
                  Folder() / "Txts" / "canvas.json", fs::copy_options::overwrite_existing);
    platform::Assets::SetDataRoot(Folder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::WriteFileAtomic(Folder() / "Txts" / "prefabsList.txt",
                              std::string(reinterpret_cast<const char*>(data), size));
    platform::Assets::ResetForTests();
    platform::Assets::SetDataRoot(Folder());
    platform::Scene::ResetForTests();
    CResources* cache =
        platform::Scene::Current().CreateObject("CResources")->AddComponent<CResources>();
    cache->realtime = [] { return 0.0; };
    const int listed = cache->PreloadAll();
    if (listed < 0 || static_cast<std::size_t>(listed) != cache->cacheKeyToPath.size())
        std::abort();
    for (int i = 0; i < 4 && !cache->cacheKeyToPath.empty(); ++i) cache->LoadSlice();
    platform::Scene::ResetForTests();
    CResources::instance = nullptr;
    return 0;
}
