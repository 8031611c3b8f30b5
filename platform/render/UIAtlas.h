#pragma once
// Small UI textures copied into shared GPU pages, so that quads of many
// textures sample one texture unit in one draw. A software rasteriser runs
// every texture lookup a shader could take, so a shader that picks among four
// units pays for four; on a page it pays for one.
//
// Each texture sits in a border one texel wide that repeats its edge texels,
// so filtered lookups at coordinates within 0..1 read exactly what an
// edge-clamped texture of its own would give; coordinates outside 0..1 need
// the texture alone.

#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

#include "platform/render/Texture.h"

namespace platform {

class UIAtlas {
public:
    static constexpr int kPageSize = 2048;
    // Larger textures keep a GPU texture of their own.
    static constexpr int kMaxSide = 1024;
    // 16 MiB each; past them textures keep GPU textures of their own.
    static constexpr int kMaxPages = 8;

    struct Placement {
        unsigned texture = 0;    // the page's GL texture
        glm::vec2 offset{0.0f};  // page uv = offset + uv * scale
        glm::vec2 scale{1.0f};
    };

    UIAtlas() = default;
    ~UIAtlas();
    UIAtlas(const UIAtlas&) = delete;
    UIAtlas& operator=(const UIAtlas&) = delete;

    // Also whether the border covers every uv lookup: callers check each uv against 0..1.
    static bool Fits(const Texture& texture) {
        return texture.width > 0 && texture.height > 0 && texture.width <= kMaxSide &&
               texture.height <= kMaxSide &&
               texture.pixels.size() ==
                   static_cast<std::size_t>(texture.width) * texture.height * 4;
    }
    // Where a texture that Fits() lives, uploading it first when it is new,
    // resized or its version changed (counted in *uploads); texture 0 when
    // every page is full. Needs a current GL context.
    Placement Place(const Texture& texture, uint64_t frame, int* uploads);
    // Drops textures not placed since `oldest`; pages left empty are freed.
    void EvictOlderThan(uint64_t oldest);

    int pageCount() const;

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int x = 0;  // next free column
    };
    struct Rect {
        int x = 0, y = 0, w = 0, h = 0;
    };
    struct Page {
        unsigned id = 0;  // 0: slot free
        bool linear = true;
        std::vector<Shelf> shelves;
        std::vector<Rect> freed;  // slots of released textures, taken again whole
        int nextY = 0;
        int live = 0;
    };
    struct Entry {
        uint64_t serial = 0;
        unsigned version = 0;
        int page = -1;
        Rect slot;
        int width = 0;  // of the texture; its slot is two texels larger each way
        int height = 0;
        uint64_t lastFrame = 0;
    };
    void Upload(const Texture& texture, const Entry& e);

    static bool AllocateIn(Page& page, int w, int h, Rect* slot);
    bool Allocate(bool linear, int w, int h, Entry* e);
    void Release(Entry& e);

    std::vector<Page> pages_;
    std::unordered_map<const void*, Entry> entries_;
    std::vector<uint8_t> staging_;
};

}  // namespace platform
