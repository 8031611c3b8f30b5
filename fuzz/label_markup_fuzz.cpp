// Fuzzes the label markup: any bytes, with tags and sprites on or off, give a run of
// elements; without tags every code point is one character element.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "platform/ui/TextMarkup.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto plain = platform::ParseTextMarkup(text, false, false);
    if (plain.size() > size) std::abort();  // at most one element a byte
    for (const auto& e : plain) {
        if (e.kind == platform::TextElement::Kind::Sprite || e.color || e.size) std::abort();
    }
    for (bool sprites : {false, true}) {
        for (const auto& e : platform::ParseTextMarkup(text, true, sprites)) {
            if (e.kind == platform::TextElement::Kind::Sprite && (!sprites || e.sprite < 0))
                std::abort();
            (void)platform::IsBreakAnywhere(e.codepoint);
        }
    }
    return 0;
}
