#pragma once
// PNG output of RGBA8 images (screenshots, generated art).

#include <string>

#include "platform/render/Texture.h"

namespace platform {

// Writes the texture's pixels (rows from the top) as a PNG; false (logged) on failure.
bool WritePng(const std::string& path, const Texture& image);

}  // namespace platform
