#pragma once
// UI colours: RGBA floats 0..1, with an 8-bit form and the hex text form
// ("#RRGGBB" or "#RRGGBBAA") that templates and rich-text tags use.

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string_view>

#include "platform/scene/Template.h"

namespace platform {

struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // From 8-bit channels 0..255.
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
    }
    // "#RRGGBB" or "#RRGGBBAA" (the '#' may be left out; case does not matter).
    static std::optional<Color> FromHex(std::string_view text);

    glm::vec4 vec() const { return {r, g, b, a}; }
    // Channels rounded to 0..255, packed as 0xRRGGBBAA.
    uint32_t ToRGBA32() const;

    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    friend bool operator==(const Color&, const Color&) = default;
};

// Template form: "#RRGGBB", "#RRGGBBAA", or [r, g, b] / [r, g, b, a] in 0..1.
template <>
struct FieldCodec<Color> {
    static bool Read(const Json& j, Color& out, LinkContext&);
};

}  // namespace platform
