#include "platform/render/PngFile.h"

#include <cerrno>
#include <cstring>

#include "platform/log/Log.h"

// Static, so another user of stb in the same program cannot clash with it.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace platform {

bool WritePng(const std::string& path, const Texture& image) {
    const std::size_t expected = static_cast<std::size_t>(image.width) * image.height * 4;
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() != expected) {
        LogError("png '{}': bad image {}x{}", path, image.width, image.height);
        return false;
    }
    errno = 0;
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(),
                        image.width * 4)) {
        // stb opens the file with fopen, which leaves the reason in errno.
        LogError("cannot write the PNG '{}': {}", path,
                 errno != 0 ? std::strerror(errno) : "write failed");
        return false;
    }
    return true;
}

}  // namespace platform
