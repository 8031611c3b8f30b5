/*
 * Checks how label text turns into elements, lines, sizes and quads. The first tests call the
 * markup parser alone; the later ones build labels under a canvas through a shared fixture and ask
 * for line counts, preferred sizes, meshes or draw commands. Tests write the label's fields
 * directly and read the result, so a label has to notice changed text, width or alignment by
 * itself. Expected widths are summed from the default font's own advances, so they hold for
 * whichever font is installed.
 */
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

#include <string>

#include "UITestSupport.h"
#include "platform/scene/Template.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutRebuilder.h"

namespace platform {
namespace {

using Kind = TextElement::Kind;

// The visible text of parsed elements: characters as UTF-32, sprites as "[N]",
// breaks as "|".
std::u32string Shown(const std::vector<TextElement>& els) {
    std::u32string s;
    for (const auto& e : els) {
        if (e.kind == Kind::Char) s += e.codepoint;
        if (e.kind == Kind::LineBreak) s += U'|';
        // The index becomes a single character counted up from '0', so only 0 to 9 read as digits:
        // sprite 4 gives "[4]", while sprite 10 would give "[:]".
        if (e.kind == Kind::Sprite) s += U"[" + std::u32string(1, char32_t(U'0' + e.sprite)) + U"]";
    }
    return s;
}

TEST(TextMarkupTest, TagsBecomeRunsAndStrayClosingTagsVanish) {
    struct Case {
        const char* text;
        bool sprites;
        std::u32string shown;
    };
    const Case cases[] = {
        {"<color=#FF0000>红</color>色", false, U"红色"},
        {"<color=#92cb76>ok</color>", false, U"ok"},
        {"a</font>b</color>c", false, U"abc"},
        {"<b>x</b>", false, U"<b>x"},  // not a tag of ours; its closing tag still goes
        {"<color=red>x", false, U"<color=red>x"},
        {"cost <sprite=4> 100", true, U"cost [4] 100"},
        {"cost <sprite=4>", false, U"cost <sprite=4>"},
        {"<size=30>大</size>\n小", false, U"大|小"},
        {"1 < 2 > 0", false, U"1 < 2 > 0"},
        {"<sprite=x>", true, U"<sprite=x>"},
        // Numbers past any sprite set stay text rather than overflowing the index.
        {"<sprite=0666666666666666666666666666666>", true,
         U"<sprite=0666666666666666666666666666666>"},
        {"<sprite=65536>", true, U"<sprite=65536>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The second argument turns markup on and the third adds sprite tags to it. A sprite case
        // with the flag false therefore expects its tag back as plain characters.
        EXPECT_EQ(Shown(ParseTextMarkup(c.text, true, c.sprites)), c.shown);
    }
    // 65535 is the highest index still read as a sprite, one below the 65536 that the table
    // expects as text.
    const auto last = ParseTextMarkup("<sprite=65535>", true, true);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].sprite, 65535);
    // With markup off even a closing tag stays in the text, whereas with it on a stray one is
    // dropped.
    EXPECT_EQ(Shown(ParseTextMarkup("<color=#FF0000>x</color>", false, true)),
              U"<color=#FF0000>x</color>")
        << "tags off: all text";
}

// Each letter becomes one element, so indexes 0 to 6 stand for a to g and show which run each
// letter fell into.
TEST(TextMarkupTest, NestedColoursAndSizesApplyToTheirRuns) {
    auto els = ParseTextMarkup(
        "a<color=#FF0000>b<color=#00ff00>c</color>d</color>e<size=30>f</size>g", true, false);
    ASSERT_EQ(els.size(), 7u);
    EXPECT_FALSE(els[0].color);
    // Red sits in the top byte and alpha in the lowest; a six-digit tag yields an alpha of FF.
    EXPECT_EQ(els[1].color->ToRGBA32(), 0xFF0000FFu);
    EXPECT_EQ(els[2].color->ToRGBA32(), 0x00FF00FFu);
    // Closing the inner tag returns to the enclosing red rather than to no colour, so the parser
    // has to keep the outer colour while the inner one is open.
    EXPECT_EQ(els[3].color->ToRGBA32(), 0xFF0000FFu);
    EXPECT_FALSE(els[4].color);
    EXPECT_EQ(els[5].size, 30.0f);
    EXPECT_FALSE(els[6].size);
}

class LabelTest : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas();
        // Every expected width below dereferences this font, so a machine without one fails here
        // with a clear message.
        ASSERT_TRUE(Font::Default()) << "a font for Chinese text is installed";
    }
    template <typename T = Text>
    T* MakeLabel(const std::string& text, glm::vec2 size, float fontSize = 24) {
        // All anchors and the pivot are at the lower left, so the size passed in is the label's
        // real size and its left edge lies at x = 100, which the icon position check relies on.
        RectTransform& rt =
            Child(&canvas->object(), "label", {0, 0}, {0, 0}, {0, 0}, {100, 100}, size);
        auto* l = rt.object().AddComponent<T>();
        l->text = text;
        l->fontSize = fontSize;
        return l;
    }
    static float Advance(char32_t c, int size) {
        return Font::Default()->GetGlyph(c, size, false, false).advance;
    }
    Canvas* canvas = nullptr;
};

TEST_F(LabelTest, DefaultFontCoversChinese) {
    auto f = Font::Default();
    EXPECT_TRUE(f->HasGlyph(U'中'));
    EXPECT_TRUE(f->HasGlyph(U'A'));
    // A Chinese character is about as wide as the font size, so an advance over 20 at size 24
    // shows a full-width glyph.
    EXPECT_GT(Advance(U'中', 24), 20.0f);
}

TEST_F(LabelTest, MeasuresAndBreaksChineseBetweenAnyCharacters) {
    const float a = Advance(U'中', 24);
    // Two characters fit in 2.5 advances and a third would need 3, so the four characters break
    // into 2 + 2.
    Text* label = MakeLabel("中文字体", {a * 2.5f, 200});
    // The preferred width is that of the unwrapped text, while the preferred height further down
    // counts the lines after wrapping at the current width.
    EXPECT_NEAR(label->preferredWidth(), 4 * a, 0.01f);
    EXPECT_EQ(label->LineCount(), 2);
    const float lineHeight = Font::Default()->GetMetrics(24).lineHeight;
    EXPECT_NEAR(label->preferredHeight(), 2 * lineHeight, 0.01f);
    label->text = "中文\n字";
    EXPECT_EQ(label->LineCount(), 2);
    // With a forced break the width is that of the longest line, here the two characters before
    // the break.
    EXPECT_NEAR(label->preferredWidth(), 2 * a, 0.01f);
}

TEST_F(LabelTest, LatinBreaksAtSpaces) {
    float hello = 0;
    for (char32_t c : std::u32string(U"hello")) hello += Advance(c, 24);
    // There is room for "hello", the space and 5 units more. That is too little for the next word,
    // which must move down unsplit.
    Text* label = MakeLabel("hello world", {hello + Advance(' ', 24) + 5, 200});
    EXPECT_EQ(label->LineCount(), 2) << "world goes to the next line whole";
    // The extra unit keeps rounding from wrapping a text that fits exactly.
    label->rectTransform().SetSize({label->preferredWidth() + 1, 200});
    EXPECT_EQ(label->LineCount(), 1);
    label->text = "abcdefghijklmnopqrstuvwxyz";
    label->rectTransform().SetSize({hello, 200});
    // The limit is a loose lower bound, since the letters differ in width and the exact count
    // depends on the font.
    EXPECT_GE(label->LineCount(), 5) << "a word longer than the line is cut";
    label->wrap = false;
    EXPECT_EQ(label->LineCount(), 1);
}

TEST_F(LabelTest, AutoSizePicksTheLargestSizeThatFits) {
    Text* label = MakeLabel("自动大小的文字", {150, 40});
    label->autoSize = true;
    label->fontSizeMin = 8;
    label->fontSizeMax = 60;
    const float s = label->ResolvedFontSize();
    ASSERT_GE(s, 8.0f);
    ASSERT_LE(s, 60.0f);
    // Measures the same text at a fixed size in a box of the same width, which checks the
    // automatic choice independently. Each probe is destroyed at once so that none stays in the
    // scene.
    auto fitsAt = [&](float size) {
        Text* probe = MakeLabel(label->text, {150, 40}, size);
        probe->wrap = true;
        const bool ok = probe->preferredHeight() <= 40.01f;
        Scene::Current().DestroyImmediate(&probe->object());
        return ok;
    };
    EXPECT_TRUE(fitsAt(s));
    // One unit larger must already overflow, which proves that the chosen size is the largest and
    // not merely one that fits.
    EXPECT_FALSE(fitsAt(s + 1));
    label->text = std::string(200, 'W');
    EXPECT_FLOAT_EQ(label->ResolvedFontSize(), 8.0f) << "nothing fits: the minimum";
    label->autoSize = false;
    // With automatic sizing off, the size given to MakeLabel applies again; the minimum and
    // maximum no longer matter.
    EXPECT_FLOAT_EQ(label->ResolvedFontSize(), 24.0f);
}

TEST_F(LabelTest, ColourRunsAndInlineSpritesReachTheDrawList) {
    auto icons = Texture::Make("icons", 64, 64);
    auto gold = std::make_shared<Sprite>();
    gold->texture = icons;
    gold->rect = {0, 0, 32, 32};
    RichText* label =
        MakeLabel<RichText>("<color=#FF0000>花</color>费<sprite=1>100</font>", {400, 50});
    label->color = Color(1, 1, 1, 0.5f);
    // The tag's number indexes this list directly, so sprite=1 picks the second entry and the
    // first may stay null.
    label->spriteSet = {nullptr, gold};
    canvas->BuildDrawList();
    const UIDrawList& dl = canvas->DrawList();
    // The digits after the icon join the first command with the other glyphs, so there is one
    // command per texture. Vertices 0 to 19 are the five glyph quads and 20 to 23 the icon.
    ASSERT_EQ(dl.commands.size(), 2u);
    EXPECT_EQ(dl.commands[0].texture, Font::Default()->atlas().get());
    EXPECT_EQ(dl.commands[0].indexCount, 5u * 6u) << "five glyphs; the stray tag is not shown";
    EXPECT_EQ(dl.commands[1].texture, icons.get());
    EXPECT_EQ(dl.commands[1].indexCount, 6u);
    // The tagged glyph is red with the label's alpha; the next takes the label colour.
    EXPECT_EQ(dl.vertices[0].color, glm::vec4(1, 0, 0, 0.5f));
    EXPECT_EQ(dl.vertices[4].color, glm::vec4(1, 1, 1, 0.5f));
    // The icon is as high as the text size and follows the two characters.
    const glm::vec2 lo = dl.vertices[20].position, hi = dl.vertices[22].position;
    EXPECT_NEAR(hi.y - lo.y, 24.0f, 0.01f);
    EXPECT_NEAR(lo.x, 100 + 2 * Advance(U'花', 24), 1.0f);
    // The plain label shows the sprite tag as text.
    Text* plain = MakeLabel("<sprite=1>", {400, 50});
    // The tag is ten characters long, and each one becomes an element of its own.
    EXPECT_EQ(plain->Elements().size(), 10u);
}

TEST_F(LabelTest, AlignmentPlacesLines) {
    Text* label = MakeLabel("字", {200, 100});
    const float a = Advance(U'字', 24);
    label->alignment = TextAnchor::LowerRight;
    const UIMesh& m = label->Mesh();
    ASSERT_EQ(m.vertices.size(), 4u);
    EXPECT_LE(m.vertices[2].position.x, 200.0f + 0.01f);
    // Together with the check above, this puts the glyph's right edge within one advance of the
    // label's right edge at 200.
    EXPECT_GT(m.vertices[2].position.x, 200.0f - a);
    EXPECT_LT(m.vertices[0].position.y, 30.0f) << "near the bottom";
    label->alignment = TextAnchor::MiddleCenter;
    const UIMesh& c = label->Mesh();
    const float mid = (c.vertices[0].position.x + c.vertices[2].position.x) * 0.5f;
    // The drawn shape need not be centred within its advance, so a quarter of an advance is
    // allowed either way.
    EXPECT_NEAR(mid, 100.0f, a * 0.25f);
}

TEST_F(LabelTest, GlyphAtlasGrowsAsGlyphsAreUsed) {
    auto font = Font::Load(Font::Default()->path());
    ASSERT_TRUE(font);
    // Height and version are noted before any text is set, since building the mesh is what adds
    // glyphs to the atlas.
    const int h0 = font->atlas()->height;
    const unsigned v0 = font->atlas()->version;
    Text* label = MakeLabel("", {4000, 4000}, 96);
    label->font = font;
    std::string many;
    // Builds 200 different characters as three-byte UTF-8 by hand: 0x4E00 becomes E4 B8 80.
    // Distinct characters matter because a repeated one needs no new room in the atlas.
    for (char32_t c = 0x4E00; c < 0x4E00 + 200; ++c) {
        many += static_cast<char>(0xE0 | (c >> 12));
        many += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        many += static_cast<char>(0x80 | (c & 0x3F));
    }
    label->text = many;
    const UIMesh& m = label->Mesh();
    EXPECT_GT(font->atlas()->height, h0);
    EXPECT_GT(font->atlas()->version, v0);
    // Every quad's uv lies inside the grown atlas.
    for (const UIVertex& v : m.vertices) {
        EXPECT_GE(v.uv.y, 0.0f);
        EXPECT_LE(v.uv.y, 1.0f);
    }
}

TEST_F(LabelTest, FitterAndForcedRebuildReadTheTextsSize) {
    Text* label = MakeLabel("提示", {10, 10});
    auto* fit = label->object().AddComponent<ContentSizeFitter>();
    fit->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    LayoutRebuilder::ForceRebuildLayoutImmediate(label->rectTransform());
    EXPECT_NEAR(label->rectTransform().size().x, 2 * Advance(U'提', 24), 0.01f);
    label->text = "提示文字";
    // Neither the label nor the fitter is told about the new text; the frame's layout pass has to
    // find the change.
    scene.RunFrame();
    EXPECT_NEAR(label->rectTransform().size().x, 4 * Advance(U'提', 24), 0.01f)
        << "a text change is laid out in the frame";
}

TEST_F(LabelTest, TemplatesDescribeLabels) {
    // Enum fields are given as numbers: alignment 4 must arrive as MiddleCenter and fontStyle 1 as
    // Bold, so renumbering those enums would change what templates mean.
    auto t = Template::Parse(R"({"name": "Tip", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [300, 40]}},
        {"type": "RichText", "fields": {"text": "<color=#FF0000>提示</color>", "fontSize": 30,
            "autoSize": true, "fontSizeMin": 12, "fontSizeMax": 32, "alignment": 4,
            "fontStyle": 1, "raycastTarget": false, "color": [0, 0, 0, 1]}}]})",
                             "tip");
    Object* o = Instantiate(*t, &canvas->object());
    auto* l = o->GetComponent<RichText>();
    ASSERT_TRUE(l);
    EXPECT_EQ(o->GetComponent<Text>(), nullptr) << "a rich label is not a plain label";
    // The component keeps the markup as written.
    EXPECT_EQ(l->text, "<color=#FF0000>提示</color>");
    EXPECT_TRUE(l->autoSize);
    EXPECT_FLOAT_EQ(l->fontSizeMax, 32.0f);
    EXPECT_EQ(l->alignment, TextAnchor::MiddleCenter);
    EXPECT_EQ(l->fontStyle, Label::FontStyle::Bold);
    EXPECT_FALSE(l->raycastTarget);
    EXPECT_EQ(l->color, Color::Black());
}

}  // namespace
}  // namespace platform
