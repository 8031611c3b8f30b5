/*
 * Builds an atlas from a page texture and a JSON index, then answers sprites by name. A broken
 * index fails the whole atlas, while a broken entry is logged and skipped so the rest still load.
 * The sprites all share the one page texture.
 */
#include "platform/assets/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"

namespace platform {

namespace {

// Succeeds only for an array of exactly n numbers. On failure out may be partly written, so
// callers use it only after a true result.
bool ReadFloats(const nlohmann::json& j, float* out, std::size_t n) {
    if (!j.is_array() || j.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(std::string name, std::shared_ptr<Texture> page,
                                                std::string_view indexJson) {
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // check catches.
    const auto doc = nlohmann::json::parse(indexJson, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") ||
        !doc["sprites"].is_array()) {
        LogError("sprite atlas '{}': the index is not valid", name);
        return nullptr;
    }
    auto atlas = std::shared_ptr<SpriteAtlas>(new SpriteAtlas());
    atlas->name_ = std::move(name);
    atlas->page_ = std::move(page);
    float ppu = 100.0f;
    if (doc.contains("pixelsPerUnit") && doc["pixelsPerUnit"].is_number())
        ppu = doc["pixelsPerUnit"].get<float>();
    // Without a page both limits are 0, so no rectangle fits and the atlas ends up empty.
    const int pageW = atlas->page_ ? atlas->page_->width : 0;
    const int pageH = atlas->page_ ? atlas->page_->height : 0;
    for (const auto& entry : doc["sprites"]) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
            LogWarning("sprite atlas '{}': an entry without a name is skipped", atlas->name_);
            continue;
        }
        const std::string spriteName = entry["name"].get<std::string>();
        auto sprite = std::make_shared<Sprite>();
        sprite->name = spriteName;
        sprite->texture = atlas->page_;
        sprite->pixelsPerUnit = ppu;
        float rect[4];
        // Touching the page edge is allowed: on a page 256 wide, x 200 with width 56 ends at 256
        // and passes, while width 57 is refused.
        if (!entry.contains("rect") || !ReadFloats(entry["rect"], rect, 4) || rect[0] < 0 ||
            rect[1] < 0 || rect[2] <= 0 || rect[3] <= 0 || rect[0] + rect[2] > static_cast<float>(pageW) ||
            rect[1] + rect[3] > static_cast<float>(pageH)) {
            LogWarning("sprite atlas '{}': sprite '{}' has no rectangle on the page", atlas->name_,
                       spriteName);
            continue;
        }
        sprite->rect = {rect[0], rect[1], rect[2], rect[3]};
        float border[4];
        if (entry.contains("border") && ReadFloats(entry["border"], border, 4))
            sprite->border = {border[0], border[1], border[2], border[3]};
        float pivot[2];
        if (entry.contains("pivot") && ReadFloats(entry["pivot"], pivot, 2))
            sprite->pivot = {pivot[0], pivot[1]};
        // This check comes after the rectangle check, so a refused entry does not claim its name
        // and a later valid one can still take it. Skipping here also keeps the name list and the
        // map the same size.
        if (atlas->sprites_.count(spriteName)) {
            LogWarning("sprite atlas '{}': sprite '{}' is listed twice", atlas->name_, spriteName);
            continue;
        }
        atlas->sprites_.emplace(spriteName, std::move(sprite));
        atlas->names_.push_back(spriteName);
    }
    return atlas;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
    auto it = sprites_.find(spriteName);
    return it == sprites_.end() ? nullptr : it->second;
}

}  // namespace platform
