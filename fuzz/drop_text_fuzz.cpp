// Fuzzes the drop text: any text read as a whole drop text or as one area section
// never crashes, and a text that reads writes back a text that reads to the same.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "voxel_kit/CDropItemMgr.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CDropItemAreaNode area;
    if (area.FromStr(text)) {
        CDropItemAreaNode again;
        if (!again.FromStr(area.ToStr() + "#") || again.ToStr() != area.ToStr()) std::abort();
    }
    CDropItemMgr mgr;
    if (!mgr.LoadText(text)) {
        if (!mgr.areaDrops.empty() || !mgr.itemProduceArea.empty()) std::abort();
        return 0;
    }
    const std::string saved = mgr.Save();
    CDropItemMgr back;
    if (!back.LoadText(saved) || back.Save() != saved) std::abort();
    return 0;
}
