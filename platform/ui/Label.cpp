/*
 * Turns the label's text into measured lines and then into quads. Elements parses the markup and
 * caches the result; Layout measures each element, breaks the sequence into lines and totals their
 * size. Line count, preferred sizes and mesh building all work from such a layout, and with
 * autoSize FitSize runs it repeatedly to choose the font size. PopulateMesh puts the glyphs into
 * one mesh part on the font atlas and adds the inline sprites after them.
 */
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace platform {

namespace {
// Glyphs are requested in whole pixels, at least 1: 12.5 becomes 13 and 0.2 becomes 1.
int PixelSize(float size) {
    return std::max(1, static_cast<int>(std::lround(size)));
}
bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}
}  // namespace

Label::Label() {
    rebuildEveryFrame = false;
}

Font* Label::ActiveFont() const {
    if (font) return font.get();
    return Font::Default().get();
}

const Texture* Label::mainTexture() const {
    Font* f = ActiveFont();
    return f ? f->atlas().get() : nullptr;
}

const std::vector<TextElement>& Label::Elements() const {
    // The returned reference points into this cache, so a call after a change of text or richText
    // replaces what earlier callers still hold.
    if (!parsedValid_ || parsedText_ != text || parsedRich_ != richText) {
        elements_ = ParseTextMarkup(text, richText, spriteTags());
        parsedText_ = text;
        parsedRich_ = richText;
        parsedValid_ = true;
    }
    return elements_;
}

// A maxWidth of 0 or less turns wrapping off. The line ranges index Elements() and hold only while
// the text and richText stay the same.
Label::Laid Label::Layout(float base, float maxWidth) const {
    Laid out;
    const auto& els = Elements();
    Font* f = ActiveFont();
    // Stays 0 for line breaks, for characters without a font and for sprite numbers with no entry
    // in spriteSet. PopulateMesh relies on this: it looks up a sprite only when its advance is
    // above 0.
    out.advance.resize(els.size(), 0.0f);
    for (std::size_t i = 0; i < els.size(); ++i) {
        const TextElement& e = els[i];
        const float s = ElementSize(e, base);
        if (e.kind == TextElement::Kind::Char && f) {
            out.advance[i] = f->GetGlyph(e.codepoint, PixelSize(s), bold(), italic()).advance;
        } else if (e.kind == TextElement::Kind::Sprite && e.sprite >= 0 &&
                   e.sprite < static_cast<int>(spriteSet.size()) && spriteSet[e.sprite]) {
            const glm::vec2 sz = spriteSet[e.sprite]->size();
            // The sprite is as tall as the element's size and keeps its proportions: a 64x32
            // sprite at size 20 advances 40. One without height counts as square.
            out.advance[i] = sz.y > 0 ? s * sz.x / sz.y : s;
        }
    }
    auto breakAfter = [&](std::size_t i) {
        const TextElement& e = els[i];
        if (e.kind == TextElement::Kind::Sprite) return true;
        if (IsSpace(e.codepoint) || IsBreakAnywhere(e.codepoint)) return true;
        if (i + 1 < els.size()) {
            const TextElement& n = els[i + 1];
            return n.kind == TextElement::Kind::Sprite || IsBreakAnywhere(n.codepoint);
        }
        return false;
    };
    // Ends a line over the elements [b, e) and adds it to the totals.
    auto close = [&](std::size_t b, std::size_t e) {
        Line l{b, e, 0, 0, 0};
        float w = 0;
        for (std::size_t k = b; k < e; ++k) {
            w += out.advance[k];
            // Taken only at non-spaces, so inner spaces count and trailing ones do not: advances
            // 10, space 5, 10, space 5 give 25.
            if (!(els[k].kind == TextElement::Kind::Char && IsSpace(els[k].codepoint))) l.width = w;
        }
        // Line metrics from the largest size on it (the base size for an empty line).
        float asc = 0, h = 0;
        bool any = false;
        for (std::size_t k = b; k < e; ++k) {
            const Font::Metrics m = f ? f->GetMetrics(PixelSize(ElementSize(els[k], base)))
                                      : Font::Metrics{base, 0, base};
            // Half of the leading goes above the letters: ascender 20, descender 5 and line height
            // 30 give 22.5.
            asc = std::max(asc, m.ascender + (m.lineHeight - m.ascender - m.descender) * 0.5f);
            h = std::max(h, m.lineHeight);
            any = true;
        }
        if (!any) {
            const Font::Metrics m =
                f ? f->GetMetrics(PixelSize(base)) : Font::Metrics{base, 0, base};
            asc = m.ascender + (m.lineHeight - m.ascender - m.descender) * 0.5f;
            h = m.lineHeight;
        }
        l.ascent = asc;
        // Spacing scales the height but not the ascent, so the extra room lies below the line, the
        // last line included.
        l.height = h * lineSpacing;
        out.lines.push_back(l);
        out.width = std::max(out.width, l.width);
        out.height += l.height;
    };
    // width is the sum of advances from start up to i; lastBreak is the latest element after which
    // the line may end, or -1.
    std::size_t start = 0;
    float width = 0;
    std::ptrdiff_t lastBreak = -1;
    for (std::size_t i = 0; i < els.size(); ++i) {
        if (els[i].kind == TextElement::Kind::LineBreak) {
            close(start, i);
            start = i + 1;
            width = 0;
            lastBreak = -1;
            continue;
        }
        const float adv = out.advance[i];
        const bool space = els[i].kind == TextElement::Kind::Char && IsSpace(els[i].codepoint);
        // A space never wraps and may hang over the edge. Requiring i > start gives each wrapped
        // line at least one element, however narrow the rectangle; the 0.01 absorbs rounding in
        // the summed advances.
        if (maxWidth > 0 && i > start && !space && width + adv > maxWidth + 0.01f) {
            if (lastBreak >= static_cast<std::ptrdiff_t>(start)) {
                // Elements after the break move to the new line, so their width is summed again.
                // With advances of 10 and a limit of 45, "ab cd" overflows at "d": the line closes
                // after the space and "c" carries over with width 10.
                const std::size_t cut = static_cast<std::size_t>(lastBreak) + 1;
                close(start, cut);
                start = cut;
                width = 0;
                for (std::size_t k = start; k < i; ++k) width += out.advance[k];
            } else {
                close(start, i);
                start = i;
                width = 0;
            }
            lastBreak = -1;
        }
        width += adv;
        if (breakAfter(i)) lastBreak = static_cast<std::ptrdiff_t>(i);
    }
    // Also runs with nothing left, so empty text has one line and "a\n" has two.
    close(start, els.size());
    return out;
}

// Binary search over whole sizes, which takes it that text too big at one size is too big at
// larger ones. Elements with a size tag keep their own size throughout.
float Label::FitSize(const Rect& r) const {
    float lo = std::ceil(std::min(fontSizeMin, fontSizeMax));
    float hi = std::floor(std::max(fontSizeMin, fontSizeMax));
    // No whole size lies in the range: 10.2 to 10.8 gives lo 11 and hi 10, so 10.2 is returned.
    if (hi < lo) return std::max(1.0f, std::min(fontSizeMin, fontSizeMax));
    auto fits = [&](float s) {
        const Laid l = Layout(s, wrap ? r.width : 0);
        return l.height <= r.height + 0.01f && l.width <= r.width + 0.01f;
    };
    if (!fits(lo)) return lo;
    while (lo < hi) {
        // lo is known to fit and sizes above hi are ruled out. Rounding up keeps the loop moving
        // when hi is lo + 1: from 10 and 11, mid is 11, while rounding down would test 10 forever.
        const float mid = std::ceil((lo + hi) * 0.5f);
        if (fits(mid)) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    return lo;
}

float Label::ResolvedFontSize() const {
    return autoSize ? FitSize(rectTransform().rect()) : fontSize;
}

int Label::LineCount() const {
    const Rect r = rectTransform().rect();
    return static_cast<int>(Layout(ResolvedFontSize(), wrap ? r.width : 0).lines.size());
}

float Label::preferredWidth() const {
    return Layout(autoSize ? fontSizeMax : fontSize, 0).width;
}

// Wrapping uses the present width, so the width has to be set before this is asked.
float Label::preferredHeight() const {
    const float w = rectTransform().size().x;
    return Layout(autoSize ? fontSizeMax : fontSize, wrap ? w : 0).height;
}

// Covers the label's own state that PopulateMesh draws from; a new field that changes the drawing
// has to be added here as well.
uint64_t Label::MeshKey() const {
    LayoutHash h;
    for (char c : text) h.Add(static_cast<int>(static_cast<unsigned char>(c)));
    h.Add(static_cast<int>(text.size()));
    h.Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(ActiveFont())));
    h.Add(fontSize);
    h.Add(static_cast<int>(fontStyle));
    h.Add(fontWeight);
    h.Add(autoSize);
    h.Add(fontSizeMin);
    h.Add(fontSizeMax);
    h.Add(static_cast<int>(alignment));
    h.Add(richText);
    h.Add(wrap);
    h.Add(lineSpacing);
    h.Add(static_cast<uint64_t>(color.ToRGBA32()));
    h.Add(color.a);
    for (const auto& s : spriteSet)
        h.Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(s.get())));
    // Glyph uv depend on the atlas height, which grows.
    if (const Texture* t = mainTexture()) h.Add(t->height);
    return h.value;
}

void Label::PopulateMesh(UIMesh& mesh) {
    Font* f = ActiveFont();
    const Rect r = rectTransform().rect();
    const float base = autoSize ? FitSize(r) : fontSize;
    // Laying out renders every glyph first, so the atlas size is final below.
    const Laid laid = Layout(base, wrap ? r.width : 0);
    const auto& els = Elements();
    const float hx = HorizontalFraction(alignment);
    const float vy = VerticalFractionFromTop(alignment);

    auto tint = [&](const TextElement& e) {
        if (!e.color) return color;
        Color c = *e.color;
        // The tag replaces the colour, but the label's alpha still applies, so fading the label
        // fades tagged text too.
        c.a *= color.a;
        return c;
    };
    struct SpriteQuad {
        const Sprite* sprite;
        glm::vec2 min, max;
        Color color;
    };
    // Held back until the glyphs are done, because each sprite starts a mesh part with its own
    // texture and would split the glyph part.
    std::vector<SpriteQuad> sprites;
    if (f) mesh.BeginPart(f->atlas().get());
    // y grows upwards. With height 100, text height 40 and a fraction of 0.5, the text starts 30
    // below the top edge; text taller than the rectangle gives a negative share and spills over.
    float top = r.yMax() - (r.height - laid.height) * vy;
    for (const Line& line : laid.lines) {
        float pen = r.xMin() + (r.width - line.width) * hx;
        const float baseline = top - line.ascent;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const TextElement& e = els[i];
            const float s = ElementSize(e, base);
            if (e.kind == TextElement::Kind::Char && f) {
                // Size and style must match those measured in Layout, or the glyphs would not fit
                // their advances.
                const Font::Glyph& g = f->GetGlyph(e.codepoint, PixelSize(s), bold(), italic());
                if (g.size.x > 0 && g.size.y > 0) {
                    const glm::vec2 mn(pen + g.bearing.x, baseline + g.bearing.y - g.size.y);
                    const glm::vec2 mx(mn.x + g.size.x, baseline + g.bearing.y);
                    const glm::vec4 uv = f->GlyphUV(g);
                    mesh.AddQuad(mn, mx, {uv.x, uv.w, uv.z, uv.y}, tint(e));
                }
            } else if (e.kind == TextElement::Kind::Sprite && laid.advance[i] > 0) {
                // Sits on the baseline, a little below it like the letters' descent.
                const glm::vec2 mn(pen, baseline - s * 0.15f);
                // An untagged sprite keeps its own colours and takes only the label's alpha.
                Color c = e.color ? tint(e) : Color(1, 1, 1, color.a);
                sprites.push_back(
                    {spriteSet[e.sprite].get(), mn, mn + glm::vec2(laid.advance[i], s), c});
            }
            pen += laid.advance[i];
        }
        top -= line.height;
    }
    for (const SpriteQuad& q : sprites) {
        mesh.BeginPart(q.sprite->texture.get());
        const glm::vec4 uv = q.sprite->uv();
        mesh.AddQuad(q.min, q.max, {uv.x, uv.w, uv.z, uv.y}, q.color);
    }
}

}  // namespace platform
