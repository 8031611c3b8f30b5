/*
 * Defines the palette values through two helpers that both take components written as 0 to 255.
 * Arguments are literals and the helpers constexpr, so the colours are set before any dynamic
 * initialiser runs and other static objects may read them.
 */
#include "design_data/CColorConf.h"

namespace {
// Scales to 0..1, so 128 becomes about 0.502.
constexpr glm::vec4 Real(float r, float g, float b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}
// The casts are required, since braces do not allow narrowing an int. Keep components within
// 0..255: a larger value would wrap, 256 becoming 0.
constexpr glm::u8vec4 Byte(int r, int g, int b) {
    return {static_cast<glm::uint8>(r), static_cast<glm::uint8>(g), static_cast<glm::uint8>(b),
            255};
}
}  // namespace

const glm::vec4 CColorConf::gray = Real(128, 128, 128);
const glm::vec4 CColorConf::white = Real(255, 255, 255);
const glm::vec4 CColorConf::yellow = Real(255, 255, 0);
const glm::vec4 CColorConf::npcNameColor = Real(188, 188, 255);
const glm::vec4 CColorConf::montserNameColor = Real(255, 0, 0);
const glm::u8vec4 CColorConf::colorQuality1 = Byte(166, 166, 166);
const glm::u8vec4 CColorConf::colorQuality2 = Byte(65, 175, 62);
const glm::u8vec4 CColorConf::colorQuality3 = Byte(104, 99, 255);
const glm::u8vec4 CColorConf::colorQuality4 = Byte(147, 48, 217);
const glm::u8vec4 CColorConf::colorQuality5 = Byte(255, 165, 0);
const glm::u8vec4 CColorConf::colorQuality6 = Byte(213, 48, 48);
const glm::u8vec4 CColorConf::buttonYellow = Byte(241, 195, 0);
const glm::u8vec4 CColorConf::buttonBlue = Byte(88, 163, 255);
const glm::u8vec4 CColorConf::lightlightBlue = Byte(163, 192, 255);
const glm::u8vec4 CColorConf::lightBlue = Byte(123, 142, 255);
const glm::u8vec4 CColorConf::softYellow = Byte(221, 225, 135);
const glm::u8vec4 CColorConf::buffColor = Byte(106, 212, 254);
const glm::u8vec4 CColorConf::debuffColor = Byte(240, 62, 82);
const glm::u8vec4 CColorConf::growColorS = Byte(253, 165, 41);
const glm::u8vec4 CColorConf::growColorA = Byte(255, 235, 0);
const glm::u8vec4 CColorConf::growColorB = Byte(255, 0, 235);
const glm::u8vec4 CColorConf::growColorC = Byte(0, 255, 235);
const glm::u8vec4 CColorConf::growColorD = Byte(105, 190, 82);
// Grades S and D have the same values as in the growColor set above, while A, B and C differ. The
// sets are separate constants, so changing one leaves the other as it is.
const glm::u8vec4 CColorConf::qualityColorS = Byte(253, 165, 41);
const glm::u8vec4 CColorConf::qualityColorA = Byte(232, 225, 49);
const glm::u8vec4 CColorConf::qualityColorB = Byte(189, 105, 233);
const glm::u8vec4 CColorConf::qualityColorC = Byte(160, 173, 250);
const glm::u8vec4 CColorConf::qualityColorD = Byte(105, 190, 82);
