#pragma once
// A CPU-side RGBA8 image the renderer uploads on demand. Whoever changes the
// pixels bumps `version` so the GPU copy is refreshed.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A number unique to each texture object, also for copies, so a GPU cache keyed
// by address can tell a new texture that reuses a freed address.
class TextureSerial {
public:
    TextureSerial() : value_(Next()) {}
    TextureSerial(const TextureSerial&) : value_(Next()) {}
    TextureSerial& operator=(const TextureSerial&) { return *this; }
    uint64_t value() const { return value_; }

private:
    static uint64_t Next() {
        static uint64_t counter = 0;
        return ++counter;
    }
    uint64_t value_;
};

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4, rows from the top
    unsigned version = 0;
    bool filterLinear = true;
    TextureSerial serial;

    static std::shared_ptr<Texture> Make(std::string name, int w, int h) {
        auto t = std::make_shared<Texture>();
        t->name = std::move(name);
        t->width = w;
        t->height = h;
        t->pixels.assign(static_cast<std::size_t>(w) * h * 4, 0);
        return t;
    }
};

}  // namespace platform
