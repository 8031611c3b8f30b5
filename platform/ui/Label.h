#pragma once
// Text labels drawn with a FreeType font (by default the system's Chinese font).
//
// Label is the common engine; Text is the plain label and RichText the rich
// label, which also shows "<sprite=N>" from its sprite set. Both read the
// colour and size tags (see TextMarkup.h) when richText is on.
//
// Lines break at "\n", and, when wrap is on, where the next character would pass
// the rectangle's width: between any two CJK characters, after a space in latin
// text, or inside a word too long for a line. With autoSize the font size is the
// largest whole size in [fontSizeMin, fontSizeMax] at which the text fits the
// rectangle (fontSizeMin when none does). Bold (style or a weight of 600 or
// more) and italic are synthesised from the regular face.

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/TextMarkup.h"

namespace platform {

class Label : public Graphic, public ILayoutElement {
public:
    enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

    std::string text;
    std::shared_ptr<Font> font;  // null: Font::Default()
    float fontSize = 24;
    FontStyle fontStyle = FontStyle::Normal;
    int fontWeight = 400;
    bool autoSize = false;
    float fontSizeMin = 10;
    float fontSizeMax = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool wrap = true;
    float lineSpacing = 1.0f;
    std::vector<std::shared_ptr<const Sprite>> spriteSet;

    Label();
    void SetText(std::string t) { text = std::move(t); }

    // The parsed text: characters, inline sprites and line breaks with their tags.
    const std::vector<TextElement>& Elements() const;
    // The size used when drawn in the present rectangle (auto-size applied).
    float ResolvedFontSize() const;
    // Lines when drawn in the present rectangle.
    int LineCount() const;

    // Unwrapped width of the widest line, and the height when wrapped at the
    // present width, both at fontSize (fontSizeMax with autoSize).
    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }

    const Texture* mainTexture() const override;
    void PopulateMesh(UIMesh& mesh) override;

    struct Line {
        std::size_t begin, end;  // element range
        float width;             // without trailing spaces
        float ascent, height;
    };
    struct Laid {
        std::vector<float> advance;  // per element
        std::vector<Line> lines;
        float width = 0, height = 0;
    };

protected:
    uint64_t MeshKey() const override;
    virtual bool spriteTags() const { return false; }

private:
    Font* ActiveFont() const;
    bool bold() const {
        return fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldItalic ||
               fontWeight >= 600;
    }
    bool italic() const {
        return fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldItalic;
    }
    float ElementSize(const TextElement& e, float base) const { return e.size.value_or(base); }
    Laid Layout(float base, float maxWidth) const;
    float FitSize(const Rect& r) const;

    mutable std::string parsedText_;
    mutable bool parsedRich_ = false;
    mutable bool parsedValid_ = false;
    mutable std::vector<TextElement> elements_;
};

// The plain label.
class Text : public Label {};

// The rich label: its "<sprite=N>" tags draw entries of spriteSet.
class RichText : public Label {
protected:
    bool spriteTags() const override { return true; }
};

}  // namespace platform
