/*
 * Turns PNG or JPEG bytes into four-channel textures. The file loader reads the whole file into
 * memory and hands the bytes to the decoder, so both ways in share one failure path that logs and
 * answers null.
 */
#include "platform/assets/Image.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/log/Log.h"

// Private copy of the decoder: other parts of the platform may carry their own.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace platform {

std::shared_ptr<Texture> DecodeImage(std::string_view bytes, std::string name) {
    int w = 0, h = 0, channels = 0;
    // The last argument asks for four channels whatever the file stores, so a 2x3 image gives 2 *
    // 3 * 4 = 24 bytes, even from an RGB file.
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                            static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!pixels) {
        LogError("image '{}': cannot decode: {}", name, stbi_failure_reason());
        return nullptr;
    }
    auto tex = Texture::Make(std::move(name), w, h);
    // The copy length comes from the texture, so its pixel store must match the decoder's width *
    // height * 4 bytes.
    std::memcpy(tex->pixels.data(), pixels, tex->pixels.size());
    stbi_image_free(pixels);
    return tex;
}

std::shared_ptr<Texture> LoadImageFile(const std::string& file, std::string name) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        LogError("image '{}': cannot open {}", name, file);
        return nullptr;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return DecodeImage(bytes, std::move(name));
}

}  // namespace platform
