// make_art: draws the placeholder art of the game at build time, so every
// sprite the screens ask for exists on a fresh build and screens stay readable.
//
//   make_art LIST OUT_DIR ATLAS
//
// ATLAS is the resource path of the UI atlas under OUT_DIR ("sprites/SpriteAtlas1001").
// LIST is a text file, one entry a line (a word starting with '#' starts a comment):
//   atlas NAME [WxH] [key=value...]  a sprite of the UI atlas "SpriteAtlas1001"
//   image PATH [WxH] [key=value...]  a loose image, written to OUT_DIR/PATH.png
// WxH defaults to 64x64. Keys:
//   label=TEXT     what is written on it (default: the name without "ui2_", split at "_");
//                  "label=" draws no text
//   style=S        frame (default): a framed panel; solid: flat colour; round: a disc;
//                  star: a five-pointed star; ring: a glow frame as wide as the left
//                  border, fading outward, with a faint middle; hoop: a round band a
//                  fifth of the radius wide, with a faint middle; arrow: a broad
//                  arrow pointing right
//   color=#RRGGBB  its colour (default: one made from the name)
//   border=L,B,R,T nine-slice borders in pixels, kept in the atlas index
// The atlas is written as PATH.png and PATH.atlas.json in the assets' atlas format:
//   {"pixelsPerUnit":100,"sprites":[{"name":..,"rect":[x,y,w,h],"border":[l,b,r,t],
//    "pivot":[0.5,0.5]}]}   (rects in pixels, y from the top of the page)

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/render/PngFile.h"
#include "platform/render/Texture.h"

namespace fs = std::filesystem;
using platform::Texture;

namespace {

// Holds one parsed line of the list. The initial values are what an entry gets when the line
// leaves that word out. Packing and drawing refer to entries by pointer, so they must stay where
// ParseList put them.
struct Entry {
    bool inAtlas = true;
    std::string name;
    int width = 64;
    int height = 64;
    std::string label;
    // Tells "label=" (empty on purpose) from no label at all: LabelLines falls back on the name
    // when this is false, and a solid sprite is labelled only when it is true.
    bool hasLabel = false;
    std::string style = "frame";
    bool hasColor = false;
    // Packed as 0xRRGGBB and read only when hasColor is set, so black (0) can still be asked for.
    uint32_t color = 0;
    // Besides going to the index, the left border sets the glow width of a ring, and half of it is
    // a lower bound for the edge of a frame.
    int border[4] = {0, 0, 0, 0};  // left, bottom, right, top
    int line = 0;
};

// Keeps the entries in list order, which the atlas index follows later.
struct ArtList {
    std::vector<Entry> entries;
};

bool Fail(const std::string& where, int line, const std::string& what) {
    std::cerr << "make_art: " << where << ":" << line << ": " << what << "\n";
    return false;
}

// Stops at the first bad line. The entries read before it stay in out, so a caller must not use
// out after a false result.
bool ParseList(const std::string& path, ArtList& out) {
    std::ifstream in(path);
    if (!in) return Fail(path, 0, "cannot read the list");
    std::string text;
    int lineNo = 0;
    // Maps kind and name to the line that first used them. An atlas sprite and a loose image may
    // share a name, but two entries of one kind may not.
    std::map<std::string, int> seen;
    while (std::getline(in, text)) {
        ++lineNo;
        // A comment starts with a '#' that opens a word (colours are "color=#RRGGBB").
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '#' && (i == 0 || text[i - 1] == ' ' || text[i - 1] == '\t')) {
                // For "atlas a color=#FF0000 # red" this cuts "# red" and keeps the colour, whose
                // '#' follows a '='.
                text.erase(i);
                break;
            }
        std::istringstream words(text);
        std::string kind;
        // Blank lines and lines that were all comment have no first word. They are skipped but
        // still counted, so reported line numbers match the file.
        if (!(words >> kind)) continue;
        if (kind != "atlas" && kind != "image")
            return Fail(path, lineNo, "unknown entry kind '" + kind + "'");
        Entry e;
        e.inAtlas = kind == "atlas";
        e.line = lineNo;
        if (!(words >> e.name)) return Fail(path, lineNo, "missing name");
        const std::string key = kind + ":" + e.name;
        if (seen.count(key))
            return Fail(path, lineNo, "'" + e.name + "' repeats line " + std::to_string(seen[key]));
        seen[key] = lineNo;
        std::string word;
        while (words >> word) {
            int w = 0, h = 0;
            char x = 0;
            std::istringstream size(word);
            // Takes "96x32" apart as 96, 'x' and 32. A word with '=' is never tried as a size, and
            // a bare "96" fails the read and ends up as an unknown word below.
            if (word.find('=') == std::string::npos && (size >> w >> x >> h) && x == 'x') {
                // The upper limit equals the atlas page width in main, so any sprite fits on an
                // empty shelf in Pack.
                if (w < 4 || h < 4 || w > 1024 || h > 1024)
                    return Fail(path, lineNo, "size must be 4..1024 on each side");
                e.width = w;
                e.height = h;
                continue;
            }
            const auto eq = word.find('=');
            if (eq == std::string::npos) return Fail(path, lineNo, "unknown word '" + word + "'");
            // Splits at the first '=', so "label=a=b" gives the value "a=b". Words end at white
            // space, so a value holds no spaces and a given label is at most one line of text.
            const std::string k = word.substr(0, eq), v = word.substr(eq + 1);
            if (k == "label") {
                e.label = v;
                e.hasLabel = true;
            } else if (k == "style") {
                if (v != "frame" && v != "solid" && v != "round" && v != "star" && v != "ring" &&
                    v != "hoop" && v != "arrow")
                    return Fail(path, lineNo, "unknown style '" + v + "'");
                e.style = v;
            } else if (k == "color") {
                // Seven characters with the '#': "#FF8000" passes and its last six are read in
                // base 16 as 0xFF8000.
                if (v.size() != 7 || v[0] != '#')
                    return Fail(path, lineNo, "colour must be #RRGGBB");
                e.color = static_cast<uint32_t>(std::stoul(v.substr(1), nullptr, 16));
                e.hasColor = true;
            } else if (k == "border") {
                char c1 = 0, c2 = 0, c3 = 0;
                std::istringstream b(v);
                // Numbers and separators are read in turn: "8,4,6,2" gives left 8, bottom 4, right
                // 6, top 2. Fewer than four numbers, or a separator other than a comma, is
                // refused.
                if (!(b >> e.border[0] >> c1 >> e.border[1] >> c2 >> e.border[2] >> c3 >>
                      e.border[3]) ||
                    c1 != ',' || c2 != ',' || c3 != ',')
                    return Fail(path, lineNo, "border must be L,B,R,T");
            } else {
                return Fail(path, lineNo, "unknown key '" + k + "'");
            }
        }
        // Reached only when every word of the line was accepted, so no half-read entry is stored.
        out.entries.push_back(e);
    }
    return true;
}

// ---- drawing ----

struct Rgba {
    // Channels run from 0 to 1 and the colour is not multiplied by alpha.
    float r, g, b, a;
};

// Takes 0xRRGGBB: 0xFF8000 becomes red 1, green about 0.502, blue 0.
Rgba FromHex(uint32_t c, float a = 1.0f) {
    return {((c >> 16) & 255) / 255.0f, ((c >> 8) & 255) / 255.0f, (c & 255) / 255.0f, a};
}

// A steady colour per name: FNV-1a hash to a hue, mid saturation.
Rgba ColorOf(const std::string& name) {
    // The 32-bit unsigned arithmetic wraps around, so a name gives the same colour on every run.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    // Position on the colour wheel in sixths, from 0 up to just under 6: a remainder of 90 gives
    // 1.5, which is between yellow and green.
    const float hue = (h % 360) / 60.0f;
    const float s = 0.55f, v = 0.75f;
    // HSV to RGB: c is the strongest channel, x the middle one and m the grey added to all three.
    // For hue 1.5, c is 0.4125, x 0.20625 and m 0.3375, so the colour is about (0.544, 0.75,
    // 0.338).
    const float c = v * s, x = c * (1 - std::abs(std::fmod(hue, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    if (hue < 1)
        r = c, g = x;
    else if (hue < 2)
        r = x, g = c;
    else if (hue < 3)
        g = c, b = x;
    else if (hue < 4)
        g = x, b = c;
    else if (hue < 5)
        r = x, b = c;
    else
        r = c, b = x;
    return {r + m, g + m, b + m, 1.0f};
}

// An RGBA image with 8 bits a channel that starts fully transparent. Shapes, fills and glyphs all
// go through Blend, so the order of calls is the order of the layers.
class Canvas {
public:
    Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w) * h * 4, 0) {}
    int width() const { return w_; }
    int height() const { return h_; }
    // Blends a colour over a pixel with a coverage 0..1 ("over", straight alpha).
    void Blend(int x, int y, Rgba c, float coverage) {
        // Clipping here lets callers draw past the edges, as a label does when it is too long even
        // at the smallest size.
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
        uint8_t* p = &px_[(static_cast<std::size_t>(y) * w_ + x) * 4];
        const float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
        const float da = p[3] / 255.0f;
        const float oa = sa + da * (1 - sa);
        auto mix = [&](float s, uint8_t d) {
            // Dividing by the resulting alpha keeps the colour unmultiplied: white at coverage 0.5
            // over an empty pixel stays white with alpha 0.5 instead of turning grey. The test
            // avoids 0/0 when both layers are transparent.
            return oa > 0 ? (s * sa + d / 255.0f * da * (1 - sa)) / oa : 0.0f;
        };
        p[0] = static_cast<uint8_t>(std::lround(mix(c.r, p[0]) * 255));
        p[1] = static_cast<uint8_t>(std::lround(mix(c.g, p[1]) * 255));
        p[2] = static_cast<uint8_t>(std::lround(mix(c.b, p[2]) * 255));
        p[3] = static_cast<uint8_t>(std::lround(oa * 255));
    }
    // x1 and y1 are excluded. The colour is blended and does not replace what is there, so a
    // translucent fill lets the layer below show through.
    void Fill(int x0, int y0, int x1, int y1, Rgba c) {
        for (int y = std::max(0, y0); y < std::min(h_, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(w_, x1); ++x) Blend(x, y, c, 1);
    }
    // Anti-aliased shape by 4x4 supersampling of an inside test.
    template <typename Inside>
    void Shape(Rgba c, Inside inside) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                // Counts the sample points of this pixel that lie inside, at offsets 0.125, 0.375,
                // 0.625 and 0.875 on both axes. Eight hits of 16 blend the colour at half
                // coverage.
                int hits = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx)
                        hits += inside(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4) ? 1 : 0;
                if (hits) Blend(x, y, c, hits / 16.0f);
            }
    }
    // Replaces the page's pixels, transparent ones included, without blending. The whole canvas
    // must fit in the page at (ox, oy), which the positions and page height from Pack provide for.
    void CopyInto(Texture& page, int ox, int oy) const {
        for (int y = 0; y < h_; ++y)
            std::copy_n(&px_[static_cast<std::size_t>(y) * w_ * 4], w_ * 4,
                        &page.pixels[(static_cast<std::size_t>(oy + y) * page.width + ox) * 4]);
    }
    Texture ToTexture(const std::string& name) const {
        Texture t;
        t.name = name;
        t.width = w_;
        t.height = h_;
        t.pixels = px_;
        return t;
    }

private:
    int w_, h_;
    std::vector<uint8_t> px_;  // rows from the top
};

// Labels through FreeType with a font fontconfig picks (CJK-capable first).
class Labeler {
public:
    // A missing font is not an error for the run: face_ stays null, Draw then returns at once and
    // the sprites are still written.
    Labeler() {
        if (FT_Init_FreeType(&lib_)) return;
        const std::string file = FindFont();
        if (file.empty() || FT_New_Face(lib_, file.c_str(), 0, &face_)) {
            std::cerr << "make_art: no font found; sprites get no labels\n";
            face_ = nullptr;
        }
    }
    // The face belongs to the library, so it has to be released first.
    ~Labeler() {
        if (face_) FT_Done_Face(face_);
        if (lib_) FT_Done_FreeType(lib_);
    }
    bool ready() const { return face_ != nullptr; }

    // Draws lines centred in the box, at the largest size (up to maxPx) that fits.
    void Draw(Canvas& c, const std::vector<std::u32string>& lines, int boxW, int boxH, int maxPx) {
        // An entry with "label=" arrives here with no lines and gets no text.
        if (!face_ || lines.empty()) return;
        int px = std::max(6, maxPx);
        // Tries sizes downwards and stops at 6 without testing it, so text that does not fit even
        // then is drawn at 6 and cut at the canvas edge.
        for (; px > 6; --px) {
            int widest = 0;
            for (const auto& l : lines) widest = std::max(widest, Measure(l, px));
            // A line takes 1.2 times the font size: two lines at size 20 need 2 * 20 * 6 / 5 = 48
            // pixels of box height.
            if (widest <= boxW && static_cast<int>(lines.size()) * px * 6 / 5 <= boxH) break;
        }
        const int lineH = px * 6 / 5;
        int y = (c.height() - lineH * static_cast<int>(lines.size())) / 2;
        for (const auto& l : lines) {
            const int x = (c.width() - Measure(l, px)) / 2;
            // Takes capitals as three quarters of the font size and centres them in the line. At
            // size 20 the line is 24 high and the baseline lies (24 + 15) / 2 = 19 below its top.
            const int baseline = y + (lineH + px * 3 / 4) / 2;
            // The shadow must be drawn before the white text, or it would darken the letters.
            DrawLine(c, l, px, x + 1, baseline + 1, {0, 0, 0, 0.8f});  // shadow
            DrawLine(c, l, px, x, baseline, {1, 1, 1, 1});
            y += lineH;
        }
    }

private:
    static std::string FindFont() {
        std::string file;
        if (!FcInit()) return file;
        for (const char* family : {"WenQuanYi Micro Hei", "Noto Sans CJK SC", "sans-serif"}) {
            FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
            FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
            FcDefaultSubstitute(pattern);
            FcResult result;
            FcPattern* match = FcFontMatch(nullptr, pattern, &result);
            FcChar8* path = nullptr;
            // The path points into the matched pattern, so it is copied to a string before that
            // pattern is destroyed.
            if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
                file = reinterpret_cast<const char*>(path);
            if (match) FcPatternDestroy(match);
            FcPatternDestroy(pattern);
            if (!file.empty()) break;
        }
        FcFini();  // the path is copied; fontconfig's caches can go
        return file;
    }
    // Adds up advances exactly as DrawLine moves its pen, so centring agrees with what is drawn.
    // FreeType gives advances in 1/64 pixel: 704 >> 6 is 11. A character that fails to load adds
    // no width, and DrawLine skips it too.
    int Measure(const std::u32string& line, int px) {
        FT_Set_Pixel_Sizes(face_, 0, px);
        int w = 0;
        for (char32_t ch : line)
            if (!FT_Load_Char(face_, ch, FT_LOAD_DEFAULT)) w += face_->glyph->advance.x >> 6;
        return w;
    }
    void DrawLine(Canvas& c, const std::u32string& line, int px, int x, int baseline, Rgba color) {
        FT_Set_Pixel_Sizes(face_, 0, px);
        for (char32_t ch : line) {
            if (FT_Load_Char(face_, ch, FT_LOAD_RENDER)) continue;
            const FT_GlyphSlot g = face_->glyph;
            for (unsigned row = 0; row < g->bitmap.rows; ++row)
                for (unsigned col = 0; col < g->bitmap.width; ++col) {
                    // Rows are pitch bytes apart, which can be more than the glyph's width. Each
                    // byte is the coverage of one pixel, from 0 to 255.
                    const uint8_t v = g->bitmap.buffer[row * g->bitmap.pitch + col];
                    if (v)
                        c.Blend(x + g->bitmap_left + static_cast<int>(col),
                                baseline - g->bitmap_top + static_cast<int>(row), color,
                                v / 255.0f);
                }
            // Blanks have an empty bitmap but still move the pen.
            x += g->advance.x >> 6;
        }
    }
    FT_Library lib_ = nullptr;
    FT_Face face_ = nullptr;
};

// Expects well-formed UTF-8 and takes the sequence length from the first byte. C3 A9 gives 3 from
// the first byte, then (3 << 6) | 0x29 = 0xE9. The bound in the inner loop keeps a sequence cut
// off at the end from reading past the string.
std::u32string Utf32(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = s[i];
        int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
        for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

// Puts each word on its own line: "icons/ui2_big_sword" without a label gives "big" and "sword".
std::vector<std::u32string> LabelLines(const Entry& e) {
    std::string text = e.label;
    if (!e.hasLabel) {
        // Without a '/' the search gives npos, and adding 1 wraps it to 0, so the whole name is
        // kept.
        text = e.name.substr(e.name.find_last_of('/') + 1);
        if (text.rfind("ui2_", 0) == 0) text = text.substr(4);
        std::replace(text.begin(), text.end(), '_', ' ');
    }
    std::vector<std::u32string> lines;
    std::istringstream words(text);
    std::string w;
    while (words >> w) lines.push_back(Utf32(w));
    return lines;
}

// Paints from back to front: the dark outline, the base colour within it, then the label.
Canvas DrawEntry(const Entry& e, Labeler& labels) {
    Canvas c(e.width, e.height);
    const Rgba base = e.hasColor ? FromHex(e.color) : ColorOf(e.name);
    const Rgba dark{base.r * 0.45f, base.g * 0.45f, base.b * 0.45f, 1};
    const float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
    if (e.style == "solid") {
        c.Fill(0, 0, e.width, e.height, base);
    } else if (e.style == "round") {
        // For 64x64 the dark disc has radius 32 and the rim is 3.2 wide, so the base disc has
        // radius 28.8.
        const float r = std::min(w, h) / 2;
        c.Shape(dark, [&](float x, float y) { return std::hypot(x - w / 2, y - h / 2) <= r; });
        c.Shape(base, [&](float x, float y) {
            return std::hypot(x - w / 2, y - h / 2) <= r - std::max(1.5f, r / 10);
        });
    } else if (e.style == "star") {
        auto inside = [&](float x, float y, float scale) {
            // Point in a five-pointed star: a ten-gon of alternating radii.
            const float cx = w / 2, cy = h / 2 + h * 0.04f, R = std::min(w, h) / 2 * scale;
            // Measures the angle from straight up, since y grows downwards. This makes one tip of
            // the star point up.
            const float a = std::atan2(cx - x, cy - y), d = std::hypot(x - cx, y - cy);
            const float sector = 2 * 3.14159265f / 10;
            // Folds the ten sectors of 36 degrees into one: t is 0 at a tip and 1 at a notch, and
            // the next line mirrors the far half. An angle of 54 degrees gives 1.5, mirrored to
            // 0.5. Adding a full turn first keeps fmod from answering a negative value.
            float t = std::fmod(a + 2 * 3.14159265f, 2 * sector) / sector;  // 0..2
            if (t > 1) t = 2 - t;
            const float rIn = R * 0.45f;
            // Radius along this angle of the edge between outer and inner points.
            const float edge = R * rIn / (rIn + (R - rIn) * t);
            return d <= edge;
        };
        c.Shape(dark, [&](float x, float y) { return inside(x, y, 1.0f); });
        c.Shape(base, [&](float x, float y) { return inside(x, y, 0.8f); });
    } else if (e.style == "ring") {
        const int b = std::max(2, e.border[0]);
        for (int y = 0; y < e.height; ++y)
            for (int x = 0; x < e.width; ++x) {
                // Distance to the nearest edge, 0 on the outermost pixels. With b = 8 the alpha
                // climbs from 0.125 there to 1 at distance 7, then drops to 0.04 for the middle.
                const int d = std::min({x, y, e.width - 1 - x, e.height - 1 - y});
                const float a = d < b ? (d + 1.0f) / b : 0.04f;
                c.Fill(x, y, x + 1, y + 1, {base.r, base.g, base.b, a});
            }
    } else if (e.style == "hoop") {
        const float r = std::min(w, h) / 2;
        c.Shape({base.r, base.g, base.b, 0.04f},
                [&](float x, float y) { return std::hypot(x - w / 2, y - h / 2) <= r; });
        c.Shape(base, [&](float x, float y) {
            const float d = std::hypot(x - w / 2, y - h / 2);
            return d <= r && d >= r * 0.8f;
        });
    } else if (e.style == "arrow") {
        // A shaft over the left half and a head over the right half, pointing to +x.
        auto inside = [&](float x, float y, float shrink) {
            // The shaft ends and the head begins at half the width. For 64x64 the shaft reaches
            // 10.24 above and below the centre, and the head starts at 26.88 and narrows to
            // nothing at the right edge. shrink pulls the outline in to leave a dark rim.
            const float cy = h / 2, head = w * 0.5f;
            if (x < w * 0.08f + shrink || x > w - shrink) return false;
            if (x < head) return std::abs(y - cy) <= h * 0.16f - shrink;
            return std::abs(y - cy) <= (w - x) / (w - head) * h * 0.42f - shrink;
        };
        c.Shape(dark, [&](float x, float y) { return inside(x, y, 0.0f); });
        c.Shape(base, [&](float x, float y) { return inside(x, y, 2.0f); });
    } else {  // frame
        // Edge thickness: a width of 240 with a left border of 12 gives max(2, 10, 6) = 10.
        const int t = std::max({2, e.width / 24, e.border[0] / 2});
        c.Fill(0, 0, e.width, e.height, dark);
        c.Fill(t, t, e.width - t, e.height - t, {base.r, base.g, base.b, 0.92f});
    }
    // A solid sprite gets text only when the list gives a label. Other styles fall back on their
    // name.
    if (e.style != "solid" || e.hasLabel)
        labels.Draw(c, LabelLines(e), e.width - 6, e.height - 4, std::min(e.height / 2, 28));
    return c;
}

// Shelf packing, tallest first, 2 px apart; answers the page size.
struct Placed {
    // Points into ArtList::entries and owns nothing.
    const Entry* e;
    int x, y;
};

// Answers the positions in packing order and sets pageHeight. No entry may be wider than
// pageWidth.
std::vector<Placed> Pack(const std::vector<const Entry*>& items, int pageWidth, int& pageHeight) {
    std::vector<const Entry*> order = items;
    // A stable sort keeps entries of equal height in list order, so the same list gives the same
    // layout.
    std::stable_sort(order.begin(), order.end(),
                     [](const Entry* a, const Entry* b) { return a->height > b->height; });
    std::vector<Placed> out;
    int x = 0, y = 0, shelf = 0;
    const int pad = 2;
    for (const Entry* e : order) {
        // The gap after the last sprite need not fit. Two sprites 500 wide share a 1024 shelf (502
        // + 500 = 1002), and a third one 100 wide would start at 1004 and opens a new shelf.
        if (x + e->width > pageWidth) {
            x = 0;
            y += shelf + pad;
            shelf = 0;
        }
        out.push_back({e, x, y});
        x += e->width + pad;
        shelf = std::max(shelf, e->height);
    }
    const int used = y + shelf;
    // Doubles from 64 until everything fits: 300 used rows give 512, and an empty atlas still gets
    // a page of 64.
    pageHeight = 64;
    while (pageHeight < used) pageHeight *= 2;
    return out;
}

// Leaves a file with the same text untouched, so its modification time does not change. Answers
// true in that case as well as after a write.
bool WriteIfChanged(const fs::path& path, const std::string& text) {
    std::ifstream old(path, std::ios::binary);
    if (old) {
        std::stringstream s;
        s << old.rdbuf();
        if (s.str() == text) return true;
    }
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: make_art LIST OUT_DIR ATLAS\n";
        return 2;
    }
    ArtList list;
    if (!ParseList(argv[1], list)) return 1;
    const fs::path out = argv[2];
    Labeler labels;

    // Pointers into list.entries, valid because the list is not changed after parsing.
    std::vector<const Entry*> atlas;
    for (const Entry& e : list.entries) {
        if (e.inAtlas) {
            atlas.push_back(&e);
            continue;
        }
        const fs::path file = out / (e.name + ".png");
        fs::create_directories(file.parent_path());
        if (!platform::WritePng(file.string(), DrawEntry(e, labels).ToTexture(e.name))) return 1;
    }

    const int pageWidth = 1024;
    int pageHeight = 0;
    const std::vector<Placed> placed = Pack(atlas, pageWidth, pageHeight);
    Texture page;
    page.name = fs::path(argv[3]).filename().string();
    page.width = pageWidth;
    page.height = pageHeight;
    page.pixels.assign(static_cast<std::size_t>(pageWidth) * pageHeight * 4, 0);
    // The ordered type writes keys in the order they are added, which keeps the text steady for
    // the comparison in WriteIfChanged.
    nlohmann::ordered_json index;
    index["pixelsPerUnit"] = 100;
    index["sprites"] = nlohmann::ordered_json::array();
    // Index in list order, whatever the packing order.
    std::map<const Entry*, const Placed*> where;
    // Points into placed, which must not be changed from here on.
    for (const Placed& p : placed) where[p.e] = &p;
    for (const Placed& p : placed) DrawEntry(*p.e, labels).CopyInto(page, p.x, p.y);
    for (const Entry* e : atlas) {
        const Placed* p = where[e];
        nlohmann::ordered_json s;
        s["name"] = e->name;
        s["rect"] = {p->x, p->y, e->width, e->height};
        s["border"] = {e->border[0], e->border[1], e->border[2], e->border[3]};
        s["pivot"] = {0.5, 0.5};
        index["sprites"].push_back(s);
    }
    const fs::path atlasBase = out / argv[3];
    fs::create_directories(atlasBase.parent_path());
    if (!platform::WritePng(atlasBase.string() + ".png", page)) return 1;
    if (!WriteIfChanged(atlasBase.string() + ".atlas.json", index.dump(1) + "\n")) {
        std::cerr << "make_art: cannot write the atlas index\n";
        return 1;
    }
    std::cout << "make_art: " << atlas.size() << " atlas sprites, "
              << list.entries.size() - atlas.size() << " images\n";
    return 0;
}
