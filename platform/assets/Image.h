#pragma once
// PNG (and other stb_image formats) into RGBA8 textures.

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Texture.h"

namespace platform {

// Decodes an image file; null (logged) when it is missing or not an image.
std::shared_ptr<Texture> LoadImageFile(const std::string& file, std::string name);
// Decodes image bytes in memory; null (logged) when they are not an image.
std::shared_ptr<Texture> DecodeImage(std::string_view bytes, std::string name);

}  // namespace platform
