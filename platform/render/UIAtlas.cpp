/*
 * Packs textures into large GL pages and remembers each one's slot by the texture's address. Place
 * is the way in: it reuses a valid entry or allocates a new slot, uploads when the content is new,
 * and answers the uv mapping. Eviction and re-placement both hand slots back through Release,
 * which deletes a page once nothing lives on it. Entries refer to pages by index, so a deleted
 * page leaves a blank element in the list for reuse instead of shifting the others.
 */
#include "platform/render/UIAtlas.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>

namespace platform {

UIAtlas::~UIAtlas() {
    for (Page& p : pages_)
        if (p.id) glDeleteTextures(1, &p.id);
}

int UIAtlas::pageCount() const {
    int n = 0;
    for (const Page& p : pages_) n += p.id != 0;
    return n;
}

// Shelves: rows of textures of about one height, filled left to right. A
// texture takes a freed slot that fits without wasting more than its own
// size, else the lowest shelf that holds it within twice its height, else a
// new shelf, else any taller shelf.
bool UIAtlas::AllocateIn(Page& page, int w, int h, Rect* slot) {
    auto freed = page.freed.end();
    for (auto it = page.freed.begin(); it != page.freed.end(); ++it)
        if (it->w >= w && it->h >= h && it->w <= 2 * w && it->h <= 2 * h &&
            (freed == page.freed.end() || it->w * it->h < freed->w * freed->h))
            freed = it;
    if (freed != page.freed.end()) {
        *slot = *freed;
        // The slot is handed over whole, even when larger than asked, so its full size comes back
        // on the next release.
        page.freed.erase(freed);
        return true;
    }
    // A texture 32 texels high asks for h = 34 with its border, so shelves 34 to 68 high qualify
    // here.
    Shelf* best = nullptr;
    for (Shelf& s : page.shelves)
        if (s.height >= h && s.height <= 2 * h && s.x + w <= kPageSize &&
            (!best || s.height < best->height))
            best = &s;
    if (!best && page.nextY + h <= kPageSize) {
        page.shelves.push_back({page.nextY, h, 0});
        page.nextY += h;
        best = &page.shelves.back();
    }
    if (!best)
        for (Shelf& s : page.shelves)
            if (s.height >= h && s.x + w <= kPageSize && (!best || s.height < best->height))
                best = &s;
    if (!best) return false;
    *slot = {best->x, best->y, w, best->height};
    // Only the width is used up; the slot spans the shelf's full height, which lets a taller
    // texture reuse it later.
    best->x += w;
    return true;
}

bool UIAtlas::Allocate(bool linear, int w, int h, Entry* e) {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        Page& p = pages_[i];
        // Filtering is a setting of the whole GL texture, so linear and nearest textures can't
        // share a page.
        if (p.id && p.linear == linear && AllocateIn(p, w, h, &e->slot)) {
            e->page = static_cast<int>(i);
            ++p.live;
            return true;
        }
    }
    if (pageCount() >= kMaxPages) return false;
    std::size_t index = 0;
    while (index < pages_.size() && pages_[index].id) ++index;
    if (index == pages_.size()) pages_.emplace_back();
    Page& p = pages_[index];
    p = Page{};
    p.linear = linear;
    glGenTextures(1, &p.id);
    glBindTexture(GL_TEXTURE_2D, p.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kPageSize, kPageSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The largest side that fits, 1024, needs 1026 with its border, well within 2048.
    AllocateIn(p, w, h, &e->slot);  // an empty page holds anything that Fits()
    e->page = static_cast<int>(index);
    ++p.live;
    return true;
}

void UIAtlas::Release(Entry& e) {
    if (e.page < 0) return;
    Page& p = pages_[static_cast<std::size_t>(e.page)];
    // Marks the entry as placeless, so a second Release does nothing.
    e.page = -1;
    if (--p.live > 0) {
        p.freed.push_back(e.slot);
        return;
    }
    // Its space is only reclaimed as a whole.
    glDeleteTextures(1, &p.id);
    // Resetting the id to 0 marks this index free for Allocate and drops the old shelves and freed
    // slots.
    p = Page{};
}

// The texture and its border in one upload.
void UIAtlas::Upload(const Texture& texture, const Entry& e) {
    const int w = e.width, h = e.height, pw = w + 2;
    staging_.resize(static_cast<std::size_t>(pw) * (h + 2) * 4);
    const uint8_t* src = texture.pixels.data();
    // Rows -1 and h are the border. For h = 4 the loop writes six rows, reading source rows 0, 0,
    // 1, 2, 3, 3.
    for (int y = -1; y <= h; ++y) {
        const uint8_t* row = src + static_cast<std::size_t>(std::clamp(y, 0, h - 1)) * w * 4;
        uint8_t* out = &staging_[static_cast<std::size_t>(y + 1) * pw * 4];
        std::copy_n(row, 4, out);
        std::copy_n(row, static_cast<std::size_t>(w) * 4, out + 4);
        std::copy_n(row + static_cast<std::size_t>(w - 1) * 4, 4, out + static_cast<std::ptrdiff_t>(w + 1) * 4);
    }
    glBindTexture(GL_TEXTURE_2D, pages_[static_cast<std::size_t>(e.page)].id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, e.slot.x, e.slot.y, pw, h + 2, GL_RGBA, GL_UNSIGNED_BYTE,
                    staging_.data());
}

UIAtlas::Placement UIAtlas::Place(const Texture& texture, uint64_t frame, int* uploads) {
    Entry& e = entries_[&texture];
    e.lastFrame = frame;
    // The serial catches a different texture at a reused address, which the map key alone would
    // take for the old one.
    const bool fresh = e.page < 0 || e.serial != texture.serial.value() ||
                       e.width != texture.width || e.height != texture.height ||
                       pages_[static_cast<std::size_t>(e.page)].linear != texture.filterLinear;
    if (fresh) {
        // Released before allocating, so the old slot, or its whole page if now empty, is
        // available to the new request.
        Release(e);
        if (!Allocate(texture.filterLinear, texture.width + 2, texture.height + 2, &e)) {
            // Erasing ends the life of e, so it must not be touched afterwards; the next Place
            // starts over with a blank entry.
            entries_.erase(&texture);
            return {};
        }
        e.serial = texture.serial.value();
        e.width = texture.width;
        e.height = texture.height;
    }
    // A new entry's version is 0, which may equal the texture's, so fresh has to force the upload
    // by itself.
    if (fresh || e.version != texture.version) {
        Upload(texture, e);
        e.version = texture.version;
        if (uploads) ++*uploads;
    }
    constexpr float inv = 1.0f / kPageSize;
    Placement out;
    out.texture = pages_[static_cast<std::size_t>(e.page)].id;
    // The +1 skips the border. A 64 by 32 texture in a slot at (0, 0) gets offset 1/2048 on both
    // axes and scale (0.03125, 0.015625).
    out.offset = glm::vec2(e.slot.x + 1, e.slot.y + 1) * inv;
    out.scale = glm::vec2(e.width, e.height) * inv;
    return out;
}

void UIAtlas::EvictOlderThan(uint64_t oldest) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.lastFrame < oldest) {
            // Must come before the erase, since the entry holds the only record of its slot.
            Release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
