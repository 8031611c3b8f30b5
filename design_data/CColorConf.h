/*
 * Declares shared colour constants that are read through the class name, without an object. The
 * values are defined in the source file, so changing a colour does not touch the code that
 * includes this header.
 */
#pragma once
// The screens' palette of named colours. The first five are real-valued (components in
// 0..1), the others 8-bit; every alpha is full.

#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec4.hpp>

class CColorConf {
public:
    CColorConf() {}

    // These real-valued colours and the 8-bit ones below use different scales: full red is 1.0
    // here and 255 there, so a conversion must scale by 255.
    static const glm::vec4 gray;
    static const glm::vec4 white;
    static const glm::vec4 yellow;
    static const glm::vec4 npcNameColor;
    static const glm::vec4 montserNameColor;
    static const glm::u8vec4 colorQuality1;
    static const glm::u8vec4 colorQuality2;
    static const glm::u8vec4 colorQuality3;
    static const glm::u8vec4 colorQuality4;
    static const glm::u8vec4 colorQuality5;
    static const glm::u8vec4 colorQuality6;
    static const glm::u8vec4 buttonYellow;
    static const glm::u8vec4 buttonBlue;
    static const glm::u8vec4 lightlightBlue;
    static const glm::u8vec4 lightBlue;
    static const glm::u8vec4 softYellow;
    static const glm::u8vec4 buffColor;
    static const glm::u8vec4 debuffColor;
    static const glm::u8vec4 growColorS;
    static const glm::u8vec4 growColorA;
    static const glm::u8vec4 growColorB;
    static const glm::u8vec4 growColorC;
    static const glm::u8vec4 growColorD;
    static const glm::u8vec4 qualityColorS;
    static const glm::u8vec4 qualityColorA;
    static const glm::u8vec4 qualityColorB;
    static const glm::u8vec4 qualityColorC;
    static const glm::u8vec4 qualityColorD;
};
