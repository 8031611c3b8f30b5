#pragma once
// A FreeType font face with its glyph atlas.
//
// Glyphs are rendered on first use, per pixel size and synthesised style, into
// one CPU-side RGBA texture per font (white, coverage in alpha). The atlas grows
// in height when it is full; glyph rectangles stay where they are, so their uv
// change with the height: read them through GlyphUV with the present size.

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/Texture.h"

namespace platform {

class Font {
public:
    struct Glyph {
        glm::vec2 size{0.0f};     // bitmap pixels
        glm::vec2 bearing{0.0f};  // left, top from the pen on the baseline
        float advance = 0.0f;
        glm::ivec2 atlasPos{0};  // top-left in the atlas
    };
    struct Metrics {
        float ascender;   // above the baseline
        float descender;  // below the baseline, positive
        float lineHeight;
    };

    // The default UI font: the first regular face fontconfig finds for Chinese.
    // Loaded once; null (logged) when there is none.
    static std::shared_ptr<Font> Default();
    // A font file; null (logged) when FreeType cannot open it.
    static std::shared_ptr<Font> Load(const std::string& path, int faceIndex = 0);
    ~Font();

    const std::string& path() const { return path_; }
    bool HasGlyph(char32_t codepoint) const;
    // The glyph at a pixel size; bold is synthesised by emboldening, italic by slanting.
    const Glyph& GetGlyph(char32_t codepoint, int pixelSize, bool bold, bool italic);
    Metrics GetMetrics(int pixelSize);
    // (u0, v0, u1, v1) of a glyph in the atlas as it is now, v from the top.
    glm::vec4 GlyphUV(const Glyph& g) const;
    const std::shared_ptr<Texture>& atlas() const { return atlas_; }

private:
    Font() = default;
    bool Place(int w, int h, glm::ivec2& at);

    struct Face;
    std::unique_ptr<Face> face_;
    std::string path_;
    std::shared_ptr<Texture> atlas_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::unordered_map<int, Metrics> metrics_;
    int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
};

}  // namespace platform
