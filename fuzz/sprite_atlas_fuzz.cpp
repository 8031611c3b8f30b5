// Fuzzes the sprite-atlas index: any text gives an atlas or a refusal; every sprite of an
// atlas lies on its page and is found by its name.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "platform/assets/SpriteAtlas.h"

namespace {

std::shared_ptr<platform::Texture>& Page() {
    static std::shared_ptr<platform::Texture> page;
    return page;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::QuietLogs();
    Page() = std::make_shared<platform::Texture>();
    Page()->width = 1024;
    Page()->height = 1024;
    Page()->pixels.assign(1024u * 1024u * 4u, 255);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto atlas = platform::SpriteAtlas::Parse("SpriteAtlas1001", Page(), text);
    if (!atlas) return 0;
    for (const std::string& name : atlas->names()) {
        auto sprite = atlas->GetSprite(name);
        if (!sprite || sprite->texture != Page()) std::abort();
        const glm::vec4 r = sprite->rect;
        if (!(r.x >= 0 && r.y >= 0 && r.z >= 0 && r.w >= 0 && r.x + r.z <= 1024.0f &&
              r.y + r.w <= 1024.0f))
            std::abort();
    }
    return 0;
}
