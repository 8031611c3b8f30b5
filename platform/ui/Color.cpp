/*
 * Converts UI colours between hex text, template JSON and packed 32-bit form. Strings in templates
 * go through the same hex parser as direct callers, while JSON arrays are read channel by channel
 * as floats.
 */
#include "platform/ui/Color.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" becomes 255, 128, 0,
    // 255.
    uint8_t ch[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = HexDigit(text[i]);
        const int lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        ch[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return FromBytes(ch[0], ch[1], ch[2], ch[3]);
}

uint32_t Color::ToRGBA32() const {
    auto q = [](float v) {
        // Clamping comes first so that an out-of-range channel cannot spill into its neighbour's
        // byte; 0.5 becomes 127.5 and rounds to 128.
        return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return q(r) << 24 | q(g) << 16 | q(b) << 8 | q(a);
}

bool FieldCodec<Color>::Read(const Json& j, Color& out, LinkContext&) {
    if (j.is_string()) {
        auto c = Color::FromHex(j.get<std::string>());
        if (!c) return false;
        out = *c;
        return true;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return false;
    // Parsed into a local array, so a bad element leaves out untouched; with three elements alpha
    // stays 1.
    float v[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        v[i] = j[i].get<float>();
    }
    out = Color(v[0], v[1], v[2], v[3]);
    return true;
}

}  // namespace platform
