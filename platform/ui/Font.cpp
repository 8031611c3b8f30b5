/*
 * Finds a Chinese-capable font through fontconfig, opens it with FreeType and renders glyphs into
 * an atlas on demand. GetGlyph answers from a cache; on a miss it renders the glyph, asks Place
 * for a free spot and copies the coverage there. One face serves all pixel sizes, so GetMetrics
 * and GetGlyph set the size again before reading from it. The shelf position, atlas and caches are
 * changed without a lock.
 */
#include "platform/ui/Font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cstring>

#include "platform/log/Log.h"

namespace platform {

namespace {
constexpr int kAtlasWidth = 1024;
constexpr int kAtlasStartHeight = 512;
constexpr int kAtlasMaxHeight = 8192;

// Started on first use. A failed start is kept as null, which makes each later Load return null.
// The library is not released, so a font still held by a static at exit can close its face.
FT_Library Library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) {
            LogError("FreeType cannot start");
            return static_cast<FT_Library>(nullptr);
        }
        return l;
    }();
    return lib;
}

// A face that covers Chinese, as fontconfig lists them, preferring one that
// also covers latin, is proportional and regular.
bool FindChineseFont(std::string& file, int& index) {
    if (!FcInit()) return false;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(":lang=zh"));
    // The list of property names is variadic and needs a null of pointer type at its end.
    FcObjectSet* os = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, FC_STYLE, FC_SPACING,
                                       FC_CHARSET, static_cast<char*>(nullptr));
    FcFontSet* set = FcFontList(nullptr, pat, os);
    int bestScore = -1;
    if (set) {
        for (int i = 0; i < set->nfont; ++i) {
            FcPattern* f = set->fonts[i];
            FcChar8* path = nullptr;
            if (FcPatternGetString(f, FC_FILE, 0, &path) != FcResultMatch) continue;
            int idx = 0;
            FcPatternGetInteger(f, FC_INDEX, 0, &idx);
            int spacing = FC_PROPORTIONAL;
            FcPatternGetInteger(f, FC_SPACING, 0, &spacing);
            FcChar8* style = nullptr;
            FcPatternGetString(f, FC_STYLE, 0, &style);
            const bool regular =
                style && std::strcmp(reinterpret_cast<const char*>(style), "Regular") == 0;
            // Latin as well (labels mix digits and letters in), proportional, regular.
            FcCharSet* chars = nullptr;
            const bool latin = FcPatternGetCharSet(f, FC_CHARSET, 0, &chars) == FcResultMatch &&
                               FcCharSetHasChar(chars, 'A') && FcCharSetHasChar(chars, '0');
            // The weights rank latin above the other two together: a monospaced regular face with
            // latin gets 4+0+1 = 5, a proportional regular one without latin 0+2+1 = 3.
            const int score = (latin ? 4 : 0) + (spacing == FC_MONO ? 0 : 2) + (regular ? 1 : 0);
            // Ties go to the lower index and path, so the choice is stable.
            const std::string p(reinterpret_cast<const char*>(path));
            // bestScore starts at -1, so the first face with a path is taken whatever it scores,
            // and file is compared only after it has been set.
            if (score > bestScore ||
                (score == bestScore && (p < file || (p == file && idx < index)))) {
                bestScore = score;
                file = p;
                index = idx;
            }
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(os);
    FcPatternDestroy(pat);
    return bestScore >= 0;
}
}  // namespace

struct Font::Face {
    FT_Face face = nullptr;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

// Defined here, where Face is a complete type, because unique_ptr has to be able to delete it.
Font::~Font() = default;

std::shared_ptr<Font> Font::Default() {
    // The result is kept even when it is null, so a failed search is not repeated.
    static std::shared_ptr<Font> font = [] {
        std::string file;
        int index = 0;
        if (!FindChineseFont(file, index)) {
            LogError("no font for Chinese text was found through fontconfig");
            return std::shared_ptr<Font>();
        }
        return Load(file, index);
    }();
    return font;
}

std::shared_ptr<Font> Font::Load(const std::string& path, int faceIndex) {
    FT_Library lib = Library();
    if (!lib) return nullptr;
    // The constructor is private, which rules out make_shared. If opening fails below, Face still
    // holds null and its destructor has nothing to close.
    auto f = std::shared_ptr<Font>(new Font());
    f->face_ = std::make_unique<Face>();
    if (FT_New_Face(lib, path.c_str(), faceIndex, &f->face_->face) != 0) {
        LogError("font '{}' cannot be opened", path);
        return nullptr;
    }
    f->path_ = path;
    f->atlas_ = Texture::Make("font atlas", kAtlasWidth, kAtlasStartHeight);
    // The first pixel row and column stay clear, so clamped sampling finds nothing.
    return f;
}

bool Font::HasGlyph(char32_t cp) const {
    return FT_Get_Char_Index(face_->face, cp) != 0;
}

// FreeType gives these values in 1/64 pixel: an ascender of 1216 becomes 19. Its descender is
// negative below the baseline, hence the change of sign.
Font::Metrics Font::GetMetrics(int px) {
    px = std::max(1, px);
    auto it = metrics_.find(px);
    if (it != metrics_.end()) return it->second;
    FT_Set_Pixel_Sizes(face_->face, 0, static_cast<FT_UInt>(px));
    const FT_Size_Metrics& m = face_->face->size->metrics;
    Metrics out{static_cast<float>(m.ascender) / 64.0f, static_cast<float>(-m.descender) / 64.0f, static_cast<float>(m.height) / 64.0f};
    metrics_[px] = out;
    return out;
}

// Packs glyphs left to right on shelves, with one clear pixel between neighbours. From the empty
// state a 10x12 glyph lands at (1, 1) and moves shelfX_ to 12; if no taller one joins that shelf,
// the next starts at y = 1 + 12 + 1 = 14. Returns false when the glyph is too wide or the atlas
// may not grow further.
bool Font::Place(int w, int h, glm::ivec2& at) {
    if (w + 2 > atlas_->width) return false;
    if (shelfX_ + w + 1 > atlas_->width) {
        shelfY_ += shelfHeight_ + 1;
        shelfX_ = 1;
        shelfHeight_ = 0;
    }
    // Doubles the height as often as needed, from 512 up to 8192. The new rows are zero, that is,
    // transparent.
    while (shelfY_ + h + 1 > atlas_->height) {
        if (atlas_->height * 2 > kAtlasMaxHeight) return false;
        // Rows run from the top, so growing keeps every glyph where it is.
        atlas_->height *= 2;
        atlas_->pixels.resize(static_cast<std::size_t>(atlas_->width) * atlas_->height * 4, 0);
        ++atlas_->version;
    }
    at = {shelfX_, shelfY_};
    shelfX_ += w + 1;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

// The returned reference stays valid when more glyphs are added, as unordered_map does not move
// its elements. The glyph's uv do not keep: they depend on the atlas height.
const Font::Glyph& Font::GetGlyph(char32_t cp, int px, bool bold, bool italic) {
    px = std::clamp(px, 1, 1000);
    // The size is at most 1000, so shifted by 2 it stays below 4096 and cannot reach the code
    // point at bit 16; the two lowest bits hold the style.
    const uint64_t key = static_cast<uint64_t>(cp) << 16 | static_cast<uint64_t>(px) << 2 |
                         (bold ? 2u : 0u) | (italic ? 1u : 0u);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    FT_Face face = face_->face;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px));
    // A character the face lacks gives index 0, so the font's own missing-glyph shape is drawn.
    const FT_UInt index = FT_Get_Char_Index(face, cp);
    // Without embedded bitmaps the slot holds an outline, which the bold and italic steps need;
    // they must come before rendering.
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) == 0) {
        if (bold) FT_GlyphSlot_Embolden(face->glyph);
        if (italic) FT_GlyphSlot_Oblique(face->glyph);
        if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
            const FT_Bitmap& bm = face->glyph->bitmap;
            g.size = {static_cast<float>(bm.width), static_cast<float>(bm.rows)};
            g.bearing = {static_cast<float>(face->glyph->bitmap_left),
                         static_cast<float>(face->glyph->bitmap_top)};
            g.advance = static_cast<float>(face->glyph->advance.x) / 64.0f;
            glm::ivec2 at;
            // A blank glyph such as a space takes no atlas room but keeps its advance.
            if (bm.width > 0 && bm.rows > 0 &&
                Place(static_cast<int>(bm.width), static_cast<int>(bm.rows), at)) {
                g.atlasPos = at;
                for (unsigned y = 0; y < bm.rows; ++y) {
                    const uint8_t* src = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
                    // Taken after Place, since growing the atlas can reallocate the pixels.
                    uint8_t* dst =
                        &atlas_
                             ->pixels[(static_cast<std::size_t>(at.y + y) * atlas_->width + at.x) *
                                      4];
                    for (unsigned x = 0; x < bm.width; ++x) {
                        dst[x * 4 + 0] = 255;
                        dst[x * 4 + 1] = 255;
                        dst[x * 4 + 2] = 255;
                        dst[x * 4 + 3] = src[x];
                    }
                }
                ++atlas_->version;
            } else if (bm.width > 0 && bm.rows > 0) {
                LogWarning("font atlas is full; a glyph is left out");
                // A zero size makes the glyph invisible, while its advance still moves the pen.
                g.size = glm::vec2(0.0f);
            }
        }
    }
    // Failures are stored as well, so a glyph that cannot be loaded or placed is not tried again.
    return glyphs_.emplace(key, g).first->second;
}

glm::vec4 Font::GlyphUV(const Glyph& g) const {
    const float w = static_cast<float>(atlas_->width), h = static_cast<float>(atlas_->height);
    return {static_cast<float>(g.atlasPos.x) / w, static_cast<float>(g.atlasPos.y) / h, (static_cast<float>(g.atlasPos.x) + g.size.x) / w,
            (static_cast<float>(g.atlasPos.y) + g.size.y) / h};
}

}  // namespace platform
